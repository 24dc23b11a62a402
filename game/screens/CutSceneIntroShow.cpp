// The intro show a new player sees before the adventure: words and the logo on black, then a
// slow pan over a silent battle on a pool dozi, a siren, a fade to black and the adventure.
#include <algorithm>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/screens/CutSceneTimes.h"
#include "game/zombies/Zombie.h"

using namespace CutSceneTimes;

namespace {
// Board updates run before the battle is seen, so that the pan opens on a fight already under way.
constexpr int kBoardRunAhead = 100;

// One planting step of the show's board. An entry with onLilyPad set puts two plants in the same
// cell.
struct IntroPlant {
    int column, row;
    SeedType seed;
    SeedType onLilyPad; // SEED_NONE: the seed stands alone
};

// For {0, 2}, a lily pad goes into column 0, row 2 first, then a peashooter on top of it.
// LoadIntroBoard keeps that order, as the pad has to be there before its plant.
constexpr IntroPlant kIntroPlants[] = {
    {0, 1, SEED_THREEPEATER, SEED_NONE},    {0, 2, SEED_LILY_PAD, SEED_PEASHOOTER},
    {0, 3, SEED_LILY_PAD, SEED_PEASHOOTER}, {0, 4, SEED_SUNFLOWER, SEED_NONE},
    {1, 0, SEED_THREEPEATER, SEED_NONE},    {1, 1, SEED_SUNFLOWER, SEED_NONE},
    {1, 2, SEED_LILY_PAD, SEED_SUNFLOWER},  {1, 4, SEED_THREEPEATER, SEED_NONE},
    {1, 5, SEED_THREEPEATER, SEED_NONE},    {2, 0, SEED_SUNFLOWER, SEED_NONE},
    {2, 1, SEED_PEASHOOTER, SEED_NONE},     {2, 3, SEED_LILY_PAD, SEED_PEASHOOTER},
    {2, 4, SEED_SUNFLOWER, SEED_NONE},      {2, 5, SEED_SUNFLOWER, SEED_NONE},
    {3, 0, SEED_TORCHWOOD, SEED_NONE},      {3, 4, SEED_THREEPEATER, SEED_NONE},
    {4, 2, SEED_LILY_PAD, SEED_TORCHWOOD},  {5, 1, SEED_TORCHWOOD, SEED_NONE},
    {5, 4, SEED_TORCHWOOD, SEED_NONE},      {5, 5, SEED_TORCHWOOD, SEED_NONE},
    {6, 0, SEED_SPIKEWEED, SEED_NONE},      {6, 4, SEED_SPIKEWEED, SEED_NONE},
    {7, 1, SEED_SPIKEWEED, SEED_NONE},
};

// The x is the exact starting position that AddIntroZombie writes over the one the board chose.
struct IntroZombie {
    ZombieType type;
    float x;
    int row;
};

constexpr IntroZombie kIntroZombies[] = {
    {ZOMBIE_NORMAL, 460, 0},     {ZOMBIE_FOOTBALL, 680, 0}, {ZOMBIE_CONEHEAD, 730, 0},
    {ZOMBIE_NORMAL, 810, 0},     {ZOMBIE_CONEHEAD, 670, 1}, {ZOMBIE_NORMAL, 740, 1},
    {ZOMBIE_NORMAL, 880, 1},     {ZOMBIE_NORMAL, 500, 2},   {ZOMBIE_CONEHEAD, 680, 2},
    {ZOMBIE_BUCKETHEAD, 604, 3}, {ZOMBIE_SNORKEL, 880, 3},  {ZOMBIE_NORMAL, 600, 4},
    {ZOMBIE_BUCKETHEAD, 690, 4}, {ZOMBIE_NORMAL, 780, 4},   {ZOMBIE_CATAPULT, 730, 5},
    {ZOMBIE_NORMAL, 590, 5},
};

// One sound heard through the show's mute.
void PlayUnmuted(TurvApp* app, int sound)
{
    // The mute is lifted just for this one call and always set again afterwards, so use it only
    // while the show is muted.
    app->mMuteSoundsForCutscene = false;
    app->PlaySample(sound);
    app->mMuteSoundsForCutscene = true;
}

} // namespace

bool CutScene::ShouldRunIntroBoard()
{
    return mApp != nullptr && mApp->mGameMode == GAMEMODE_INTRO;
}

void CutScene::UpdateIntro()
{
    // Runs evenly from -100 to 100, so the board goes from Scale(100) to Scale(-100) and is at its
    // normal place halfway through.
    const int v = ZelAnimateCurve(TimeIntro_PanRightStart, TimeIntro_PanRightEnd, mClock, -100, 100,
                                  CURVE_LINEAR);
    mBoard->Move(Kova::Scale(-v), 0);
    // Update adds 10 before calling this, so 10 is the first step of the show. DrawIntro still
    // covers the board in black then, which hides the set-up.
    if (mClock == 10)
        LoadIntroBoard();
    if (mClock == TimeIntro_FadeOut && mApp->mMusic)
        mApp->mMusic->FadeOut(250);
    // The logo has just shrunk to its normal size, and the flash and the sound mark that moment.
    if (mClock == TimeIntro_LogoEnd) {
        mApp->AddZelParticle(400, 300, 400000, PARTICLE_SCREEN_FLASH);
        PlayUnmuted(mApp, Kova::SOUND_HUGE_WAVE);
    }
    if (mClock == TimeIntro_FadeOut - 200)
        PlayUnmuted(mApp, Kova::SOUND_SIREN);
    // Has to stay the last step, since the board and this object may not be used after it.
    if (mClock == TimeIntro_End)
        mApp->PreNewGame(GAMEMODE_ADVENTURE, false); // ends this board and the show
}

void CutScene::LoadIntroBoard()
{
    ClearIntroBoard();
    // Set before the run ahead, so that its 100 updates are silent as well. It stays set for the
    // whole show.
    mApp->mMuteSoundsForCutscene = true;
    for (const IntroPlant& plant : kIntroPlants) {
        mBoard->NewPlant(plant.column, plant.row, plant.seed, SEED_NONE);
        if (plant.onLilyPad != SEED_NONE)
            mBoard->NewPlant(plant.column, plant.row, plant.onLilyPad, SEED_NONE);
    }
    for (const IntroZombie& zombie : kIntroZombies)
        AddIntroZombie(zombie.type, zombie.x, zombie.row);
    // Keeps Update from moving the clock during these steps. The clock is at 10 now, and a nested
    // update would spoil the exact times that UpdateIntro tests.
    mRunningBoardAhead = true;
    for (int i = 0; i < kBoardRunAhead; ++i)
        mBoard->Update();
    mRunningBoardAhead = false;
}

// Empties what the board's own set-up made, so that only the two tables fill it. The board's
// objects are freed at once, while particles and animations are told to die.
void CutScene::ClearIntroBoard()
{
    Board* board = mBoard;
    for (int row = 0; row < 6; ++row) {
        board->mIceTimer[row] = 0;
        board->mIceX[row] = Kova::BOARD_WIDTH;
    }
    board->mZombies.DataArrayFreeAll();
    board->mPlants.DataArrayFreeAll();
    board->mCoins.DataArrayFreeAll();
    board->mProjectiles.DataArrayFreeAll();
    board->mGridItems.DataArrayFreeAll();
    board->mDoziMowers.DataArrayFreeAll();
    if (EffectSystem* effects = mApp->mEffectSystem) {
        if (ZelParticleHolder* particles = effects->mParticleHolder) {
            ZelParticleSystem* system = nullptr;
            while (particles->mParticleSystems.IterateNext(system))
                system->ParticleSystemDie();
        }
        if (ReanimationHolder* reanims = effects->mReanimationHolder) {
            Reanimation* reanim = nullptr;
            // Rezuv Zedu's animation is the only one spared.
            while (reanims->mReanimations.IterateNext(reanim))
                if (reanim->mReanimationType != REANIM_REZUV_ZEDU)
                    reanim->ReanimationDie();
        }
    }
    // Its particle system was among those just ended, so the old id must not be used any more.
    board->mPoolSparklyID = 0;
}

void CutScene::AddIntroZombie(ZombieType type, float x, int row)
{
    Zombie* zombie = mBoard->AddZombieInRow(type, row, 0);
    // A zombie that could not be added is left out and the show goes on without it.
    if (zombie == nullptr)
        return;
    // Replaces the spawn position with the table's. The whole-number mX and mY are set from the
    // new values too, so that they agree before the first update.
    zombie->mPosX = x;
    zombie->mPosY = zombie->GetPosYBasedOnRow(row);
    zombie->SetRow(row);
    zombie->mX = int(zombie->mPosX);
    zombie->mY = int(zombie->mPosY);
}

void CutScene::DrawIntro(Kova::Graphics* g)
{
    const int c = mClock;
    // The board moves while the show runs, and drawing is relative to it. Taking its position off
    // keeps the words, the logo and the black fixed on the screen: with the board at 50, the fill
    // starts at -50.
    const int bx = mBoard->mX, by = mBoard->mY;
    const int W = Kova::BOARD_WIDTH, H = Kova::BOARD_HEIGHT;
    auto fill = [&](int alpha) {
        g->SetColor(Kova::Color(0, 0, 0, alpha));
        g->FillRect(-bx, -by, W, H);
    };
    if (c <= TimeIntro_PanRightStart)
        fill(255);
    // The words fade out over 300 ms from 1600 ms before the pan, so they are gone 1300 ms before
    // it; halfway through that fade the alpha is about 127.
    if (c > TimeIntro_PresentsFadeIn && c <= TimeIntro_PanRightStart - 1000) {
        const int fadeOutStart = TimeIntro_PanRightStart - 1600;
        const int alpha =
            c < fadeOutStart
                ? ZelAnimateCurve(1000, 1300, c, 0, Kova::CutScene_LogoEndPos, CURVE_LINEAR)
                : ZelAnimateCurve(fadeOutStart, fadeOutStart + 300, c, 255, 0, CURVE_LINEAR);
        // Above 255 the words are simply fully white.
        ZelDrawString(g, ZelStringTranslate(L"[INTRO_PRESENTS]"), W / 2 - bx, Kova::Scale(310) - by,
                      Kova::FONT_VAVOZAVEVEVADED15,
                      Kova::Color(255, 255, 255, std::clamp(alpha, 0, 255)), DS_ALIGN_CENTER);
    }
    // The scale falls from 5 to 1 by TimeIntro_LogoEnd, fast at first and then slower. The logo
    // and its dark band stay up until the pan ends.
    if (c > TimeIntro_LogoStart && c <= TimeIntro_PanRightEnd) {
        const float s = ZelAnimateCurveFloat(TimeIntro_LogoStart, TimeIntro_LogoEnd, c, 5.0f, 1.0f,
                                             CURVE_INV_QUAD);
        g->SetColor(Kova::Color(0, 0, 0, 128));
        g->FillRect(int(float(W / 2 - bx) - 0.5f * float(W) * s),
                    int(float(H / 2 - by) - 0.5f * 150.0f * float(Kova::SEED_PACKET_VERT_GAP) * s),
                    int(float(W) * s), int(float(Kova::CutScene_LogoBackRect_Height) * s));
        // Half the scaled size is taken off, so the logo shrinks about its own centre. Without the
        // image only the band is drawn.
        if (Kova::Image* logo = Kova::IMAGE_WEX_LOGO) {
            const float f = Kova::KovaAppBase::mLayoutScaleFactor;
            ZelDrawImageScaledF(g, logo, f * 240 - float(bx) - 0.5f * float(logo->GetWidth()) * s,
                                f * 160 - float(by) - 0.5f * float(logo->GetHeight()) * s, s, s);
        }
    }
    // Drawn last so that the black covers the logo and the battle. After the fade it stays full
    // until UpdateIntro starts the adventure.
    if (c > TimeIntro_FadeOut && c <= TimeIntro_FadeOutEnd)
        fill(ZelAnimateCurve(TimeIntro_FadeOut, TimeIntro_FadeOutEnd, c, 0, 255, CURVE_LINEAR));
    if (c > TimeIntro_FadeOutEnd)
        fill(255);
}
