// A test picture bound in place of a resource global for the life of one test: one colour, or
// pixels made by the GLTestContext helpers, laid out in rows and columns of cels.
#pragma once

#include <utility>
#include <vector>

#include "framework/graphics/Image.h"
#include "tests/support/GLTestContext.h"

namespace testsupport {

class BoundImage {
public:
    BoundImage(Kova::Image*& global, int w, int h, RGBA color, int rows = 1, int cols = 1)
        : BoundImage(global, w, h, SolidPixels(w, h, color), rows, cols)
    {
    }
    BoundImage(Kova::Image*& global, int w, int h, std::vector<unsigned char> pixels, int rows,
               int cols)
        : mGlobal(global)
        , mOld(global)
        , mPixels(std::move(pixels))
        , mImage(PixelFormat_RGBA8888, w, h, mPixels.data())
    {
        mImage.mNumRows = rows;
        mImage.mNumCols = cols;
        global = &mImage;
    }
    BoundImage(const BoundImage&) = delete;
    BoundImage& operator=(const BoundImage&) = delete;
    ~BoundImage() { mGlobal = mOld; }
    Kova::Image& Get() { return mImage; }

private:
    Kova::Image*& mGlobal;
    Kova::Image* mOld;
    std::vector<unsigned char> mPixels;
    Kova::Image mImage;
};

} // namespace testsupport
