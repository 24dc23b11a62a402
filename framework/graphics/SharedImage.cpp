// Reference-counted handles on shared-image cache entries.
#include "framework/graphics/SharedImage.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/DDImage.h"
#include "framework/util/CritSect.h"

namespace Kova {

SharedImageRef::SharedImageRef(SharedImage* sharedImage) { Take(sharedImage); }

SharedImageRef::SharedImageRef(const SharedImageRef& other)
    : mUnsharedImage(other.mUnsharedImage)
{
    Take(other.mSharedImage);
}

SharedImageRef::~SharedImageRef() { Release(); }

SharedImageRef& SharedImageRef::operator=(const SharedImageRef& other)
{
    return *this = other.mSharedImage;
}

SharedImageRef& SharedImageRef::operator=(SharedImage* sharedImage)
{
    // Counted before the release, so an entry this handle already holds never drops to 0.
    if (sharedImage)
        sharedImage->mRefCount.fetch_add(1, std::memory_order_relaxed);
    Release();
    mSharedImage = sharedImage;
    return *this;
}

SharedImageRef& SharedImageRef::operator=(MemoryImage* image)
{
    Release();
    mUnsharedImage = image;
    return *this;
}

void SharedImageRef::Take(SharedImage* sharedImage)
{
    mSharedImage = sharedImage;
    if (sharedImage)
        sharedImage->mRefCount.fetch_add(1, std::memory_order_relaxed);
}

void SharedImageRef::Release()
{
    if (mOwnsUnshared && mUnsharedImage)
        delete mUnsharedImage;
    mUnsharedImage = nullptr;
    SharedImage* shared = mSharedImage;
    mSharedImage = nullptr;
    // The entry may be removed as soon as its count is 0: it is not touched after the decrement.
    if (shared && shared->mRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1 && gKovaAppBase) {
        AutoCrit lock(GraphicsCritSect);
        gKovaAppBase->mCleanSharedImages = true;
    }
}

MemoryImage* SharedImageRef::GetImage() const
{
    if (mUnsharedImage)
        return mUnsharedImage;
    return mSharedImage ? mSharedImage->mImage : nullptr;
}

SharedImageRef::operator Image*() const { return GetImage(); }

SharedImageRef::operator MemoryImage*() const { return GetImage(); }

SharedImageRef::operator DDImage*() const { return mSharedImage ? mSharedImage->mImage : nullptr; }

} // namespace Kova
