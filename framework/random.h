// The one uniform random source of the program.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace fw {

// A uniform random value from 0 up to, not including, 1. Seeded from the system
// at start; tests can seed it or script its values (fw/testing.h).
double Rnd();

// Raised by Rnd when a scripted sequence of values has run out.
class RandomValuesExhausted : public std::runtime_error {
  public:
    RandomValuesExhausted() : std::runtime_error("random values exhausted") {}
};

// A random generator object. Every Random draws from the same source as Rnd.
class Random {
  public:
    // A whole number from low to high, both included, each equally likely.
    std::int32_t InRange(std::int32_t low, std::int32_t high);
};

}  // namespace fw
