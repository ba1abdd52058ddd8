// The two windows a round hands over to: the exercise-selection window when the
// round is abandoned, the results window when it ends. The application sets both
// at start-up; calling one that is not set raises fw::NilObjectException.
#pragma once

#include <functional>

namespace RoundWindows {

// Shows the exercise-selection window (a new one, which resets the round).
extern std::function<void()> ShowExerciseSelection;
// Shows the results window of the round.
extern std::function<void()> ShowResults;

// Calls the hook; raises fw::NilObjectException when it is not set.
void Call(const std::function<void()>& hook, const char* name);

}  // namespace RoundWindows
