// The application's preferences: typed values (text, 32-bit integer, bytes) under text keys,
// kept in one file that every synchronisation rewrites whole through a temporary file.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

struct PreferenceValue {
    enum Type : uint8_t { Text = 0, Integer = 1, Data = 2 };
    Type type = Text;
    std::string bytes;   // Text (UTF-8) and Data
    int32_t integer = 0; // Integer
};

class Preferences {
public:
    explicit Preferences(std::string path = std::string());

    // Forgets every value and reads the file at path. With neither the file nor its previous
    // copy (BackupName) there, the store is empty: a first start. A damaged file is set aside
    // (DamagedName); in place of a damaged or missing file the previous copy the writer kept is
    // read, or, when that is damaged too, it is set aside and the store is empty. The player is
    // told, and these give false.
    bool Load(const std::string& path);
    const std::string& Path() const { return mPath; }

    std::optional<PreferenceValue> Get(const std::string& key) const;
    void Set(const std::string& key, const PreferenceValue& value);
    void SetText(const std::string& key, const std::string& text);
    void SetInteger(const std::string& key, int32_t value);
    void SetData(const std::string& key, const void* data, size_t length);
    void Remove(const std::string& key);

    // Writes every value to the file; false when the file could not be written completely
    // (the previous file is then left as it was). Nothing is written when the file already
    // holds exactly these values, and nothing yet while a batch is open.
    bool Synchronize();

    // While a batch is open, synchronising only notes that a write is due; the end of the
    // outermost batch writes once, when anything changed. Opened and closed by Batch.
    class Batch {
    public:
        explicit Batch(Preferences& prefs);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& mPrefs;
    };

    // How many times this store has written its file.
    int FileWrites() const;

    // The file format, exposed for tests.
    static std::string Encode(const std::map<std::string, PreferenceValue>& values);
    static bool Decode(const std::string& bytes, std::map<std::string, PreferenceValue>* values);

private:
    bool WriteLocked();

    mutable std::mutex mMutex;
    std::string mPath;
    std::map<std::string, PreferenceValue> mValues;
    bool mChanged = true; // the values differ from what the file is known to hold
    int mBatchDepth = 0;
    bool mWriteDue = false; // a synchronisation was asked for during the batch
    int mFileWrites = 0;
    bool mDamagedInPlace = false; // the file is damaged and could not be set aside
};

// The store of the running application. Its file is set by the host (SetPreferencesFile);
// until then it is "preferences.dat" in the Documents folder.
Preferences& AppPreferences();
void SetPreferencesFile(const std::string& path);

} // namespace platform
