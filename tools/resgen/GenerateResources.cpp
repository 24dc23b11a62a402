// Build-time generator of the resource bindings: reads the resource list, checks its rules and
// writes the header of every resource global and binding function, and the tables behind them.
// Usage: GenerateResources LIST OUTPUT_DIR  (writes OUTPUT_DIR/game/res/Resources.{h,cpp})
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/ReplacingFile.h"
#include "tools/bundle/ResourceList.h"

namespace {

using Bundle::ResEntry;
using Bundle::ResKind;
using Bundle::ResourceList;

// Header and Source both start their text from this, so each generated file opens with the notice.
const char kBanner[] =
    "// Generated from game/res/resources.txt by tools/resgen at build time: edit the list, "
    "not this file.\n";

// Header's extern declarations and Source's definitions both take their type from here, which
// keeps the two in agreement. Images, atlases and sub-images all fall to the default and share
// Image*.
const char* VarType(ResKind kind)
{
    switch (kind) {
    case ResKind::Font:
        return "Font*";
    case ResKind::Sound:
        return "int";
    default:
        return "Image*";
    }
}

// Gives the enumerator as text for the generated slot table. Any kind without a case here is
// written as a SubImage, so a new ResKind needs its own case.
const char* SlotKind(ResKind kind)
{
    switch (kind) {
    case ResKind::Font:
        return "Kind::Font";
    case ResKind::Sound:
        return "Kind::Sound";
    case ResKind::Image:
        return "Kind::Image";
    case ResKind::Atlas:
        return "Kind::Atlas";
    default:
        return "Kind::SubImage";
    }
}

// Declarations, definitions and the unpack tables all build their names through these two, so a
// changed pattern stays consistent: a group "Foo" gives ExtractFooResources.
std::string GroupFunction(const std::string& group) { return "Extract" + group + "Resources"; }
std::string AtlasFunction(const std::string& atlas) { return "Unpack" + atlas + "AtlasImages"; }

std::string Header(const ResourceList& list)
{
    std::string h = kBanner;
    h +=
        "// Every named resource's global (after its group or atlas is bound), its stored id, and\n"
        "// the binding functions.\n"
        "#pragma once\n\n#include <cstdint>\n\nnamespace Kova {\n\nclass Font;\nclass Image;\n"
        "class ResourceManager;\n\n";
    // Entry names go out verbatim as C++ identifiers, here and with _ID appended, so each must be
    // a valid and unique one.
    for (const ResEntry& e : list.entries)
        h += std::string("extern ") + VarType(e.kind) + " " + e.name + ";\n";
    h +=
        "\n// The stored id of every resource; RESOURCE_ID_MAX stands for none.\nenum ResourceId : "
        "int32_t {\n";
    for (const ResEntry& e : list.entries)
        h += "    " + e.name + "_ID = " + std::to_string(e.id) + ",\n";
    // The end value is the entry count, not the highest id plus one. It lies just past the ids
    // only while they run from 0 without gaps: ids 0, 1, 2 give 3.
    h += "    RESOURCE_ID_MAX = " + std::to_string(list.entries.size()) + "\n};\n\n";
    h += "// Each binds its group's globals in order; with unpackAtlases it then unpacks the "
         "group's\n"
         "// atlases. False when a resource is missing: the globals before it are bound.\n";
    // Source spells the same parameter list out again in its definitions; change both together.
    for (const auto& g : list.groups)
        h += "bool " + GroupFunction(g.name) + "(ResourceManager* manager, bool unpackAtlases);\n";
    h += "\n// Each gives its atlas's sub-image globals their sub-images; false when one is "
         "missing.\n";
    for (const auto& a : list.atlases)
        h += "bool " + AtlasFunction(a.name) + "(ResourceManager* manager);\n";
    // Source writes no bodies for these three functions, so a signature changed here must also be
    // changed where they are defined.
    h += "\n// The group binding of that name (exact case); false for a name that is no group.\n"
         "bool ExtractResourcesByName(ResourceManager* manager, const char* group, bool "
         "unpackAtlases);\n\n"
         "// The image the global of that id holds; null while unbound, and for an id outside the\n"
         "// images (a font or sound id, or none).\nImage* GetImageById(int id);\n"
         "// The id of the global that holds the image, or RESOURCE_ID_MAX.\n"
         "int GetIdByImage(Image* image);\n\n} // namespace Kova\n";
    return h;
}

// Starts a new row at every sixteenth id (i = 0, 16, 32). The ids sit in a braced int16_t
// initializer, so one above 32767 makes the generated file fail to compile instead of being cut
// short.
std::string IdList(const std::string& name, const std::vector<int>& ids)
{
    std::string s = "const int16_t " + name + "[] = {";
    for (size_t i = 0; i < ids.size(); ++i)
        s += (i % 16 == 0 ? "\n    " : " ") + std::to_string(ids[i]) + ",";
    return s + "\n};\n";
}

std::string Source(const ResourceList& list)
{
    std::string c = kBanner;
    c += "#include \"game/res/Resources.h\"\n#include \"game/res/ResourceBinding.h\"\n\n"
         "namespace Kova {\n\n";
    for (const ResEntry& e : list.entries)
        c += std::string(VarType(e.kind)) + " " + e.name + " = " +
             (e.kind == ResKind::Sound ? "0" : "nullptr") + ";\n";
    c += "\nnamespace ResBinding {\n\nconst Slot gResourceSlots[] = {\n";
    // Each row stores the address of its global, which is why the definitions are written before
    // this table.
    for (const ResEntry& e : list.entries)
        c += "    {\"" + e.name + "\", " + SlotKind(e.kind) + ", &" + e.name + "},\n";
    // The closing null row has the index kNoResource: with three entries the rows are 0 to 2 and
    // the null row is 3, the same number as RESOURCE_ID_MAX.
    c += "    {nullptr, Kind::Image, nullptr},\n};\nconst int kNoResource = " +
         std::to_string(list.entries.size()) + ";\n\nnamespace {\n\n";
    for (const auto& a : list.atlases)
        c += IdList("kAtlas_" + a.name, list.AtlasMembers(a.name));
    for (const auto& g : list.groups) {
        const std::vector<int> ids = list.GroupMembers(g.name);
        // C++ has no zero-length arrays, so a group without members gets no id array.
        if (!ids.empty())
            c += IdList("kGroup_" + g.name, ids);
        // The unpack functions are defined further down, but the included Resources.h already
        // declares them, so their names can be used here.
        if (!g.unpack.empty()) {
            c += "const UnpackFn kUnpack_" + g.name + "[] = {";
            for (const auto& a : g.unpack)
                c += AtlasFunction(a) + ", ";
            c += "};\n";
        }
    }
    c += "\n} // namespace\n\nconst Group gGroups[] = {\n";
    for (const auto& g : list.groups) {
        // These tests must mirror the ones that decided whether the arrays were written; otherwise
        // a row would name an array that does not exist. An empty group gets nullptr and a count
        // of 0.
        const bool hasIds = !list.GroupMembers(g.name).empty();
        c += "    {\"" + g.name + "\", " + (hasIds ? "kGroup_" + g.name : "nullptr") + ", " +
             std::to_string(list.GroupMembers(g.name).size()) + ", " +
             (g.unpack.empty() ? "nullptr" : "kUnpack_" + g.name) + ", " +
             std::to_string(g.unpack.size()) + "},\n";
    }
    c += "};\nconst int kGroupCount = " + std::to_string(list.groups.size()) +
         ";\n\n} // namespace ResBinding\n\n";
    // The index written into each function is the group's row in gGroups, which holds because both
    // loops walk list.groups in the same order.
    for (size_t i = 0; i < list.groups.size(); ++i)
        c += "bool " + GroupFunction(list.groups[i].name) +
             "(ResourceManager* manager, bool unpackAtlases)\n{\n    return "
             "ResBinding::BindGroup(manager, ResBinding::gGroups[" +
             std::to_string(i) + "], unpackAtlases);\n}\n";
    for (const auto& a : list.atlases)
        c += "bool " + AtlasFunction(a.name) +
             "(ResourceManager* manager)\n{\n    return ResBinding::BindAtlas(manager, "
             "ResBinding::kAtlas_" +
             a.name + ", " + std::to_string(list.AtlasMembers(a.name).size()) + ");\n}\n";
    c += "\n} // namespace Kova\n";
    return c;
}

// Names the failed path itself, so main only has to turn false into an exit status.
bool Write(const std::string& path, const std::string& text)
{
    if (platform::WriteFileReplacing(path, text.data(), text.size()))
        return true;
    std::fprintf(stderr, "GenerateResources: cannot write %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LIST OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    ResourceList list;
    std::string error;
    // The reader's message is printed as it stands. Nothing has been written yet, so a rejected
    // list leaves earlier output as it was.
    if (!Bundle::ReadResourceList(argv[1], &list, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string dir = std::string(argv[2]) + "/game/res/";
    std::error_code ec;
    // With an error code this call reports failure without throwing. The code is not examined: a
    // folder that could not be made shows up as a failed write below.
    std::filesystem::create_directories(dir, ec);
    // The header goes first, and if it cannot be written the source is neither built nor written.
    return Write(dir + "Resources.h", Header(list)) && Write(dir + "Resources.cpp", Source(list))
               ? 0
               : 1;
}
