// Installs the promotion content: the bundle's "net_content/<width>x<height>/" folder is copied
// to "net_content" in the Documents folder when that live copy is missing, and again when the
// game asks for a reset on the first launch of a new version.
#pragma once

#include <cstdint>
#include <string>

namespace DynamicContent {

class VersionFile {
public:
    explicit VersionFile(std::string version = std::string())
        : mVersion(std::move(version))
    {
    }
    virtual ~VersionFile() = default;

    std::string mVersion;
    int32_t mNumber = 0;
    bool mFlag = true;
};

class PathBuilder {
public:
    PathBuilder() = default;
    explicit PathBuilder(const std::string& path)
        : mPath(path)
    {
    }

    PathBuilder& operator+=(const std::string& part);
    std::string operator+(const std::string& part) const;
    const std::string& ToString() const { return mPath; }

private:
    std::string mPath;
};

class ContentUpdateDriver {
public:
    ContentUpdateDriver();
    ~ContentUpdateDriver() = default;

    void ApplyUpdates();
    void ResetToStock();
    bool DeleteStagingNetContent();
    bool FileExists(const std::string& path);
    bool UpdateWasInstalled() const { return mUpdateInstalled; }
    // True once ApplyUpdates has put the stock in place of a missing live copy.
    bool InstalledStock() const { return mInstalledStock; }

    const std::string& LivePath() const { return mLivePath.ToString(); }
    const std::string& StagingPath() const { return mStagingPath; }

private:
    // The bundle's folder for the screen size.
    std::string StockPath() const;
    // What a start finds of a copy killed part way.
    void RemoveLeftovers();

    VersionFile mVersionFile;
    PathBuilder mPathUnused;
    PathBuilder mLivePath;
    PathBuilder mTempPath;
    PathBuilder mVersionFilePath;
    std::string mNameUnused;
    std::string mStagingPath;
    bool mUpdateInstalled = false;
    bool mInstalledStock = false;
};

} // namespace DynamicContent

namespace KovaCommon {

// Creates every folder along the path; always true.
bool MkDir(const std::string& path);
std::string GetPathFrom(const std::string& relPath, const std::string& dir);
// Copies a directory tree; true on success. Devices and links end the copy with false.
bool CopyDirectory(const std::string& from, const std::string& to);
// Removes a directory tree; true when nothing is left of it.
bool RemoveDirectory(const std::string& path);

} // namespace KovaCommon
