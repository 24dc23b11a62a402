// Clears the resource globals that point into an application's resource manager, for tests whose
// application (and its manager) goes before the next test runs.
#pragma once

#include <utility>

#include "framework/graphics/Image.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"

namespace testsupport {

inline void ClearResourceGlobals()
{
    using Kova::ResBinding::Kind;
    for (int id = 0; id < Kova::ResBinding::kNoResource; ++id) {
        const auto& slot = Kova::ResBinding::gResourceSlots[id];
        if (slot.kind == Kind::Font)
            *static_cast<Kova::Font**>(slot.var) = nullptr;
        else if (slot.kind == Kind::SubImage) // unpacked from its atlas, owned by its global
            delete std::exchange(*static_cast<Kova::Image**>(slot.var), nullptr);
        else if (slot.kind != Kind::Sound)
            *static_cast<Kova::Image**>(slot.var) = nullptr;
    }
}

} // namespace testsupport
