// Bundle and Documents folders of the running application.
#include "platform/Folders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Holds the two folder paths, working out a default when one is first asked for and keeping it
// from then on. Setting an empty path brings the default back at the next call. The getters return
// copies made under gMutex and create nothing on disk; that is left to MakeDirs.
std::mutex gMutex;
std::string gBundleDir;
std::string gDocumentsDir;

std::string ExecutableDir()
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "./";
    // readlink writes no terminating zero, so the length comes from its result.
    std::string path(buf, static_cast<size_t>(n));
    return path.substr(0, path.find_last_of('/') + 1);
}

std::string DefaultDocumentsDir()
{
    // A relative XDG_DATA_HOME is passed over in favour of HOME; without HOME the path starts from
    // the working folder.
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/')
        return WithTrailingSlash(xdg) + "turv/";
    const char* home = getenv("HOME");
    return WithTrailingSlash(home && *home ? home : ".") + ".local/share/turv/";
}

} // namespace

std::string WithTrailingSlash(const std::string& dir)
{
    if (dir.empty() || dir.back() == '/')
        return dir;
    return dir + "/";
}

std::string BundleDir()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gBundleDir.empty())
        gBundleDir = ExecutableDir() + "bundle/";
    return gBundleDir;
}

void SetBundleDir(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gBundleDir = WithTrailingSlash(dir);
}

std::string DocumentsDir()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gDocumentsDir.empty())
        gDocumentsDir = DefaultDocumentsDir();
    return gDocumentsDir;
}

void SetDocumentsDir(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gDocumentsDir = WithTrailingSlash(dir);
}

bool MakeDirs(const std::string& dir)
{
    if (dir.empty())
        return true;
    // Starts at 1 so that a leading "/" is not taken as an empty name. For "a/b/" it makes "a",
    // then "a/b", then tries "a/b/", where EEXIST is accepted.
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/') {
            std::string part = dir.substr(0, pos);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    // EEXIST is also what mkdir gives for a plain file of that name, so only this check shows that
    // a folder stands there.
    struct stat st;
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace platform
