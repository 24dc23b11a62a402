#include "tools/bundle/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Bundle {

namespace {

bool PaintOwnPicture(cairo_t* cr, const PictureRequest& request)
{
    for (Painter painter : {&PaintScreenPicture, &PaintFigure, &PaintIcon, &PaintEffect}) {
        cairo_save(cr);
        const bool drawn = painter(cr, request);
        cairo_restore(cr);
        if (drawn)
            return true;
    }
    return false;
}

// A zombie's twin stands in for its pictures while it is chilled or frozen (drawn with a
// deep blue), mind-controlled (purple) and hit (white), so it must read under a strong tint:
// a pale picture that keeps its light and dark apart (face, coat, outline) and a little of
// its colour.
void PaleTwin(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            if (a == 0)
                continue;
            // cairo keeps colour premultiplied by alpha.
            double c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = double(p >> (16 - 8 * i) & 0xFFu) / a;
            const double light = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
            uint32_t out = a << 24;
            for (int i = 0; i < 3; ++i) {
                const double v = std::min(1.0, 0.3 + 0.7 * (0.6 * light + 0.4 * c[i]));
                out |= uint32_t(std::lround(v * a)) << (16 - 8 * i);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

bool PaintPicture(cairo_t* cr, const PictureRequest& request)
{
    if (PaintOwnPicture(cr, request))
        return true;
    // The glow twin the game draws in place of an animation's picture while it lights it up (a
    // zombie's flash as it is hit, its cold tint, a plant's highlight), tinted with the light's
    // colour: the picture itself, brightened.
    const std::string suffix = "_GLOW";
    const std::string& name = request.name;
    if (name.compare(0, 13, "IMAGE_REANIM_") != 0 || name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string base = name.substr(0, name.size() - suffix.size());
    if (base.compare(0, 20, "IMAGE_REANIM_ZOMBIE_") == 0) {
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, int(std::ceil(request.width)), int(std::ceil(request.height)));
        cairo_t* own = cairo_create(surface);
        const bool drawn =
            PaintOwnPicture(own, {base, request.width, request.height, request.factor});
        cairo_destroy(own);
        if (drawn) {
            PaleTwin(surface);
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_paint(cr);
        }
        cairo_surface_destroy(surface);
        return drawn;
    }
    cairo_push_group(cr);
    const bool drawn = PaintOwnPicture(cr, {base, request.width, request.height, request.factor});
    cairo_pattern_t* shape = cairo_pop_group(cr);
    if (drawn) {
        cairo_set_source(cr, shape);
        cairo_paint(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_mask(cr, shape);
    }
    cairo_pattern_destroy(shape);
    return drawn;
}

} // namespace Bundle
