// The addresses the program shows and opens.
#pragma once

namespace links {
inline constexpr const char* kHomePage = "https://quorvane.example.org/";
inline constexpr const char* kSupportMail = "support@quorvane.example.org";
inline constexpr const char* kMakerWebsite = "https://www.example.com/";
}  // namespace links
