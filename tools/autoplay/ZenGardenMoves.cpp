// The Zen garden: its tools on a potted plant, a full-grown plant's day of care, its buttons
// (the next garden, the wheelbarrow), and Rezuv Zedu's yes when a plant is sold.
#include <algorithm>
#include <cstdio>

#include "framework/widgets/HyperlinkWidget.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Plant.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// The Zen garden's buttons answer no sooner after the garden's entry.
constexpr int kGardenSettleFrames = 30;

// A step's helper sets p.done in the same call that queues its last tap, so that call still
// answers Queued; the check at the top turns the following call into Next. Waits covers a call
// that tapped nothing, whether the garden is not ready or the step has just failed.
Autoplayer::Turn Autoplayer::GardenTurn(Planting& p)
{
    if (p.done)
        return Turn::Next;
    bool queued = false;
    switch (p.kind) {
    case Planting::Tool: {
        // A Tool step carries the tool's object type in p.column and the potted plant's index in
        // p.row.
        const int used = UseGardenTool(p, GameObjectType(p.column));
        // Only 2, the tap on the plant, ends the step. The usual course is 1 (the tool taken from
        // its button) on one call, then 2 on a later one.
        p.done = used == 2;
        queued = used != 0;
        break;
    }
    case Planting::Care:
        queued = TapCare(p);
        break;
    case Planting::ZeduYes:
        queued = TapZeduYes(p);
        break;
    default:
        queued = TapGardenButton(p);
        break;
    }
    return queued ? Turn::Queued : Turn::Waits;
}

bool Autoplayer::TapGardenButton(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    // The garden's buttons answer once it has stood a moment after its entry.
    const GameObjectType button =
        p.kind == Planting::Place ? OBJECT_TYPE_WHEELBARROW : OBJECT_TYPE_NEXT_GARDEN;
    ZenGarden* garden = gTurvApp->mZenGarden;
    // Waiting here costs no try, since p.tries is counted further down. With 30 settle frames, a
    // timer of 30 still waits and 31 is the first to pass.
    if (garden == nullptr || garden->mGardenTimer <= kGardenSettleFrames ||
        !board->CanUseGameObject(button) || !board->CanInteractWithBoardButtons())
        return false;
    if (p.kind == Planting::Place &&
        board->mCursorObject->mCursorType == CURSOR_TYPE_WHEEELBARROW) {
        const int x = board->GridToPixelX(p.column, p.row);
        const int y = board->GridToPixelY(p.column, p.row);
        // Tested before the offset to the cell's middle is added, which could lift a small
        // negative pixel above zero and hide the missing spot.
        if (x < 0 || y < 0) {
            Fail("the garden has no spot " + std::to_string(p.column) + " " +
                 std::to_string(p.row));
            return false;
        }
        const Kova::TPoint<int> at =
            BoardToScreen(Kova::Scale(x + kCellMiddleX), Kova::Scale(y + kCellMiddleY));
        std::fprintf(stderr, "autoplay: frame %d: the wheelbarrow's plant to %d %d\n", mFrame,
                     p.column, p.row);
        Tap(at.mX, at.mY);
        Wait(2);
        p.done = true;
        return true;
    }
    // Counts taps on the button: kMaxPlantTries of them are allowed, and the call after the last
    // one fails. It is Place that can get this far, when the cursor never turns into the
    // wheelbarrow.
    if (p.tries++ >= kMaxPlantTries) {
        Fail("the garden's button " + std::to_string(button) + " does nothing");
        return false;
    }
    const Kova::TRect<int> r = board->GetZenButtonRect(button);
    // The button's rectangle goes to BoardToScreen as it is, while the grid's pixels above pass
    // through Kova::Scale first.
    const Kova::TPoint<int> at = BoardToScreen(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
    Tap(at.mX, at.mY);
    Wait(10);
    if (p.kind == Planting::NextGarden) {
        std::fprintf(stderr, "autoplay: frame %d: the next garden\n", mFrame);
        p.done = true;
    }
    return true;
}

bool Autoplayer::TapZeduYes(Planting& p)
{
    // Rezuv Zedu's yes to the sale, once it has stood on the screen a moment.
    Kova::HyperlinkWidget* yes = gTurvApp->mRezuvZeduYesButton;
    // Here p.tries counts frames of waiting, not taps. It stands last in the condition, so it
    // grows only while the button is visible and enabled. Were kZeduTapFrames 3, three such calls
    // would return false and the fourth would tap.
    if (yes == nullptr || !yes->mVisible || yes->mDisabled || p.tries++ < kZeduTapFrames)
        return false;
    const Kova::TPoint<int> at = yes->GetAbsPos();
    std::fprintf(stderr, "autoplay: frame %d: yes to the sale\n", mFrame);
    Tap(at.mX + yes->mWidth / 2, at.mY + yes->mHeight / 2);
    Wait(2);
    p.done = true;
    return true;
}

// Returns 0 when nothing was tapped (tool not usable yet, or a failure), 1 when the tool's button
// was tapped, 2 when the tool was tapped on the plant. The cursor tells which tap is due, so
// callers simply call again until they see 2.
int Autoplayer::UseGardenTool(Planting& p, GameObjectType tool)
{
    Board* board = gTurvApp->mBoard;
    // Relies on the garden tools standing in the same order in both enums: a tool two places after
    // the watering can gets the cursor two places after the watering can's. Reordering one enum
    // alone breaks this.
    const auto cursor = CursorType(CURSOR_TYPE_WATERING_CAN + (tool - OBJECT_TYPE_WATERING_CAN));
    if (!board->CanUseGameObject(tool) || !board->CanInteractWithBoardButtons())
        return 0;
    if (board->mCursorObject->mCursorType != cursor) {
        if (p.tries++ >= kMaxPlantTries) {
            Fail("the garden's tool " + std::to_string(tool) + " cannot be taken");
            return 0;
        }
        const Kova::TRect<int> r = board->GetZenButtonRect(tool);
        const Kova::TPoint<int> at = BoardToScreen(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
        Tap(at.mX, at.mY);
        Wait(10);
        return 1;
    }
    // IterateZombies-style walk: plant starts null and each call moves it on. Only a live plant
    // standing on the board can match, so an index valid in the profile can still find nothing
    // here.
    Plant* target = nullptr;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mPottedPlantIndex == p.row)
            target = plant;
    if (target == nullptr) {
        Fail("the garden shows no potted plant " + std::to_string(p.row));
        return 0;
    }
    const Kova::TPoint<int> at = BoardToScreen(Kova::Scale(target->mX + target->mWidth / 2),
                                               Kova::Scale(target->mY + target->mHeight / 2));
    std::fprintf(stderr, "autoplay: frame %d: tool %d on potted plant %d\n", mFrame, int(tool),
                 p.row);
    Tap(at.mX, at.mY);
    Wait(2);
    // A Care step comes through here once for each need, so the count restarts and every tool gets
    // its full number of tries.
    p.tries = 0;
    return 2;
}

bool Autoplayer::PottedPlantNeedIs(int potted, int need)
{
    PlayerInfo* profile = gTurvApp->mPlayerInfo;
    ZenGarden* garden = gTurvApp->mZenGarden;
    // The order matters: the pointers and the index are checked before the array is read. With 5
    // potted plants, indices 0 to 4 pass; 5 or -1 gives false without failing the run.
    return profile != nullptr && garden != nullptr && potted >= 0 &&
           potted < std::min(profile->mNumPottedPlants, PlayerInfo::kMaxPottedPlants) &&
           garden->GetPlantsNeed(&profile->mPottedPlants[potted]) == need;
}

// Asks the garden for the plant's need afresh on each call, so one step can go through several
// tools. It ends only in the no-need case.
bool Autoplayer::TapCare(Planting& p)
{
    PlayerInfo* profile = gTurvApp->mPlayerInfo;
    ZenGarden* garden = gTurvApp->mZenGarden;
    if (profile == nullptr || garden == nullptr || p.row >= profile->mNumPottedPlants) {
        Fail("the garden has no potted plant " + std::to_string(p.row));
        return false;
    }
    PottedPlant* record = &profile->mPottedPlants[p.row];
    if (record->mAge != PLANTAGE_FULL) {
        Fail("potted plant " + std::to_string(p.row) + " is not full-grown");
        return false;
    }
    switch (garden->GetPlantsNeed(record)) {
    case PLANTNEED_NONE:
        // Between waterings it asks for nothing a while; once cared for it is happy for the day.
        if (record->mCareCount > 0 && record->mTimersReset == 0 &&
            garden->WasPlantNeedFulfilledToday(record, 0)) {
            std::fprintf(stderr, "autoplay: frame %d: potted plant %d cared for\n", mFrame, p.row);
            p.done = true;
        }
        return false;
    case PLANTNEED_WATER:
        // Both 1 and 2 mean a tap was queued. Unlike a Tool step, 2 does not finish this one,
        // since another need may follow.
        return UseGardenTool(p, OBJECT_TYPE_WATERING_CAN) != 0;
    case PLANTNEED_BUGSPRAY:
        return UseGardenTool(p, OBJECT_TYPE_BUG_SPRAY) != 0;
    case PLANTNEED_PHONOGRAPH:
        return UseGardenTool(p, OBJECT_TYPE_PHONOGRAPH) != 0;
    default:
        Fail("potted plant " + std::to_string(p.row) + " asks for fertilizer");
        return false;
    }
}

} // namespace Autoplay
