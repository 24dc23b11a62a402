// The drawing context: translation, scale, clip, colour, font, draw mode and flags, a
// destination (the screen or a render-target image), and the drawing operations.
#pragma once

#include <vector>

#include "framework/graphics/Color.h"
#include "framework/graphics/Image.h"
#include "framework/util/Common.h"
#include "framework/util/Point.h"
#include "framework/util/Rect.h"

namespace Kova {

class Font;
class MemoryImage;

// How a draw blends into the destination; any other value blends as normal.
enum DrawMode : int32_t {
    DRAW_MODE_NORMAL = 0, // premultiplied-alpha blending
    DRAW_MODE_ADDITIVE = 1,
};

// The saved and restored unit of drawing state; copied by value for every widget.
struct GraphicsState {
    float mTransX = 0;
    float mTransY = 0;
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    float mScaleOrigX = 0;
    float mScaleOrigY = 0;
    TRect<int> mClipRect;
    Color mColor = Color(0, 0, 0, 255);
    Font* mFont = nullptr;
    int32_t mDrawMode = DRAW_MODE_NORMAL;
    bool mColorizeImages = false;
    bool mFastStretch = false;
    bool mWriteColoredString = true;
    bool mLinearBlend = false;
    MemoryImage* mDestImage = nullptr;
};

// One deferred image draw, pooled and chained by the text renderers.
struct RenderCommand {
    Image* mImage;
    int32_t mDest[2];
    TRect<int> mSrc;
    int32_t mMode;
    Color mColor;
    bool mUseAlphaCorrection;
    RenderCommand* mNext;

    RenderCommand()
        : mColor(0, 0, 0, 255)
    {
    }
};

class Graphics : public GraphicsState {
public:
    std::vector<GraphicsState> mStateStack;

    explicit Graphics(MemoryImage* destImage = nullptr);
    Graphics(const Graphics& other);
    virtual ~Graphics();
    Graphics& operator=(const Graphics&) = delete;

    Graphics* Create();
    void PushState();
    void PopState();

    void SetColor(const Color& color) { mColor = color; }
    const Color& GetColor() const { return mColor; }
    void SetDrawMode(int mode) { mDrawMode = mode; }
    int GetDrawMode() const { return mDrawMode; }
    void SetColorizeImages(bool on) { mColorizeImages = on; }
    bool GetColorizeImages() const { return mColorizeImages; }
    void SetFastStretch(bool on) { mFastStretch = on; }
    void SetLinearBlend(bool on) { mLinearBlend = on; }
    void SetFont(Font* font) { mFont = font; }
    Font* GetFont() const { return mFont; }
    void Translate(int x, int y);
    // The origin is fixed in absolute coordinates now; later translations do not move it.
    void SetScale(float scaleX, float scaleY, float origX, float origY);

    void ClearClipRect();
    void SetClipRect(int x, int y, int width, int height);
    void SetClipRect(const TRect<int>& rect);
    void ClipRect(int x, int y, int width, int height);

    // Clears the whole destination to transparent black, whatever the clip.
    void Clear();

    // Images.
    void DrawImage(Image* image, int x, int y);
    void DrawImage(Image* image, int x, int y, const TRect<int>& src);
    void DrawImage(Image* image, const TRect<int>& dest, const TRect<int>& src);
    void DrawImage(Image* image, int x, int y, int width, int height);
    void DrawImageF(Image* image, float x, float y);
    void DrawImageF(Image* image, float x, float y, const TRect<int>& src);
    void DrawImageMirror(Image* image, const TRect<int>& dest, const TRect<int>& src, bool mirror);
    void DrawImageMirror(Image* image, int x, int y, const TRect<int>& src, bool mirror);
    void DrawImageCel(Image* image, int x, int y, int cel);
    void DrawImageCel(Image* image, int x, int y, int column, int row);
    void DrawTrianglesTex(Image* image, const TriVertex (*triangles)[3], int count);
    void DrawTrianglesTex(const TriVertex (*triangles)[3], int count, const Color& color,
                          int drawMode, Image* image, float tx, float ty, bool linear);

    // Untextured.
    void FillRect(int x, int y, int width, int height);
    void FillRect(const TRect<int>& rect);
    void DrawRect(int x, int y, int width, int height);
    void DrawLine(int x1, int y1, int x2, int y2);
    void PolyFill(const TPoint<int>* points, int count);

    // Text and the nine-part image box.
    void DrawString(const wchar_t* text, int x, int y);
    void DrawString(const KovaString& text, int x, int y);
    int WriteString(const KovaString& text, int x, int y, int width, int justification,
                    bool draw = true, int offset = 0, int length = -1, int startColor = -1);
    int WriteWordWrapped(const TRect<int>& rect, const KovaString& text, int lineSpacing = -1,
                         int justification = -1, int* maxWidth = nullptr, int maxChars = -1,
                         int* lastWidth = nullptr, int* lineCount = nullptr);
    int GetWordWrappedHeight(int width, const KovaString& text, int lineSpacing = -1,
                             int* maxWidth = nullptr, int maxChars = -1);
    void DrawImageBox(const TRect<int>& src, const TRect<int>& dest, Image* image);
    void DrawImageBox(const TRect<int>& dest, Image* image);

    // Makes this context's destination the current render target.
    void SetupDestContext();
    static void FlushGraphics();

    // Width and height of the destination: the image's, or the application's screen size.
    int DestWidth() const;
    int DestHeight() const;

private:
    Color ImageColor() const { return mColorizeImages ? mColor : Color::White; }
    void ScaledStretch(Image* image, int tx, int ty, int w, int h, const TRect<int>& src);
};

// Width and height of the main render target: the application object's, or the host's screen
// in pixels when there is no application object.
void GetMainTargetSize(int& width, int& height);

} // namespace Kova
