// Runtime services: yielding, quitting, messages, addresses, cursors, the
// version query.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

// Yields to the event loop: handles pending events except user input, so that
// timers, painting and sounds go on while a handler waits, but no click or key
// can start a second handler.
void RuntimeBackgroundTask();

// Asks the program to quit with the exit code: the application's Close event
// runs, every window closes and the event loop ends.
void Quit(int exitCode = 0);

// Shows a modal message and returns when the user has dismissed it.
void MsgBox(const std::string& message);

// Hands a web or mailto: address to the desktop's opener. Reports nothing.
void ShowURL(const std::string& address);

// The automatic wait cursor, shown while a handler runs for long.
void DisableAutoWaitCursor();
void EnableAutoWaitCursor();

enum class MouseCursor { StandardPointer, FingerPointer };

namespace System {

// The system's cursors.
namespace Cursors {
inline constexpr MouseCursor StandardPointer = MouseCursor::StandardPointer;
inline constexpr MouseCursor FingerPointer = MouseCursor::FingerPointer;
}  // namespace Cursors

// The version query: true with the answer in result when the system answers the
// selector. This platform answers no selector, so it returns false.
bool Gestalt(const std::string& selector, std::int32_t& result);

}  // namespace System

}  // namespace fw
