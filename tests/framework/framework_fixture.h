// A fresh framework for every test: no windows, no application object, nothing
// recorded, random values from the generator.
#pragma once

#include <gtest/gtest.h>

#include "framework/testing.h"

class FrameworkTest : public ::testing::Test {
  protected:
    void TearDown() override { fw::testing::Reset(); }
};
