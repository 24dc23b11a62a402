#include "tools/bundle/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/bundle/ResourceBundle.h"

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
// its light stretched over the whole range from dark to white (the outline near black, the
// coat a middle shade, the eyes and teeth white), keeping a little of its colour. Left as
// drawn, a dark coat or a pale face would take the tint alike and leave a flat blue shape.
void PaleTwin(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    auto colour = [](uint32_t p, double c[3]) {
        // cairo keeps colour premultiplied by alpha.
        const uint32_t a = p >> 24;
        for (int i = 0; i < 3; ++i)
            c[i] = double(p >> (16 - 8 * i) & 0xFFu) / a;
        return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
    };
    std::vector<double> lights;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x];
            double c[3];
            if ((p >> 24) >= 128)
                lights.push_back(colour(p, c));
        }
    if (lights.empty())
        return;
    std::sort(lights.begin(), lights.end());
    const double lo = lights[lights.size() * 3 / 100], hi = lights[lights.size() * 97 / 100];
    const double span = std::max(hi - lo, 0.2);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            if (a == 0)
                continue;
            double c[3];
            const double light = 0.1 + 0.9 * std::clamp((colour(p, c) - lo) / span, 0.0, 1.0);
            uint32_t out = a << 24;
            for (int i = 0; i < 3; ++i) {
                const double v = std::clamp(0.85 * light + 0.15 * c[i], 0.0, 1.0);
                out |= uint32_t(std::lround(v * a)) << (16 - 8 * i);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

void EachCel(cairo_t* cr, const std::string& name, double w, double h,
             const std::function<void(int col, int row, double cw, double ch)>& paint)
{
    const CelGrid grid = CelGridOf(name);
    const double cw = w / grid.cols, ch = h / grid.rows;
    for (int row = 0; row < grid.rows; ++row)
        for (int col = 0; col < grid.cols; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * cw, row * ch);
            cairo_rectangle(cr, 0, 0, cw, ch);
            cairo_clip(cr);
            paint(col, row, cw, ch);
            cairo_restore(cr);
        }
}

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
