// How Rezuv Zedu says a message: the animation, sound, state and held item its tags and its
// length pick.
#pragma once

#include "framework/util/Common.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"

enum class RezuvZeduHeldItem { None, Wallnut, Hammer, Fertilizer, MoneyBag, CarKeys };

// The two coin-shop speeches during which the shop hands out a diamond.
inline constexpr int kRezuvZeduShopDiamondMessage = 603;
inline constexpr int kRezuvZeduShopDiamondMessage2 = 2103;

struct RezuvZeduTalk {
    const char* track;
    ReanimLoopType loop;
    FoleyType sound;
    int state; // 4 talking, 5 talking while handing
    RezuvZeduHeldItem item;
};

// Characters outside braces.
int RezuvZeduVisibleLength(const KovaString& text);
RezuvZeduTalk ChooseRezuvZeduTalk(const KovaString& message);
