// The choice of how Rezuv Zedu says a message.
#include "game/app/RezuvZeduTalk.h"
#include "game/app/ReanimTrackIds.h"
#include "game/effects/ZelFoley.h"

#include <string_view>

namespace {

// Chooses animation, loop mode, sound, state and held item by looking for tags anywhere in the
// message. The tests run in a fixed order and the first hit returns, so the order of the tests is
// the priority of the tags. Only a message that matches none of them is measured, and its visible
// length then picks one of three sizes of talk.
bool Has(const KovaString& text, std::wstring_view tag)
{
    return text.find(tag) != KovaString::npos;
}

} // namespace

// Characters outside braces: the tags do not count towards the length of what he says.
int RezuvZeduVisibleLength(const KovaString& text)
{
    // "{SHAKE}Hi!" counts 3. An opening brace that is not closed hides the rest of the text.
    int count = 0;
    bool inTag = false;
    for (wchar_t c : text) {
        if (c == L'{')
            inTag = true;
        else if (c == L'}')
            inTag = false;
        else if (!inTag)
            ++count;
    }
    return count;
}

// The first rule of the table that matches the message decides.
RezuvZeduTalk ChooseRezuvZeduTalk(const KovaString& message)
{
    constexpr ReanimLoopType once = REANIM_PLAY_ONCE_AND_HOLD;
    // Tested first because {SCREAM} here only changes the sound; tested later, such a message
    // would lose its handing animation.
    if (Has(message, L"{HANDING}")) {
        const FoleyType sound = Has(message, L"{SHORT_SOUND}") ? FOLEY_VEVUDIROZ_SHORT
                                : Has(message, L"{SCREAM}")    ? FOLEY_VEVUDIROZ_SCREAM
                                                               : FOLEY_VEVUDIROZ_LONG;
        return {ReanimTrackId_anim_talk_handing, REANIM_LOOP, sound, 5, RezuvZeduHeldItem::None};
    }
    if (Has(message, L"{SHAKE}"))
        return {ReanimTrackId_anim_crazy, once, FOLEY_VEVUDIROZ_CRAZY, 4, RezuvZeduHeldItem::None};
    // The closing brace is part of the search, so {SCREAM2} does not match here.
    if (Has(message, L"{SCREAM}"))
        return {ReanimTrackId_anim_smalltalk, once, FOLEY_VEVUDIROZ_SCREAM, 4,
                RezuvZeduHeldItem::None};
    if (Has(message, L"{SCREAM2}"))
        return {ReanimTrackId_anim_mediumtalk, once, FOLEY_VEVUDIROZ_SCREAM2, 4,
                RezuvZeduHeldItem::None};
    const struct {
        const wchar_t* tag;
        RezuvZeduHeldItem item;
        FoleyType sound;
    } shows[] = {
        {L"{SHOW_WALLNUT}", RezuvZeduHeldItem::Wallnut, FOLEY_VEVUDIROZ_SCREAM2},
        {L"{SHOW_HAMMER}", RezuvZeduHeldItem::Hammer, FOLEY_VEVUDIROZ_LONG},
        {L"{SHOW_FERTILIZER}", RezuvZeduHeldItem::Fertilizer, FOLEY_VEVUDIROZ_LONG},
        {L"{SHOW_MONEYBAG}", RezuvZeduHeldItem::MoneyBag, FOLEY_VEVUDIROZ_LONG},
        {L"{SHOW_KEY}", RezuvZeduHeldItem::CarKeys, FOLEY_VEVUDIROZ_LONG},
    };
    // With several show tags in a message, the order of the table decides, not their place in the
    // text.
    for (const auto& show : shows) {
        if (Has(message, show.tag))
            return {ReanimTrackId_anim_talk_handing, REANIM_LOOP, show.sound, 5, show.item};
    }
    const int length = RezuvZeduVisibleLength(message);
    // Up to 22 characters are small talk, 23 to 51 medium, 52 and more the longest.
    if (length < 23)
        return {ReanimTrackId_anim_smalltalk, once, FOLEY_VEVUDIROZ_SHORT, 4,
                RezuvZeduHeldItem::None};
    if (length < 52)
        return {ReanimTrackId_anim_mediumtalk, once, FOLEY_VEVUDIROZ_LONG, 4,
                RezuvZeduHeldItem::None};
    return {ReanimTrackId_anim_blahblah, once, FOLEY_VEVUDIROZ_EXTRA_LONG, 4,
            RezuvZeduHeldItem::None};
}
