// The application object's settings: typed values in the application's preferences, written
// through at once, and the framework's own keys.
#include <cstring>

#include "framework/app/KovaAppBase.h"
#include "platform/Preferences.h"

namespace Kova {

// Keeps settings as typed values in the platform preferences, where type 0 is text, 1 an integer
// and 2 raw bytes. The typed helpers go through RegistryWrite and RegistryRead, which share these
// numbers, and a write is synchronised at once, so there is no separate save step.
// ReadFromRegistry loads the volumes and mute state and sets InProgress to 1; WriteToRegistry
// stores them and sets it to 0, so a run that reads but does not write back leaves the 1 behind.
bool KovaAppBase::RegistryWrite(const std::string& key, unsigned long type,
                                const unsigned char* data, unsigned long length)
{
    if (!data)
        return false;
    platform::PreferenceValue value;
    switch (type) {
    case 0:
        value.type = platform::PreferenceValue::Text;
        value.bytes = reinterpret_cast<const char*>(data); // zero-terminated; length not used
        break;
    case 1:
        value.type = platform::PreferenceValue::Integer;
        // Copied as bytes because data need not be aligned for an integer. It must hold a whole
        // one, since length is not looked at for this type.
        memcpy(&value.integer, data, sizeof value.integer);
        break;
    case 2:
        value.type = platform::PreferenceValue::Data;
        // The explicit length keeps zero bytes inside the data, which the text case would stop at.
        value.bytes.assign(reinterpret_cast<const char*>(data), length);
        break;
    default:
        return false;
    }
    platform::Preferences& prefs = platform::AppPreferences();
    prefs.Set(key, value);
    return prefs.Synchronize();
}

bool KovaAppBase::RegistryWriteString(const std::string& key, const std::string& value)
{
    return RegistryWrite(key, 0, reinterpret_cast<const unsigned char*>(value.c_str()),
                         value.length());
}

bool KovaAppBase::RegistryWriteInteger(const std::string& key, int value)
{
    int32_t v = value;
    return RegistryWrite(key, 1, reinterpret_cast<const unsigned char*>(&v), 4);
}

bool KovaAppBase::RegistryRead(const std::string& key, unsigned long* type, unsigned char* data,
                               unsigned long* length)
{
    std::optional<platform::PreferenceValue> value = platform::AppPreferences().Get(key);
    if (!value)
        return false;
    switch (value->type) {
    case platform::PreferenceValue::Text:
        *type = 0;
        // The buffer holds the length argument's value + 1 bytes, the terminating zero included.
        if (value->bytes.size() > *length)
            return false;
        // With a length of 255, a text of 255 bytes fills data[0] to data[254] and its zero goes
        // to data[255]; one of 256 bytes has already failed.
        memcpy(data, value->bytes.data(), value->bytes.size());
        data[value->bytes.size()] = 0;
        return true;
    case platform::PreferenceValue::Integer:
        *type = 1;
        memcpy(data, &value->integer, sizeof value->integer);
        return true;
    case platform::PreferenceValue::Data:
        *type = 2;
        return false;
    }
    return false;
}

bool KovaAppBase::RegistryReadString(const std::string& key, std::string* value)
{
    unsigned char buffer[256];
    unsigned long type = 0;
    unsigned long length = 255;
    // The type is tested too, so a stored integer is not taken for text. On failure the caller's
    // string stays unchanged.
    if (!RegistryRead(key, &type, buffer, &length) || type != 0)
        return false;
    *value = reinterpret_cast<const char*>(buffer);
    return true;
}

bool KovaAppBase::RegistryReadInteger(const std::string& key, int* value)
{
    unsigned char buffer[4];
    unsigned long type = 0;
    unsigned long length = 4;
    if (!RegistryRead(key, &type, buffer, &length) || type != 1)
        return false;
    int32_t v;
    memcpy(&v, buffer, 4);
    *value = v;
    return true;
}

void KovaAppBase::ReadFromRegistry()
{
    mReadFromRegistry = true;
    int value;
    // A key that cannot be read leaves its member as it was. Volumes are stored in percent: 50
    // becomes 0.5.
    if (RegistryReadInteger("MusicVolume", &value))
        mMusicVolume = value / 100.0;
    if (RegistryReadInteger("SfxVolume", &value))
        mSfxVolume = value / 100.0;
    if (RegistryReadInteger("Muted", &value))
        mMuteCount = value;
    RegistryWriteInteger("InProgress", 1);
}

void KovaAppBase::WriteToRegistry()
{
    RegistryWriteInteger("MusicVolume", static_cast<int>(mMusicVolume * 100));
    RegistryWriteInteger("SfxVolume", static_cast<int>(mSfxVolume * 100));
    // Only muted or not is kept: a count of 3 is stored as 1 and comes back as a count of 1.
    RegistryWriteInteger("Muted", mMuteCount > 0 ? 1 : 0);
    // Written last, so the 0 follows the values it vouches for.
    RegistryWriteInteger("InProgress", 0);
}

} // namespace Kova
