// Resource globals point into a resource manager that goes with its test's application: a test
// that bound them clears them, so that later tests in the same process find no stale image.
#pragma once

#include <utility>

#include "framework/graphics/Image.h"
#include "game/res/ResourceBinding.h"

namespace testsupport {

inline void ReleaseResourceGlobals()
{
    using Kova::ResBinding::Kind;
    for (int id = 0; id < Kova::ResBinding::kNoResource; ++id) {
        const auto& slot = Kova::ResBinding::gResourceSlots[id];
        if (slot.kind == Kind::Font)
            *static_cast<Kova::Font**>(slot.var) = nullptr;
        else if (slot.kind == Kind::SubImage) // unpacked from its atlas, owned by its global
            delete std::exchange(*static_cast<Kova::Image**>(slot.var), nullptr);
        else if (slot.kind == Kind::Sound)
            *static_cast<int*>(slot.var) = 0;
        else
            *static_cast<Kova::Image**>(slot.var) = nullptr;
    }
}

} // namespace testsupport
