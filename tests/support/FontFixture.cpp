// Font test helpers: files written into the test application's bundle folder.
#include "tests/support/FontFixture.h"

#include "framework/ios/PlatformServices.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/PngWriter.h"

namespace testsupport {

// Builds small fonts in the bundle folder: an image painted from rectangles, and a script
// describing its glyphs. Bundle turns each name into a path, and a write that fails is recorded as
// a test failure.
std::string FontTest::Bundle(const std::string& name) const
{
    std::string dir = Kova::GetResourceDir();
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir + name;
}

void FontTest::WriteGlyphImage(const std::string& name, int width, int height,
                               const std::vector<std::vector<int>>& cells)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    // Cells are not clipped, so each must hold four numbers and lie inside the image.
    for (const auto& c : cells)
        for (int y = c[1]; y < c[1] + c[3]; ++y)
            for (int x = c[0]; x < c[0] + c[2]; ++x)
                pixels[static_cast<size_t>(y) * width + x] = 0xFFFFFFFF;
    ASSERT_TRUE(Writers::WritePng(Bundle(name), width, height, pixels.data()));
}

void FontTest::WriteText(const std::string& name, const std::string& text)
{
    ASSERT_TRUE(Writers::WriteWholeFile(Bundle(name), text.data(), text.size()));
}

std::string FontTest::WriteBlockFont(const std::string& name, int w, int h, int advance,
                                     const std::function<void(Writers::FontDesc&)>& edit)
{
    Writers::FontGlyph block;
    block.ch = 'a';
    block.w = w;
    block.h = h;
    block.width = advance;
    Writers::FontGlyph space;
    space.ch = ' ';
    space.x = w;
    space.width = advance;
    Writers::FontLayerDesc main;
    main.name = "MAIN";
    main.glyphs = {block, space};
    main.image = name + ".png";
    main.ascent = h;
    Writers::FontDesc desc;
    desc.defaultPointSize = h;
    desc.layers = {main};
    // The layer was copied into desc, so an edit that renames its image does not change which PNG
    // is written below.
    if (edit)
        edit(desc);
    // The extra column, x = w, stays transparent; the space glyph points there.
    WriteGlyphImage(main.image, w + 1, h, {{0, 0, w, h}});
    const std::string script = Bundle(name + ".txt");
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(Writers::WriteFontScript(script, desc));
    return script;
}

} // namespace testsupport
