// Writers of both font forms (the description script and the binary ".dat" twin) and a
// FreeType rasteriser that turns a TrueType font into a glyph image with its records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

struct FontGlyph {
    uint32_t ch = 0;
    int x = 0, y = 0, w = 0, h = 0; // rectangle in the layer image
    int offsetX = 0, offsetY = 0;   // from the pen and from the layer's top line
    int width = 0;                  // advance
    int order = 0;
};

struct FontKern {
    uint32_t first = 0, second = 0;
    int offset = 0;
};

struct FontLayerDesc {
    std::string name; // upper case
    std::vector<std::string> requiredTags, excludedTags;
    std::vector<FontGlyph> glyphs; // must list the space; every command shares this set
    std::vector<FontKern> kerning;
    int colorMult[4] = {255, 255, 255, 255}; // red, green, blue, alpha
    int colorAdd[4] = {0, 0, 0, 0};
    std::string image; // file name: beside the script, or below the resource folder for ".dat"
    int imageWidth = 0, imageHeight = 0;
    int drawMode = -1;
    int offsetX = 0, offsetY = 0;
    int spacing = 0;
    int minPointSize = -1, maxPointSize = -1, pointSize = 0;
    int ascent = 0, ascentPadding = 0, height = 0, lineSpacingOffset = 0;
    int baseOrder = 0;
    bool alphaCorrection = true;
};

struct FontDesc {
    int defaultPointSize = 0;
    std::vector<std::pair<uint32_t, uint32_t>> charMap;
    std::vector<FontLayerDesc> layers;
};

// The description script, UTF-8 with a byte-order mark.
std::string FontScript(const FontDesc& desc);
// The binary form; each layer's image name is prefixed with imagePrefix (a folder below the
// resource folder, with its trailing '/').
std::vector<uint8_t> FontBinary(const FontDesc& desc, const std::string& imagePrefix = "");
// The height a script load computes from the glyph rectangles and offsets.
int FontDefaultHeight(const FontLayerDesc& layer);

bool WriteFontScript(const std::string& path, const FontDesc& desc);
bool WriteFontBinary(const std::string& path, const FontDesc& desc,
                     const std::string& imagePrefix = "");

// Glyphs rasterised white, coverage in alpha, packed in rows; pixels as PngWriter takes them.
struct RasterFont {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    std::vector<FontGlyph> glyphs;
    std::vector<FontKern> kerning;
    int ascent = 0;
    int lineHeight = 0;
};

bool RasteriseTrueType(const std::string& ttfPath, int pixelSize, const std::u32string& chars,
                       RasterFont* out, std::string* error = nullptr);

// Writes <dir>/<name>.png, <dir>/<name>.txt and <dir>/<name>.dat: a main layer in white over
// a black shadow layer one pixel down and right; with an outline of n pixels, also over four
// black copies n pixels left, right, up and down, a rim that keeps pale text readable on pale
// ground. binaryImagePrefix is the folder of the image below the resource folder, for the
// ".dat" form.
bool WriteTrueTypeFont(const std::string& ttfPath, int pixelSize, const std::u32string& chars,
                       const std::string& dir, const std::string& name,
                       const std::string& binaryImagePrefix, std::string* error = nullptr,
                       int outline = 0);

// Printable ASCII, space to tilde.
std::u32string FontAsciiChars();

} // namespace Writers
