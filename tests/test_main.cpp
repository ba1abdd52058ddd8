// Entry point of every test executable: the desktop application in test mode,
// then the tests.
#include <gtest/gtest.h>

#include "framework/testing.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    fw::testing::InitApplication();
    return RUN_ALL_TESTS();
}
