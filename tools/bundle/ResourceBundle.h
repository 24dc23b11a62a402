// The placeholder bundle's named resources, from the resource list: the five resource maps for
// each screen size, a labelled picture in its own colour for every image and atlas (sub-images
// laid out inside their atlases), every sound made for what it names (BundleSounds.h) and every font
// rasterised at its own size.
#pragma once

#include <string>
#include <vector>

#include "tools/bundle/ResourceList.h"

namespace Bundle {

struct PlacedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The two screen sizes: the folder under "data_res/" and the factor over the 480x320 sizes.
struct ScreenSize {
    const char* folder;
    int factor;
};
extern const ScreenSize kScreenSizes[2];

// The size at 480x320 of a sub-image the list gives none and no figure shows (the game's empty
// picture among them).
constexpr int kDefaultSubImageSize = 24;

// A picture's size at 480x320: the list's own, else that of the picture it is the glow of,
// else the default of its kind.
void PlaceholderSize(const ResourceList& list, const ResEntry& entry, int* width, int* height);

// The images and sub-images no painter claims, in list order: each keeps the placeholder.
std::vector<std::string> UnpaintedPictures(const ResourceList& list);

// The pixels at 480x320 round each sub-image of an atlas, its edge repeated: a picture drawn
// turned or scaled is filtered across its edge, which would otherwise pick up its neighbour's
// (or, left clear, show a seam between pieces laid edge to edge).
constexpr int kAtlasGutter = 1;

// The atlas's sub-images in binding order, placed at the given factor tallest first, each as low
// as those before leave room, at the width (up to 1024 at 480x320) that leaves the least unused;
// the atlas's size is returned through width and height.
std::vector<PlacedRect> LayoutAtlas(const ResourceList& list, const std::string& atlas, int factor,
                                    int* width, int* height);

// The grid (columns, rows) the game reads a picture's cels in: 1 x 1 for a picture read whole.
struct CelGrid {
    int cols = 1, rows = 1;
};
CelGrid CelGridOf(const std::string& name);

// The colour (0xAARRGGBB, opaque) of a resource's picture: its own for every id.
uint32_t PlaceholderColor(int id);

// The point size of a font resource: the number its name ends in.
int FontPointSize(const std::string& name);
// The width of the dark rim round a font's letters at 480x320, 0 for none.
int FontOutline(const std::string& name);

// Writes everything above into the bundle folder (ending in '/'), labels and fonts from the
// TrueType file; false with a message on the first failure.
bool WriteResourceBundle(const std::string& bundle, const ResourceList& list,
                         const std::string& ttfPath, std::string* error);

} // namespace Bundle
