// The figures: plants, zombies, projectiles, pickups and effects.
#include "tools/bundle/Pictures.h"

namespace Bundle {

bool PaintFigure(cairo_t*, const PictureRequest&) { return false; }

} // namespace Bundle
