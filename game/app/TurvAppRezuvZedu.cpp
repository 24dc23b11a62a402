// Rezuv Zedu, the shopkeeper: his one appearance on stage, what he says in his speech bubble,
// the animation, sound and held item each message's tags pick, his blinking, and the yes/no
// buttons of a question.
#include <string_view>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/RezuvZeduTalk.h"
#include "game/app/TurvApp.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreScreen.h"
#include "game/res/Resources.h"

namespace {

bool Has(const KovaString& text, std::wstring_view tag)
{
    return text.find(tag) != KovaString::npos;
}

// Searches from the start after each erase, so a tag that forms when the text on both sides closes
// up is removed too. The tag must not be empty: an empty one is found at 0 on each pass and the
// loop would not end.
void RemoveTag(KovaString& text, std::wstring_view tag)
{
    for (size_t at = text.find(tag); at != KovaString::npos; at = text.find(tag))
        text.erase(at, tag.size());
}

void ReplaceAll(KovaString& text, std::wstring_view from, const KovaString& to)
{
    // The search resumes behind the inserted text, so a replacement that itself contains the tag
    // is not expanded again and the loop still ends.
    for (size_t at = text.find(from); at != KovaString::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The tests run in order, so a message with two mouth tags gets the first one listed here. Null
// means no tag, and UpdateRezuvZedu then leaves the mouth track alone.
Kova::Image* MouthFor(const KovaString& text)
{
    if (Has(text, L"{MOUTH_BIG_SMILE}"))
        return Kova::IMAGE_REANIM_VEVUDIROZ_MOUTH1;
    if (Has(text, L"{MOUTH_SMALL_SMILE}"))
        return Kova::IMAGE_REANIM_VEVUDIROZ_MOUTH5;
    if (Has(text, L"{MOUTH_BIG_OH}"))
        return Kova::IMAGE_REANIM_VEVUDIROZ_MOUTH4;
    if (Has(text, L"{MOUTH_SMALL_OH}"))
        return Kova::IMAGE_REANIM_VEVUDIROZ_MOUTH6;
    return nullptr;
}

} // namespace

// Looks him up by id at each use, so callers must expect null once his reanimation is gone.
Reanimation* TurvApp::RezuvZeduReanim() { return ReanimationTryToGet(mRezuvZeduReanimID); }

// Starts the state sequence that UpdateRezuvZedu carries on: 1 entering, 3 idle, 4 talking, 5
// talking with an item in hand, 6 idle with the item, 2 leaving, and 0 after RezuvZeduDie. Without
// a reanimation nothing is changed.
void TurvApp::RezuvZeduEnter()
{
    Reanimation* zedu = AddReanimation(0, 0, 0, REANIM_REZUV_ZEDU, true);
    if (zedu == nullptr)
        return;
    // Marked as an attachment; his steps and his drawing come from UpdateRezuvZedu and
    // DrawRezuvZedu.
    zedu->mIsAttachment = true;
    zedu->SetBasePoseFromAnim(ReanimTrackId_anim_idle_handing);
    mRezuvZeduReanimID = ReanimationGetID(zedu);
    zedu->PlayReanim(ReanimTrackId_anim_enter, REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
    mRezuvZeduState = 1;
    mRezuvZeduMessageIndex = -1;
    mRezuvZeduMessageText.clear();
    // Counted down by one for each update in states 3 to 6, so the entrance itself does not use it
    // up.
    mRezuvZeduBlinkCounter = RandRangeInt(400, 800);
    // Colour parts of 64 out of 255 leave him at about a quarter of full brightness for the stormy
    // intro. Each blink copies this colour, or the eyelids would stand out.
    if (mGameScene == SCENE_LEVEL_INTRO && IsStormyNightLevel())
        zedu->mColorOverride = Kova::Color(64, 64, 64, 255);
    // The nose tracks go to group -1, as the eye track does during a blink.
    zedu->AssignRenderGroupToTrack(ReanimTrackId_Zedu_rednose, -1);
    zedu->AssignRenderGroupToTrack(ReanimTrackId_Zedu_rednose_zombie, -1);
}

void TurvApp::RezuvZeduTalkIndex(int n)
{
    // Stored here because RezuvZeduTalkMessage does not touch the index, and AdvanceRezuvZeduText
    // counts on from it.
    mRezuvZeduMessageIndex = n;
    RezuvZeduTalkMessage(GetRezuvZeduText(n));
}

// Turns the tags of a message into animation, sound, state and held item. The bubble appears
// because the text is stored at the end; DrawRezuvZedu shows it as long as it is not empty.
void TurvApp::RezuvZeduTalkMessage(const KovaString& message)
{
    Reanimation* zedu = RezuvZeduReanim();
    if (zedu == nullptr)
        return;
    // An item from the previous message is dropped unless the new one is a handing message as
    // well.
    if ((mRezuvZeduState == 5 || mRezuvZeduState == 6) && !Has(message, L"{HANDING}"))
        RezuvZeduDoneHanding();
    const bool playSound = !Has(message, L"{NO_SOUND}");
    // With {NO_SOUND} the sound of the previous message is left to play on.
    if (playSound)
        RezuvZeduStopSound();
    // Takes off the mouth an idle state may have put on, so that the talking animation shows its
    // own mouths.
    zedu->SetImageOverride(ReanimTrackId_zedu_mouths, nullptr);

    // Skipped only when he is already in state 4 and the message is silent: the running animation
    // goes on and just the text changes. A silent message in state 3 still starts a new animation,
    // without a sound.
    if (mRezuvZeduState != 4 || playSound) {
        const RezuvZeduTalk choice = ChooseRezuvZeduTalk(message);
        zedu->PlayReanim(choice.track, choice.loop, 50, 12);
        if (playSound)
            PlayFoley(choice.sound);
        mRezuvZeduState = choice.state;
        if (choice.item != RezuvZeduHeldItem::None)
            RezuvZeduHoldItem(int(choice.item));
    }
    // Kept with its tags, because MouthFor and DrawRezuvZedu read them later.
    mRezuvZeduMessageText = message;
}

// Builds a second reanimation for the item and attaches it to the hand track, where
// RezuvZeduDoneHanding later ends it. The number is a RezuvZeduHeldItem value cast to int.
void TurvApp::RezuvZeduHoldItem(int which)
{
    Reanimation* zedu = RezuvZeduReanim();
    ReanimatorTrackInstance* hand =
        zedu ? zedu->GetTrackInstanceByName(ReanimTrackId_zedu_handinghand) : nullptr;
    if (hand == nullptr)
        return;
    // Offsets are in layout units and pass through Scale when the item is attached; the scale is
    // applied to the item's own size.
    struct Item {
        ReanimationType type;
        float x, y, scale;
    };
    Item item{};
    switch (RezuvZeduHeldItem(which)) {
    case RezuvZeduHeldItem::Wallnut:
        item = {REANIM_WALLNUT, 100, 393, 1.2f};
        break;
    case RezuvZeduHeldItem::Hammer:
        item = {REANIM_HAMMER, 62, 445, 1.5f};
        break;
    case RezuvZeduHeldItem::Fertilizer:
        item = {REANIM_ZENGARDEN_FERTILIZER, 112, 410, 1};
        break;
    case RezuvZeduHeldItem::MoneyBag:
        item = {REANIM_MONEYBAG, 90, 405, 1};
        break;
    // The keys borrow the money bag's reanimation; the image on its bag track is exchanged further
    // down.
    case RezuvZeduHeldItem::CarKeys:
        item = {REANIM_MONEYBAG, 100, 415, 1};
        break;
    case RezuvZeduHeldItem::None:
        return;
    }
    Reanimation* held = AddReanimation(0, 0, 0, item.type, true);
    if (held == nullptr)
        return;
    switch (RezuvZeduHeldItem(which)) {
    case RezuvZeduHeldItem::Wallnut:
        held->PlayReanim(ReanimTrackId_anim_idle, REANIM_LOOP, 0, 12);
        break;
    case RezuvZeduHeldItem::Hammer:
        held->PlayReanim(ReanimTrackId_anim_whack_zombie, REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
        // Time 1 is the end of the clip, so the hammer is held in its final pose instead of being
        // swung.
        held->mAnimTime = 1;
        break;
    default:
        held->PlayReanim(ReanimTrackId_bag, REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
        // A rate of 0 freezes the clip, so the item stays still in his hand.
        held->mAnimRate = 0;
        if (RezuvZeduHeldItem(which) == RezuvZeduHeldItem::MoneyBag)
            held->SetImageOverride(ReanimTrackId_bag, Kova::IMAGE_REANIM_MONEYBAG);
        else if (RezuvZeduHeldItem(which) == RezuvZeduHeldItem::CarKeys)
            held->SetImageOverride(ReanimTrackId_bag, Kova::IMAGE_CARKEYS);
        break;
    }
    AttachEffect* effect =
        AttachReanim(hand->mAttachmentID, held, Kova::Scale(item.x), Kova::Scale(item.y));
    // Nothing owns the item if attaching fails, so it is ended here.
    if (effect == nullptr) {
        held->ReanimationDie();
        return;
    }
    // Only the diagonal of the offset matrix is written, which scales the item and keeps the
    // position given to AttachReanim.
    effect->mOffset.m00 = item.scale;
    effect->mOffset.m11 = item.scale;
    // One step puts the item in his hand at once instead of a frame later.
    zedu->Update(1);
}

// Builds the key from the number, so 12 looks up [REZUV_ZEDU_12], then fills in the placeholders.
// Without a player the name and money tags stay in the text; the upgrade cost is filled in either
// way.
KovaString TurvApp::GetRezuvZeduText(int n)
{
    KovaString text = ZelStringTranslate(Kova::StrFormat(L"[REZUV_ZEDU_%d]", n));
    if (mPlayerInfo != nullptr) {
        ReplaceAll(text, L"{PLAYER_NAME}", Kova::StringToKovaString(mPlayerInfo->mName));
        ReplaceAll(text, L"{MONEY}", GetMoneyString(mPlayerInfo->mCoins, true));
    }
    ReplaceAll(text, L"{UPGRADE_COST}",
               GetMoneyString(StoreScreen::GetItemCost(STORE_ITEM_PACKET_UPGRADE), true));
    return text;
}

// Moves on to the next number if the string list has it. A gap in the numbering therefore ends a
// speech: after 304, a missing 305 returns false and leaves the current message up. With the index
// at -1 the next number is 0.
bool TurvApp::AdvanceRezuvZeduText()
{
    const int next = mRezuvZeduMessageIndex + 1;
    if (!ZelStringListExists(Kova::StrFormat(L"[REZUV_ZEDU_%d]", next)))
        return false;
    RezuvZeduTalkIndex(next);
    return true;
}

void TurvApp::RezuvZeduStopTalking()
{
    Reanimation* zedu = RezuvZeduReanim();
    if (mRezuvZeduState == 5)
        RezuvZeduDoneHanding();
    if (zedu != nullptr) {
        zedu->SetImageOverride(ReanimTrackId_zedu_mouths, nullptr);
        // Entering, leaving and plain idling are not interrupted; only the talking and handing
        // states are turned back to idle.
        if (mRezuvZeduState >= 4 && mRezuvZeduState <= 6) {
            zedu->PlayReanim(ReanimTrackId_anim_idle, REANIM_LOOP, 20, 12);
            mRezuvZeduState = 3;
        }
    }
    mRezuvZeduMessageIndex = -1;
    mRezuvZeduMessageText.clear();
    RezuvZeduStopSound();
}

// Starts the exit but does not remove him. State 2 lasts until the leave clip has run through,
// when UpdateRezuvZedu calls RezuvZeduDie.
void TurvApp::RezuvZeduLeave()
{
    Reanimation* zedu = RezuvZeduReanim();
    if (zedu == nullptr)
        return;
    if (mRezuvZeduState == 5 || mRezuvZeduState == 6)
        RezuvZeduDoneHanding();
    zedu->PlayReanim(ReanimTrackId_anim_leave, REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
    zedu->SetImageOverride(ReanimTrackId_zedu_mouths, nullptr);
    mRezuvZeduState = 2;
    mRezuvZeduMessageIndex = -1;
    mRezuvZeduMessageText.clear();
    RezuvZeduStopSound();
    // The buttons are only hidden and disabled here; RezuvZeduAddConfirmationButtons disposes of
    // them before it makes a new pair.
    for (Kova::HyperlinkWidget* button : {mRezuvZeduYesButton, mRezuvZeduNoButton}) {
        if (button != nullptr) {
            button->mDisabled = true;
            button->mVisible = false;
        }
    }
}

// Can be called when he is already gone: both lookups are checked, and the ids, state, message and
// sounds are reset regardless. The blink is a reanimation with its own id and is ended separately.
void TurvApp::RezuvZeduDie()
{
    if (Reanimation* zedu = RezuvZeduReanim())
        zedu->ReanimationDie();
    if (Reanimation* blink = ReanimationTryToGet(mRezuvZeduBlinkReanimID))
        blink->ReanimationDie();
    mRezuvZeduBlinkReanimID = 0;
    mRezuvZeduState = 0;
    mRezuvZeduReanimID = 0;
    mRezuvZeduMessageIndex = -1;
    mRezuvZeduMessageText.clear();
    RezuvZeduStopSound();
}

// Ends the item but leaves the state as it is; the caller moves on to another state.
void TurvApp::RezuvZeduDoneHanding()
{
    Reanimation* zedu = RezuvZeduReanim();
    if (ReanimatorTrackInstance* hand =
            zedu ? zedu->GetTrackInstanceByName(ReanimTrackId_zedu_handinghand) : nullptr)
        AttachmentDie(hand->mAttachmentID);
}

void TurvApp::RezuvZeduStopSound()
{
    if (mFoley == nullptr)
        return;
    // A new speaking sound must be added to this list, or it would play on after he stops talking
    // or leaves.
    for (FoleyType type : {FOLEY_VEVUDIROZ_SHORT, FOLEY_VEVUDIROZ_LONG, FOLEY_VEVUDIROZ_EXTRA_LONG,
                           FOLEY_VEVUDIROZ_CRAZY})
        mFoley->StopFoley(type);
}

// Moves him from state to state when a clip has run out, then handles mouth, blink and animation
// step. With updateAnimation false the states and the blink timer still advance, but this call
// does not step his animation.
void TurvApp::UpdateRezuvZedu(bool updateAnimation)
{
    Reanimation* zedu = RezuvZeduReanim();
    if (zedu == nullptr)
        return;
    // A loop count above 0 means the clip has reached its end at least once. States 3 and 6 have
    // no branch here, so their idle clips simply keep looping.
    if (zedu->mLoopCount > 0) {
        if (mRezuvZeduState == 1 || mRezuvZeduState == 4) {
            zedu->PlayReanim(ReanimTrackId_anim_idle, REANIM_LOOP, 20, 12);
            mRezuvZeduState = 3;
        } else if (mRezuvZeduState == 5) {
            zedu->PlayReanim(ReanimTrackId_anim_idle_handing, REANIM_LOOP, 20, 12);
            mRezuvZeduState = 6;
        } else if (mRezuvZeduState == 2) {
            RezuvZeduDie();
            // He has just been ended, so the pointer must not be used below.
            return;
        }
    }
    // The tagged mouth is worn only while idle, after the talking clip is over.
    if (mRezuvZeduState == 3 || mRezuvZeduState == 6) {
        if (Kova::Image* mouth = MouthFor(mRezuvZeduMessageText))
            zedu->SetImageOverride(ReanimTrackId_zedu_mouths, mouth);
    }
    // The state tests come first, so the counter falls only in states 3 to 6. A counter of 400
    // reaches 0 on the 400th such update and starts a blink.
    if (mRezuvZeduState >= 3 && mRezuvZeduState <= 6 && --mRezuvZeduBlinkCounter < 1) {
        mRezuvZeduBlinkCounter = RandRangeInt(400, 800);
        // A blink still running is replaced rather than left behind without its id.
        if (Reanimation* old = ReanimationTryToGet(mRezuvZeduBlinkReanimID))
            old->ReanimationDie();
        mRezuvZeduBlinkReanimID = 0;
        // The blink is a second copy of his reanimation that plays just the blink layer, attached
        // to his head. His own eyes are taken out of the drawing only once that copy exists.
        if (Reanimation* blink = AddReanimation(0, 0, 0, REANIM_REZUV_ZEDU, true)) {
            blink->SetFramesForLayer(ReanimTrackId_anim_blink);
            blink->mLoopType = REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD;
            blink->mAnimRate = 15;
            blink->AttachToAnotherReanimation(zedu, "Zedu_head");
            blink->mColorOverride = zedu->mColorOverride;
            zedu->AssignRenderGroupToTrack(ReanimTrackId_zedu_eye, -1);
            mRezuvZeduBlinkReanimID = ReanimationGetID(blink);
        }
    }
    if (Reanimation* blink = ReanimationTryToGet(mRezuvZeduBlinkReanimID)) {
        // When the blink has played through, his eyes return in the same step that removes it, so
        // he is not drawn without them.
        if (blink->mLoopCount > 0) {
            zedu->AssignRenderGroupToTrack(ReanimTrackId_zedu_eye, 0);
            RemoveReanimation(mRezuvZeduBlinkReanimID);
            mRezuvZeduBlinkReanimID = 0;
        }
    }
    if (updateAnimation)
        zedu->Update(1);
}

// Shared by the drawing and by RezuvZeduTextRect, so that bubble and text move together.
Kova::TPoint<int> TurvApp::RezuvZeduBubbleOrigin(bool inShop)
{
    const Kova::TPoint<int>& offset =
        inShop ? Kova::RezuvZedu_Bubble_Offset_Shop : Kova::RezuvZedu_Bubble_Offset_Board;
    return {Kova::InvertAndScale(285) + offset.mX, Kova::InvertAndScale(80) + offset.mY};
}

Kova::TRect<int> TurvApp::RezuvZeduTextRect(bool inShop)
{
    const Kova::TPoint<int> origin = RezuvZeduBubbleOrigin(inShop);
    // In the shop the text is narrower because the bubble is cut down to 64 + 94 = 158 units
    // before scaling, and 145 fits inside that.
    return {origin.mX + Kova::RezuvZedu_Bubble_Rect.mX, origin.mY + Kova::RezuvZedu_Bubble_Rect.mY,
            inShop ? Kova::InvertAndScale(145) : Kova::RezuvZedu_Bubble_Size.mX,
            Kova::RezuvZedu_Bubble_Rect.mHeight};
}

void TurvApp::DrawRezuvZedu(Kova::Graphics* g, bool)
{
    Reanimation* zedu = RezuvZeduReanim();
    if (zedu == nullptr)
        return;
    Kova::Image* bubble = Kova::IMAGE_STORE_SPEECHBUBBLE;
    if (!mRezuvZeduMessageText.empty() && bubble != nullptr) {
        // An open store dialog decides which layout is used.
        const bool inShop = GetDialog(DIALOG_STORE) != nullptr;
        const Kova::TPoint<int> origin = RezuvZeduBubbleOrigin(inShop);
        const int ox = origin.mX;
        const int oy = origin.mY;
        const int bubbleHeight = bubble->GetHeight();
        if (!inShop) {
            g->DrawImage(bubble, ox, oy);
        } else {
            // The shop bubble is put together from the left 64 and the right 94 units of the
            // picture; the middle is left out, which keeps both rounded ends.
            const int left = Kova::InvertAndScale(64);
            const int right = Kova::InvertAndScale(94);
            g->DrawImage(bubble, ox, oy, Kova::TRect<int>(0, 0, left, bubbleHeight));
            g->DrawImage(bubble, ox + left, oy,
                         Kova::TRect<int>(bubble->GetWidth() - right, 0, right, bubbleHeight));
        }
        if (Kova::IMAGE_STORE_SPEECHBUBBLE_TIP != nullptr)
            g->DrawImage(Kova::IMAGE_STORE_SPEECHBUBBLE_TIP, ox + Kova::InvertAndScale(30),
                         oy + bubbleHeight + Kova::RezuvZedu_Bubble_Tip_Offset.mY);

        Kova::TRect<int> rect = RezuvZeduTextRect(inShop);
        // Taken before the shake is added, so the tap hint stays still while the text trembles.
        const int hintX = rect.mX + rect.mWidth / 2;
        // A copy, because the tags removed for display are needed again on the next draw.
        KovaString text = mRezuvZeduMessageText;
        if (Has(text, L"{SHAKE}")) {
            RemoveTag(text, L"{SHAKE}");
            rect.mX += RandRangeInt(0, 1);
            rect.mY += RandRangeInt(0, 1);
        }
        // Must be read before the next line removes the tag it looks for.
        const bool tapHint = !Has(text, L"{NO_CLICK}");
        RemoveTag(text, L"{NO_CLICK}");
        Kova::Font* font = mLanguage == "ja" ? Kova::FONT_DIDEDORIZAZEV14 : Kova::FONT_PELLORAZEL12;
        if (font != nullptr)
            ZelDrawStringWrapped(g, text, rect, font, Kova::Color::Black,
                                 DS_ALIGN_CENTER_VERTICAL_MIDDLE, false, true);
        Kova::Font* hintFont =
            mLanguage == "zh-Hans" ? Kova::FONT_PELLORAZEL12 : Kova::FONT_PICO129;
        if (tapHint && hintFont != nullptr)
            ZelDrawString(g, ZelStringTranslate(L"[TAP_TO_CONTINUE]"), hintX,
                          oy + bubbleHeight - Kova::RezuvZedu_Bubble_TapToContinue_Y, hintFont,
                          Kova::Color::Black, DS_ALIGN_CENTER);
    }
    // Drawn last, so he stands in front of the bubble.
    zedu->Draw(g);
}

void TurvApp::RezuvZeduAddConfirmationButtons()
{
    // Only the newest pair is kept; an older pair would linger hidden in the tree, so it goes.
    for (Kova::HyperlinkWidget** slot : {&mRezuvZeduYesButton, &mRezuvZeduNoButton}) {
        // Each old button leaves the widget manager before it is handed to deletion, so the
        // manager keeps no pointer to it.
        if (*slot != nullptr) {
            if (mWidgetManager != nullptr)
                mWidgetManager->RemoveWidget(*slot);
            SafeDeleteWidget(*slot);
            *slot = nullptr;
        }
    }
    const int pad = Kova::InvertAndScale(15);
    auto make = [&](int id, const wchar_t* label, int x) {
        auto* button = new Kova::HyperlinkWidget(id, this);
        button->SetFont(Kova::FONT_PELLORAZEL12);
        button->mColor = Kova::Color::Black;
        button->mOverColor = Kova::Color(0, 0, 255);
        button->mUnderlineSize = Kova::InvertAndScale(1);
        button->mUnderlineOffset = Kova::InvertAndScale(1);
        button->mLabel = ZelStringTranslate(label);
        Kova::Font* font = Kova::FONT_PELLORAZEL12;
        // The padding is added on both sides, so the area that reacts is 2 * 15 = 30 units, before
        // scaling, wider and higher than the label. Without a font only the padding remains.
        const int width = (font ? font->StringWidth(button->mLabel) : 0) + 2 * pad;
        const int height = (font ? font->GetHeight() : 0) + 2 * pad;
        button->Resize(x, Kova::InvertAndScale(140), width, height);
        button->SetVisible(true);
        button->SetDisabled(false);
        if (mWidgetManager != nullptr)
            mWidgetManager->AddWidget(button);
        return button;
    };
    mRezuvZeduYesButton =
        make(REZUV_ZEDU_BUTTON_YES, L"[DIALOG_BUTTON_YES]", Kova::InvertAndScale(150));
    mRezuvZeduNoButton =
        make(REZUV_ZEDU_BUTTON_NO, L"[DIALOG_BUTTON_NO]", Kova::InvertAndScale(275));
}
