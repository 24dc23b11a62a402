// The screens' pictures: backgrounds, buttons, signs, dialogs and logos.
#include "tools/bundle/Pictures.h"

namespace Bundle {

bool PaintScreenPicture(cairo_t*, const PictureRequest&) { return false; }

} // namespace Bundle
