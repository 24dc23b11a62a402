// The tutorial: what entering each step shows, where its arrow points, its timed steps, and the
// more-sunflowers hint of the early levels; also the one-shot rule of advice messages.
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelParticle.h"
#include "game/objects/SeedBank.h"
#include "game/screens/CutScene.h"

namespace {

// Slots 0 and 1 of the seed bank, or the shovel button; ShowArrowAt turns each into a position.
enum ArrowTarget { ARROW_PACKET_0, ARROW_PACKET_1, ARROW_SHOVEL };

} // namespace

// Works out the target's position and hands it to TutorialArrowShow, which drops the old arrow
// first. Only the shovel target works without a seed bank.
static void ShowArrowAt(Board* board, ArrowTarget target)
{
    const SeedBank* bank = board->mSeedBank;
    switch (target) {
    case ARROW_PACKET_0:
        // With no bank, TutorialArrowShow is not called at all, so an arrow already on screen
        // stays where it is.
        if (bank != nullptr)
            board->TutorialArrowShow(bank->mX + bank->mSeedPackets[0].mX +
                                         Kova::SMALL_SEEDPACKET_WIDTH / 2 -
                                         Kova::InvertAndScale(13),
                                     0);
        break;
    case ARROW_PACKET_1:
        if (bank != nullptr)
            board->TutorialArrowShow(bank->mX + bank->mSeedPackets[1].mX + Kova::InvertAndScale(13),
                                     bank->mY + bank->mSeedPackets[1].mY);
        break;
    case ARROW_SHOVEL:
        board->TutorialArrowShow(board->GetShovelButtonRect().mX + Kova::InvertAndScale(13), 0);
        break;
    }
}

// Passes x and y through Kova::Inverse before placing the particle, so callers give them in the
// same scaled units as the bank and button rectangles.
void Board::TutorialArrowShow(int x, int y)
{
    // Must come before the new ID is stored; otherwise the old arrow's ID would be overwritten and
    // nothing here could end it.
    TutorialArrowRemove();
    ZelParticleSystem* arrow = mApp->AddZelParticle(
        float(Kova::Inverse(x)), float(Kova::Inverse(y)), 700000, PARTICLE_SEED_PACKET_PICK);
    // If no particle system could be made, the ID stays 0 from the removal above.
    if (arrow != nullptr)
        mTutorialArrowID = mApp->ParticleGetID(arrow);
}

void Board::TutorialArrowRemove()
{
    // The arrow is looked up by ID rather than kept as a pointer, so one that has already gone is
    // simply skipped.
    if (ZelParticleSystem* arrow = mApp->ParticleTryToGet(mTutorialArrowID))
        arrow->ParticleSystemDie();
    mTutorialArrowID = 0;
}

// Runs the entry effects of a step and then records it. Entering the same step again repeats its
// effects; a step without a case here is only recorded.
void Board::SetTutorialState(TutorialState state)
{
    switch (state) {
    case TUTORIAL_STEP_L1_TAKE_PACKET:
        if (mPlants.mLiveCount > 0) {
            DisplayAdvice(L"[ADVICE_ENOUGH_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL_1, ADVICE_NONE);
            // UpdateTutorial counts this down and shows the peashooter hint and the packet arrow
            // when it reaches 0, so no arrow is shown yet.
            mTutorialTimer = 400;
        } else {
            ShowArrowAt(this, ARROW_PACKET_0);
            DisplayAdvice(L"[ADVICE_CLICK_SEED_PACKET]", MESSAGE_STYLE_TUTORIAL_LEVEL_1,
                          ADVICE_NONE);
        }
        break;
    case TUTORIAL_STEP_L1_PLACE_ON_GRASS:
        // Parks the timer: UpdateTutorial counts down only positive values and acts only on 0, so
        // -1 cancels a pending hint.
        mTutorialTimer = -1;
        TutorialArrowRemove();
        if (mPlants.mLiveCount == 0)
            DisplayAdvice(L"[ADVICE_CLICK_ON_GRASS]", MESSAGE_STYLE_TUTORIAL_LEVEL_1, ADVICE_NONE);
        else
            ClearAdvice(ADVICE_NONE);
        break;
    case TUTORIAL_STEP_L1_FIRST_PLANTED:
        DisplayAdvice(L"[ADVICE_PLANTED_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL_1, ADVICE_NONE);
        mSunCountdown = 400;
        break;
    case TUTORIAL_STEP_L1_ONSLAUGHT:
        DisplayAdvice(L"[ADVICE_ZOMBIE_ONSLAUGHT]", MESSAGE_STYLE_ADVICE, ADVICE_NONE);
        mZombieCountdown = 100;
        mZombieCountdownStart = 100;
        break;
    case TUTORIAL_STEP_L2_TAKE_SUNFLOWER:
    case TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER:
        ShowArrowAt(this, ARROW_PACKET_1);
        break;
    case TUTORIAL_STEP_L2_HOLDING_SUNFLOWER:
    case TUTORIAL_STEP_L2_HOLDING_OTHER:
    case TUTORIAL_STEP_MORE_SUN_HOLDING_SUNFLOWER:
    case TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER:
        TutorialArrowRemove();
        break;
    case TUTORIAL_STEP_L2_THREE_SUNFLOWERS:
        // The zombie countdown is set only before the first wave; once waves have begun, their
        // timing is left alone.
        if (mCurrentWave == 0) {
            mZombieCountdown = 1000;
            mZombieCountdownStart = 1000;
        }
        break;
    case TUTORIAL_STEP_SLOT_PULL:
        // This message has a real advice type, so it appears once only. The offset of 0 for other
        // languages means "leave the offset as it is" in DisplayAdvice.
        DisplayAdvice(L"[ADVICE_SLOT_MACHINE_PULL]", MESSAGE_STYLE_SLOT_MACHINE,
                      ADVICE_SLOT_MACHINE_PULL, nullptr, mApp->mLanguage == "ja" ? -30 : 0);
        break;
    case TUTORIAL_STEP_SLOT_PULLED:
        ClearAdvice(ADVICE_SLOT_MACHINE_PULL);
        break;
    case TUTORIAL_STEP_SHOVEL_TAKE:
        // ADVICE_NONE is outside the one-shot rule, so this text comes up on every entry to the
        // step.
        DisplayAdvice(L"[ADVICE_CLICK_SHOVEL]", MESSAGE_STYLE_HINT_STAYS, ADVICE_NONE);
        ShowArrowAt(this, ARROW_SHOVEL);
        break;
    case TUTORIAL_STEP_SHOVEL_DIG:
        DisplayAdvice(L"[ADVICE_CLICK_PLANT]", MESSAGE_STYLE_HINT_STAYS, ADVICE_NONE);
        TutorialArrowRemove();
        break;
    case TUTORIAL_STEP_SHOVEL_KEEP_DIGGING:
        DisplayAdvice(L"[ADVICE_KEEP_DIGGING]", MESSAGE_STYLE_HINT_STAYS, ADVICE_NONE);
        break;
    case TUTORIAL_STEP_SHOVEL_DONE:
        ClearAdvice(ADVICE_NONE);
        if (mCutScene != nullptr) {
            // Puts the talk start 910 units ahead of the cut scene's clock (2410 - 1500).
            mCutScene->mClock = 1500;
            mCutScene->mZeduTalkStart = 2410;
        }
        break;
    default:
        break;
    }
    mTutorialState = state;
}

// Board::Update calls this through Times3 and not at all while paused, so the timer counts single
// steps and stands still during a pause.
void Board::UpdateTutorial()
{
    // A timer set to 400 reaches 0 on the 400th call, and the switch below acts on it in that same
    // call.
    if (mTutorialTimer > 0)
        --mTutorialTimer;
    switch (mTutorialState) {
    case TUTORIAL_STEP_L1_TAKE_PACKET:
        if (mTutorialTimer == 0) {
            DisplayAdvice(L"[ADVICE_CLICK_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL_1,
                          ADVICE_NONE);
            ShowArrowAt(this, ARROW_PACKET_0);
            // Without parking the timer at -1, the 0 would stay and the hint would be shown again
            // on every call.
            mTutorialTimer = -1;
        }
        break;
    case TUTORIAL_STEP_L2_TAKE_SUNFLOWER:
    case TUTORIAL_STEP_L2_HOLDING_SUNFLOWER:
    case TUTORIAL_STEP_L2_HOLDING_OTHER:
        // Nonzero covers both a running timer and the parked -1, so the hint tied to the zombie
        // countdown can come before or after the timed one.
        if (mTutorialTimer != 0) {
            if (mZombieCountdown == 750 && mCurrentWave == 0)
                DisplayAdvice(L"[ADVICE_PLANT_SUNFLOWER3]", MESSAGE_STYLE_TUTORIAL_LEVEL_2,
                              ADVICE_NONE);
        } else {
            DisplayAdvice(L"[ADVICE_PLANT_SUNFLOWER2]", MESSAGE_STYLE_TUTORIAL_LEVEL_2,
                          ADVICE_NONE);
            mTutorialTimer = -1;
        }
        break;
    case TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER:
    case TUTORIAL_STEP_MORE_SUN_HOLDING_SUNFLOWER:
    case TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER:
        if (mTutorialTimer == 0) {
            DisplayAdvice(L"[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LEVEL_2_REMINDER,
                          ADVICE_PLANT_SUNFLOWER5);
            mTutorialTimer = -1;
        }
        break;
    default:
        break;
    }
    const bool hintLevel = mLevel == 3 || mLevel == 4 || mLevel == 6 || mLevel == 7;
    // The null and packet count tests must stand before the access to slot 1. The last two limits
    // both apply: two plants standing and four planted still brings the hint, but a fifth planting
    // rules it out even if none survive.
    if (mApp->IsFirstTimeAdventureMode() && hintLevel && mTutorialState == TUTORIAL_STEP_NONE &&
        mCurrentWave > 4 && !gShownMoreSunTutorial && mSeedBank != nullptr &&
        mSeedBank->mNumPackets > 1 && mSeedBank->mSeedPackets[1].CanPickUp() &&
        CountPlantByType(SeedType(1)) < 3 && mSunflowersPlanted < 5) {
        DisplayAdvice(L"[ADVICE_PLANT_SUNFLOWER4]", MESSAGE_STYLE_TUTORIAL_LEVEL_2_STAYS,
                      ADVICE_PLANT_SUNFLOWER4);
        // Keeps the hint from starting again, even after the tutorial state returns to
        // TUTORIAL_STEP_NONE.
        gShownMoreSunTutorial = true;
        SetTutorialState(TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER);
        // The switch above has already run, so the countdown to the reminder begins with the next
        // call.
        mTutorialTimer = 500;
    }
}

// A one-shot type that was shown before is dropped whole: label, offset and current type all stay
// as they were.
void Board::DisplayAdvice(const KovaString& text, MessageStyle style, AdviceType type,
                          Kova::Image* image, int offsetY)
{
    // The range test also keeps the index into mAdviceShown valid, since ADVICE_NONE has no entry
    // there.
    const bool oneShot = type > ADVICE_NONE && type < NUM_ADVICE_TYPES;
    if (oneShot && mAdviceShown[type])
        return;
    if (oneShot)
        mAdviceShown[type] = true;
    mAdvice->SetLabel(text, style, image);
    // No offset keeps the one in force: a message that replaces a raised one stays raised.
    if (offsetY != 0)
        mAdvice->SetOffsetY(offsetY);
    mAdviceType = type;
}
