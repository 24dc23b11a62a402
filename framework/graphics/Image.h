// Drawable image: the owner of a GL ES texture made from pixels, or an atlas sub-image sharing
// its parent's texture; with a cel grid, optional cel animation, and the blits that turn draws
// into textured triangles of the vertex batch.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/util/KovaMatrix3.h"
#include "framework/util/Rect.h"

// Pixel layout of the data given to an image; other values make a texture without storage.
enum PixelFormat : int32_t {
    PixelFormat_None = 0,
    PixelFormat_RGBA8888 = 1,
    PixelFormat_RGBA4444 = 2,
    PixelFormat_RGBA5551 = 3,
    PixelFormat_RGB565 = 4,
    PixelFormat_PVRTC4 = 10,      // 4 bits a pixel, opaque
    PixelFormat_PVRTC4Alpha = 12, // 4 bits a pixel, with alpha
};

namespace Kova {

// Cel-animation timing of an image.
class AnimInfo {
public:
    int32_t mAnimType = 0; // 0 none, 1 once, 2 ping-pong, 3 loop
    int32_t mFrameDelay = 1;
    int32_t mNumCels = 1;
    std::vector<int32_t> mPerFrameDelay;
    std::vector<int32_t> mFrameMap;
    int32_t mTotalAnimTime = 0;

    // Bounds of counts read from outside data: an image has at most kMaxCels cels (a ping-pong
    // animation of them plays 2 * kMaxCels - 2 frames), a delay or frame list at most kMaxFrames.
    static constexpr int32_t kMaxCels = 1024;
    static constexpr int32_t kMaxFrames = 2 * kMaxCels;
    static constexpr const char* kTooManyCelsText = "Animation has too many cels or frames.";

    // Whether a cel grid and the lengths of its delay and frame lists keep to the bounds; the
    // readers refuse an entry that does not before anything is sized from it.
    static bool CountsFit(int64_t rows, int64_t cols, size_t perFrameDelays, size_t frameMap);

    // Completes the timing from the cel count and the first and last frames' delays. Counts
    // beyond the bounds are cut to them; the total time is clamped to the int32 range.
    void Compute(int numCels, int beginFrameTime, int endFrameTime);
};

// A vertex of the software polygon clipper; colour 0xAARRGGBB.
struct VERTEX {
    float x;
    float y;
    uint32_t color;
    float u;
    float v;
};

// Growable vertex list with room for 100 vertices inside itself, so a clipped quad never
// allocates.
class VertexList {
public:
    VertexList()
        : mData(mInside)
        , mCount(0)
        , mRoom(kInsideRoom)
    {
    }
    ~VertexList();
    VertexList(const VertexList&) = delete;
    VertexList& operator=(const VertexList&) = delete;

    void Clear() { mCount = 0; }
    void Push(const VERTEX& v);
    // Makes room for at least n vertices, keeping the contents.
    void Reserve(int n);
    int Count() const { return mCount; }
    int Room() const { return mRoom; }
    VERTEX& operator[](int i) { return mData[i]; }
    const VERTEX& operator[](int i) const { return mData[i]; }

private:
    static constexpr int kInsideRoom = 100;
    VERTEX mInside[kInsideRoom];
    VERTEX* mData;
    int mCount;
    int mRoom;
};

// One corner of a textured triangle; u, v are 0..1 of the image; colour 0xAARRGGBB, 0 for the
// call's colour.
struct TriVertex {
    float x;
    float y;
    float u;
    float v;
    uint32_t color;
};

class Image {
public:
    int32_t mWidth;
    int32_t mHeight;
    int32_t mNumRows;
    int32_t mNumCols;
    AnimInfo* mAnimInfo;
    uint32_t mTexture;
    float mMaxU;
    float mMaxV;
    int32_t mOffsetX;
    int32_t mOffsetY;
    PixelFormat mPixelFormat;
    bool mIsSubImage;
    const char* mFilePath;
    Image* mParent;
    int32_t mOwnerWidth;
    int32_t mOwnerHeight;
    bool mOwnsTexture;
    bool mLinearFilter;
    // Every texel of the texture is opaque (no alpha channel, or all of it full): drawn normally
    // at full alpha, its pixels need no blending.
    bool mOpaque;

    Image();
    // Makes the texture from the pixels; data must not be null.
    Image(PixelFormat format, int width, int height, void* data);
    // Sub-image of parent's picture at (x, y); must not outlive the parent.
    Image(Image* parent, int x, int y, int width, int height);
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    int GetCelWidth() const { return mWidth / mNumCols; }
    int GetCelHeight() const { return mHeight / mNumRows; }

    // Blits into the vertex batch. The caller holds the graphics lock and has selected the
    // destination; positions are absolute.
    void FastBlt(float x, float y, const TRect<int>& src, const Color& color, int drawMode,
                 bool mirror);
    void Blt(int x, int y, const TRect<int>& src, const Color& color, int drawMode);
    void BltF(float x, float y, const TRect<int>& src, const Color& color, int drawMode);
    void BltMirror(int x, int y, const TRect<int>& src, const Color& color, int drawMode);
    void StretchBlt(const TRect<int>& dest, const TRect<int>& src, const TRect<int>& clip,
                    const Color& color, int drawMode, bool fastStretch, bool mirror);
    void BltMatrix(float x, float y, const KovaMatrix3& matrix, const TRect<int>& clip,
                   const Color& color, int drawMode, const TRect<int>& src, bool blend);
    void BltTransformed(const TRect<int>* clip, const Color& color, int drawMode,
                        const TRect<int>& src, const KovaMatrix3& matrix, bool linear, float x,
                        float y, bool center);
    void TexBltTransformed(const KovaMatrix3& matrix, const TRect<int>& src, const Color& color,
                           int drawMode, bool linear, const TRect<int>* clip, float x, float y,
                           bool center);
    void BltTrianglesTex(const TriVertex (*triangles)[3], int count, const TRect<int>& clip,
                         const Color& color, int drawMode, float tx, float ty, bool linear);

    // Texture coordinates of a source rectangle of this image.
    void GetUV(const TRect<int>& src, float& uL, float& uR, float& vT, float& vB) const;
    // The image that holds the texture's filter state: the parent of a sub-image.
    Image* FilterOwner() { return (mIsSubImage && mParent) ? mParent : this; }
};

// Whether the GL makes textures of any size, so an image's texture needs no padding.
bool NonPowerOfTwoTextures();

// GL format and type of the uncompressed pixel formats (1 to 4); false for the others.
bool GLUploadFormat(PixelFormat format, unsigned int& glFormat, unsigned int& glType);

// Clips a convex polygon (colours 0xAARRGGBB) against the rectangle and draws it as a
// triangle fan.
void DrawPolyClipped(const TRect<int>* clip, const VertexList& polygon);

// The colour form of the vertex batch: red in the low byte, channels premultiplied by alpha.
inline uint32_t PremultipliedColor(int r, int g, int b, int a)
{
    return static_cast<uint32_t>(r * a / 255) | (static_cast<uint32_t>(g * a / 255) << 8) |
           (static_cast<uint32_t>(b * a / 255) << 16) | (static_cast<uint32_t>(a) << 24);
}
inline uint32_t PremultipliedColor(const Color& c)
{
    return PremultipliedColor(c.mRed, c.mGreen, c.mBlue, c.mAlpha);
}

} // namespace Kova
