// Where the application's bundle (read-only resources) and Documents (user data) folders are.
// Both paths end with "/".
#pragma once

#include <string>

namespace platform {

// The bundle folder; set by the host from its options. Default: "bundle/" beside the
// executable.
std::string BundleDir();
void SetBundleDir(const std::string& dir);

// The Documents folder; set by the host from its options. Default: $XDG_DATA_HOME/turv/, or
// ~/.local/share/turv/ when that is unset.
std::string DocumentsDir();
void SetDocumentsDir(const std::string& dir);

// Adds the trailing "/" (an empty path stays empty).
std::string WithTrailingSlash(const std::string& dir);

} // namespace platform

namespace platform {
// Creates every missing folder of the path; true when it exists afterwards.
bool MakeDirs(const std::string& dir);
} // namespace platform
