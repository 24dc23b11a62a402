// The stored form of board objects in the saved battle: each object is written field by field at
// fixed offsets, little-endian, with 4-byte slots for its pointers (which mean nothing in a file
// and are rewritten after loading) and zero padding, so the image is the same on every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "framework/util/Rect.h"

// One routine per object both writes and reads its image: every Sync call writes or reads one
// field. Reading past the end of the image marks the sync failed and leaves fields unchanged.
class ObjectImageSync {
public:
    // Writing appends to out.
    explicit ObjectImageSync(std::vector<unsigned char>& out);
    // Reading from size bytes at data.
    ObjectImageSync(const unsigned char* data, size_t size);

    bool IsReading() const { return mIn != nullptr; }
    bool Failed() const { return mFailed; }
    // Bytes written or read so far.
    size_t Position() const { return mPos; }

    void SyncInt(int32_t& value);
    void SyncUInt(uint32_t& value);
    void SyncFloat(float& value);
    void SyncBool(bool& value);
    void SyncRect(Kova::TRect<int>& rect);
    // A pointer slot: written as zero, skipped when read.
    template<typename T> void SyncPointer(T*&) { SyncZeros(4); }
    // Padding: written as zeros, skipped when read.
    void SyncZeros(size_t count);
    void SyncBytes(void* data, size_t count);

    // Int fields that hold enumerations: read into the field through an int.
    template<typename E> void SyncEnum(E& value)
    {
        int32_t v = int32_t(value);
        SyncInt(v);
        if (IsReading() && !mFailed)
            value = E(v);
    }

private:
    bool Take(void* data, size_t count);

    std::vector<unsigned char>* mOut = nullptr;
    const unsigned char* mIn = nullptr;
    size_t mSize = 0;
    size_t mPos = 0;
    bool mFailed = false;
};

// Writes an object's stored image.
template<typename T> std::vector<unsigned char> StoreObjectImage(T& object)
{
    std::vector<unsigned char> out;
    ObjectImageSync sync(out);
    object.SyncStoredImage(sync);
    return out;
}

// Reads an image into scratch bytes holding a copy of the object, so no copy is ever
// destroyed (a zombie's end would kill the effects it shares with the original). True when the
// image is exactly the object's stored size and its values are in range.
template<typename T>
bool ReadObjectImage(unsigned char* scratch, const unsigned char* data, size_t size)
{
    if (size != size_t(T::kStoredSize))
        return false;
    T* copy = std::launder(reinterpret_cast<T*>(scratch));
    ObjectImageSync sync(data, size);
    copy->SyncStoredImage(sync);
    return !sync.Failed() && sync.Position() == size && copy->StoredImageValid();
}

// Replaces the object's stored fields with an image; on false the object is unchanged.
template<typename T> bool RestoreObjectImage(T& object, const unsigned char* data, size_t size)
{
    alignas(T) unsigned char scratch[sizeof(T)];
    std::memcpy(scratch, static_cast<const void*>(&object), sizeof(T));
    if (!ReadObjectImage<T>(scratch, data, size))
        return false;
    std::memcpy(static_cast<void*>(&object), scratch, sizeof(T));
    return true;
}
