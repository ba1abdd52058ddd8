// Dates in the system locale's short formats.
#pragma once

#include <string>

namespace fw {

class Date {
  public:
    Date();  // now
    std::string ShortDate() const;
    std::string ShortTime() const;

  private:
    long long msecsSinceEpoch_;
};

}  // namespace fw
