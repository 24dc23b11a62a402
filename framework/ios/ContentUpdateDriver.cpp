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

namespace DynamicContent {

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
    mkdir(mVersionFilePath.ToString().c_str(), 0700);
    mVersionFilePath += "current.txt";
    mTempPath += docs;
    mTempPath += "tmpcontent";
    mStagingPath = mTempPath + "net_content";
    mLivePath = PathBuilder(docs + "net_content");
}

bool ContentUpdateDriver::FileExists(const std::string& path)
{
    OutputDebugStringA(
        Kova::StrFormat("ContentUpdateDriver::FileExists() - path is %s\n", path.c_str()).c_str());
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void ContentUpdateDriver::ApplyUpdates()
{
    if (!FileExists(mLivePath.ToString())) {
        OutputDebugStringA("LiveFilesExist() returned false. Calling ResetToStock()\n");
        ResetToStock();
    }
}

void ContentUpdateDriver::ResetToStock()
{
    OutputDebugStringA("ResetToStock()\n");
    int width = 0, height = 0;
    if (Kova::gKovaAppBase) {
        width = Kova::gKovaAppBase->mWidth;
        height = Kova::gKovaAppBase->mHeight;
    }
    PathBuilder stock(Kova::GetResourceDir("net_content"));
    stock += Kova::StrFormat("%dx%d/", width, height);

    DeleteStagingNetContent(); // leftovers of an interrupted copy
    const std::string live = mLivePath.ToString();
    const std::string old = live + ".old";
    bool ok = KovaCommon::CopyDirectory(stock.ToString(), mStagingPath);
    if (ok) {
        KovaCommon::RemoveDirectory(old);
        const bool hadLive = FileExists(live);
        ok = (!hadLive || rename(live.c_str(), old.c_str()) == 0) &&
             rename(mStagingPath.c_str(), live.c_str()) == 0;
        if (!ok && hadLive)
            rename(old.c_str(), live.c_str()); // keep the copy we had
        KovaCommon::RemoveDirectory(old);
    }
    if (!ok)
        OutputDebugStringA("Failed to copy stock net_content to live.");
    DeleteStagingNetContent();

    const std::string versionFile = mVersionFilePath.ToString();
    if (remove(versionFile.c_str()) != 0 && errno != ENOENT)
        OutputDebugStringA(("Failed to remove file: " + versionFile).c_str());
}

bool ContentUpdateDriver::DeleteStagingNetContent()
{
    const std::string dir = mStagingPath + "/";
    if (!FileExists(dir))
        return true;
    if (!KovaCommon::RemoveDirectory(mStagingPath)) {
        OutputDebugStringA(
            Kova::StrFormat("Failed to remove directory %s: %s\n", dir.c_str(), strerror(errno))
                .c_str());
        return false;
    }
    return true;
}

} // namespace DynamicContent

namespace KovaCommon {

bool MkDir(const std::string& path)
{
    Kova::MkDir(path);
    return true;
}

std::string GetPathFrom(const std::string& relPath, const std::string& dir)
{
    return Kova::GetPathFrom(relPath, dir);
}

bool CopyDirectory(const std::string& from, const std::string& to)
{
    _WIN32_FIND_DATAA data;
    void* search = Win32Emulation::FindFirstFileA(GetPathFrom("*.*", from).c_str(), &data);
    if (search == Win32Emulation::INVALID_HANDLE_VALUE)
        return false;
    MkDir(to);
    bool ok = true;
    do {
        const std::string name = data.cFileName;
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
        if (name != "." && name != "..")
            ok = RemoveDirectory(path + "/" + name) && ok;
    }
    closedir(d);
    return rmdir(path.c_str()) == 0 && ok;
}

} // namespace KovaCommon
