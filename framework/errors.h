// The framework's exceptions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace fw {

// Raised when an empty object reference is used: a missing control, window,
// menu item or resource.
class NilObjectException : public std::runtime_error {
  public:
    explicit NilObjectException(const std::string& what = "NilObjectException")
        : std::runtime_error(what) {}
};

// Dereferences a shared reference, raising NilObjectException when it is empty.
template <class T>
T& Deref(const std::shared_ptr<T>& p, const char* what = "NilObjectException") {
    if (!p) throw NilObjectException(what);
    return *p;
}

}  // namespace fw
