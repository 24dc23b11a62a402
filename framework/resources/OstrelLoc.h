// Table of localised strings by numeric id.
#pragma once

#include <map>

#include "framework/util/Common.h"

namespace Kova {

class OstrelLoc {
public:
    OstrelLoc();
    ~OstrelLoc();

    // With replace false an id already present keeps its older text and the result is false.
    bool SetString(int id, const KovaString& text, bool replace);
    // The text stored under id, or null.
    const KovaString* GetString(int id) const;

private:
    std::map<int, KovaString> mStrings;
};

} // namespace Kova
