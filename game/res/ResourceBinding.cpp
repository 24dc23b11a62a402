// The binding loops behind the generated group and atlas functions, and the conversions
// between images and their stored ids.
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "framework/graphics/Image.h"
#include "framework/graphics/SharedImage.h"
#include "framework/resources/ResourceManager.h"

namespace Kova {

namespace {

// Set by every binding before it binds anything; the next id lookup then rebuilds its map.
bool gNeedRecalcVariableToIdMap = false;

bool IsImageKind(ResBinding::Kind kind)
{
    return kind == ResBinding::Kind::Image || kind == ResBinding::Kind::Atlas ||
           kind == ResBinding::Kind::SubImage;
}

// A global's value as one integer: an object's address, or a sound id.
uintptr_t SlotValue(const ResBinding::Slot& slot)
{
    switch (slot.kind) {
    case ResBinding::Kind::Sound:
        return static_cast<uintptr_t>(*static_cast<int*>(slot.var));
    case ResBinding::Kind::Font:
        return reinterpret_cast<uintptr_t>(*static_cast<Font**>(slot.var));
    default:
        return reinterpret_cast<uintptr_t>(*static_cast<Image**>(slot.var));
    }
}

int GetIdByVariable(const void* value)
{
    static std::map<uintptr_t, int> aMap;
    if (gNeedRecalcVariableToIdMap) {
        gNeedRecalcVariableToIdMap = false;
        aMap.clear();
        for (int id = 0; id < ResBinding::kNoResource; ++id)
            aMap[SlotValue(ResBinding::gResourceSlots[id])] = id;
    }
    auto it = aMap.find(reinterpret_cast<uintptr_t>(value));
    return it == aMap.end() ? ResBinding::kNoResource : it->second;
}

// Gives the sub-image that a global already holds the contents of the fresh one, so that
// pointers taken from the global before stay valid, draw the new rectangle and keep their id.
void Repoint(Image* kept, Image* fresh)
{
    std::swap(kept->mWidth, fresh->mWidth);
    std::swap(kept->mHeight, fresh->mHeight);
    std::swap(kept->mNumRows, fresh->mNumRows);
    std::swap(kept->mNumCols, fresh->mNumCols);
    std::swap(kept->mAnimInfo, fresh->mAnimInfo);
    std::swap(kept->mTexture, fresh->mTexture);
    std::swap(kept->mMaxU, fresh->mMaxU);
    std::swap(kept->mMaxV, fresh->mMaxV);
    std::swap(kept->mOffsetX, fresh->mOffsetX);
    std::swap(kept->mOffsetY, fresh->mOffsetY);
    std::swap(kept->mPixelFormat, fresh->mPixelFormat);
    std::swap(kept->mIsSubImage, fresh->mIsSubImage);
    std::swap(kept->mFilePath, fresh->mFilePath);
    std::swap(kept->mParent, fresh->mParent);
    std::swap(kept->mOwnerWidth, fresh->mOwnerWidth);
    std::swap(kept->mOwnerHeight, fresh->mOwnerHeight);
    std::swap(kept->mOwnsTexture, fresh->mOwnsTexture);
    std::swap(kept->mLinearFilter, fresh->mLinearFilter);
}

} // namespace

namespace ResBinding {

bool BindGroup(ResourceManager* manager, const Group& group, bool unpackAtlases)
{
    gNeedRecalcVariableToIdMap = true;
    try {
        for (int i = 0; i < group.count; ++i) {
            const Slot& slot = gResourceSlots[group.ids[i]];
            switch (slot.kind) {
            case Kind::Sound:
                *static_cast<int*>(slot.var) = manager->GetSoundThrow(slot.name);
                break;
            case Kind::Font:
                *static_cast<Font**>(slot.var) = manager->GetFontThrow(slot.name);
                break;
            default: {
                SharedImageRef ref = slot.kind == Kind::Atlas ? manager->GetAtlasThrow(slot.name)
                                                              : manager->GetImageThrow(slot.name);
                *static_cast<Image**>(slot.var) = static_cast<Image*>(ref);
                ref.Release();
                break;
            }
            }
        }
    } catch (const ResourceManagerException&) {
        return false;
    }
    if (unpackAtlases)
        for (int i = 0; i < group.unpackCount; ++i)
            group.unpack[i](manager);
    return true;
}

bool BindAtlas(ResourceManager* manager, const int16_t* ids, int count)
{
    gNeedRecalcVariableToIdMap = true;
    try {
        for (int i = 0; i < count; ++i) {
            const Slot& slot = gResourceSlots[ids[i]];
            Image*& var = *static_cast<Image**>(slot.var);
            Image* fresh = manager->GetAtlasImageThrow(slot.name);
            if (var && fresh) {
                Repoint(var, fresh);
                delete fresh;
            } else {
                var = fresh;
            }
        }
    } catch (const ResourceManagerException&) {
        return false;
    }
    return true;
}

} // namespace ResBinding

bool ExtractResourcesByName(ResourceManager* manager, const char* group, bool unpackAtlases)
{
    if (!group)
        return false;
    for (int i = 0; i < ResBinding::kGroupCount; ++i)
        if (std::string_view(group) == ResBinding::gGroups[i].name)
            return ResBinding::BindGroup(manager, ResBinding::gGroups[i], unpackAtlases);
    return false;
}

Image* GetImageById(int id)
{
    // Ids come from files: anything but an image's id gives null.
    if (id < 0 || id >= ResBinding::kNoResource)
        return nullptr;
    const ResBinding::Slot& slot = ResBinding::gResourceSlots[id];
    return IsImageKind(slot.kind) ? *static_cast<Image**>(slot.var) : nullptr;
}

int GetIdByImage(Image* image) { return GetIdByVariable(image); }

} // namespace Kova
