// The drawing context: state, clipping and the drawing operations.
#include "framework/graphics/Graphics.h"

#include <GLES/gl.h>

#include <cmath>

#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/util/CritSect.h"

namespace Kova {
namespace {

// Intersection; rectangles that do not overlap give (0, 0, 0, 0), touching ones a zero-sized
// rectangle at the shared edge.
TRect<int> Intersect(const TRect<int>& a, const TRect<int>& b)
{
    const int x1 = a.mX > b.mX ? a.mX : b.mX;
    const int x2 = (a.mX + a.mWidth) < (b.mX + b.mWidth) ? a.mX + a.mWidth : b.mX + b.mWidth;
    const int y1 = a.mY > b.mY ? a.mY : b.mY;
    const int y2 = (a.mY + a.mHeight) < (b.mY + b.mHeight) ? a.mY + a.mHeight : b.mY + b.mHeight;
    // Zero is let through on purpose of the touching case: (0, 0, 10, 10) and (10, 0, 5, 5) meet
    // at x 10 with width 0. Callers that must not draw an empty area therefore test the size
    // themselves.
    if (x2 - x1 < 0 || y2 - y1 < 0)
        return TRect<int>(0, 0, 0, 0);
    return TRect<int>(x1, y1, x2 - x1, y2 - y1);
}

constexpr int kMaxTrianglesPerRun = 2698;

} // namespace

// A null destImage means the main target, whose size then comes from GetMainTargetSize. The image
// must be set before ClearClipRect, which reads its size.
Graphics::Graphics(MemoryImage* destImage)
{
    mDestImage = destImage;
    ClearClipRect();
}

// Only the GraphicsState part is taken over; whatever else a Graphics holds starts fresh.
Graphics::Graphics(const Graphics& other)
    : GraphicsState(other)
{
}

Graphics::~Graphics()
{
    // Vertices still batched for an image are flushed before the context goes; CopyImage relies on
    // this when it returns its copy. A context for the main target does not flush here.
    if (mDestImage) {
        AutoCrit lock(GraphicsCritSect);
        Graphics::FlushGraphics();
    }
}

// The caller owns the returned copy and must delete it.
Graphics* Graphics::Create() { return new Graphics(*this); }

void Graphics::PushState() { mStateStack.push_back(static_cast<const GraphicsState&>(*this)); }

void Graphics::PopState()
{
    // A pop without a matching push changes nothing.
    if (mStateStack.empty())
        return;
    static_cast<GraphicsState&>(*this) = mStateStack.back();
    mStateStack.pop_back();
}

void Graphics::Translate(int x, int y)
{
    mTransX += static_cast<float>(x);
    mTransY += static_cast<float>(y);
}

void Graphics::SetScale(float scaleX, float scaleY, float origX, float origY)
{
    mScaleX = scaleX;
    mScaleY = scaleY;
    // The origin is fixed with the translation of this moment, so a later Translate moves what is
    // drawn but not the point it scales around. A new scale replaces the old one rather than
    // multiplying it.
    mScaleOrigX = origX + mTransX;
    mScaleOrigY = origY + mTransY;
}

int Graphics::DestWidth() const
{
    if (mDestImage)
        return mDestImage->mWidth;
    int w = 0, h = 0;
    GetMainTargetSize(w, h);
    return w;
}

int Graphics::DestHeight() const
{
    if (mDestImage)
        return mDestImage->mHeight;
    int w = 0, h = 0;
    GetMainTargetSize(w, h);
    return h;
}

void Graphics::ClearClipRect() { mClipRect = TRect<int>(0, 0, DestWidth(), DestHeight()); }

void Graphics::SetClipRect(int x, int y, int width, int height)
{
    // Starting again from the whole target lets the clip grow, which ClipRect alone cannot do
    // because it only intersects with the current one.
    ClearClipRect();
    ClipRect(x, y, width, height);
}

void Graphics::SetClipRect(const TRect<int>& rect)
{
    SetClipRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::ClipRect(int x, int y, int width, int height)
{
    // The position is translated and cut towards zero; the size is taken as it is and the scale is
    // not applied. With mTransX at 5 and a clip starting at x 0, an x of -10 and width of 20 gives
    // tx -5 and leaves x 0 to 15.
    const int tx = static_cast<int>(static_cast<float>(x) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(y) + mTransY);
    mClipRect = Intersect(mClipRect, TRect<int>(tx, ty, width, height));
}

void Graphics::Clear()
{
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    // Vertices drawn before the clear must not reappear over the cleared target.
    Graphics::FlushGraphics();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// ---------------------------------------------------------------------------------------------
// Images

void Graphics::DrawImage(Image* image, int x, int y)
{
    DrawImage(image, x, y, TRect<int>(0, 0, image->mWidth, image->mHeight));
}

void Graphics::DrawImage(Image* image, int x, int y, const TRect<int>& src)
{
    const int tx = static_cast<int>(static_cast<float>(x) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(y) + mTransY);
    // Any scale goes through ScaledStretch, which hands the clip rectangle on; the plain path
    // below clips here and copies pixels one to one.
    if (mScaleX != 1.0f || mScaleY != 1.0f) {
        ScaledStretch(image, tx, ty, src.mWidth, src.mHeight, src);
        return;
    }
    const TRect<int> c = Intersect(TRect<int>(tx, ty, src.mWidth, src.mHeight), mClipRect);
    if (c.mWidth <= 0 || c.mHeight <= 0)
        return;
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    // The source moves by as much as clipping moved the target. With tx -4, a source starting at x
    // 16 with width 8 and a clip from x 0, c starts at 0 with width 4, and the source starts at 16
    // + 0 + 4 = 20.
    image->Blt(c.mX, c.mY, TRect<int>(src.mX + c.mX - tx, src.mY + c.mY - ty, c.mWidth, c.mHeight),
               ImageColor(), mDrawMode);
}

void Graphics::ScaledStretch(Image* image, int tx, int ty, int w, int h, const TRect<int>& src)
{
    // Sizes are rounded up and positions down to whole pixels. With scale 1.5, origin 10, tx 15
    // and w 5, the width is 7.5 rounded up to 8 and x is 10 + 7 = 17, so the image covers 17 to
    // 25. tx and ty arrive already translated, as the origin is.
    const int width = static_cast<int>(ceilf(mScaleX * static_cast<float>(w)));
    const int height = static_cast<int>(ceilf(mScaleY * static_cast<float>(h)));
    const int x = static_cast<int>(
        static_cast<double>(mScaleOrigX) +
        static_cast<double>(floorf(mScaleX * (static_cast<float>(tx) - mScaleOrigX))));
    const int y = static_cast<int>(
        static_cast<double>(mScaleOrigY) +
        static_cast<double>(floorf(mScaleY * (static_cast<float>(ty) - mScaleOrigY))));
    // The lock spans both choosing the target and drawing, so another thread that takes it cannot
    // switch the target in between.
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    image->StretchBlt(TRect<int>(x, y, width, height), src, mClipRect, ImageColor(), mDrawMode,
                      mFastStretch, false);
}

void Graphics::DrawImage(Image* image, const TRect<int>& dest, const TRect<int>& src)
{
    const int tx = static_cast<int>(static_cast<float>(dest.mX) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(dest.mY) + mTransY);
    if (mScaleX != 1.0f || mScaleY != 1.0f) {
        ScaledStretch(image, tx, ty, dest.mWidth, dest.mHeight, src);
        return;
    }
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    image->StretchBlt(TRect<int>(tx, ty, dest.mWidth, dest.mHeight), src, mClipRect, ImageColor(),
                      mDrawMode, mFastStretch, false);
}

void Graphics::DrawImage(Image* image, int x, int y, int width, int height)
{
    const int tx = static_cast<int>(static_cast<float>(x) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(y) + mTransY);
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    // This overload stretches the whole image to the given size and does not apply mScaleX or
    // mScaleY.
    image->StretchBlt(TRect<int>(tx, ty, width, height),
                      TRect<int>(0, 0, image->mWidth, image->mHeight), mClipRect, ImageColor(),
                      mDrawMode, mFastStretch, false);
}

// Clips (fx, fy, w, h) against the clip rectangle in double precision; false when nothing is
// left.
static bool ClipFractional(const TRect<int>& clip, double fx, double fy, double w, double h,
                           double& x1, double& y1, double& x2, double& y2)
{
    const double cx = clip.mX, cy = clip.mY;
    const double cr = cx + clip.mWidth, cb = cy + clip.mHeight;
    x1 = fx > cx ? fx : cx;
    x2 = (fx + w) < cr ? fx + w : cr;
    y1 = fy > cy ? fy : cy;
    y2 = (fy + h) < cb ? fy + h : cb;
    // Edges that merely touch count as something left, which is why callers test the whole-pixel
    // size again.
    return x2 - x1 >= 0 && y2 - y1 >= 0;
}

void Graphics::DrawImageF(Image* image, float x, float y)
{
    const double fx = static_cast<double>(x + mTransX);
    const double fy = static_cast<double>(y + mTransY);
    double x1, y1, x2, y2;
    if (!ClipFractional(mClipRect, fx, fy, image->mWidth, image->mHeight, x1, y1, x2, y2))
        return;
    // Rounded to the nearest pixel. A 16-pixel image at x 1.75 with the clip starting at 10 has
    // 7.75 left, which becomes 8; the source then starts at 8.25 cut to 8, so columns 8 to 15 are
    // drawn.
    const int iw = static_cast<int>(x2 - x1 + 0.5);
    const int ih = static_cast<int>(y2 - y1 + 0.5);
    if (iw <= 0 || ih <= 0)
        return;
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    image->BltF(static_cast<float>(x1), static_cast<float>(y1),
                TRect<int>(static_cast<int>(x1 - fx), static_cast<int>(y1 - fy), iw, ih),
                ImageColor(), mDrawMode);
}

void Graphics::DrawImageF(Image* image, float x, float y, const TRect<int>& src)
{
    const double fx = static_cast<double>(x + mTransX);
    const double fy = static_cast<double>(y + mTransY);
    double x1, y1, x2, y2;
    if (!ClipFractional(mClipRect, fx, fy, src.mWidth, src.mHeight, x1, y1, x2, y2))
        return;
    // The visible size is cut to whole pixels, so a remainder narrower than one pixel draws
    // nothing.
    const int iw = static_cast<int>(x2 - x1);
    const int ih = static_cast<int>(y2 - y1);
    if (iw <= 0 || ih <= 0)
        return;
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    image->BltF(
        static_cast<float>(x1), static_cast<float>(y1),
        TRect<int>(static_cast<int>(x1 + src.mX - fx), static_cast<int>(y1 + src.mY - fy), iw, ih),
        ImageColor(), mDrawMode);
}

void Graphics::DrawImageMirror(Image* image, const TRect<int>& dest, const TRect<int>& src,
                               bool mirror)
{
    if (!mirror) {
        DrawImage(image, dest, src);
        return;
    }
    const int tx = static_cast<int>(static_cast<float>(dest.mX) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(dest.mY) + mTransY);
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    image->StretchBlt(TRect<int>(tx, ty, dest.mWidth, dest.mHeight), src, mClipRect, ImageColor(),
                      mDrawMode, mFastStretch, true);
}

void Graphics::DrawImageMirror(Image* image, int x, int y, const TRect<int>& src, bool mirror)
{
    // A source reaching past the image's right or bottom edge draws nothing, mirrored or not.
    if (src.mX + src.mWidth > image->mWidth || src.mY + src.mHeight > image->mHeight)
        return;
    if (!mirror) {
        DrawImage(image, x, y, src);
        return;
    }
    const int tx = static_cast<int>(static_cast<float>(x) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(y) + mTransY);
    const TRect<int> c = Intersect(TRect<int>(tx, ty, src.mWidth, src.mHeight), mClipRect);
    if (c.mWidth <= 0 || c.mHeight <= 0)
        return;
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    // Mirroring swaps the sides, so what the clip cuts off on the left comes off the source's
    // right. With tx -4, a source from x 0 with width 16 and a clip from x 0, c has width 12 and
    // the source starts at 0 + 16 - 12 - 4 = 0, leaving out its last four columns.
    image->BltMirror(c.mX, c.mY,
                     TRect<int>(src.mX + src.mWidth - c.mWidth - (c.mX - tx), src.mY + c.mY - ty,
                                c.mWidth, c.mHeight),
                     ImageColor(), mDrawMode);
}

void Graphics::DrawImageCel(Image* image, int x, int y, int cel)
{
    // Cels count along the rows: with 4 columns, cel 6 is column 2 of row 1. mNumCols must not be
    // 0, and a negative cel gives a negative column or row, which the overload below rejects.
    DrawImageCel(image, x, y, cel % image->mNumCols, cel / image->mNumCols);
}

void Graphics::DrawImageCel(Image* image, int x, int y, int column, int row)
{
    if (column < 0 || row < 0 || row >= image->mNumRows || column >= image->mNumCols)
        return;
    // Whole-number division leaves spare pixels unused: an image 130 wide with 4 columns has cels
    // of 32, and its last 2 pixels belong to none.
    const int cw = image->mWidth / image->mNumCols;
    const int ch = image->mHeight / image->mNumRows;
    DrawImage(image, x, y, TRect<int>(column * cw, row * ch, cw, ch));
}

void Graphics::DrawTrianglesTex(Image* image, const TriVertex (*triangles)[3], int count)
{
    // Passes the context's own colour, mode, translation and filter setting; the scale is not
    // applied to triangles.
    DrawTrianglesTex(triangles, count, ImageColor(), mDrawMode, image, mTransX, mTransY,
                     mLinearBlend);
}

void Graphics::DrawTrianglesTex(const TriVertex (*triangles)[3], int count, const Color& color,
                                int drawMode, Image* image, float tx, float ty, bool linear)
{
    if (count <= 0)
        return;
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    // Long lists are split into runs: 3000 triangles go out as 2698 and then 302, in order and
    // under one lock.
    for (int first = 0; first < count; first += kMaxTrianglesPerRun) {
        const int n = count - first < kMaxTrianglesPerRun ? count - first : kMaxTrianglesPerRun;
        image->BltTrianglesTex(triangles + first, n, mClipRect, color, drawMode, tx, ty, linear);
    }
}

// ---------------------------------------------------------------------------------------------
// Untextured

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (mColor.mAlpha == 0 || width <= 0 || height <= 0)
        return;
    const int tx = static_cast<int>(static_cast<float>(x) + mTransX);
    const int ty = static_cast<int>(static_cast<float>(y) + mTransY);
    // A rectangle wholly outside the clip comes back with no area, and its triangles then cover
    // nothing.
    const TRect<int> r = Intersect(TRect<int>(tx, ty, width, height), mClipRect);
    const float X = static_cast<float>(r.mX), Y = static_cast<float>(r.mY);
    const float W = static_cast<float>(r.mWidth), H = static_cast<float>(r.mHeight);
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    SetupDraw(nullptr, mDrawMode, !mFastStretch);
    // The count must match the AddVertex calls that follow: two triangles sharing the diagonal
    // from top right to bottom left.
    BeginPrimitive(6, GL_TRIANGLES);
    const uint32_t c = PremultipliedColor(mColor);
    AddVertex(X, Y, c, 0, 0);
    AddVertex(X + W, Y, c, 0, 0);
    AddVertex(X, Y + H, c, 0, 0);
    AddVertex(X + W, Y, c, 0, 0);
    AddVertex(X, Y + H, c, 0, 0);
    AddVertex(X + W, Y + H, c, 0, 0);
}

void Graphics::FillRect(const TRect<int>& rect)
{
    FillRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (mColor.mAlpha == 0)
        return;
    // The outline is one pixel wider and higher than the arguments: 10 by 5 at (0, 0) covers
    // columns 0 to 10 and rows 0 to 5. The sides leave out the corner rows, so a translucent
    // colour is not blended twice there.
    FillRect(x, y, width + 1, 1);
    FillRect(x, y + height, width + 1, 1);
    FillRect(x, y + 1, 1, height - 1);
    FillRect(x + width, y + 1, 1, height - 1);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    SetupDraw(nullptr, mDrawMode, !mFastStretch);
    BeginPrimitive(2, GL_LINES);
    const uint32_t c = PremultipliedColor(mColor);
    // The end points keep the fraction of the translation, unlike FillRect, which cuts its corner
    // to whole pixels.
    AddVertex(static_cast<float>(x1) + mTransX, static_cast<float>(y1) + mTransY, c, 0, 0);
    AddVertex(static_cast<float>(x2) + mTransX, static_cast<float>(y2) + mTransY, c, 0, 0);
}

void Graphics::PolyFill(const TPoint<int>* points, int count)
{
    // Fewer than three points enclose no area.
    if (count < 3)
        return;
    VertexList list;
    const uint32_t c = static_cast<uint32_t>(mColor.ToInt());
    // The translated points are collected before the lock is taken, which keeps it short; clipping
    // to mClipRect is left to DrawPolyClipped.
    for (int i = 0; i < count; ++i)
        list.Push({static_cast<float>(points[i].mX) + mTransX,
                   static_cast<float>(points[i].mY) + mTransY, c, 0, 0});
    AutoCrit lock(GraphicsCritSect);
    SetupDestContext();
    SetupDraw(nullptr, mDrawMode, !mFastStretch);
    DrawPolyClipped(&mClipRect, list);
}

} // namespace Kova
