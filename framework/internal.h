// Shared internals of the framework's own source files. Not for code outside
// framework/.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <string>

namespace fw {
class Picture;
}

namespace fw::internal {

// True once fw::testing::InitApplication has run: dialogs, message boxes,
// addresses and quitting are then recorded instead of carried out.
bool InTestMode();

// The decoded image of a picture.
const QImage& ImageOf(const Picture& picture);

// The installed font family that stands for a font name of the program
// ("Geneva", "Charcoal").
QString MapFontFamily(const std::string& name);

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

}  // namespace fw::internal
