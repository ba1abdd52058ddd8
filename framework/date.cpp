// Dates in the system locale's short formats.
#include "framework/date.h"

#include <QDateTime>
#include <QLocale>

#include "framework/internal.h"

namespace fw {
namespace {

// The untranslated C locale has no short formats of its own worth the name (its
// short time carries seconds and its short date a month name); a system set to it
// gets compact numeric ones instead.
bool IsCLocale() {
    return QLocale::system().language() == QLocale::C;
}

}  // namespace

Date::Date() : msecsSinceEpoch_(QDateTime::currentMSecsSinceEpoch()) {}

std::string Date::ShortDate() const {
    const QDate date = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_).date();
    if (IsCLocale()) return internal::FromQ(date.toString(QStringLiteral("yyyy-MM-dd")));
    return internal::FromQ(QLocale::system().toString(date, QLocale::ShortFormat));
}

std::string Date::ShortTime() const {
    const QTime time = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_).time();
    if (IsCLocale()) return internal::FromQ(time.toString(QStringLiteral("HH:mm")));
    return internal::FromQ(QLocale::system().toString(time, QLocale::ShortFormat));
}

}  // namespace fw
