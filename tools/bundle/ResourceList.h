// The game's list of named resources (game/res/resources.txt) read and checked: the one source
// of the generated resource bindings and of the placeholder bundle's resources.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bundle {

enum class ResKind { Font, Sound, Image, Atlas, SubImage };

struct ResEntry {
    int id = 0;
    std::string name;
    ResKind kind = ResKind::Image;
    std::string owner;         // the binding group; for a sub-image its atlas
    int order = 0;             // place in the owner's binding
    int width = 0, height = 0; // placeholder size at 480x320; 0 when the list gives none
};

struct ResGroup {
    std::string name;
    std::vector<std::string> unpack; // atlases its binding unpacks when asked, in order
};

struct ResAtlas {
    std::string name;   // as in Unpack<name>AtlasImages
    std::string global; // the atlas's own resource
    std::string group;
};

struct ResourceList {
    std::vector<ResGroup> groups;              // in the order the binding by name tests them
    std::vector<ResAtlas> atlases;             // in the list's order
    std::vector<ResEntry> entries;             // by id
    std::map<std::string, int> declaredCounts; // kind word to count

    // Ids of the resources a group binds, or of an atlas's sub-images, in binding order. A
    // group and an atlas may share a name.
    std::vector<int> GroupMembers(const std::string& group) const;
    std::vector<int> AtlasMembers(const std::string& atlas) const;
    const ResAtlas* FindAtlas(const std::string& name) const;
    const ResEntry* Find(const std::string& name) const;

    std::map<std::string, int> byName; // name to id
};

const char* KindWord(ResKind kind);

// Reads the list and checks its rules: ids 0, 1, 2, ... in order, unique names with the prefix
// of their kind, counts as declared, every owner known, each owner's binding orders 0..n-1 once
// each, every atlas bound by its own group and unpacked by it exactly once. On failure the
// message names the line and the rule.
bool ParseResourceList(const std::string& text, ResourceList* out, std::string* error);
bool ReadResourceList(const std::string& path, ResourceList* out, std::string* error);

} // namespace Bundle
