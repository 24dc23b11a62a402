// What the generated resource tables hand the binding loops: every resource global by id, the
// groups and atlases as lists of ids. The tables are generated from game/res/resources.txt;
// the loops and the id conversions live in ResourceBinding.cpp.
#pragma once

#include <cstdint>

namespace Kova {

class Image;
class Font;
class ResourceManager;

namespace ResBinding {

enum class Kind : uint8_t { Font, Sound, Image, Atlas, SubImage };

// One resource global: var is an Image**, an int* (a sound id) or a Font**, after kind.
struct Slot {
    const char* name;
    Kind kind;
    void* var;
};

using UnpackFn = bool (*)(ResourceManager*);

struct Group {
    const char* name;
    const int16_t* ids; // in binding order
    int count;
    const UnpackFn* unpack; // atlases unpacked when asked, in order
    int unpackCount;
};

// Generated: entry i is the global of id i; the last entry (id kNoResource) is empty.
extern const Slot gResourceSlots[];
extern const int kNoResource;
extern const Group gGroups[];
extern const int kGroupCount;

// The loops behind every generated binding function.
bool BindGroup(ResourceManager* manager, const Group& group, bool unpackAtlases);
bool BindAtlas(ResourceManager* manager, const int16_t* ids, int count);

} // namespace ResBinding
} // namespace Kova
