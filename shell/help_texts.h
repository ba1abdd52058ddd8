// The help texts: one UTF-8 file each in the resource folder, read the first time
// its text is asked for and kept for the rest of the run. A file that is missing
// or cannot be opened gives the empty text, and is not looked for again.
#pragma once

#include <string>

std::string ReadMeFirst0();
std::string ReadMeFirst7();
std::string ReadMeFirstMac1();
std::string ReadMeFirstMac2();
std::string ReadMeFirstMac3();
std::string ReadMeFirstMac4();
std::string ReadMeFirstMac6();
std::string ReadMeFirstMac8();

// Drops every cached text; run once the event loop has ended.
void ReleaseHelpTexts();

namespace help_texts_testing {
// Forgets every cached text and every first-read flag, as at start.
void ForgetAll();
}  // namespace help_texts_testing
