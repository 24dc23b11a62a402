// The autoplayer: after each frame the game draws, it reads the game's own state and queues
// what a player would do as touches, one event a frame, recording each one it delivers. Its
// parts, by file:
//   Recorder.cpp       the queue of events, the touches and the recording (OnFrame, Tap, Drag...)
//   ScreenSteps.cpp    which screen shows (Decide), the title, the main menu, the seed chooser
//   WalkSteps.cpp      the walk's statements: taps on menus, dialogs, lists, the shop, almanac
//   BoardMoves.cpp     the battle: suns and coins, the award, the plantings in their order
//   LyingPackets.cpp   seed packets lying on the dozi taken up and planted (packet, catch)
//   LastStand.cpp, SlotMachine.cpp, Jumblix.cpp, WhackAZombie.cpp, Fishgrave.cpp,
//   SquirrelHunt.cpp, Bowling.cpp, VaseBreaker.cpp, IZombie.cpp, ZenGardenMoves.cpp, Bombs.cpp
//                      each mode's own moves
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/Point.h"
#include "framework/util/Rect.h"
#include "game/app/GameMode.h"
#include "game/board/Board.h"
#include "game/objects/CursorObject.h"
#include "game/zombies/Zombie.h"
#include "platform/headless/EventScript.h"
#include "tools/autoplay/Plan.h"

class Coin;
class Plant;
class SeedPacket;

namespace Autoplay {

using platform::ScriptEvent;
using platform::ScriptEventKind;

// How long the player waits after a screen appears before tapping it.
constexpr int kMenuSettleFrames = 30;
// Frames between the taps that move Rezuv Zedu's talk on.
constexpr int kZeduTapFrames = 30;
constexpr int kMaxPlantTries = 3;
// The middle of a dozi cell from its top left corner (battle units).
constexpr int kCellMiddleX = Board::kColumnWidth / 2;
constexpr int kCellMiddleY = Board::kRowHeight / 2;
// A zombie this far from the house (board units) has come onto the dozi, for the guards.
constexpr int kGuardReachX = 760;

// What a zombie has left to be shot through: body, helmet and shield.
inline int HealthLeft(const Zombie* zombie)
{
    return zombie->mBodyHealth + zombie->mHelmHealth + zombie->mShieldHealth;
}

class Autoplayer {
public:
    explicit Autoplayer(Plan plan)
        : mPlan(std::move(plan))
    {
    }

    void OnFrame(int frame, std::vector<ScriptEvent>& next);

    bool Won() const { return mWon; }
    const std::string& Failure() const { return mFailure; }
    const std::vector<ScriptEvent>& Recorded() const { return mRecorded; }

private:
    // One event a frame from the queue; an empty step is a frame of waiting.
    struct Step {
        std::optional<ScriptEvent> event;
        bool joined = false; // delivered in the frame of the step before it
    };

    void Decide(int frame);
    // The next statement of the walk; true while the walk goes on.
    bool DecideWalk();
    // Where the walk's tap goes on the screen, once its target is there to be tapped.
    std::optional<Kova::TRect<int>> WalkTarget(const WalkStep& step);
    // Whether the game shows what an expect statement waits for.
    bool Expected(const WalkStep& step);
    // The quick-play strip dragged sideways towards its entry of mode, once it is at rest with
    // the entry out of view; true when a drag went out.
    bool ScrollStripTo(int mode);
    void Finish();
    void DecideMenus();
    void DecideChooser();
    bool TapZeduTalk();
    void DecidePlaying(int frame);
    void DecideAward(int frame);
    // The award taken, a moment after its tap; true when the shot went now.
    bool WonShot(int frame);
    bool TapCoins();
    // The first coin that wanted picks, where the game's own hit test finds it on the screen.
    bool TapCoinWhere(bool (*wanted)(const Coin&));
    // Where a coin, live and not yet collected, is tapped (board units): its middle, when that
    // lies on the board and the coin is the one a tap there takes.
    static bool CoinTapPoint(Coin* coin, int* x, int* y);
    bool TapNextPlanting();
    enum class Try { Planted, Wait, Skip };
    // Takes seed's packet and plants it in the cell: Wait while the sun is short (or on a
    // failure), Skip while the packet recharges or coins cover the cell.
    Try TryPlant(SeedType seed, int column, int row);
    bool PacketTakeable(int slot);
    static int PacketTapY(const SeedPacket& packet);
    bool GuardWanted(const Guard& g, int row);
    // A bomb statement's packet planted where its blast serves best; true when it was queued.
    bool TapBomb(const Bomb& b);
    // The Zen garden's tool on potted plant p.row: its button first, then the plant. 0 while the
    // garden's buttons cannot be used (nothing queued), 1 when the button was tapped, 2 the plant.
    int UseGardenTool(Planting& p, GameObjectType tool);
    // A full-grown potted plant's day of care; true when a tap was queued.
    bool TapCare(Planting& p);
    // The last stand's button, when it shows and no planting of the plan waits that the sun
    // pays for; true when a tap was queued.
    bool TapOnslaught();
    // The last stand between its rounds: whether its planting phase runs, after which stage's
    // round (the stage now planted for), and the planting p's shore row and its point.
    bool LastStandPlanting(int* stage);
    bool ShoreCell(const Planting& p, int& row);
    // A shore statement's planting in this planting phase; Skip once it has served the phase.
    Try TryShore(Planting& p);
    // How near the house the zombies of the round now played have come in each row.
    void NoteRowReach();
    // The packets lying on the dozi: a held one's seed planted, else one the plan's packet
    // statements take tapped up; true when a tap was queued.
    bool TapSeedPacket();
    // A lying packet the rule takes tapped up (for the catch statement forCatch, or none); true
    // when the tap was queued.
    bool TakeLyingPacket(const PacketRule& rule, Planting* forCatch);
    // The held packet's seed put where the rule that took it says; true when a tap was queued.
    bool PutHeldPacket();
    // The cell the rule gives seed (ownRow the packet's row) and the point that plants there.
    bool PacketCell(const PacketRule& rule, SeedType seed, int ownRow, int& column, int& row,
                    int& x, int& y);
    // A spread rule's row in its column (the one most in need of a plant) and its point.
    bool SpreadCell(const PacketRule& rule, SeedType seed, int ownRow, int& row, int& x, int& y);
    // Whether a live zombie stands left of the column's left edge.
    static bool ZombieLeftOf(int column);
    // Whether a level award (a stage's award too) lies on the dozi.
    static bool AwardLies();
    // The stage a staged mode plays (survival, the last stand, the endless puzzles), 0 the first.
    static int StagePlayed();
    // The plan's fast motion switched on while the battle plays and off once the award shows,
    // by the board's developer key; true when the key was queued.
    bool SteerFastMotion();
    bool SlowZombieOn();
    // Whether the Zen garden's potted plant of that number asks for need now.
    static bool PottedPlantNeedIs(int potted, int need);
    // The mini-games' own moves: true when a touch went out, false while the move waits.
    bool MiniGameMove(Planting& p);
    bool PullHandle(Planting& p);
    // The handle pulled once the reels stand still and the sun pays; true when the tap went out.
    bool TapHandle();
    // The slot statement's pull: the prize before it planted first, and only while a row wants
    // a shooter; true when the tap went out.
    bool SlotMachineTurn();
    // Where a slot-machine prize of seed does most good, and the point that plants there.
    bool SlotCell(SeedType seed, int& column, int& row, int& x, int& y);
    // Whether a Jumblix move of mode may go out now (the one before it scored); the move's name
    // for the log.
    bool JumblixReady(Planting& p, GameMode mode, const char* move);
    bool SwapPlants(Planting& p);
    bool TwistSquare(Planting& p);
    bool WhackZombie(Planting& p);
    // The squirrels: the shovel taken up, then the next wall-nut dug (or the plant of the dig's
    // cell); the wall-nut that is next.
    bool DigWallnut(Planting& p);
    Plant* NextWallnut();
    // Wall-nut bowling: a nut from the belt rolled where it does most; the nearest zombie the
    // nuts already rolling will not bring down.
    bool BowlNut(Planting& p);
    const Zombie* BowlingTarget();
    bool CatchPacket(Planting& p);
    // Fishgrave: a brain dropped where the hungriest snorkel zombie swims, while fewer brains
    // lie in the tank than zombies are hungry; true when the tap was queued.
    bool FeedZombies();
    // Fishgrave: the bank's packet p.row (a snorkel zombie, the trophy) bought once the sun pays.
    bool BuyPacket(Planting& p);
    // What one statement of the plan does this frame: Next, nothing (the next statement is
    // looked at); Queued, a touch went out; Waits, the statements after it wait too.
    enum class Turn { Next, Queued, Waits };
    // The Zen garden's statements (tool, care, garden next, place and the yes to a sale).
    Turn GardenTurn(Planting& p);
    // The garden's next-garden or wheelbarrow button, or the wheelbarrow's plant put down.
    bool TapGardenButton(Planting& p);
    bool TapZeduYes(Planting& p);
    // The vase breaker's break statement; I, Zombie's drop statement.
    Turn BreakVase(Planting& p);
    Turn DropZombie(Planting& p);
    bool PlantPresent(const Planting& p);
    // The plants and zombies on the board, to the error stream: what a lost level looked like.
    void DescribeBoard();

    void Tap(int pixelX, int pixelY);
    // A tap whose finger stays down for a frame even in fast motion: a board button wants to
    // see itself pressed before the release.
    void PressButton(int pixelX, int pixelY);
    void Drag(int fromX, int fromY, int toX, int toY);
    void Wait(int frames);
    void Shot(const std::string& file);
    void Push(ScriptEventKind kind, int pixelX = 0, int pixelY = 0, const std::string& text = {});
    void Fail(const std::string& why);
    // Board-local screen pixels to screen pixels.
    Kova::TPoint<int> BoardToScreen(int x, int y);
    // A board-local point where a release plants seed in the cell and no coin or packet lies
    // over it; 0 when found, 1 when coins cover the cell now, 2 when no point maps to it.
    int CellPoint(SeedType seed, int column, int row, int& x, int& y);

    Plan mPlan;
    std::deque<Step> mSteps;
    std::vector<ScriptEvent> mRecorded;
    bool mWon = false;
    bool mDone = false;
    std::string mFailure;
    int mFrame = 0;

    // The walk.
    size_t mWalkIndex = 0;
    int mWalkStepFrame = -1;
    Kova::TRect<int> mTargetRect;
    int mTargetStill = 0;
    // The shop item last tapped and the coins the profile holds once it has paid the price the
    // shop asked as it was tapped (expect paid).
    int mTappedItem = -1;
    int mCoinsOncePaid = 0;

    // Menus and chooser.
    int mMenuSeen = -1;
    Kova::TPoint<int> mMenuPos{-1, -1};
    const void* mMenuTapped = nullptr;
    int mChooserStill = 0;
    Kova::TPoint<int> mChooserPos{-1, -1};
    int mGridY = 0;
    bool mStartTapped = false;
    int mZeduTapFrame = -kZeduTapFrames;

    // The level.
    bool mPlaying = false;
    int mShotDueFrame = -1;
    size_t mShotIndex = 0;
    int mAwardSeen = -1;
    int mAwardTapped = -1;
    bool mWonShot = false;
    int mAwardScreenSeen = -1;
    bool mAfterAward = false; // the plan's walk after the award screen has begun

    // The mini-games: the Jumblix score before the last swap (-1 none), the zombie the mallet
    // last swung at and the swings since one went down.
    int mSwapScore = -1;
    Zombie* mWhackTarget = nullptr;
    int mWhackMisses = 0;
    // The wall-nut the shovel last went to and the digs at it.
    const Plant* mDigTarget = nullptr;
    int mDigTries = 0;
    // The lying packet tapped up: the rule for its seed (its own row filled in), the catch
    // statement it serves, and whether its seed was put down (planted once the cursor is empty
    // again).
    std::optional<PacketRule> mHeldRule;
    Planting* mHeldFor = nullptr;
    bool mHeldPut = false;
    int mHeldTries = 0;
    // Fast-motion keys sent since the game last showed the wanted motion.
    int mFastMotionKeys = 0;
    int mStageSeen = -1; // the staged mode's stage last written to the log
    // The last stand: the nearest each row's zombies came to the house (board x) in the round
    // now played and in the round before it, and the stage the first belongs to.
    float mRowReach[kMaxGridSizeY] = {};
    float mLastRowReach[kMaxGridSizeY] = {};
    int mReachStage = -1;
};

} // namespace Autoplay
