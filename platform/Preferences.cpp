// Preferences file: "KPRF", version, entry count, entries (type, key, value), checksum.
// The file is untrusted input: every length is checked against what remains.
#include "platform/Preferences.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/Folders.h"

namespace platform {

namespace {

// Keeps typed values in a map and moves them to and from one checksummed file. Setters change the
// map and mark it changed; Synchronize, or the end of the outermost batch, encodes the whole map
// and replaces the file. Load goes the other way and falls back to the previous copy when the file
// does not decode. One mutex per store guards the map and its flags, and a second one guards the
// application's shared store.
const char kMagic[4] = {'K', 'P', 'R', 'F'};
const uint32_t kVersion = 1;
const size_t kMaxFileSize = 64u << 20;

// Appends the low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t Checksum(const char* data, size_t length)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (size_t i = 0; i < length; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 16777619u;
    }
    return h;
}

// Walks the bytes before end, which leaves the checksum out. It refers to the caller's string,
// which must outlive it. mPos never passes mEnd, so the unsigned difference mEnd - mPos cannot
// wrap.
class Reader {
public:
    Reader(const std::string& bytes, size_t end)
        : mBytes(bytes)
        , mEnd(end)
    {
    }
    bool U32(uint32_t* v)
    {
        if (mEnd - mPos < 4)
            return false;
        *v = 0;
        for (int i = 0; i < 4; ++i)
            *v |= static_cast<uint32_t>(static_cast<unsigned char>(mBytes[mPos + i])) << (8 * i);
        mPos += 4;
        return true;
    }
    bool U8(uint8_t* v)
    {
        if (mPos >= mEnd)
            return false;
        *v = static_cast<uint8_t>(mBytes[mPos++]);
        return true;
    }
    // Reads a length, then that many bytes. A failure can leave the position just after the
    // length, so the caller has to give up the whole read.
    bool Bytes(std::string* out)
    {
        uint32_t n;
        if (!U32(&n) || mEnd - mPos < n)
            return false;
        out->assign(mBytes, mPos, n);
        mPos += n;
        return true;
    }
    bool AtEnd() const { return mPos == mEnd; }

private:
    const std::string& mBytes;
    size_t mEnd;
    size_t mPos = 0;
};

// Sets missing only when the open fails with ENOENT. Any other failure, such as a denied
// permission, leaves it false, and Load then handles the file as damaged.
bool ReadWholeFile(const std::string& path, std::string* out, bool* missing)
{
    *missing = false;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        *missing = (errno == ENOENT);
        return false;
    }
    out->clear();
    char chunk[8192];
    size_t n;
    bool ok = true;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Tested before appending, so out never grows past kMaxFileSize even when the file is
        // longer.
        if (out->size() + n > kMaxFileSize) {
            ok = false;
            break;
        }
        out->append(chunk, n);
    }
    if (ferror(f))
        ok = false;
    fclose(f);
    return ok;
}

} // namespace

Preferences::Preferences(std::string path)
    : mPath(std::move(path))
{
}

std::string Preferences::Encode(const std::map<std::string, PreferenceValue>& values)
{
    std::string out(kMagic, 4);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
        out.push_back(static_cast<char>(value.type));
        PutU32(out, static_cast<uint32_t>(key.size()));
        out += key;
        // An integer carries a length too, so Decode reads every entry the same way. Key "a" with
        // integer 5 takes 14 bytes: type 1, length 1, the letter, length 4, and 5 in four bytes.
        if (value.type == PreferenceValue::Integer) {
            PutU32(out, 4);
            PutU32(out, static_cast<uint32_t>(value.integer));
        } else {
            PutU32(out, static_cast<uint32_t>(value.bytes.size()));
            out += value.bytes;
        }
    }
    // Covers everything before it, magic included, so it must be appended last.
    PutU32(out, Checksum(out.data(), out.size()));
    return out;
}

bool Preferences::Decode(const std::string& bytes, std::map<std::string, PreferenceValue>* values)
{
    values->clear();
    // The smallest file has no entries: magic, version, count and checksum at 4 bytes each make
    // 16.
    if (bytes.size() < 16 || memcmp(bytes.data(), kMagic, 4) != 0)
        return false;
    size_t body = bytes.size() - 4;
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[body + i])) << (8 * i);
    if (stored != Checksum(bytes.data(), body))
        return false;

    Reader r(bytes, body);
    uint32_t skip, version, count;
    if (!r.U32(&skip) || !r.U32(&version) || version != kVersion || !r.U32(&count))
        return false;
    // Entries gather here first, so a failure halfway leaves the caller's map empty rather than
    // partly filled.
    std::map<std::string, PreferenceValue> read;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t type;
        std::string key;
        PreferenceValue value;
        if (!r.U8(&type) || type > PreferenceValue::Data || !r.Bytes(&key) ||
            !r.Bytes(&value.bytes))
            return false;
        value.type = static_cast<PreferenceValue::Type>(type);
        if (value.type == PreferenceValue::Integer) {
            if (value.bytes.size() != 4)
                return false;
            uint32_t v = 0;
            for (int b = 0; b < 4; ++b)
                v |= static_cast<uint32_t>(static_cast<unsigned char>(value.bytes[b])) << (8 * b);
            value.integer = static_cast<int32_t>(v);
            value.bytes.clear();
        }
        // When a key occurs twice, the later entry wins.
        read[key] = std::move(value);
    }
    if (!r.AtEnd())
        return false;
    *values = std::move(read);
    return true;
}

bool Preferences::Load(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mPath = path;
    mValues.clear();
    // Stays true unless the file itself decodes, so a later Synchronize writes the store even if
    // nobody sets a value.
    mChanged = true;
    mDamagedInPlace = false;
    std::string bytes;
    bool missing;
    const bool read = ReadWholeFile(path, &bytes, &missing);
    if (read && Decode(bytes, &mValues)) {
        mChanged = false;
        return true;
    }
    const std::string backup = BackupName(path);
    // A first start. A file gone beside its previous copy is not: a kill while the damaged file
    // was being replaced by that copy leaves exactly this, and the copy is the player's.
    if (missing && FileIsMissing(backup))
        return true;
    // Set aside first, so that no save takes a damaged file for the previous copy or writes over
    // what is left of it.
    const bool setAside = missing || SetAsideDamaged(path, "preferences file");
    // Makes WriteLocked replace the file without keeping it as the previous copy, until a write
    // succeeds.
    mDamagedInPlace = !setAside;
    const char* what = missing ? "missing" : "damaged";
    std::string copy;
    bool backupMissing;
    if (ReadWholeFile(backup, &copy, &backupMissing) && Decode(copy, &mValues)) {
        Log(LogLevel::Warning, "the preferences were read from the previous copy %s",
            backup.c_str());
        // Back under its own name at once, so a start after a kill still finds it. The previous
        // copy stays as it is until a later save keeps this one in its place.
        const bool restored = setAside && WriteLocked();
        AddFileNotice(std::string("The settings file was ") + what +
                          (restored ? "; its previous copy was restored."
                                    : "; its previous copy is used for now."),
                      missing ? FileTrouble::Missing : FileTrouble::Damaged);
        return false;
    }
    mValues.clear();
    if (missing) {
        // Kept aside like the file it stood for, so no save replaces it without a word.
        SetAsideDamaged(backup, "preferences file's previous copy");
        AddFileNotice("The settings file was missing and its previous copy damaged; the settings "
                      "were reset.",
                      FileTrouble::MissingAndDamaged);
    } else {
        AddFileNotice("The settings file was damaged; the settings were reset.");
    }
    return false;
}

std::optional<PreferenceValue> Preferences::Get(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mValues.find(key);
    if (it == mValues.end())
        return std::nullopt;
    return it->second;
}

namespace {
// Compares only the field that the type uses; the other one may hold leftovers.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b)
{
    if (a.type != b.type)
        return false;
    return a.type == PreferenceValue::Integer ? a.integer == b.integer : a.bytes == b.bytes;
}
} // namespace

void Preferences::Set(const std::string& key, const PreferenceValue& value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mValues.find(key);
    // An equal value leaves mChanged alone, so setting it again causes no file write.
    if (it != mValues.end() && SameValue(it->second, value))
        return;
    mValues[key] = value;
    mChanged = true;
}

void Preferences::SetText(const std::string& key, const std::string& text)
{
    PreferenceValue v;
    v.type = PreferenceValue::Text;
    v.bytes = text;
    Set(key, v);
}

void Preferences::SetInteger(const std::string& key, int32_t value)
{
    PreferenceValue v;
    v.type = PreferenceValue::Integer;
    v.integer = value;
    Set(key, v);
}

void Preferences::SetData(const std::string& key, const void* data, size_t length)
{
    PreferenceValue v;
    v.type = PreferenceValue::Data;
    v.bytes.assign(static_cast<const char*>(data), length);
    Set(key, v);
}

void Preferences::Remove(const std::string& key)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mValues.erase(key) != 0)
        mChanged = true;
}

// Inside a batch true means only that the write is noted. If that later write fails, this caller
// does not learn of it; the batch's end logs it.
bool Preferences::Synchronize()
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mPath.empty())
        return false;
    if (mBatchDepth > 0) {
        mWriteDue = true;
        return true;
    }
    return WriteLocked();
}

// The caller must hold mMutex, which is not recursive. A failed write leaves mChanged set, so the
// next call tries again.
bool Preferences::WriteLocked()
{
    if (!mChanged)
        return true;
    std::string bytes = Encode(mValues);
    // The folder keeps its slash. For a bare file name npos + 1 wraps to 0, which gives an empty
    // folder.
    MakeDirs(mPath.substr(0, mPath.find_last_of('/') + 1));
    // A damaged file that could not be set aside is written over, never kept as the previous copy.
    if (!WriteFileReplacing(mPath, bytes.data(), bytes.size(),
                            mDamagedInPlace ? KeepBackup::No : KeepBackup::Yes)) {
        TellSaveFailed(mPath, errno);
        return false;
    }
    mDamagedInPlace = false;
    mChanged = false;
    ++mFileWrites;
    return true;
}

Preferences::Batch::Batch(Preferences& prefs)
    : mPrefs(prefs)
{
    std::lock_guard<std::mutex> lock(mPrefs.mMutex);
    ++mPrefs.mBatchDepth;
}

Preferences::Batch::~Batch()
{
    std::lock_guard<std::mutex> lock(mPrefs.mMutex);
    // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer end
    // reaches 0 and writes if a synchronisation was asked for.
    if (--mPrefs.mBatchDepth > 0 || !mPrefs.mWriteDue)
        return;
    mPrefs.mWriteDue = false;
    if (!mPrefs.WriteLocked())
        Log(LogLevel::Warning, "cannot write the preferences file %s", mPrefs.mPath.c_str());
}

int Preferences::FileWrites() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFileWrites;
}

namespace {
// Guards both the pointer and the file name below, so two threads asking first cannot create two
// stores.
std::mutex gAppPrefsMutex;
Preferences* gAppPrefs = nullptr;
std::string gAppPrefsFile;
} // namespace

// Creates and loads the store on first use. It is not deleted afterwards, so the reference stays
// valid while the program runs.
Preferences& AppPreferences()
{
    std::lock_guard<std::mutex> lock(gAppPrefsMutex);
    if (!gAppPrefs) {
        gAppPrefs = new Preferences();
        std::string file =
            gAppPrefsFile.empty() ? DocumentsDir() + "preferences.dat" : gAppPrefsFile;
        gAppPrefs->Load(file);
    }
    return *gAppPrefs;
}

// Before the first use this only remembers the path. Afterwards it reloads the same object, so
// references stay valid, but values not yet synchronised are forgotten.
void SetPreferencesFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gAppPrefsMutex);
    gAppPrefsFile = path;
    if (gAppPrefs) {
        std::string file = path.empty() ? DocumentsDir() + "preferences.dat" : path;
        gAppPrefs->Load(file);
    }
}

} // namespace platform
