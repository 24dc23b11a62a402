// Drawing helpers of the effects library: an image cel through a 3x3 matrix, images and cels at
// fractional positions with separate x and y scales, and image-font text through a matrix.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/Common.h"
#include "framework/util/KovaMatrix3.h"
#include "framework/util/Rect.h"

namespace Kova {
class Font;
class Graphics;
class Image;
} // namespace Kova

// Draws src of the image centred on the matrix's origin, with the linear-blend flag of g.
void ZelBltMatrix(Kova::Graphics* g, Kova::Image* image, const Kova::KovaMatrix3& matrix,
                  const Kova::TRect<int>& clip, const Kova::Color& color, int drawMode,
                  const Kova::TRect<int>& src);

// With both scales exactly 1 these draw through the Graphics' own image drawing; otherwise
// through a scale matrix. A negative scale mirrors.
void ZelDrawImageScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y, float scaleX,
                         float scaleY);
void ZelDrawImageCenterScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y,
                               float scaleX, float scaleY);
void ZelDrawImageCelScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y, int column,
                            int row, float scaleX, float scaleY);
// Always a cell of the first row.
void ZelDrawImageCelCenterScaledF(Kova::Graphics* g, Kova::Image* image, float x, float y, int cel,
                                  float scaleX, float scaleY);
void ZelDrawImageCelF(Kova::Graphics* g, Kova::Image* image, float x, float y, int column, int row);
// Stretched into whole pixels, the size rounded away from zero.
void ZelDrawImageCelScaled(Kova::Graphics* g, Kova::Image* image, int x, int y, int column, int row,
                           float scaleX, float scaleY);

// The text's pen starts at x 0 with its baseline at y 0 of its own space, which the matrix alone
// places (the Graphics' translation is not added). The font must be an image font; any other
// draws nothing. Not reentrant: the glyph queue is shared storage.
void ZelDrawStringMatrix(Kova::Graphics* g, Kova::Font* font, const Kova::KovaMatrix3& matrix,
                         const KovaString& text, const Kova::Color& color);
