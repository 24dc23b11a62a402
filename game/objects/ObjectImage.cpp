// Field-by-field stored images of board objects: little-endian integers and floats, one-byte
// bools, zero pointer slots and padding.
#include "game/objects/ObjectImage.h"

#include <cstring>

// Turns typed fields into bytes and back, in a direction fixed by the constructor: a null mIn
// means writing. Both directions advance mPos, and reads all pass through Take, which holds the
// bounds check and the failure flag.
ObjectImageSync::ObjectImageSync(std::vector<unsigned char>& out)
    : mOut(&out)
{
}

ObjectImageSync::ObjectImageSync(const unsigned char* data, size_t size)
    : mIn(data)
    , mSize(size)
{
}

bool ObjectImageSync::Take(void* data, size_t count)
{
    // mPos never passes mSize, so the subtraction cannot wrap. With size 340 and position 338, a
    // four-byte read fails and the position stays at 338; later reads then fail too.
    if (mFailed || count > mSize - mPos) {
        mFailed = true;
        return false;
    }
    if (data != nullptr)
        std::memcpy(data, mIn + mPos, count);
    mPos += count;
    return true;
}

void ObjectImageSync::SyncUInt(uint32_t& value)
{
    // Shifts make the order independent of the machine: 0x01020304 is stored as 04 03 02 01.
    unsigned char bytes[4];
    if (IsReading()) {
        if (Take(bytes, 4))
            value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                    uint32_t(bytes[3]) << 24;
        return;
    }
    for (int i = 0; i < 4; ++i)
        bytes[i] = (unsigned char)(value >> (8 * i));
    mOut->insert(mOut->end(), bytes, bytes + 4);
    mPos += 4;
}

void ObjectImageSync::SyncInt(int32_t& value)
{
    uint32_t bits = uint32_t(value);
    SyncUInt(bits);
    value = int32_t(bits);
}

void ObjectImageSync::SyncFloat(float& value)
{
    // Copies the bit pattern without a numeric conversion, so the value returns bit for bit.
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    SyncUInt(bits);
    std::memcpy(&value, &bits, 4);
}

void ObjectImageSync::SyncBool(bool& value)
{
    if (IsReading()) {
        // Any nonzero byte becomes true.
        unsigned char byte = 0;
        if (Take(&byte, 1))
            value = byte != 0;
        return;
    }
    mOut->push_back(value ? 1 : 0);
    ++mPos;
}

void ObjectImageSync::SyncRect(Kova::TRect<int>& rect)
{
    SyncInt(rect.mX);
    SyncInt(rect.mY);
    SyncInt(rect.mWidth);
    SyncInt(rect.mHeight);
}

void ObjectImageSync::SyncZeros(size_t count)
{
    if (IsReading()) {
        Take(nullptr, count);
        return;
    }
    mOut->insert(mOut->end(), count, 0);
    mPos += count;
}

void ObjectImageSync::SyncBytes(void* data, size_t count)
{
    if (IsReading()) {
        Take(data, count);
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    mOut->insert(mOut->end(), bytes, bytes + count);
    mPos += count;
}
