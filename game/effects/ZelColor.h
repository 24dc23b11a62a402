// Colour arithmetic on 0-255 channels and the flashing grey used for blinking highlights.
#pragma once

#include "framework/graphics/Color.h"

// a * b / 255, clamped to 0..255.
int ColorComponentMultiply(int a, int b);
Kova::Color ColorsMultiply(const Kova::Color& a, const Kova::Color& b);
// Channel sums, clamped to 0..255.
Kova::Color ColorAdd(const Kova::Color& a, const Kova::Color& b);
// Opaque grey: white at multiples of the period, falling linearly to 55 at half a period.
// A period below 2 has no flash and stays white.
Kova::Color GetFlashingColor(int counter, int period);
