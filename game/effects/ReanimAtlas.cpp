// The animation atlas stand-ins: nothing is packed, so every image is drawn from its own texture.
#include "game/effects/ReanimAtlas.h"

Kova::Image* ReanimAtlas::GetEncodedReanimAtlas(Kova::Image*) { return nullptr; }

void ReanimAtlas::ReanimAtlasDispose() {}

void ReanimationCreateAtlas(ReanimatorDefinition*, int) {}
