// Entries of the application's shared-image cache and the reference-counted handles on them.
#pragma once

#include <atomic>
#include <cstdint>

namespace Kova {

class DDImage;
class Image;
class MemoryImage;

// One cache entry; lives in the cache's map node, so handles may point at it.
class SharedImage {
public:
    SharedImage() = default;
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    DDImage* mImage = nullptr; // owned by the cache; null when loading failed
    // Handles on this entry; changed by the loading thread and the main thread.
    std::atomic<int32_t> mRefCount{0};
};

// A handle on a cache entry, or on one image of its own held outside the cache.
class SharedImageRef {
public:
    SharedImageRef() = default;
    SharedImageRef(SharedImage* sharedImage);
    // The copy counts on the same entry and sees the same own image, but never owns it.
    SharedImageRef(const SharedImageRef& other);
    ~SharedImageRef();

    // Takes other's entry; other's own image is not carried over.
    SharedImageRef& operator=(const SharedImageRef& other);
    SharedImageRef& operator=(SharedImage* sharedImage);
    // Holds image outside the cache; mOwnsUnshared keeps its value (the owner sets it).
    SharedImageRef& operator=(MemoryImage* image);

    // Lets go of the own image (deleting it when owned) and of the entry.
    void Release();

    // The own image when set, else the entry's image, else null.
    MemoryImage* GetImage() const;
    operator Image*() const;
    operator MemoryImage*() const;
    MemoryImage* operator->() const { return GetImage(); }
    // The entry's image only.
    operator DDImage*() const;

    SharedImage* mSharedImage = nullptr;
    MemoryImage* mUnsharedImage = nullptr;
    bool mOwnsUnshared = false;

private:
    void Take(SharedImage* sharedImage);
};

} // namespace Kova
