// Drawing helpers of the effects library: matrix blits, scaled images and cels, matrix text.
#include "game/effects/ZelDrawing.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/ImageFont.h"
#include "framework/util/CritSect.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelStringFile.h"

namespace {

// Turns image, cel and text requests into matrix blits, all of which end in ZelBltMatrix. The
// scaled helpers work out a centre point and hand it to DrawScaledAbout, which builds the matrix;
// at scale 1 they leave the work to the Graphics instead. Text is first queued as glyph commands
// by the image font, then each glyph is blitted with its own matrix. Cels are numbered from 0, so
// column 2, row 1 of 40 by 30 cels starts at (80, 30).
Kova::TRect<int> CellRect(const Kova::Image* image, int column, int row)
{
    const int w = image->GetCelWidth();
    const int h = image->GetCelHeight();
    return Kova::TRect<int>(column * w, row * h, w, h);
}

// src drawn scaled about (cx, cy), given in the Graphics' coordinates.
void DrawScaledAbout(Kova::Graphics* g, Kova::Image* image, float cx, float cy, float scaleX,
                     float scaleY, const Kova::TRect<int>& src)
{
    Kova::KovaMatrix3 m;
    // The matrix bypasses the Graphics' translation, so it is added here by hand; without it,
    // scaled images would ignore the offset that unscaled ones get from DrawImageF.
    ZelScaleTransformMatrix(m, cx + g->mTransX, cy + g->mTransY, scaleX, scaleY);
    // The Graphics' colour tints the image only while colorizing is on; otherwise white is passed.
    const Kova::Color color = g->GetColorizeImages() ? g->GetColor() : Kova::Color::White;
    ZelBltMatrix(g, image, m, g->mClipRect, color, g->GetDrawMode(), src);
}

bool Unscaled(float scaleX, float scaleY) { return scaleX == 1.0f && scaleY == 1.0f; }

} // namespace

void ZelBltMatrix(Kova::Graphics* g, Kova::Image* image, const Kova::KovaMatrix3& matrix,
                  const Kova::TRect<int>& clip, const Kova::Color& color, int drawMode,
                  const Kova::TRect<int>& src)
{
    // Held over both the context setup and the blit, so that no other holder of this lock can come
    // between them.
    Kova::AutoCrit lock(Kova::GraphicsCritSect);
    g->SetupDestContext();
    image->BltMatrix(0, 0, matrix, clip, color, drawMode, src, g->mLinearBlend);
}

void ZelDrawImageScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y, float scaleX,
                         float scaleY)
{
    if (Unscaled(scaleX, scaleY)) {
        g->DrawImageF(image, x, y);
        return;
    }
    const float w = float(image->GetWidth());
    const float h = float(image->GetHeight());
    // The centre is that of the scaled image, which keeps the top left corner at (x, y): width 100
    // at scale 0.5 and x 10 gives centre 35 and covers 10 to 60.
    DrawScaledAbout(g, image, x + w * scaleX / 2, y + h * scaleY / 2, scaleX, scaleY,
                    Kova::TRect<int>(0, 0, image->GetWidth(), image->GetHeight()));
}

void ZelDrawImageCenterScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y,
                               float scaleX, float scaleY)
{
    if (Unscaled(scaleX, scaleY)) {
        g->DrawImageF(image, x, y);
        return;
    }
    const float w = float(image->GetWidth());
    const float h = float(image->GetHeight());
    // The centre is that of the unscaled image, so it grows or shrinks in place: width 100 at
    // scale 0.5 and x 10 gives centre 60 and covers 35 to 85.
    DrawScaledAbout(g, image, x + w / 2, y + h / 2, scaleX, scaleY,
                    Kova::TRect<int>(0, 0, image->GetWidth(), image->GetHeight()));
}

void ZelDrawImageCelScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y, int column,
                            int row, float scaleX, float scaleY)
{
    const Kova::TRect<int> src = CellRect(image, column, row);
    if (Unscaled(scaleX, scaleY)) {
        g->DrawImageF(image, x, y, src);
        return;
    }
    DrawScaledAbout(g, image, x + float(src.mWidth) * scaleX / 2,
                    y + float(src.mHeight) * scaleY / 2, scaleX, scaleY, src);
}

void ZelDrawImageCelCenterScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y, int cel,
                                  float scaleX, float scaleY)
{
    const Kova::TRect<int> src = CellRect(image, cel, 0);
    if (Unscaled(scaleX, scaleY)) {
        g->DrawImageF(image, x, y, src);
        return;
    }
    DrawScaledAbout(g, image, x + float(src.mWidth) / 2, y + float(src.mHeight) / 2, scaleX, scaleY,
                    src);
}

void ZelDrawImageCelF(Kova::Graphics* g, Kova::Image* image, float x, float y, int column, int row)
{
    g->DrawImageF(image, x, y, CellRect(image, column, row));
}

void ZelDrawImageCelScaled(Kova::Graphics* g, Kova::Image* image, int x, int y, int column, int row,
                           float scaleX, float scaleY)
{
    const Kova::TRect<int> src = CellRect(image, column, row);
    const Kova::TRect<int> dest(x, y, FloatRoundToInt(float(src.mWidth) * scaleX),
                                FloatRoundToInt(float(src.mHeight) * scaleY));
    // Goes through the Graphics' own stretching, without a matrix or a shortcut for scale 1.
    g->DrawImage(image, dest, src);
}

void ZelDrawStringMatrix(Kova::Graphics* g, Kova::Font* font, const Kova::KovaMatrix3& matrix,
                         const KovaString& text, const Kova::Color& color)
{
    auto* imageFont = dynamic_cast<Kova::ImageFont*>(font);
    if (imageFont == nullptr)
        return;
    const KovaString translated = ZelStringTranslate(text);
    // Held to the end because the glyph queue is shared. ZelBltMatrix takes GraphicsCritSect
    // inside it, so code needing both locks must take this one first.
    Kova::AutoCrit lock(Kova::gRenderCritSec);
    imageFont->QueueGlyphs(translated, 0, 0, color, nullptr);

    const Kova::Color oldColor = g->GetColor();
    for (Kova::RenderCommand* head : Kova::gRenderHead) {
        for (Kova::RenderCommand* cmd = head; cmd != nullptr; cmd = cmd->mNext) {
            // Saved for each command, so a glyph whose mode is -1 gets the caller's mode and not
            // that of the glyph before it.
            const int oldMode = g->GetDrawMode();
            if (cmd->mMode != -1)
                g->SetDrawMode(cmd->mMode);
            g->SetColor(cmd->mColor);
            if (cmd->mImage != nullptr) {
                Kova::KovaMatrix3 m;
                m.LoadIdentity();
                // The blit centres the glyph on the matrix's origin, so half its size is added to
                // its top left position: a 15 by 20 glyph at (30, -16) gets the centre (37.5, -6).
                KovaMatrix3Translation(m, float(cmd->mSrc.mWidth) / 2 + float(cmd->mDest[0]),
                                       float(cmd->mSrc.mHeight) / 2 + float(cmd->mDest[1]));
                // The caller's matrix is combined with the glyph's offset, so a rotation or scale
                // moves the string as a whole.
                KovaMatrix3Multiply(m, matrix, m);
                ZelBltMatrix(g, cmd->mImage, m, g->mClipRect, cmd->mColor, g->GetDrawMode(),
                             cmd->mSrc);
            }
            g->SetDrawMode(oldMode);
        }
    }
    g->SetColor(oldColor);
}
