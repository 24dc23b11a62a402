#include "tools/bundle/Pictures.h"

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
