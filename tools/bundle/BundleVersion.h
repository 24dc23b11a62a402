// The version texts of the placeholder bundle's Info.txt: the game finds its running version from
// the short one, so tools that write profiles for that bundle stamp them with the same.
#pragma once

namespace Bundle {

inline constexpr const char* kBundleVersion = "100";
inline constexpr const char* kBundleShortVersion = "1.7";
inline constexpr const wchar_t* kBundleShortVersionWide = L"1.7";

} // namespace Bundle
