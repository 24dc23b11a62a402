// Textures from pixels, atlas sub-images, texture coordinates and the blits of an image.
#include "framework/graphics/Image.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/PvrtcDecoder.h"
#include "framework/graphics/ReadTrace.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/util/CritSect.h"
#include "platform/Log.h"

namespace Kova {
namespace {

// Turns pixel data into GL textures and draws images, or parts of them, as batches of triangles.
// An image owns its texture or borrows its parent's; both kinds hold the owner picture's size and
// the fraction of the texture it fills, from which GetUV works out coordinates. Unscaled blits go
// through FastBlt. Stretched and matrix blits end in TexBltTransformed, which passes a quad not
// wholly inside the clip to DrawPolyClipped, with colours left unmultiplied until the clipping is
// done. SetupDraw has to come before the primitive is begun and its vertices added. The animation
// code at the end uses no GL.
constexpr GLenum kPVRTC4RGB = 0x8C00;
constexpr GLenum kPVRTC4RGBA = 0x8C02;
constexpr char kPVRTCExtension[] = "GL_IMG_texture_compression_pvrtc";

// True when no pixel has any transparency; stops at the first that has, which in a picture with
// any is almost always among the first rows.
bool PixelsOpaque(PixelFormat format, const void* data, size_t count)
{
    if (format == PixelFormat_RGB565)
        return true;
    // The 16-bit formats with alpha and the compressed ones are not examined, so false means "not
    // known to be opaque" rather than "has transparency".
    if (format != PixelFormat_RGBA8888)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < count; ++i)
        if (bytes[i * 4 + 3] != 0xFF)
            return false;
    return true;
}

} // namespace

bool NonPowerOfTwoTextures()
{
    // The limited extension covers what images need (no mipmaps, clamped edges); the full one
    // of OpenGL ES 1.1 (Mesa's) covers more.
    return IsGLExtensionSupported("GL_APPLE_texture_2D_limited_npot") ||
           IsGLExtensionSupported("GL_OES_texture_npot");
}

// Returns false for the compressed formats and leaves both outputs untouched, so a caller that
// reads them regardless must initialise them. The one glFormat serves as internal format and as
// pixel format, which OpenGL ES 1.x requires to be equal.
bool GLUploadFormat(PixelFormat format, unsigned int& glFormat, unsigned int& glType)
{
    switch (format) {
    case PixelFormat_RGBA8888:
        glFormat = GL_RGBA;
        glType = GL_UNSIGNED_BYTE;
        return true;
    case PixelFormat_RGBA4444:
        glFormat = GL_RGBA;
        glType = GL_UNSIGNED_SHORT_4_4_4_4;
        return true;
    case PixelFormat_RGBA5551:
        glFormat = GL_RGBA;
        glType = GL_UNSIGNED_SHORT_5_5_5_1;
        return true;
    case PixelFormat_RGB565:
        glFormat = GL_RGB;
        glType = GL_UNSIGNED_SHORT_5_6_5;
        return true;
    default:
        return false;
    }
}

namespace {

// 0xAARRGGBB to the batch's premultiplied form; alpha 0 reads as opaque.
uint32_t PremultiplyPacked(uint32_t c)
{
    // For example 0x00FF8040 has alpha 0 and is taken as red 255, green 128, blue 64 at alpha 255.
    // Code that means "fully transparent" must therefore return before it gets here, as
    // BltTransformed does.
    int a = static_cast<int>(c >> 24);
    if (a == 0)
        a = 255;
    return PremultipliedColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                              static_cast<int>(c & 0xFF), a);
}

// Stands in for a missing or full-screen clip in TexBltTransformed. It covers -2047 up to, but not
// including, 2046 on both axes, so even unclipped quads are cut to that range.
const TRect<int> ShortClipRect(-2047, -2047, 4093, 4093);

// Keeps the part of the polygon for which the predicate says "not outside".
template<typename Pred> struct PointClipper {
    // Handles the edge from a to b and emits only what b contributes, since a was already emitted
    // as the end of the edge before. Leaving the kept side adds the crossing point; entering it
    // adds the crossing and then b, in that order, so that the output still runs around the
    // outline.
    static void ClipPoint(int axis, float value, const VERTEX& a, const VERTEX& b, VertexList& out)
    {
        Pred outside;
        const float c1 = axis == 0 ? a.x : a.y;
        const float c2 = axis == 0 ? b.x : b.y;
        const bool aIn = !outside(c1, value);
        const bool bIn = !outside(c2, value);
        if (aIn && bIn) {
            out.Push(b);
        } else if (aIn) {
            out.Push(Intersect(value, c1, c2, a, b));
        } else if (bIn) {
            out.Push(Intersect(value, c1, c2, a, b));
            out.Push(b);
        }
    }

    static VERTEX Intersect(float value, float c1, float c2, const VERTEX& a, const VERTEX& b)
    {
        // Called only when a and b lie on different sides of the line, so c1 and c2 differ and the
        // division has a non-zero divisor. With value 10, c1 4 and c2 16, t is 0.5 and the new
        // vertex lies halfway, texture coordinates included.
        const float t = (value - c1) / (c2 - c1);
        VERTEX r;
        r.x = a.x + t * (b.x - a.x);
        r.y = a.y + t * (b.y - a.y);
        r.u = a.u + t * (b.u - a.u);
        r.v = a.v + t * (b.v - a.v);
        if (a.color == b.color) {
            r.color = a.color;
        } else {
            uint32_t color = 0;
            // Blends each 8-bit channel on its own so that none carries into its neighbour. The
            // result is truncated: from 255 to 0 at t 0.5 gives 127.
            for (int shift = 24; shift >= 0; shift -= 8) {
                const int ch1 = static_cast<int>((a.color >> shift) & 0xFF);
                const int ch2 = static_cast<int>((b.color >> shift) & 0xFF);
                const int ch = static_cast<int>(ch1 + t * (ch2 - ch1));
                color |= (static_cast<uint32_t>(ch) & 0xFF) << shift;
            }
            r.color = color;
        }
        return r;
    }

    // One pass over every edge, the closing edge first.
    static void Pass(int axis, float value, const VertexList& in, VertexList& out)
    {
        // The two lists must be different objects, because the output is emptied before the input
        // is read. The input needs at least one vertex, as in[n - 1] is read unconditionally;
        // DrawPolyClipped checks the count before each pass.
        out.Clear();
        const int n = in.Count();
        ClipPoint(axis, value, in[n - 1], in[0], out);
        for (int i = 0; i + 1 < n; ++i)
            ClipPoint(axis, value, in[i], in[i + 1], out);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Vertex list

VertexList::~VertexList()
{
    // mData points either at the built-in mInside storage or at a heap array, and only the heap
    // array may be deleted.
    if (mData != mInside)
        delete[] mData;
}

// Only ever grows, and to exactly n. Growing moves the vertices, so references to elements taken
// earlier no longer hold. The raw copy requires VERTEX to stay a plain, trivially copyable struct.
void VertexList::Reserve(int n)
{
    if (n <= mRoom)
        return;
    VERTEX* data = new VERTEX[n];
    std::memcpy(data, mData, sizeof(VERTEX) * mCount);
    if (mData != mInside)
        delete[] mData;
    mData = data;
    mRoom = n;
}

void VertexList::Push(const VERTEX& v)
{
    if (mCount >= mRoom)
        Reserve(mRoom * 2);
    mData[mCount++] = v;
}

// ---------------------------------------------------------------------------------------------
// Construction

Image::Image()
    : mWidth(0)
    , mHeight(0)
    , mNumRows(1)
    , mNumCols(1)
    , mAnimInfo(nullptr)
    , mTexture(0xFFFFFFFFu)
    , mMaxU(0)
    , mMaxV(0)
    , mOffsetX(0)
    , mOffsetY(0)
    , mPixelFormat(PixelFormat_None)
    , mIsSubImage(false)
    , mFilePath("")
    , mParent(nullptr)
    , mOwnerWidth(0)
    , mOwnerHeight(0)
    , mOwnsTexture(false)
    , mLinearFilter(true)
    , mOpaque(false)
{
}

Image::Image(PixelFormat format, int width, int height, void* data)
    : Image()
{
    AutoCrit lock(GraphicsCritSect);
    DeletePendingTextures();
    // The owner size stays the picture's own size even when the texture is padded below; GetUV
    // divides by it and mMaxU and mMaxV make up the difference.
    mWidth = mOwnerWidth = width;
    mHeight = mOwnerHeight = height;
    int texWidth = width;
    int texHeight = height;
    if (!NonPowerOfTwoTextures()) {
        texWidth = GetClosestPowerOf2Above(width);
        texHeight = GetClosestPowerOf2Above(height);
        // The minimum of 16 can make even a power-of-two picture inexact: one of 8x8 goes into a
        // 16x16 texture and fills half of each side.
        if (texWidth < 16)
            texWidth = 16;
        if (texHeight < 16)
            texHeight = 16;
    }
    mPixelFormat = format;

    // Both settings are put back at the end, so creating an image in the middle of drawing does
    // not disturb the texture binding or unpack alignment that other code set up.
    GLint oldBinding = 0, oldAlignment = 4;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldBinding);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    // Rows arrive tightly packed. A 16-bit picture 3 pixels wide has 6-byte rows, and with an
    // alignment of 4 GL would step 8 bytes and skew every row after the first.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    mTexture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);

    mOwnsTexture = true;
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this call the
    // texture would be incomplete and would not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mLinearFilter = true;

    const bool exact = texWidth == width && texHeight == height;
    GLenum glFormat = 0, glType = 0;
    const bool plain = GLUploadFormat(format, glFormat, glType);
    // A padded texture's border is sampled at the picture's edges, so only an exact one counts.
    mOpaque = plain && exact && data && PixelsOpaque(format, data, size_t(width) * height);
    if (plain) {
        // With padding, this call only allocates the storage, because the data's rows are shorter
        // than the texture's. The pixels are then written into the top-left corner by
        // glTexSubImage2D further down.
        glTexImage2D(GL_TEXTURE_2D, 0, glFormat, texWidth, texHeight, 0, glFormat, glType,
                     exact ? data : nullptr);
    } else if (format == PixelFormat_PVRTC4 || format == PixelFormat_PVRTC4Alpha) {
        const GLenum internal = format == PixelFormat_PVRTC4 ? kPVRTC4RGB : kPVRTC4RGBA;
        if (!IsGLExtensionSupported(kPVRTCExtension)) {
            // Decoded here to the pixels the GL would have made of the blocks; the decode writes
            // every pixel, so none is cleared first.
            std::unique_ptr<uint32_t[]> pixels;
            // The size is tested before anything is allocated. An unsupported size leaves pixels
            // null, which skips the decoder and leads to the warning.
            if (PvrtcSizeSupported(width, height))
                pixels = std::make_unique_for_overwrite<uint32_t[]>(size_t(width) * size_t(height));
            if (!pixels || !DecodePvrtc(static_cast<const uint8_t*>(data), width, height,
                                        format == PixelFormat_PVRTC4Alpha, pixels.get())) {
                platform::Log(platform::LogLevel::Warning,
                              "PVRTC image of %dx%d pixels not decoded: its sides must be powers "
                              "of two of at least %d; left blank",
                              width, height, kPvrtcMinSide);
            } else {
                TraceRead(ReadKind::PvrtcDecoded,
                          std::to_string(width) + "x" + std::to_string(height) + " pixels");
                // Decoded pixels are uploaded as 32-bit RGBA for both compressed formats, while
                // mPixelFormat goes on naming the format the data came in.
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, exact ? pixels.get() : nullptr);
                if (!exact)
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA,
                                    GL_UNSIGNED_BYTE, pixels.get());
            }
        } else if (!exact) {
            // Compressed blocks cannot be placed into a corner of a larger texture.
            platform::Log(platform::LogLevel::Warning,
                          "compressed %dx%d image needs a %dx%d texture; left blank", width, height,
                          texWidth, texHeight);
        } else {
            // Empties GL's queue of earlier errors, so that the glGetError after the upload
            // reports on this upload alone.
            while (glGetError() != GL_NO_ERROR) {}
            // The byte count follows from 4 bits per pixel: 64x64 takes 2048 bytes.
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, internal, texWidth, texHeight, 0,
                                   texWidth * texHeight / 2, data);
            const GLenum error = glGetError();
            if (error != GL_NO_ERROR)
                platform::Log(platform::LogLevel::Warning,
                              "GL refused compressed format 0x%X (error 0x%X); left blank",
                              internal, error);
        }
    }
    mOffsetX = 0;
    mOffsetY = 0;
    if (exact) {
        // Format 12 samples its whole texture too: 1.0, not the doubled extent.
        mMaxU = 1.0f;
        mMaxV = 1.0f;
    } else {
        // A picture 100 pixels wide in a texture 128 wide gives mMaxU 0.78125, the coordinate
        // where the picture ends and the padding begins.
        mMaxU = static_cast<float>(width) / static_cast<float>(texWidth);
        mMaxV = static_cast<float>(height) / static_cast<float>(texHeight);
        if (plain && data)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, glFormat, glType, data);
    }
    glBindTexture(GL_TEXTURE_2D, oldBinding);
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
}

// Makes a view into the parent's texture without copying pixels. The texture remains the owner's
// to delete, so the owner has to outlive the drawing of its sub-images. x and y count from the
// owner picture's corner, even when the parent is itself a sub-image, because the parent's offset
// is not added. mOpaque is not taken over and stays false.
Image::Image(Image* parent, int x, int y, int width, int height)
    : Image()
{
    mOffsetX = x;
    mOffsetY = y;
    mWidth = width;
    mHeight = height;
    mTexture = parent->mTexture;
    mMaxU = parent->mMaxU;
    mMaxV = parent->mMaxV;
    mPixelFormat = parent->mPixelFormat;
    mOwnerWidth = parent->mOwnerWidth;
    mOwnerHeight = parent->mOwnerHeight;
    mLinearFilter = parent->mLinearFilter;
    mIsSubImage = true;
    mOwnsTexture = false;
    mParent = parent;
}

Image::~Image()
{
    // Sub-images share the texture name, so deleting it here for them too would take it away from
    // the owner and its other sub-images. The animation info belongs to each image itself.
    if (mOwnsTexture)
        DeleteTexture(mTexture);
    delete mAnimInfo;
}

// ---------------------------------------------------------------------------------------------
// Blits

void Image::GetUV(const TRect<int>& src, float& uL, float& uR, float& vT, float& vB) const
{
    // src is relative to this image, and the offset moves it into the owner picture. With owner
    // width 100, mMaxU 0.78125, offset 10, src.mX 20 and width 30, uL is 30/100 * 0.78125 =
    // 0.234375 and uR is 60/100 * 0.78125 = 0.46875, the same as 30/128 and 60/128 of the texture.
    const float ow = static_cast<float>(mOwnerWidth);
    const float oh = static_cast<float>(mOwnerHeight);
    uL = static_cast<float>(mOffsetX + src.mX) / ow * mMaxU;
    uR = static_cast<float>(mOffsetX + src.mX + src.mWidth) / ow * mMaxU;
    vT = static_cast<float>(mOffsetY + src.mY) / oh * mMaxV;
    vB = static_cast<float>(mOffsetY + src.mY + src.mHeight) / oh * mMaxV;
}

void Image::FastBlt(float x, float y, const TRect<int>& src, const Color& color, int drawMode,
                    bool mirror)
{
    // Draws src at its own size as two triangles that share the diagonal from top right to bottom
    // left. No clip is applied, so the whole of src is drawn. Mirroring swaps only the u
    // coordinates, which turns the picture round and leaves the covered area where it was.
    SetupDraw(this, drawMode, mLinearFilter);
    BeginPrimitive(6, GL_TRIANGLES);
    float uL, uR, vT, vB;
    GetUV(src, uL, uR, vT, vB);
    if (mirror)
        std::swap(uL, uR);
    const float w = static_cast<float>(src.mWidth);
    const float h = static_cast<float>(src.mHeight);
    const uint32_t c = PremultipliedColor(color);
    AddVertex(x, y, c, uL, vT);
    AddVertex(x + w, y, c, uR, vT);
    AddVertex(x, y + h, c, uL, vB);
    AddVertex(x + w, y, c, uR, vT);
    AddVertex(x, y + h, c, uL, vB);
    AddVertex(x + w, y + h, c, uR, vB);
}

void Image::Blt(int x, int y, const TRect<int>& src, const Color& color, int drawMode)
{
    if (color.mAlpha == 0)
        return;
    FastBlt(static_cast<float>(x), static_cast<float>(y), src, color, drawMode, false);
}

void Image::BltF(float x, float y, const TRect<int>& src, const Color& color, int drawMode)
{
    if (color.mAlpha == 0)
        return;
    FastBlt(x, y, src, color, drawMode, false);
}

void Image::BltMirror(int x, int y, const TRect<int>& src, const Color& color, int drawMode)
{
    if (color.mAlpha == 0)
        return;
    FastBlt(static_cast<float>(x), static_cast<float>(y), src, color, drawMode, true);
}

void Image::StretchBlt(const TRect<int>& dest, const TRect<int>& src, const TRect<int>& clip,
                       const Color& color, int drawMode, bool fastStretch, bool mirror)
{
    if (color.mAlpha == 0)
        return;
    // src must have a non-zero width and height, since both are divisors here.
    const float sx = static_cast<float>(dest.mWidth) / static_cast<float>(src.mWidth);
    const float sy = static_cast<float>(dest.mHeight) / static_cast<float>(src.mHeight);
    KovaTransform2D transform;
    if (!mirror) {
        transform.Scale(sx, sy);
    } else {
        // Moves the source left by its width before flipping, so that the mirrored picture lands
        // on the same area. With src 10 wide and dest 20 wide, x 0 becomes -10 and then 20, while
        // x 10 becomes 0 and stays 0. This depends on each step applying after the ones before it.
        transform.Translate(-static_cast<float>(src.mWidth), 0);
        transform.Scale(-sx, sy);
    }
    transform.Translate(static_cast<float>(dest.mX), static_cast<float>(dest.mY));
    BltTransformed(&clip, color, drawMode, src, transform, !fastStretch, 0, 0, false);
}

void Image::BltMatrix(float x, float y, const KovaMatrix3& matrix, const TRect<int>& clip,
                      const Color& color, int drawMode, const TRect<int>& src, bool blend)
{
    // Centring puts the middle of src at the matrix's origin, so a rotation turns the image about
    // its middle, and x and y say where that middle goes rather than the top-left corner.
    BltTransformed(&clip, color, drawMode, src, matrix, blend, x, y, true);
}

void Image::BltTransformed(const TRect<int>* clip, const Color& color, int drawMode,
                           const TRect<int>& src, const KovaMatrix3& matrix, bool linear, float x,
                           float y, bool center)
{
    // Saves work and is also needed for correctness: on the clipped path PremultiplyPacked reads
    // alpha 0 as opaque, so an invisible image would be drawn solid.
    if (color.mAlpha == 0)
        return;
    TexBltTransformed(matrix, src, color, drawMode, linear, clip, x, y, center);
}

void Image::TexBltTransformed(const KovaMatrix3& matrix, const TRect<int>& src, const Color& color,
                              int drawMode, bool linear, const TRect<int>* clip, float x, float y,
                              bool center)
{
    const float sw = static_cast<float>(src.mWidth);
    const float sh = static_cast<float>(src.mHeight);
    const float ox = center ? -sw * 0.5f : 0.0f;
    const float oy = center ? -sh * 0.5f : 0.0f;
    float uL, uR, vT, vB;
    GetUV(src, uL, uR, vT, vB);

    auto corner = [&](float px, float py, float& outX, float& outY) {
        outX = matrix.m00 * px + matrix.m01 * py + matrix.m02 + x;
        outY = matrix.m10 * px + matrix.m11 * py + matrix.m12 + y;
    };
    float ax, ay, bx, by, cx, cy, dx, dy;
    corner(ox, oy, ax, ay);
    corner(ox + sw, oy, bx, by);
    corner(ox, oy + sh, cx, cy);
    corner(ox + sw, oy + sh, dx, dy);

    if (!clip || IsFullScreenClip(clip))
        clip = &ShortClipRect;
    const float left = static_cast<float>(clip->mX);
    const float top = static_cast<float>(clip->mY);
    const float right = static_cast<float>(clip->mX + clip->mWidth);
    const float bottom = static_cast<float>(clip->mY + clip->mHeight);
    // The right and bottom edges count as outside, matching the GreaterEqual passes of
    // DrawPolyClipped. With a clip from 0 to 100, a quad whose corner lies at exactly 100 takes
    // the clipped path, where the crossing is computed at 100 again and the shape comes out
    // unchanged.
    auto inside = [&](float px, float py) {
        return left <= px && px < right && top <= py && py < bottom;
    };

    SetupDraw(this, drawMode, linear);
    if (inside(ax, ay) && inside(bx, by) && inside(cx, cy) && inside(dx, dy)) {
        const uint32_t c = PremultipliedColor(color);
        BeginPrimitive(6, GL_TRIANGLES);
        AddVertex(ax, ay, c, uL, vT);
        AddVertex(bx, by, c, uR, vT);
        AddVertex(cx, cy, c, uL, vB);
        AddVertex(bx, by, c, uR, vT);
        AddVertex(cx, cy, c, uL, vB);
        AddVertex(dx, dy, c, uR, vB);
        return;
    }
    // Static so the list is reused from call to call, which also means that two threads must not
    // be in here at once.
    static VertexList polygon;
    polygon.Clear();
    const uint32_t c = static_cast<uint32_t>(color.ToInt());
    // The corners go round the outline, with bottom right before bottom left. In the order of the
    // triangles above, the outline would cross itself and clip into the wrong shape.
    polygon.Push({ax, ay, c, uL, vT});
    polygon.Push({bx, by, c, uR, vT});
    polygon.Push({dx, dy, c, uR, vB});
    polygon.Push({cx, cy, c, uL, vB});
    DrawPolyClipped(clip, polygon);
}

// Cuts a polygon to the clip one side at a time, then draws what is left as a triangle fan. The
// polygon must be convex with its corners in outline order, its colours must be unmultiplied
// 0xAARRGGBB, and clip must not be null. The caller must already have called SetupDraw, because
// only vertices are issued here.
void DrawPolyClipped(const TRect<int>* clip, const VertexList& polygon)
{
    static VertexList l1;
    static VertexList l2;
    const int n = polygon.Count();
    if (n < 2)
        return;
    l1.Clear();
    l1.Reserve(n);
    for (int i = 0; i < n; ++i)
        l1.Push(polygon[i]);

    const float left = static_cast<float>(clip->mX);
    const float top = static_cast<float>(clip->mY);
    const float right = static_cast<float>(clip->mX + clip->mWidth);
    const float bottom = static_cast<float>(clip->mY + clip->mHeight);
    using Less = PointClipper<std::less<float>>;
    using GreaterEqual = PointClipper<std::greater_equal<float>>;
    // The four passes alternate between the two lists, each reading what the last one wrote, so
    // the final polygon ends up in l1. The checks in between stop early once the polygon has been
    // cut away and keep Pass from being given an empty list.
    Less::Pass(0, left, l1, l2);
    if (l2.Count() < 2)
        return;
    Less::Pass(1, top, l2, l1);
    if (l1.Count() < 2)
        return;
    GreaterEqual::Pass(0, right, l1, l2);
    if (l2.Count() < 2)
        return;
    GreaterEqual::Pass(1, bottom, l2, l1);
    const int m = l1.Count();
    if (m < 3)
        return;
    // Done after the last pass because Intersect blends the unmultiplied channels; converting
    // earlier would mean blending premultiplied values and multiplying them by alpha twice.
    for (int i = 0; i < m; ++i)
        l1[i].color = PremultiplyPacked(l1[i].color);
    // A fan of m corners has m - 2 triangles, all starting at corner 0: a quad with one corner cut
    // off has 5 corners and gives 3 triangles, or 9 vertices. The count must match the vertices
    // added in the loop.
    BeginPrimitive(3 * (m - 2), GL_TRIANGLES);
    for (int i = 1; i + 1 < m; ++i) {
        const VERTEX& p0 = l1[0];
        const VERTEX& p1 = l1[i];
        const VERTEX& p2 = l1[i + 1];
        AddVertex(p0.x, p0.y, p0.color, p0.u, p0.v);
        AddVertex(p1.x, p1.y, p1.color, p1.u, p1.v);
        AddVertex(p2.x, p2.y, p2.color, p2.u, p2.v);
    }
}

void Image::BltTrianglesTex(const TriVertex (*triangles)[3], int count, const TRect<int>&,
                            const Color& color, int drawMode, float tx, float ty, bool linear)
{
    SetupDraw(this, drawMode, linear);
    BeginPrimitive(3 * count, GL_TRIANGLES);
    const uint32_t callColor = PremultipliedColor(color);
    const float ow = static_cast<float>(mOwnerWidth);
    const float oh = static_cast<float>(mOwnerHeight);
    for (int t = 0; t < count; ++t) {
        for (int k = 0; k < 3; ++k) {
            const TriVertex& p = triangles[t][k];
            // A vertex colour of exactly 0 means "use the call's colour". Any other value replaces
            // the call's colour entirely and is not multiplied with it, so 0x00FFFFFF draws opaque
            // white.
            const uint32_t c = p.color == 0 ? callColor : PremultiplyPacked(p.color);
            // p.u is a fraction of this image, not of the texture. It is cut down to a whole pixel
            // before the offset is added: with mWidth 50, offset 10, owner width 100 and mMaxU 1,
            // a p.u of 0.33 gives 16.5, then 16, then 26/100 = 0.26.
            const float u =
                static_cast<float>(static_cast<int>(p.u * mWidth) + mOffsetX) / ow * mMaxU;
            const float v =
                static_cast<float>(static_cast<int>(p.v * mHeight) + mOffsetY) / oh * mMaxV;
            AddVertex(p.x + tx, p.y + ty, c, u, v);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Animation timing

bool AnimInfo::CountsFit(int64_t rows, int64_t cols, size_t perFrameDelays, size_t frameMap)
{
    // Only upper limits are tested, so zero and negative rows or columns pass; Compute raises the
    // cel count to at least 1 itself.
    return std::max(rows, cols) <= kMaxCels && perFrameDelays <= size_t(kMaxFrames) &&
           frameMap <= size_t(kMaxFrames);
}

// Settles the frame order, the delay of each frame and the total time. The steps depend on their
// order: the frame map decides the number of frames, and that number decides which delay is the
// last and how many are summed.
void AnimInfo::Compute(int numCels, int beginFrameTime, int endFrameTime)
{
    numCels = std::clamp(numCels, 1, kMaxCels);
    mNumCels = numCels;
    // This delay fills in for missing per-frame delays below, so it has to be at least 1 itself.
    if (mFrameDelay < 1)
        mFrameDelay = 1;
    if (mFrameMap.size() > size_t(kMaxFrames))
        mFrameMap.resize(size_t(kMaxFrames));
    if (mPerFrameDelay.size() > size_t(kMaxFrames))
        mPerFrameDelay.resize(size_t(kMaxFrames));
    // Type 2 plays forwards and then back, replacing any stored map. Four cels give 0, 1, 2, 3, 2,
    // 1; the first and last are not repeated, so neither is shown twice in a row when the
    // animation loops.
    if (mAnimType == 2 && mNumCels > 1) {
        mFrameMap.clear();
        for (int i = 0; i < numCels; ++i)
            mFrameMap.push_back(i);
        for (int i = numCels - 2; i >= 1; --i)
            mFrameMap.push_back(i);
    }
    // From here on mNumCels counts the frames played, not the cels in the picture: 6 in the
    // four-cel example above.
    if (!mFrameMap.empty())
        mNumCels = static_cast<int32_t>(mFrameMap.size());
    if (beginFrameTime > 0) {
        if (mPerFrameDelay.empty())
            mPerFrameDelay.push_back(0);
        mPerFrameDelay[0] = beginFrameTime;
    }
    if (endFrameTime > 0) {
        // Makes sure the last frame has an entry to write to. The zeros added are placeholders
        // that the summing loop replaces. With a single frame, the end time overwrites the begin
        // time.
        if (static_cast<int>(mPerFrameDelay.size()) < mNumCels)
            mPerFrameDelay.resize(mNumCels, 0);
        mPerFrameDelay[mNumCels - 1] = endFrameTime;
    }
    // Summed in 64 bits: stored delays may add up beyond the int32 range.
    int64_t total = 0;
    if (mPerFrameDelay.empty()) {
        total = int64_t(mFrameDelay) * mNumCels;
    } else {
        // Gives every frame exactly one delay, dropping surplus entries. With mFrameDelay 10, four
        // frames, no stored delays, begin time 50 and end time 100, the list is 50, 0, 0, 100,
        // becomes 50, 10, 10, 100 and adds up to 170.
        mPerFrameDelay.resize(mNumCels, 0);
        for (int32_t& d : mPerFrameDelay) {
            if (d < 1)
                d = mFrameDelay;
            total += d;
        }
    }
    // An oversized sum is capped at the int32 maximum instead of wrapping to a negative time; the
    // separate delays keep their values.
    mTotalAnimTime = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    if (!mFrameMap.empty())
        mFrameMap.resize(mNumCels);
}

} // namespace Kova
