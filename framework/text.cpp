// Number-to-text, characters and the line ending.
#include "framework/text.h"

#include <QRegularExpression>

#include "framework/internal.h"

namespace fw {

std::string Str(std::int32_t value) {
    return std::to_string(value);
}

// Gives the UTF-8 bytes of a code point, one to four by range; a code below 0 or above 0x10FFFF
// gives empty text. For example, 233 (0xE9) is below 0x800, so it gives 0xC0|(233>>6) = 0xC3, then
// 0x80|(233&0x3F) = 0xA9.
std::string Chr(int code) {
    std::string out;
    if (code < 0 || code > 0x10FFFF) return out;
    auto cp = static_cast<std::uint32_t>(code);
    // Narrows through unsigned char so that byte values above 127 become the matching char bit
    // pattern.
    auto byte = [](std::uint32_t b) { return static_cast<char>(static_cast<unsigned char>(b)); };
    if (cp < 0x80) {
        out += byte(cp);
    } else if (cp < 0x800) {
        out += byte(0xC0 | (cp >> 6));
        out += byte(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += byte(0xE0 | (cp >> 12));
        out += byte(0x80 | ((cp >> 6) & 0x3F));
        out += byte(0x80 | (cp & 0x3F));
    } else {
        out += byte(0xF0 | (cp >> 18));
        out += byte(0x80 | ((cp >> 12) & 0x3F));
        out += byte(0x80 | ((cp >> 6) & 0x3F));
        out += byte(0x80 | (cp & 0x3F));
    }
    return out;
}

const std::string& EndOfLine() {
    static const std::string eol = "\n";
    return eol;
}

namespace internal {
QString DisplayText(const std::string& s) {
    QString text = ToQ(s);
    // "\r\n" must be replaced before lone '\r', or each Windows line ending would become two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}
}  // namespace internal

}  // namespace fw
