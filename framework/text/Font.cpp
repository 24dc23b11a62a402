// Base behaviour of fonts: measures nothing and draws nothing.
#include "framework/text/Font.h"

namespace Kova {

int Font::StringWidth(const KovaString&) { return 0; }

int Font::CharWidth(wchar_t ch) { return StringWidth(KovaString(1, ch)); }

int Font::CharWidthKern(wchar_t ch, wchar_t) { return CharWidth(ch); }

void Font::DrawString(Graphics*, int, int, const KovaString&, const Color&, const TRect<int>&) {}

} // namespace Kova
