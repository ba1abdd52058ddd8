// The bytes of a small WAV file for tests: mono 8-bit PCM at 8000 samples a
// second, a square wave of the given length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace test_support {

// Appends value to out as `bytes` little-endian bytes.
inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The header's byte-rate field is 8000, the true rate, unless told otherwise.
inline std::string WavBytes(int milliseconds, std::uint32_t byteRateField = 8000) {
    const auto data = static_cast<std::uint32_t>(8 * milliseconds);
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + data, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);    // format chunk size
    PutLittleEndian(out, 1, 2);     // PCM
    PutLittleEndian(out, 1, 2);     // mono
    PutLittleEndian(out, 8000, 4);  // samples a second
    PutLittleEndian(out, byteRateField, 4);
    PutLittleEndian(out, 1, 2);  // block align
    PutLittleEndian(out, 8, 2);  // bits per sample
    out += "data";
    PutLittleEndian(out, data, 4);
    for (std::uint32_t i = 0; i < data; ++i)
        out += static_cast<char>(128 + ((i / 8) % 2 ? 40 : -40));
    return out;
}

// Where the fields of a canonical 44-byte WAV header lie, as WavBytes writes it.
namespace wav_field {
inline constexpr std::size_t kFormat = 20, kChannels = 22, kRate = 24, kBlockAlign = 32, kBits = 34,
                             kDataSize = 40;
}

// The bytes with the field at that offset set to value, `bytes` bytes wide.
inline std::string WithField(std::string wav, std::size_t offset, std::uint32_t value, int bytes) {
    std::string field;
    PutLittleEndian(field, value, bytes);
    return wav.replace(offset, field.size(), field);
}

}  // namespace test_support
