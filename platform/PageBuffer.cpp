// Page-mapped buffers for large data that is soon freed.
#include "platform/PageBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace platform {

// Owns a zero-filled block of bytes taken from mmap or from calloc, depending on its size. The
// stored size alone later tells which release fits, so pointer and size are set, moved and cleared
// together. The last function works on memory its caller keeps.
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
    // Without this check a move onto itself would release the bytes.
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

void ReleaseWholePages(void* begin, size_t size)
{
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    // The start rounds up and the end down: with 4096-byte pages, 5000 bytes from address 4000
    // give 4096 to 8192, one page.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(begin) + size) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

} // namespace platform
