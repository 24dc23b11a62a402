// The board's interface around and over the dozi: the upper interface (seed bank, slot machine,
// level name, advice), the lower interface (sun counter, shovel, top-right buttons, progress
// meter), the coin bank, and the seed packets' places in the bank.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {
// Draws the interface in an upper and a lower pass, with the coin bank drawn by a separate call.
// DrawUITop and DrawUIBottom test opposite conditions for DrawTopRightUI, so the menu and shop
// buttons go into the upper pass on fog stages and in the Zen Garden, and into the lower one
// elsewhere. Both passes share one Graphics, so colorizing and additive drawing must be switched
// off again after use or they would tint whatever is drawn next.
constexpr int kCursorShovel = 6;

} // namespace

// Draws nothing without a font. The font and colour stay set on g afterwards.
void DrawBoardString(Kova::Graphics* g, const KovaString& text, int x, int y, Kova::Font* font,
                     const Kova::Color& color, int justification)
{
    if (!font)
        return;
    g->SetFont(font);
    g->SetColor(color);
    g->WriteString(ZelStringTranslate(text), x, y, 0, justification);
}

int Board::GetSeedPacketPositionY(int index)
{
    const int packets = mSeedBank->mNumPackets;
    // The gap shrinks as the bank fills: 8 pixels for up to seven packets, 5 for eight, none
    // beyond that. With six packets, index 2 sits two packet heights plus 16 pixels down.
    const int gap = packets <= 7 ? 8 : packets == 8 ? 5 : 0;
    return (Kova::SMALL_SEEDPACKET_HEIGHT + gap) * index;
}

Kova::TRect<int> Board::GetShovelButtonRect()
{
    Kova::Image* bank = Kova::IMAGE_SHOVELBANK;
    // Without the image the rectangle keeps its position but has no size.
    return Kova::TRect<int>(Kova::UIShovelButtonPosition.mX, Kova::UIShovelButtonPosition.mY,
                            bank ? bank->GetWidth() : 0, bank ? bank->GetHeight() : 0);
}

void Board::DrawUITop(Kova::Graphics* g)
{
    // EndDraw belongs only to a BeginDraw that returned true.
    if (mApp->mGameScene != SCENE_ZOMBIES_WON && mSeedBank && mSeedBank->BeginDraw(g)) {
        mSeedBank->Draw(g);
        mSeedBank->EndDraw(g);
    }
    if (mApp->IsSlotMachineLevel() && mChallenge)
        mChallenge->DrawSlotMachine(g);
    if (StageHasFog() || mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
        DrawTopRightUI(g);
    if (mApp->mGameScene == SCENE_PLAYING)
        DrawLevel(g);
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND && mStoreButton)
        mStoreButton->Draw(g);
    if (mApp->mGameMode == GAMEMODE_INTRO && mCutScene)
        mCutScene->DrawIntro(g);
    if (mApp->mGameScene == SCENE_LEVEL_INTRO || mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN ||
        IsScaryPotterZeduTalking()) {
        // He stands still while the dozi pans under him.
        Kova::Graphics still(*g);
        // Takes the board's own position back out of the translation. Working on a copy leaves g
        // untouched for the advice drawn below.
        still.mTransX -= float(mX);
        still.mTransY -= float(mY);
        mApp->DrawRezuvZedu(&still, true);
    }
    if (mAdvice)
        mAdvice->Draw(g);
}

void Board::DrawUIBottom(Kova::Graphics* g)
{
    if (mBackground == BACKGROUND_AQUARIUM && Kova::IMAGE_WAVECENTER) {
        Kova::Image* wave = Kova::IMAGE_WAVECENTER;
        const int w = wave->GetCelWidth();
        // Rounds up so the last tile reaches the right edge: 800 pixels with 300-pixel cels needs
        // 3 tiles. A zero width gives no tiles rather than a division by zero.
        const int tiles = w > 0 ? (mApp->mWidth + w - 1) / w : 0;
        // Runs the cels back and forth, 8 counts each: counter 0 shows cel 11, 88 shows cel 0, and
        // 176 is back at 11.
        const int cel = std::abs((mMainCounter / 8) % 22 - 11);
        g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
        for (int i = 0; i < tiles; ++i)
            g->DrawImageCel(wave, i * w, 40, cel);
        g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    }
    if (mApp->mGameScene != SCENE_ZOMBIES_WON && mSeedBank && mSeedBank->BeginDraw(g)) {
        mSeedBank->DrawSun(g);
        mSeedBank->EndDraw(g);
    }
    DrawShovel(g);
    if (!StageHasFog() && mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN)
        DrawTopRightUI(g);
    if (mApp->mGameScene == SCENE_PLAYING)
        DrawProgressMeter(g);
}

void Board::DrawUICoinBank(Kova::Graphics* g)
{
    using namespace Kova;
    // Outside play the bank appears only while mRezuvZeduState is not 0.
    if (mApp->mGameScene != SCENE_PLAYING && mApp->mRezuvZeduState == 0)
        return;
    if (mCoinBankFadeCount <= 0 || !IMAGE_COINBANK)
        return;
    int x = UICoinBankPosition.mX;
    const int y = UICoinBankPosition.mY - IMAGE_COINBANK->GetHeight() - 1;
    if (mApp->IsSlotMachineLevel())
        x = COIN_BANK_SLOT_LVL_OFFSET_X;
    else if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
        x = InvertAndScale(66) - mX;
    else if (mApp->mRezuvZeduState != 0)
        x = InvertAndScale(150) - mX;
    // Opaque from a count of 15 upward, then fading over the last counts: 10 gives 170. The image
    // and the amount share this alpha.
    const int alpha = ClampInt(mCoinBankFadeCount * 255 / 15, 0, 255);
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImage(IMAGE_COINBANK, x, y);
    const int coins = mApp->mPlayerInfo ? mApp->mPlayerInfo->mCoins : 0;
    DrawBoardString(g, TurvApp::GetMoneyString(coins, false),
                    x + StoreScreen_Coinbank_TextOffset.mX, y + StoreScreen_Coinbank_TextOffset.mY,
                    FONT_DIDEDORIZAZEV14, Color(180, 255, 90, alpha), 1);
    g->SetColorizeImages(false);
}

void Board::DrawTopRightUI(Kova::Graphics* g)
{
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        int y = Kova::MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN;
        // While the garden fades, the counter running from 50 to 0 carries the buttons from their
        // usual height to the bottom of the screen. The result is written into the buttons
        // themselves, so outside the fade each draw puts them back at the usual height.
        if (mChallenge && mChallenge->mChallengeState == STATECHALLENGE_ZEN_FADING)
            y = ZelAnimateCurve(50, 0, mChallenge->mChallengeStateCounter,
                                Kova::MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN, mApp->mHeight,
                                CURVE_DOUBLE_S);
        for (GameButton* button : {mMenuButton, mStoreButton})
            if (button)
                button->mY = y;
    }
    // Flashes a button only during its own tutorial step. It dereferences the button, so callers
    // check for null first.
    auto drawButton = [&](GameButton* button, TutorialState flashing) {
        if (mTutorialState == flashing) {
            g->SetColor(GetFlashingColor(mMainCounter, kFlashPeriod));
            g->SetColorizeImages(true);
        }
        button->Draw(g);
        g->SetColorizeImages(false);
    };
    if (mMenuButton)
        drawButton(mMenuButton, TUTORIAL_STEP_ZEN_DONE);
    // Last Stand's shop button is left to DrawUITop, which would otherwise draw it a second time.
    if (mStoreButton && mApp->mGameMode != GAMEMODE_CHALLENGE_LAST_STAND)
        drawButton(mStoreButton, TUTORIAL_STEP_ZEN_VISIT_SHOP);
}

void Board::DrawShovel(Kova::Graphics* g)
{
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        DrawZenButtons(g);
        return;
    }
    if (!mShowShovel || !Kova::IMAGE_SHOVELBANK)
        return;
    const Kova::TRect<int> r = GetShovelButtonRect();
    g->DrawImage(Kova::IMAGE_SHOVELBANK, r.mX, r.mY);
    // Only the small shovel flashes, while the cursor holds the shovel; the bank image is already
    // drawn by then.
    const bool flashing = mCursorObject && mCursorObject->mCursorType == kCursorShovel;
    if (flashing) {
        g->SetColor(GetFlashingColor(mMainCounter, kFlashPeriod));
        g->SetColorizeImages(true);
    }
    if (Kova::IMAGE_TINY_SHOVEL)
        g->DrawImage(Kova::IMAGE_TINY_SHOVEL, r.mX + 2, r.mY + 3);
    if (flashing)
        g->SetColorizeImages(false);
}
