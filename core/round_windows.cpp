/*
 * Holds the two window hooks the application sets at start-up; Call runs one, raising
 * NilObjectException when it is empty.
 */
#include "core/round_windows.h"

#include <string>

#include "framework/errors.h"

namespace RoundWindows {

std::function<void()> ShowExerciseSelection;
std::function<void()> ShowResults;

void Call(const std::function<void()>& hook, const char* name) {
    if (!hook) throw fw::NilObjectException(std::string("no window for ") + name);
    hook();
}

}  // namespace RoundWindows
