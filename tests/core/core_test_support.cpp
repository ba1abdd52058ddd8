/*
 * Helpers for the core tests: fixed pseudo-random inputs, a reset of the shared round state in
 * mGLobals, and writers of small WAV and 24-bit BMP files.
 */
#include "tests/core/core_test_support.h"

#include <fstream>

#include "core/round_state.h"
#include "tests/support/wav_bytes.h"

namespace core_test {

double RndFor(std::int32_t k, std::int32_t n) {
    // The middle of the k-th of n equal slices of [0, 1), so multiplying by n and truncating gives
    // k: k = 2, n = 4 gives 0.625.
    return (static_cast<double>(k) + 0.5) / n;
}

std::vector<double> VariedValues(std::size_t count) {
    std::vector<double> values;
    values.reserve(count);
    double v = 0.5;
    for (std::size_t i = 0; i < count; ++i) {
        // Stepping by a fixed fraction and wrapping keeps each value in [0, 1): the first is 0.5 +
        // 0.618... - 1, about 0.118.
        v += 0.6180339887498949;
        if (v >= 1.0) v -= 1.0;
        values.push_back(v);
    }
    return values;
}

void ResetRound(std::int32_t mode, bool tips, std::int32_t totalQuestions) {
    mGLobals::iDifficultyIs = mode;
    mGLobals::bTips = tips;
    mGLobals::iTotalQuestions = totalQuestions;
    mGLobals::mLoadWords();
    mGLobals::iScore = 0;
    mGLobals::sWrongAnswerList.clear();
    mGLobals::sTipsString.clear();
    mGLobals::iLastNameSelected = 9999;
    mGLobals::bProbBeenAsked.fill(false);
}

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    // Little-endian, low byte first: the value 0x0102 written as two bytes gives 02, then 01.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, int milliseconds) {
    std::ofstream(path, std::ios::binary) << test_support::WavBytes(milliseconds);
}

void WriteBmp(const std::filesystem::path& path, int width, int height, std::uint32_t rgb) {
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of pixels and a row
    // of 16.
    const auto rowBytes = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::ofstream out(path, std::ios::binary);
    out.write("BM", 2);
    Put(out, 54 + pixelBytes, 4);
    Put(out, 0, 4);
    Put(out, 54, 4);
    Put(out, 40, 4);  // info header size
    Put(out, static_cast<std::uint32_t>(width), 4);
    Put(out, static_cast<std::uint32_t>(height), 4);
    Put(out, 1, 2);   // planes
    Put(out, 24, 2);  // bits per pixel
    Put(out, 0, 4);   // no compression
    Put(out, pixelBytes, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel is written blue, green, red, the byte order of a 24-bit BMP.
            Put(out, rgb & 0xFF, 1);
            Put(out, (rgb >> 8) & 0xFF, 1);
            Put(out, (rgb >> 16) & 0xFF, 1);
        }
        for (auto pad = static_cast<std::uint32_t>(width * 3); pad < rowBytes; ++pad)
            Put(out, 0, 1);
    }
}

}  // namespace core_test
