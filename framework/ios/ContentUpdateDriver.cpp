// Stock-to-live copy of the promotion content. The copy is made in a staging folder and moved
// into place only when complete, so an interrupted copy never leaves a live copy that looks
// installed but is partial; the next launch simply installs again.
#include "framework/ios/ContentUpdateDriver.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/Common.h"
#include "framework/util/Win32Emulation.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"

namespace DynamicContent {

// Keeps a live copy of the bundle's content for the current screen size and rebuilds it on demand.
// The constructor fixes the paths once; ApplyUpdates then clears what an earlier run left and
// calls ResetToStock if the live copy is missing. ResetToStock fills the staging folder, swaps it
// in with renames and drops the version file. The KovaCommon functions at the end do the tree
// work: CopyDirectory joins names with GetPathFrom and makes folders with MkDir. The screen size
// is read from the application object at each call, so it must be set before ApplyUpdates or
// ResetToStock runs.
PathBuilder& PathBuilder::operator+=(const std::string& part)
{
    mPath = Kova::GetPathFrom(part, mPath);
    return *this;
}

std::string PathBuilder::operator+(const std::string& part) const
{
    return Kova::GetPathFrom(part, mPath);
}

ContentUpdateDriver::ContentUpdateDriver()
    : mVersionFile("1.0.0.0")
{
    const std::string docs = Kova::GetDocumentsDir();
    mVersionFilePath += docs;
    mVersionFilePath += "liveversion";
    // mkdir makes one level only, so the Documents folder must already exist. The folder is made
    // before the file name is appended, because the same builder goes on to hold the full file
    // path.
    mkdir(mVersionFilePath.ToString().c_str(), 0700);
    mVersionFilePath += "current.txt";
    mTempPath += docs;
    mTempPath += "tmpcontent";
    // Only the path is formed here; the folders come into being when CopyDirectory calls MkDir.
    // Staging and live copy both sit under the Documents path, which lets ResetToStock move one to
    // the other with a plain rename.
    mStagingPath = mTempPath + "net_content";
    mLivePath = PathBuilder(docs + "net_content");
}

bool ContentUpdateDriver::FileExists(const std::string& path)
{
    OutputDebugStringA(
        Kova::StrFormat("ContentUpdateDriver::FileExists() - path is %s\n", path.c_str()).c_str());
    // stat follows links and accepts folders as well as files, which is why the live folder can be
    // tested with it.
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

namespace {

// The temporary files a copy killed mid-file left in `folder` and its subfolders: only those of
// files the stock has at the same place, nothing else.
void RemoveCopyLeftovers(const std::string& folder, const std::string& stock)
{
    platform::RemoveLeftoverTemporaries(folder, [&](const std::string& target) {
        struct stat st;
        return stat((stock + "/" + target).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    });
    // A missing folder ends the walk here, so a first launch without a live copy passes through
    // harmlessly.
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st;
        // lstat does not follow links, so a link to a folder is not entered and the walk stays
        // inside the live copy. The stock path descends in step, keeping each folder paired with
        // its counterpart.
        if (name != "." && name != ".." && lstat((folder + "/" + name).c_str(), &st) == 0 &&
            S_ISDIR(st.st_mode))
            RemoveCopyLeftovers(folder + "/" + name, stock + "/" + name);
    }
    closedir(dir);
}

} // namespace

std::string ContentUpdateDriver::StockPath() const
{
    // Without an application object the folder name becomes "0x0/"; a 1024 by 768 screen gives
    // "1024x768/".
    int width = 0, height = 0;
    if (Kova::gKovaAppBase) {
        width = Kova::gKovaAppBase->mWidth;
        height = Kova::gKovaAppBase->mHeight;
    }
    PathBuilder stock(Kova::GetResourceDir("net_content"));
    stock += Kova::StrFormat("%dx%d/", width, height);
    return stock.ToString();
}

void ContentUpdateDriver::RemoveLeftovers()
{
    // A copy interrupted by a kill: its staging folder and the older copy it was to replace
    // are the driver's own, whole; in the live copy only the writer's temporary files go.
    DeleteStagingNetContent();
    const std::string live = mLivePath.ToString();
    KovaCommon::RemoveDirectory(live + ".old");
    RemoveCopyLeftovers(live, StockPath());
}

void ContentUpdateDriver::ApplyUpdates()
{
    // Runs on every call, even when the live copy exists, because a kill can leave temporary files
    // inside a live copy too.
    RemoveLeftovers();
    if (!FileExists(mLivePath.ToString())) {
        OutputDebugStringA("LiveFilesExist() returned false. Calling ResetToStock()\n");
        ResetToStock();
        mInstalledStock = true;
    }
}

void ContentUpdateDriver::ResetToStock()
{
    OutputDebugStringA("ResetToStock()\n");
    DeleteStagingNetContent(); // leftovers of an interrupted copy
    const std::string live = mLivePath.ToString();
    const std::string old = live + ".old";
    // The slow part happens while the live copy is still untouched; a failure here skips the swap
    // and leaves the live copy as it was.
    bool ok = KovaCommon::CopyDirectory(StockPath(), mStagingPath);
    if (ok) {
        // rename cannot replace a folder that has contents, so the ".old" name must be free before
        // the live copy is moved there.
        KovaCommon::RemoveDirectory(old);
        const bool hadLive = FileExists(live);
        // On a first install there is nothing to set aside and only the second rename runs.
        // Otherwise the live name is free just between the two renames; a kill there leaves no
        // live copy, and the next ApplyUpdates installs the stock.
        ok = (!hadLive || rename(live.c_str(), old.c_str()) == 0) &&
             rename(mStagingPath.c_str(), live.c_str()) == 0;
        if (!ok && hadLive)
            rename(old.c_str(), live.c_str()); // keep the copy we had
        KovaCommon::RemoveDirectory(old);
    }
    if (!ok)
        platform::Log(platform::LogLevel::Warning, "Failed to copy stock net_content to live.");
    DeleteStagingNetContent();

    const std::string versionFile = mVersionFilePath.ToString();
    // A version file that was never written is a normal case, so ENOENT is not reported.
    if (remove(versionFile.c_str()) != 0 && errno != ENOENT)
        platform::Log(platform::LogLevel::Warning, "Failed to remove file: %s",
                      versionFile.c_str());
}

bool ContentUpdateDriver::DeleteStagingNetContent()
{
    // With the trailing slash stat succeeds only for a folder, so a missing staging folder counts
    // as already deleted.
    const std::string dir = mStagingPath + "/";
    if (!FileExists(dir))
        return true;
    if (!KovaCommon::RemoveDirectory(mStagingPath)) {
        platform::Log(platform::LogLevel::Warning, "Failed to remove directory %s: %s", dir.c_str(),
                      strerror(errno));
        return false;
    }
    return true;
}

} // namespace DynamicContent

namespace KovaCommon {

bool MkDir(const std::string& path)
{
    // The installed content is the user's own: folders only its owner can enter.
    for (size_t at = path.find_first_of("/\\"); at != std::string::npos;
         at = path.find_first_of("/\\", at + 1))
        mkdir(path.substr(0, at).c_str(), 0700);
    mkdir(path.c_str(), 0700);
    return true;
}

// Joins relPath to dir and resolves its leading "." and ".." parts. For "../x/f.txt" against
// "/a/b", newPath starts as "/a/b/", ".." cuts it to "/a/", "x" makes it "/a/x/" and ends the
// loop, and the rest gives "/a/x/f.txt". One backslash in either argument makes every separator in
// the result a backslash.
std::string GetPathFrom(const std::string& relPath, const std::string& dir)
{
    const bool backslash =
        relPath.find('\\') != std::string::npos || dir.find('\\') != std::string::npos;
    const char sep = backslash ? '\\' : '/';
    auto isSep = [](char c) { return c == '/' || c == '\\'; };
    std::string result;
    // A path with a drive letter or a doubled leading separator is already complete, so dir is
    // ignored.
    if ((relPath.size() >= 2 && relPath[1] == ':') ||
        (relPath.size() >= 2 && relPath[0] == sep && relPath[1] == sep)) {
        result = relPath;
    } else {
        std::string newPath = dir, prefix, rest = relPath;
        if (newPath.size() >= 2 && newPath[1] == ':') {
            prefix = newPath.substr(0, 2);
            newPath.erase(0, 2);
        } else if (newPath.size() >= 2 && newPath[0] == sep && newPath[1] == sep) {
            // "//server/share": the share name belongs to the prefix.
            const size_t server = newPath.find(sep, 2);
            const size_t share =
                server == std::string::npos ? server : newPath.find(sep, server + 1);
            if (share != std::string::npos) {
                prefix = newPath.substr(0, share);
                newPath.erase(0, share);
            }
        }
        if (!newPath.empty() && !isSep(newPath.back()))
            newPath += sep;
        // Ends once newPath is empty, leaving further ".." parts in place: "../../b" against "a"
        // gives "../b".
        while (!newPath.empty()) {
            const size_t at = rest.find_first_of("/\\");
            if (at == std::string::npos)
                break;
            const std::string part = rest.substr(0, at);
            rest.erase(0, at + 1);
            if (part == "..") {
                const size_t last = newPath.size() - 1; // the separator ending the path
                const size_t before =
                    last == 0 ? std::string::npos : newPath.find_last_of("/\\", last - 1);
                const size_t start = before == std::string::npos ? 0 : before + 1;
                // A path that already ends in ".." cannot be shortened, so another is added: "../"
                // becomes "../../".
                if (newPath.compare(start, last - start, "..") == 0) {
                    newPath += "..";
                    newPath += sep;
                } else {
                    newPath.erase(start);
                }
            } else if (part.empty()) {
                // An empty first part means relPath began with a separator: it restarts at the
                // root but keeps the drive or share prefix.
                newPath.assign(1, sep);
                break;
            } else if (part != ".") {
                newPath += part;
                newPath += sep;
                break;
            }
        }
        result = prefix + newPath + rest;
    }
    for (char& c : result)
        if (isSep(c))
            c = sep;
    return result;
}

bool CopyDirectory(const std::string& from, const std::string& to)
{
    _WIN32_FIND_DATAA data;
    void* search = Win32Emulation::FindFirstFileA(GetPathFrom("*.*", from).c_str(), &data);
    if (search == Win32Emulation::INVALID_HANDLE_VALUE)
        return false;
    // Made only after the search has succeeded, so a missing source leaves no empty target behind.
    MkDir(to);
    bool ok = true;
    do {
        const std::string name = data.cFileName;
        // In a do-while loop, continue still evaluates the condition, so the search moves on to
        // the next entry.
        if (name == "." || name == "..")
            continue;
        if (data.dwFileAttributes & (Win32Emulation::FILE_ATTRIBUTE_DEVICE | 0x400)) {
            ok = false;
        } else if (data.dwFileAttributes & Win32Emulation::FILE_ATTRIBUTE_DIRECTORY) {
            ok = CopyDirectory(GetPathFrom(name, from), GetPathFrom(name, to));
        } else {
            ok = Win32Emulation::CopyFileA(GetPathFrom(name, from).c_str(),
                                           GetPathFrom(name, to).c_str(), false);
        }
    } while (ok && Win32Emulation::FindNextFileA(search, &data));
    Win32Emulation::FindClose(search);
    return ok;
}

bool RemoveDirectory(const std::string& path)
{
    struct stat st;
    // lstat makes a link count as itself: the link is removed and its target is left alone. A path
    // that does not exist counts as success.
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return remove(path.c_str()) == 0;
    DIR* d = opendir(path.c_str());
    if (!d)
        return false;
    bool ok = true;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // The recursive call stands before "&& ok" so that one failure does not stop the remaining
        // entries from being removed.
        if (name != "." && name != "..")
            ok = RemoveDirectory(path + "/" + name) && ok;
    }
    closedir(d);
    return rmdir(path.c_str()) == 0 && ok;
}

} // namespace KovaCommon
