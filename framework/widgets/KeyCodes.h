// Key codes passed to the widgets' key hooks; letters arrive as their character codes.
#pragma once

namespace Kova {

enum KeyCode : int {
    KEYCODE_UNKNOWN = 0,
    KEYCODE_BACK = 8,
    KEYCODE_TAB = 9,
    KEYCODE_RETURN = 13,
    KEYCODE_SHIFT = 16,
    KEYCODE_CONTROL = 17,
    KEYCODE_ESCAPE = 27,
    KEYCODE_SPACE = 32,
    KEYCODE_LEFT = 37,
    KEYCODE_UP = 38,
    KEYCODE_RIGHT = 39,
    KEYCODE_DOWN = 40,
    KEYCODE_DELETE = 46,
};

} // namespace Kova
