// Table of localised strings by numeric id.
#include "framework/resources/OstrelLoc.h"

namespace Kova {

OstrelLoc::OstrelLoc() = default;
OstrelLoc::~OstrelLoc() = default;

bool OstrelLoc::SetString(int id, const KovaString& text, bool replace)
{
    // emplace leaves an existing entry alone and returns it, so no second lookup is needed.
    auto [it, inserted] = mStrings.emplace(id, text);
    if (inserted)
        return true;
    if (!replace)
        return false;
    it->second = text;
    return true;
}

const KovaString* OstrelLoc::GetString(int id) const
{
    auto it = mStrings.find(id);
    // Points into the map: a later replacing SetString changes the text seen through it.
    return it == mStrings.end() ? nullptr : &it->second;
}

} // namespace Kova
