// Page-mapped buffers for large data that is soon freed.
#include "platform/PageBuffer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

namespace platform {

PageBuffer::PageBuffer(size_t size)
{
    if (size == 0)
        return;
    void* data = nullptr;
    if (size >= kPageBufferMinimum) {
        data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED)
            data = nullptr;
    } else {
        data = std::calloc(1, size);
    }
    if (data) {
        mData = static_cast<uint8_t*>(data);
        mSize = size;
    }
}

PageBuffer::~PageBuffer() { Release(); }

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : mData(std::exchange(other.mData, nullptr))
    , mSize(std::exchange(other.mSize, 0))
{
}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept
{
    if (this != &other) {
        Release();
        mData = std::exchange(other.mData, nullptr);
        mSize = std::exchange(other.mSize, 0);
    }
    return *this;
}

void PageBuffer::Release()
{
    if (Mapped())
        munmap(mData, mSize);
    else
        std::free(mData);
    mData = nullptr;
    mSize = 0;
}

} // namespace platform
