// Block allocation with free-list reuse, and the lock-guarded global allocator table.
#include "game/effects/ZelAllocator.h"
#include "platform/Log.h"
#include "platform/PageBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

ZelAllocator gGobalAllocators[kMaxGlobalAllocators];
int gNumGobalAllocators = 0;

namespace {

// Elements hold pointers and floats; keeping each one maximally aligned avoids misaligned links.
constexpr int kAlign = alignof(std::max_align_t);
constexpr int kBlockHeader = kAlign;

std::mutex gTableLock;
std::mutex gTableEntryLocks[kMaxGlobalAllocators];

void* LinkOf(void* element)
{
    void* next;
    std::memcpy(&next, element, sizeof next);
    return next;
}

void SetLink(void* element, void* next) { std::memcpy(element, &next, sizeof next); }

// Locks the allocator's mutex when it has one.
class MaybeLock {
public:
    explicit MaybeLock(std::mutex* m)
        : mMutex(m)
    {
        if (mMutex)
            mMutex->lock();
    }
    ~MaybeLock()
    {
        if (mMutex)
            mMutex->unlock();
    }
    MaybeLock(const MaybeLock&) = delete;
    MaybeLock& operator=(const MaybeLock&) = delete;

private:
    std::mutex* mMutex;
};

} // namespace

void ZelAllocator::Initialize(int growCount, int elementSize)
{
    mFreeList = nullptr;
    mBlockList = nullptr;
    mAllocatedCount = 0;
    mUnthreaded = 0;
    mUnthreadedBlock = nullptr;
    mGrowCount = std::max(growCount, 1);
    mElementSize = elementSize;
    mLock = nullptr;
    Grow();
}

int ZelAllocator::Stride() const
{
    int size = std::max(mElementSize, static_cast<int>(sizeof(void*)));
    return (size + kAlign - 1) / kAlign * kAlign;
}

void ZelAllocator::Grow()
{
    MaybeLock lock(mLock);
    GrowUnlocked();
}

void ZelAllocator::GrowUnlocked()
{
    int stride = Stride();
    auto* block = static_cast<unsigned char*>(
        ::operator new(static_cast<size_t>(kBlockHeader) + static_cast<size_t>(stride) * mGrowCount,
                       std::align_val_t(kAlign)));
    SetLink(block, mBlockList);
    mBlockList = block;
    if (mFreeList == nullptr && mUnthreaded == 0) {
        mUnthreadedBlock = block;
        mUnthreaded = mGrowCount;
        return;
    }
    // Elements still waiting come after the new block's, as if every block had been threaded
    // whole onto the front of the list when it was added.
    for (int i = 0; i < mGrowCount; ++i) {
        void* element = block + kBlockHeader + static_cast<size_t>(stride) * i;
        SetLink(element, mFreeList);
        mFreeList = element;
    }
}

void* ZelAllocator::Alloc(int size)
{
    MaybeLock lock(mLock);
    ++mAllocatedCount;
    if (mFreeList == nullptr && mUnthreaded == 0)
        GrowUnlocked();
    void* element;
    if (mFreeList != nullptr) {
        element = mFreeList;
        mFreeList = LinkOf(element);
    } else {
        --mUnthreaded;
        element = mUnthreadedBlock + kBlockHeader + static_cast<size_t>(Stride()) * mUnthreaded;
    }
    std::memset(element, 0, static_cast<size_t>(std::clamp(size, 0, Stride())));
    return element;
}

void ZelAllocator::Free(void* element, int)
{
    if (element == nullptr)
        return;
    MaybeLock lock(mLock);
    --mAllocatedCount;
    SetLink(element, mFreeList);
    mFreeList = element;
    // An animation's track states span pages. Waiting for reuse, an element needs only its link
    // (Alloc clears what it hands out), so the pages after the link go back to the system.
    const size_t link = sizeof(void*);
    platform::ReleaseWholePages(static_cast<unsigned char*>(element) + link,
                                size_t(Stride()) - link);
}

void ZelAllocator::FreeAll()
{
    MaybeLock lock(mLock);
    for (void* block = mBlockList; block != nullptr;) {
        void* previous = LinkOf(block);
        ::operator delete(block, std::align_val_t(kAlign));
        block = previous;
    }
    mBlockList = nullptr;
    mFreeList = nullptr;
    mAllocatedCount = 0;
    mUnthreaded = 0;
    mUnthreadedBlock = nullptr;
}

void ZelAllocator::Dispose() { FreeAll(); }

ZelAllocator* FindGlobalAllocator(int size)
{
    std::lock_guard<std::mutex> lock(gTableLock);
    for (int i = 0; i < gNumGobalAllocators; ++i)
        if (gGobalAllocators[i].mElementSize == size)
            return &gGobalAllocators[i];
    if (gNumGobalAllocators >= kMaxGlobalAllocators) {
        platform::Log(platform::LogLevel::Error,
                      "FindGlobalAllocator: all %d allocators in use, none left for size %d",
                      kMaxGlobalAllocators, size);
        std::abort();
    }
    int index = gNumGobalAllocators++;
    ZelAllocator& entry = gGobalAllocators[index];
    entry.Initialize(16, size);
    entry.mLock = &gTableEntryLocks[index];
    return &entry;
}

void FreeGlobalAllocators()
{
    std::lock_guard<std::mutex> lock(gTableLock);
    for (int i = 0; i < gNumGobalAllocators; ++i)
        gGobalAllocators[i].Dispose();
    gNumGobalAllocators = 0;
}
