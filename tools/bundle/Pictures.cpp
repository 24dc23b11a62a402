#include "tools/bundle/Pictures.h"

namespace Bundle {

bool PaintPicture(cairo_t* cr, const PictureRequest& request)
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

} // namespace Bundle
