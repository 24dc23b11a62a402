// Widget flag bits and the flag sets that travel down the widget tree each traversal.
#pragma once

#include <cstdint>

namespace Kova {

enum {
    WIDGET_FLAG_UPDATE = 1,
    WIDGET_FLAG_MARK_DIRTY = 2,
    WIDGET_FLAG_DRAW = 4,
    WIDGET_FLAG_CLIP = 8,
    WIDGET_FLAG_MOUSE = 16,
    WIDGET_FLAG_FOCUS = 32,
};

// The manager's flags when nothing is changed: update, draw, clip, mouse, focus.
constexpr uint32_t DEFAULT_WIDGET_FLAGS = 61;

class FlagsMod {
public:
    uint32_t mAddFlags = 0;
    uint32_t mRemoveFlags = 0;

    FlagsMod() = default;
    FlagsMod(uint32_t add, uint32_t remove)
        : mAddFlags(add)
        , mRemoveFlags(remove)
    {
    }

    uint32_t Apply(uint32_t flags) const { return (flags | mAddFlags) & ~mRemoveFlags; }
};

class ModalFlags {
public:
    uint32_t mOverFlags = 0;
    uint32_t mUnderFlags = 0;
    bool mAboveModal = false;

    uint32_t GetFlags() const { return mAboveModal ? mOverFlags : mUnderFlags; }
};

// Applies a container's change to both masks for the length of a scope, then restores them.
// mAboveModal is deliberately not restored: it stays set once the modal widget was passed.
class AutoModalFlags {
public:
    AutoModalFlags(ModalFlags* flags, const FlagsMod& mod)
        : mFlags(flags)
        , mOldOver(flags->mOverFlags)
        , mOldUnder(flags->mUnderFlags)
    {
        flags->mOverFlags = mod.Apply(flags->mOverFlags);
        flags->mUnderFlags = mod.Apply(flags->mUnderFlags);
    }
    ~AutoModalFlags()
    {
        mFlags->mOverFlags = mOldOver;
        mFlags->mUnderFlags = mOldUnder;
    }
    AutoModalFlags(const AutoModalFlags&) = delete;
    AutoModalFlags& operator=(const AutoModalFlags&) = delete;

private:
    ModalFlags* mFlags;
    uint32_t mOldOver;
    uint32_t mOldUnder;
};

} // namespace Kova
