// Block allocator of fixed-size elements, and the shared per-size allocator table.
#pragma once

#include <mutex>

class ZelAllocator {
public:
    void* mFreeList;  // first free element; each free element holds the next one's address
    void* mBlockList; // newest block; each block begins with the address of the one before
    int mGrowCount;   // elements per block
    int mAllocatedCount;
    int mElementSize;
    // Elements of mUnthreadedBlock not yet handed out, taken from the highest address down
    // after the free list runs dry: a block's pages are touched only as its elements are used.
    int mUnthreaded;
    unsigned char* mUnthreadedBlock;
    // Set only for the shared allocators of the global table, which both the loading thread and
    // the main thread draw from; privately owned allocators need no lock.
    std::mutex* mLock;

    void Initialize(int growCount, int elementSize);
    void Grow();
    // The first size bytes (at most the element size) are zeroed.
    void* Alloc(int size);
    void Free(void* element, int size);
    void FreeAll();
    void Dispose();

private:
    int Stride() const;
    void GrowUnlocked();
};

constexpr int kMaxGlobalAllocators = 128;
extern ZelAllocator gGobalAllocators[kMaxGlobalAllocators];
extern int gNumGobalAllocators;

// The shared allocator for an element size, made on first request. When the table is full it
// prints a message and stops the program: carrying on would write past the table.
ZelAllocator* FindGlobalAllocator(int size);
void FreeGlobalAllocators();
