// The application object's whole-file reads and writes, file checks, URL and movie services,
// and the named-property tables.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/app/KovaAppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Buffer.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"

namespace Kova {

// Moves whole files between disk and memory, and keeps named strings and integers for the
// application object. Reading measures the file first and fills the caller's Buffer only once that
// many bytes have arrived, so a failed read leaves its old contents in place. Both write methods
// end in WriteBytesToFile, which makes the directory before the file is replaced.
bool KovaAppBase::ReadBufferFromFile(const std::string& path, Buffer* buffer, bool)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        size = ftell(f);
    // INT_MAX is the limit because the length is passed to SetData as an int. The seek back
    // matters: from the end of the file fread would get nothing.
    if (size < 0 || size > INT_MAX || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return false;
    }
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size > 0 ? size : 1]);
    const size_t got = fread(bytes.get(), 1, static_cast<size_t>(size), f);
    fclose(f);
    // A file that shrank or failed part way is reported, not handed on cut short.
    if (got != static_cast<size_t>(size))
        return false;
    buffer->Clear();
    buffer->SetData(bytes.get(), static_cast<int>(size));
    return true;
}

bool KovaAppBase::WriteBytesToFile(const std::string& path, const void* data, unsigned long length)
{
    MkDir(GetFileDir(path, false));
    // The old file is replaced only by a complete new one.
    return platform::WriteFileReplacing(path, data, length);
}

bool KovaAppBase::WriteBufferToFile(const std::string& path, const Buffer* buffer)
{
    return WriteBytesToFile(path, buffer->GetDataPtr(),
                            static_cast<unsigned long>(buffer->GetDataLen()));
}

bool KovaAppBase::FileExists(const std::string& path)
{
    // Opening for reading is the test, so a file that exists but may not be read counts as
    // missing.
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    fclose(f);
    return true;
}

bool KovaAppBase::EraseFile(const std::string& path) { return remove(path.c_str()) == 0; }

// The Kova:: qualifier picks the free function; without it the member would call itself through an
// implicit std::string.
void KovaAppBase::OpenURL(const std::string& url) { Kova::OpenURL(url.c_str()); }

void KovaAppBase::PlayMovie(const std::string& path, MOVIESCALINGMODE scaling,
                            MOVIECONTROLMODE control, Color background)
{
    Kova::PlayMovie(path, scaling, control, background.ToInt());
}

void KovaAppBase::ShowResourceError(bool)
{
    platform::Print(platform::LogStream::Out, "%s\n", mResourceManager->GetErrorText().c_str());
}

void KovaAppBase::SetString(const std::string& name, const KovaString& value)
{
    mStringProperties[name] = value;
    int id;
    // A name that reads as a number, such as "120", also sets the string with that id in
    // mOstrelLoc; other names stay in the map only.
    if (StringToInt(name, &id))
        mOstrelLoc.SetString(id, value, false);
}

int KovaAppBase::GetInteger(const std::string& name, int defaultValue)
{
    auto it = mIntProperties.find(name);
    return it == mIntProperties.end() ? defaultValue : it->second;
}

} // namespace Kova
