// Helpers shared by the core tests: scripted draws, a fresh round, and resource
// files written on the fly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace core_test {

// A value of Rnd whose whole part times n is k.
double RndFor(std::int32_t k, std::int32_t n);

// Many varied values in [0, 1), enough for any recipe's draws and redraws.
std::vector<double> VariedValues(std::size_t count = 5000);

// The round state as the exercise-selection window leaves it when a round starts.
void ResetRound(std::int32_t mode, bool tips, std::int32_t totalQuestions);

// A mono 16-bit PCM WAV file of the given length.
void WriteWav(const std::filesystem::path& path, int milliseconds);
// A 24-bit BMP picture of one colour.
void WriteBmp(const std::filesystem::path& path, int width, int height, std::uint32_t rgb);

}  // namespace core_test
