// Packed atlas of an animation's images. This system never builds one; the runtime asks and is
// told there is none.
#pragma once

namespace Kova {
class Image;
}

struct ReanimatorDefinition;

class ReanimAtlas {
public:
    static Kova::Image* GetEncodedReanimAtlas(Kova::Image* image);
    void ReanimAtlasDispose();
};

void ReanimationCreateAtlas(ReanimatorDefinition* definition, int type);
