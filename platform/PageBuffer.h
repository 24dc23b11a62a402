// Large buffers that live only while one file is read (an inflated animation definition), and
// giving back the pages of memory a program keeps but no longer uses.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// From this size on a buffer is whole pages mapped from the system and unmapped when it goes.
// From the heap, each such buffer would leave a hole that the allocations made while it lived
// keep resident, and its release would raise the heap's threshold for mapping large blocks.
constexpr size_t kPageBufferMinimum = size_t(64) << 10;

class PageBuffer {
public:
    PageBuffer() = default;
    // Zero-filled; empty when size is 0 or the memory cannot be had.
    explicit PageBuffer(size_t size);
    ~PageBuffer();
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    uint8_t* get() const { return mData; }
    size_t size() const { return mSize; }
    explicit operator bool() const { return mData != nullptr; }
    // Whether the bytes are pages of their own rather than heap memory.
    bool Mapped() const { return mData != nullptr && mSize >= kPageBufferMinimum; }

private:
    void Release();

    uint8_t* mData = nullptr;
    size_t mSize = 0;
};

// Gives the whole pages inside [begin, begin + size) back to the system while the memory stays
// the caller's: they read as zeros when next touched. Memory that is no page's whole is kept.
void ReleaseWholePages(void* begin, size_t size);

} // namespace platform
