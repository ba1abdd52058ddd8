// Dates in the system locale's short formats.
#include "framework/date.h"

#include <QDateTime>
#include <QLocale>

#include "framework/internal.h"

namespace fw {

Date::Date() : msecsSinceEpoch_(QDateTime::currentMSecsSinceEpoch()) {}

std::string Date::ShortDate() const {
    const QDate date = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_).date();
    return internal::FromQ(QLocale::system().toString(date, QLocale::ShortFormat));
}

std::string Date::ShortTime() const {
    const QTime time = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_).time();
    return internal::FromQ(QLocale::system().toString(time, QLocale::ShortFormat));
}

}  // namespace fw
