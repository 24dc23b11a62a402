// Font description scripts and binary fonts from one description, and TrueType rasterising
// with FreeType for the generated bundle's fonts.
#include "tools/writers/FontWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "tools/writers/FileOutput.h"
#include "tools/writers/PngWriter.h"

namespace Writers {

namespace {

// Builds fonts as a text script and as a binary twin, both from one FontDesc, and can fill that
// description from a TrueType file. WriteTrueTypeFont drives the whole path: RasteriseTrueType
// packs glyphs into one image and records their metrics, the image goes out as a PNG, then layers
// sharing those records are passed to FontScript and FontBinary. The script leaves out settings
// that hold their initial value, while the binary stores them all in a fixed order. Records and
// FontDefaultHeight give the binary the sorted glyphs and the height that a script load would work
// out for itself.
void AppendUtf8(std::string& out, uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The three-byte form covers 0x800 to 0xFFFF: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A quoted string of the script language holding the given characters.
std::string Quote(const std::u32string& chars)
{
    std::string out = "'";
    for (uint32_t c : chars) {
        // The quote would end the string early and the backslash is itself the escape mark, so
        // both get a backslash in front.
        if (c == '\'' || c == '\\')
            out += '\\';
        AppendUtf8(out, c);
    }
    return out + "'";
}

// Takes one code point per char, without decoding UTF-8, which suits ASCII file names and tags.
std::string Quote(const std::string& text)
{
    return Quote(std::u32string(text.begin(), text.end()));
}

// Joins the results of each() with single spaces inside parentheses: 1 and 2 through Num give "(1
// 2)", and an empty vector gives "()".
template<typename T, typename F> std::string List(const std::vector<T>& items, F each)
{
    std::string out = "(";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? " " : "") + each(items[i]);
    return out + ")";
}

std::string Num(int v) { return std::to_string(v); }

std::string ColorText(const int c[4])
{
    char buf[96];
    // The packed form is alpha, red, green, blue, two hex digits each, so opaque black {0, 0, 0,
    // 255} becomes 0xFF000000. It needs every channel within 0 to 255; a value outside that range
    // takes the fraction form too.
    if (c[3] != 0 && c[0] >= 0 && c[0] <= 255 && c[1] >= 0 && c[1] <= 255 && c[2] >= 0 &&
        c[2] <= 255 && c[3] > 0 && c[3] <= 255) {
        snprintf(buf, sizeof buf, "0x%02X%02X%02X%02X", c[3], c[0], c[1], c[2]);
    } else {
        // An alpha of 0 reads as opaque in the packed form; fractions keep it. The half
        // step survives the truncation on reading.
        snprintf(buf, sizeof buf, "(%.9f %.9f %.9f %.9f)", (c[0] + 0.5) / 255, (c[1] + 0.5) / 255,
                 (c[2] + 0.5) / 255, (c[3] + 0.5) / 255);
    }
    return buf;
}

// The layer's records as a load creates them: the glyphs plus a space, sorted.
std::vector<FontGlyph> Records(const FontLayerDesc& layer)
{
    std::vector<FontGlyph> records = layer.glyphs;
    if (std::none_of(records.begin(), records.end(),
                     [](const FontGlyph& g) { return g.ch == ' '; })) {
        // The added space has no size, offset or advance. It also means the result is never empty,
        // which FontDefaultHeight relies on when it reads records[0].
        FontGlyph space;
        space.ch = ' ';
        records.push_back(space);
    }
    // Ordered by character code; the stable sort keeps glyphs with the same code in their given
    // order.
    std::stable_sort(records.begin(), records.end(),
                     [](const FontGlyph& a, const FontGlyph& b) { return a.ch < b.ch; });
    return records;
}

} // namespace

int FontDefaultHeight(const FontLayerDesc& layer)
{
    // Without an image there are no glyph rectangles to measure, so the height is 0.
    if (layer.image.empty())
        return 0;
    std::vector<FontGlyph> records = Records(layer);
    int tallest = records[0].h + records[0].offsetY;
    // A glyph's bottom edge is its height plus its distance from the top line: h 20 at offsetY 5
    // reaches 25. The largest such edge wins, and a negative result is raised to 0.
    for (const FontGlyph& g : records)
        tallest = std::max(tallest, g.h + g.offsetY);
    return std::max(tallest, 0);
}

std::string FontScript(const FontDesc& desc)
{
    std::string s = "\xEF\xBB\xBF# Font description.\n";
    s += "SetDefaultPointSize " + Num(desc.defaultPointSize) + ";\n";
    // The map is written as two parallel lists, source characters and then their replacements, so
    // both must be filled in the same order.
    if (!desc.charMap.empty()) {
        std::vector<std::u32string> src, dst;
        for (const auto& m : desc.charMap) {
            src.push_back(std::u32string(1, m.first));
            dst.push_back(std::u32string(1, m.second));
        }
        auto q = [](const std::u32string& c) { return Quote(c); };
        s += "SetCharMap " + List(src, q) + " " + List(dst, q) + ";\n";
    }
    for (size_t index = 0; index < desc.layers.size(); ++index) {
        const FontLayerDesc& l = desc.layers[index];
        const std::string n = l.name;
        // Layer commands all have the form "Name LAYER args;". The layer must already have been
        // created, which is why CreateLayer is written before the first use of this lambda.
        auto cmd = [&](const std::string& name, const std::string& args) {
            s += name + " " + n + " " + args + ";\n";
        };
        s += "CreateLayer " + n + ";\n";
        if (!l.image.empty())
            cmd("LayerSetImage", Quote(l.image));
        if (!l.glyphs.empty()) {
            // The character list is built once and repeated in each glyph command. The values
            // follow in the same glyph order, so entry i of the second list belongs to character i
            // of the first.
            std::string chars =
                List(l.glyphs, [](const FontGlyph& g) { return Quote(std::u32string(1, g.ch)); });
            cmd("LayerSetCharWidths",
                chars + " " + List(l.glyphs, [](const FontGlyph& g) { return Num(g.width); }));
            cmd("LayerSetCharOffsets", chars + " " + List(l.glyphs, [](const FontGlyph& g) {
                                           return "(" + Num(g.offsetX) + " " + Num(g.offsetY) + ")";
                                       }));
            if (!l.image.empty())
                cmd("LayerSetImageMap", chars + " " + List(l.glyphs, [](const FontGlyph& g) {
                                            return "(" + Num(g.x) + " " + Num(g.y) + " " +
                                                   Num(g.w) + " " + Num(g.h) + ")";
                                        }));
            // Orders are written for the whole set as soon as one glyph has a nonzero order,
            // because the value list must match the shared character list in length.
            if (std::any_of(l.glyphs.begin(), l.glyphs.end(),
                            [](const FontGlyph& g) { return g.order != 0; }))
                cmd("LayerSetCharOrders",
                    chars + " " + List(l.glyphs, [](const FontGlyph& g) { return Num(g.order); }));
        }
        if (!l.kerning.empty()) {
            cmd("LayerSetKerningPairs",
                List(l.kerning,
                     [](const FontKern& k) {
                         // Each pair is one two-character string, such as 'AV', matched by
                         // position with the offset list that follows.
                         return Quote(std::u32string{k.first, k.second});
                     }) +
                    " " + List(l.kerning, [](const FontKern& k) { return Num(k.offset); }));
        }
        auto q = [](const std::string& t) { return Quote(t); };
        if (!l.requiredTags.empty())
            cmd("LayerRequireTags", List(l.requiredTags, q));
        if (!l.excludedTags.empty())
            cmd("LayerExcludeTags", List(l.excludedTags, q));
        // These are the initial colours of FontLayerDesc; a layer that still has them gets no
        // colour command.
        static const int white[4] = {255, 255, 255, 255}, none[4] = {0, 0, 0, 0};
        if (!std::equal(l.colorMult, l.colorMult + 4, white))
            cmd("LayerSetColorMult", ColorText(l.colorMult));
        if (!std::equal(l.colorAdd, l.colorAdd + 4, none))
            cmd("LayerSetColorAdd", ColorText(l.colorAdd));
        if (l.drawMode != -1)
            cmd("LayerSetDrawMode", Num(l.drawMode));
        if (l.offsetX != 0 || l.offsetY != 0)
            cmd("LayerSetOffset", "(" + Num(l.offsetX) + " " + Num(l.offsetY) + ")");
        // One command carries both limits, so setting either one writes the pair, with -1 for the
        // limit left unset.
        if (l.minPointSize != -1 || l.maxPointSize != -1)
            cmd("LayerPointRange", Num(l.minPointSize) + " " + Num(l.maxPointSize));
        struct Setting {
            const char* name;
            int value, initial;
        };
        // The initial base order is the layer's position, not 0. A layer at index 1 with base
        // order 1 writes nothing, while a layer at index 2 with base order 0 needs the command.
        const Setting settings[] = {{"LayerSetSpacing", l.spacing, 0},
                                    {"LayerSetPointSize", l.pointSize, 0},
                                    {"LayerSetAscent", l.ascent, 0},
                                    {"LayerSetAscentPadding", l.ascentPadding, 0},
                                    {"LayerSetHeight", l.height, 0},
                                    {"LayerSetLineSpacingOffset", l.lineSpacingOffset, 0},
                                    {"LayerSetBaseOrder", l.baseOrder, static_cast<int>(index)}};
        for (const Setting& setting : settings)
            if (setting.value != setting.initial)
                cmd(setting.name, Num(setting.value));
        if (!l.alphaCorrection)
            cmd("LayerSetAlphaCorrection", "0");
    }
    return s;
}

std::vector<uint8_t> FontBinary(const FontDesc& desc, const std::string& imagePrefix)
{
    std::vector<uint8_t> out;
    // Strings and string lists carry a 16-bit count in front and no terminator, so lengths must
    // stay below 65536.
    auto str = [&](const std::string& t) {
        PutU16(out, static_cast<uint32_t>(t.size()));
        out.insert(out.end(), t.begin(), t.end());
    };
    auto strings = [&](const std::vector<std::string>& v) {
        PutU16(out, static_cast<uint32_t>(v.size()));
        for (const std::string& t : v)
            str(t);
    };
    // The same word is written again after the last layer, so it frames the data at both ends.
    PutU32(out, 0xFF0000BB);
    PutU32(out, static_cast<uint32_t>(desc.defaultPointSize));
    // Sorted on a copy, since desc is const; unlike the script, the binary does not keep the
    // caller's order.
    auto map = desc.charMap;
    std::stable_sort(map.begin(), map.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    PutU32(out, static_cast<uint32_t>(map.size()));
    for (const auto& m : map) {
        PutU16(out, m.first);
        PutU16(out, m.second);
    }
    PutU16(out, static_cast<uint32_t>(desc.layers.size()));
    for (const FontLayerDesc& l : desc.layers) {
        str(l.name);
        strings(l.requiredTags);
        strings(l.excludedTags);
        std::vector<FontGlyph> records = Records(l);
        PutU16(out, static_cast<uint32_t>(records.size()));
        // Each record takes 36 bytes: a 16-bit character, 16 zero bits and eight 32-bit values.
        // The order inside the braces is the stored layout, so it must not be rearranged.
        for (const FontGlyph& g : records) {
            PutU16(out, g.ch);
            PutU16(out, 0);
            for (int v : {g.x, g.y, g.w, g.h, g.offsetX, g.offsetY, g.width, g.order})
                PutU32(out, static_cast<uint32_t>(v));
        }
        std::vector<std::pair<uint32_t, int>> kerning;
        // Both characters are packed into one key, the first in the high half: 'A' and 'V' give
        // 0x00410056. Sorting by the key therefore orders pairs by first character, then by
        // second.
        for (const FontKern& k : l.kerning)
            kerning.emplace_back(((k.first & 0xFFFF) << 16) | (k.second & 0xFFFF), k.offset);
        std::stable_sort(kerning.begin(), kerning.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        PutU16(out, static_cast<uint32_t>(kerning.size()));
        for (const auto& k : kerning) {
            PutU32(out, k.first);
            // The offset is stored in 16 bits as two's complement, so -1 becomes 0xFFFF; the zero
            // after it pads the entry to 8 bytes.
            PutU16(out, static_cast<uint16_t>(k.second));
            PutU16(out, 0);
        }
        for (int v : l.colorMult)
            PutU32(out, static_cast<uint32_t>(v));
        for (int v : l.colorAdd)
            PutU32(out, static_cast<uint32_t>(v));
        // A layer without an image keeps an empty name rather than the bare folder prefix.
        str(l.image.empty() ? "" : imagePrefix + l.image);
        // Position alone identifies these values, so the list order is part of the format. Unset
        // values of -1 are stored as 0xFFFFFFFF, and the default height is computed here instead
        // of being taken from the description.
        for (int v : {l.drawMode, l.offsetX, l.offsetY, l.spacing, l.minPointSize, l.maxPointSize,
                      l.pointSize, l.ascent, l.ascentPadding, l.height, FontDefaultHeight(l),
                      l.lineSpacingOffset, l.baseOrder})
            PutU32(out, static_cast<uint32_t>(v));
        out.push_back(l.alphaCorrection ? 1 : 0);
    }
    PutU32(out, 0xFF0000BB);
    return out;
}

bool WriteFontScript(const std::string& path, const FontDesc& desc)
{
    std::string text = FontScript(desc);
    return WriteWholeFile(path, text.data(), text.size());
}

bool WriteFontBinary(const std::string& path, const FontDesc& desc, const std::string& imagePrefix)
{
    return WriteWholeFile(path, FontBinary(desc, imagePrefix));
}

std::u32string FontAsciiChars()
{
    std::u32string chars;
    // Codes 32 to 126, 95 characters in all; 127 is the delete control character and is left out.
    for (char32_t c = 32; c < 127; ++c)
        chars += c;
    return chars;
}

bool RasteriseTrueType(const std::string& ttfPath, int pixelSize, const std::u32string& chars,
                       RasterFont* out, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    FT_Library library;
    if (FT_Init_FreeType(&library))
        return fail("FreeType could not start");
    FT_Face face;
    if (FT_New_Face(library, ttfPath.c_str(), 0, &face)) {
        // The library is already running at this point, so it has to be released before the early
        // return.
        FT_Done_FreeType(library);
        return fail("cannot open font " + ttfPath);
    }
    // A width of 0 tells FreeType to use the same size as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    *out = RasterFont();
    // FreeType metrics are in 1/64 pixel, hence the shift by 6. The descender is negative below
    // the baseline, so subtracting it adds its depth: 960 and -256 give an ascent of 15 and a line
    // height of 19.
    out->ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    out->lineHeight =
        static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);

    // Glyphs go in rows of a 512-pixel-wide image, one pixel apart so that filtering never
    // picks up a neighbour.
    const int rowWidth = 512;
    struct Bitmap {
        int w, h;
        std::vector<uint8_t> alpha;
    };
    std::vector<Bitmap> bitmaps;
    int penX = 1, penY = 1, rowHeight = 0;
    for (char32_t c : chars) {
        // A character that fails to load gets neither a record nor a bitmap, which keeps glyphs
        // and bitmaps matched by index for the copy further down.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER))
            continue;
        FT_GlyphSlot slot = face->glyph;
        Bitmap b{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), {}};
        // The pixels are copied because the next FT_Load_Char reuses the slot. Rows are stepped by
        // pitch, which can differ from the width.
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                b.alpha.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        // The extra 1 keeps the last column free: a glyph 20 wide fits at x 491, but at 492 it
        // would need 513 and starts a new row.
        if (penX + b.w + 1 > rowWidth) {
            penX = 1;
            penY += rowHeight + 1;
            rowHeight = 0;
        }
        FontGlyph g;
        g.ch = c;
        g.x = penX;
        g.y = penY;
        g.w = b.w;
        g.h = b.h;
        g.offsetX = slot->bitmap_left;
        // bitmap_top counts upwards from the baseline, while offsetY counts down from the top
        // line: an ascent of 15 and a top of 11 give 4.
        g.offsetY = out->ascent - slot->bitmap_top;
        g.width = static_cast<int>(slot->advance.x >> 6);
        out->glyphs.push_back(g);
        bitmaps.push_back(std::move(b));
        penX += bitmaps.back().w + 1;
        rowHeight = std::max(rowHeight, bitmaps.back().h);
    }
    out->width = rowWidth;
    int needed = penY + rowHeight + 1;
    out->height = 1;
    // The height is rounded up to a power of two, so 70 needed rows make an image 128 high.
    while (out->height < needed)
        out->height *= 2;
    // Empty pixels are white with zero alpha, so filtering at a glyph's edge does not mix in a
    // dark colour.
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0x00FFFFFF);
    for (size_t i = 0; i < out->glyphs.size(); ++i) {
        const FontGlyph& g = out->glyphs[i];
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                out->pixels[static_cast<size_t>(g.y + y) * out->width + g.x + x] =
                    0x00FFFFFFu | (static_cast<uint32_t>(bitmaps[i].alpha[y * g.w + x]) << 24);
    }
    if (FT_HAS_KERNING(face)) {
        // Every ordered pair is asked for, since AV and VA can differ; the printable ASCII set
        // makes 9025 queries. Pairs that come to zero whole pixels are dropped.
        for (char32_t a : chars)
            for (char32_t b : chars) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b),
                                   FT_KERNING_DEFAULT, &k) == 0 &&
                    (k.x >> 6) != 0)
                    out->kerning.push_back(FontKern{a, b, static_cast<int>(k.x >> 6)});
            }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

bool WriteTrueTypeFont(const std::string& ttfPath, int pixelSize, const std::u32string& chars,
                       const std::string& dir, const std::string& name,
                       const std::string& binaryImagePrefix, std::string* error, int outline)
{
    RasterFont raster;
    if (!RasteriseTrueType(ttfPath, pixelSize, chars, &raster, error))
        return false;
    if (!WritePng(dir + "/" + name + ".png", raster.width, raster.height, raster.pixels.data())) {
        if (error)
            *error = "cannot write " + dir + "/" + name + ".png";
        return false;
    }
    FontLayerDesc main;
    main.name = "MAIN";
    main.glyphs = raster.glyphs;
    main.kerning = raster.kerning;
    main.image = name + ".png";
    main.imageWidth = raster.width;
    main.imageHeight = raster.height;
    main.ascent = raster.ascent;
    main.height = raster.lineHeight;
    // Copied before main gets its base order of 1, so the shadow keeps 0 while sharing the image,
    // glyphs, kerning and metrics.
    FontLayerDesc shadow = main;
    shadow.name = "SHADOW";
    // Only red, green and blue are zeroed; alpha stays 255, so the glyph coverage still shapes the
    // black copy.
    shadow.colorMult[0] = shadow.colorMult[1] = shadow.colorMult[2] = 0;
    shadow.offsetX = shadow.offsetY = 1;
    main.baseOrder = 1; // drawn over the shadow and the rim, which come first
    FontDesc desc;
    desc.defaultPointSize = pixelSize;
    desc.layers = {shadow};
    desc.layers[0].baseOrder = 0;
    if (outline > 0) {
        const struct {
            const char* name;
            int x, y;
        } kRims[] = {{"OUTLINELEFT", -outline, 0},
                     {"OUTLINERIGHT", outline, 0},
                     {"OUTLINEUP", 0, -outline},
                     {"OUTLINEDOWN", 0, outline}};
        for (const auto& r : kRims) {
            // Each rim starts as a copy of the shadow, black with base order 0, and only its name
            // and offset change. An outline of 2 gives offsets (-2, 0), (2, 0), (0, -2) and (0,
            // 2).
            FontLayerDesc rim = shadow;
            rim.name = r.name;
            rim.offsetX = r.x;
            rim.offsetY = r.y;
            desc.layers.push_back(rim);
        }
    }
    // With an outline, main lands at index 5 while its base order is 1, so the script states that
    // order explicitly.
    desc.layers.push_back(main);
    if (!WriteFontScript(dir + "/" + name + ".txt", desc) ||
        !WriteFontBinary(dir + "/" + name + ".dat", desc, binaryImagePrefix)) {
        if (error)
            *error = "cannot write the font files of " + name;
        return false;
    }
    return true;
}

} // namespace Writers
