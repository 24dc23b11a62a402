// The script reader: a script line split into words and run as its command, with the commands
// that place, step, tap, drag, press and set.
#include "tools/scenario/Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

namespace scenario {

namespace {

// The middle of a cell from its top left corner, in the board's logic units: the height a
// touch lands at, within the rows of every board.
constexpr int kCellMiddleX = Board::kColumnWidth / 2;
constexpr int kCellMiddleY = 45;

} // namespace

// Feeds the script through Split and Command one line at a time and stops at the first command
// that fails. mLine starts at 1 and also counts blank and comment lines, so the number Fail prints
// is the line in the script.
bool Scenario::Run(std::istream& in)
{
    std::string line;
    for (mLine = 1; std::getline(in, line); ++mLine) {
        std::vector<std::string> words = Split(line);
        if (words.empty())
            continue;
        if (!Command(words))
            return false;
    }
    return true;
}

// Everything from the first '#' is dropped, even inside a word, and the rest is split at white
// space. With no '#', find returns npos and substr keeps the whole line. "step 5 # wait" gives
// "step" and "5".
std::vector<std::string> Scenario::Split(const std::string& line)
{
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Returns false in every case, so a command can report and stop with a single return statement.
bool Scenario::Fail(const std::string& message)
{
    std::cerr << "scenario: line " << mLine << ": " << message << "\n";
    return false;
}

// Accepts a word only when strtol consumes it to the end: "-3" passes, "12x" stops at the x and
// fails. The empty word needs its own test because strtol would stop at its terminator, which
// looks like success. On failure value keeps what it had.
bool Scenario::Number(const std::string& word, int& value)
{
    char* end = nullptr;
    long number = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0')
        return false;
    value = int(number);
    return true;
}

// Run skips lines without words, so words[0] exists here. A new verb needs a branch in this chain.
bool Scenario::Command(const std::vector<std::string>& words)
{
    const std::string& verb = words[0];
    // This verb is taken before the null test because it is the one that may come first in a
    // script.
    if (verb == "board")
        return SetUpBoard(words);
    // The handlers below use mBoard without testing it, so they must stay behind this check.
    if (mBoard == nullptr)
        return Fail("'" + verb + "' before 'board'");
    if (verb == "plant")
        return PlacePlant(words);
    if (verb == "zombie")
        return PlaceZombie(words);
    if (verb == "spawn")
        return SpawnZombie(words);
    if (verb == "step")
        return Step(words);
    if (verb == "tap")
        return Tap(words);
    if (verb == "press")
        return Press(words);
    if (verb == "hit")
        return Hit(words);
    if (verb == "keys")
        return Keys(words);
    if (verb == "print")
        return Print(words);
    if (verb == "wave")
        return SetWave(words);
    if (verb == "stage")
        return SetStage(words);
    if (verb == "set")
        return Set(words);
    if (verb == "seeds")
        return AddSeeds(words);
    if (verb == "sow")
        return Sow(words);
    if (verb == "drop")
        return Drop(words);
    if (verb == "start")
        return StartPlay(words);
    if (verb == "drag")
        return Drag(words);
    if (verb == "save")
        return Save(words);
    if (verb == "load")
        return Load(words);
    return Fail("unknown command '" + verb + "'");
}

// Takes a slot straight from the plant pool, without the packet taps that Sow makes. The new id
// goes to the end of mPlants, and its place there is the number that print and set use. Arguments
// are checked before the slot is taken, so a refused line leaves the pool as it was.
bool Scenario::PlacePlant(const std::vector<std::string>& words)
{
    int col = 0;
    int row = 0;
    if (words.size() < 4 || words.size() > 5 || !Number(words[1], col) || !Number(words[2], row))
        return Fail("plant COL ROW KIND [IMITATED-KIND]");
    int seed = KindByName(words[3], kSeedNames, NUM_SEED_TYPES);
    int imitated =
        words.size() == 5 ? KindByName(words[4], kSeedNames, NUM_SEED_TYPES) : int(SEED_NONE);
    // The planted kind must be a real one, so any negative value is refused. The imitated kind may
    // be SEED_NONE, so only KindByName's -2 for an unknown word is refused.
    if (seed < 0 || imitated == -2)
        return Fail("unknown plant kind");
    if (col < 0 || col >= kMaxGridSizeX || row < 0 || row >= kMaxGridSizeY)
        return Fail("no such cell");
    Plant* plant = mBoard->mPlants.DataArrayAlloc();
    if (plant == nullptr)
        return Fail("the plant pool is full");
    plant->mIsOnBoard = true;
    plant->PlantInitialize(col, row, SeedType(seed), SeedType(imitated));
    // The script keeps ids instead of pointers, because a lookup by id can report that the plant
    // is gone.
    mPlants.push_back(mBoard->mPlants.DataArrayGetID(plant));
    return true;
}

// Initialises a pool slot directly, where SpawnZombie goes through the board's AddZombieInRow. The
// wave is 0 when the line leaves it out.
bool Scenario::PlaceZombie(const std::vector<std::string>& words)
{
    int row = 0;
    int wave = 0;
    if (words.size() < 3 || words.size() > 4 || !Number(words[2], row) ||
        (words.size() == 4 && !Number(words[3], wave)))
        return Fail("zombie KIND ROW [WAVE]");
    int type = KindByName(words[1], kZombieNames, NUM_ZOMBIE_TYPES);
    if (type < 0)
        return Fail("unknown zombie kind");
    if (row < 0 || row >= kMaxGridSizeY)
        return Fail("no such row");
    Zombie* zombie = mBoard->mZombies.DataArrayAlloc();
    if (zombie == nullptr)
        return Fail("the zombie pool is full");
    zombie->ZombieInitialize(row, ZombieType(type), false, nullptr, wave);
    mZombies.push_back(mBoard->mZombies.DataArrayGetID(zombie));
    // Without this the next AdoptNewZombies would take the zombie for a new one and list it a
    // second time under another number.
    mKnownZombies.insert(mZombies.back());
    return true;
}

bool Scenario::SpawnZombie(const std::vector<std::string>& words)
{
    int row = 0;
    int wave = 0;
    if (words.size() < 3 || words.size() > 4 || !Number(words[2], row) ||
        (words.size() == 4 && !Number(words[3], wave)))
        return Fail("spawn KIND ROW [WAVE]");
    int type = KindByName(words[1], kZombieNames, NUM_ZOMBIE_TYPES);
    if (type < 0)
        return Fail("unknown zombie kind");
    if (row < 0 || row >= kMaxGridSizeY)
        return Fail("no such row");
    if (mBoard->AddZombieInRow(ZombieType(type), row, wave) == nullptr)
        return Fail("the zombie pool is full");
    // AddZombieInRow does not touch the script's lists, so the new zombie gets its number here,
    // along with any others that arrived with it.
    AdoptNewZombies();
    return true;
}

// Advances the game by up to N steps, each one a full round of counter, update, deletion and
// adoption of new zombies. With "until", the goal is tested before each step and once more after
// the last, so "step 0 until award" succeeds when the award already lies there, and missing the
// goal is a failure.
bool Scenario::Step(const std::vector<std::string>& words)
{
    int steps = 0;
    const bool until = words.size() == 4 && words[2] == "until";
    if ((words.size() != 2 && !until) || !Number(words[1], steps) || steps < 0 ||
        (until && words[3] != "award" && words[3] != "complete"))
        return Fail("step N [until award|complete]");
    // Reads words[3], so it may be called only when until is true; both calls test that first.
    auto reached = [&] {
        if (words[3] == "complete")
            return mBoard->mLevelComplete;
        return LandedAward() != nullptr;
    };
    for (int i = 0; i < steps; ++i) {
        if (until && reached())
            return true;
        // The application's step counter, the dancers' beat.
        ++mApp->mAppCounter;
        mBoard->Update();
        mBoard->PostUpdate(0.01, 1);
        // As the application's frame does: the board's dead objects go first.
        mBoard->ProcessDeleteQueue();
        if (mApp->mEffectSystem != nullptr)
            mApp->mEffectSystem->ProcessDeleteQueue();
        // Adopting after every step numbers zombies in the order of the steps they appear in, and
        // lets one that dies later in the same command keep its number.
        AdoptNewZombies();
    }
    if (until && !reached())
        return Fail("not reached in " + words[1] + " steps");
    return true;
}

// Finds the first level award that lies on the ground uncollected, or null. Step and Tap share
// this test, so a successful "step N until award" leaves something for "tap award" to take.
Coin* Scenario::LandedAward()
{
    Coin* coin = nullptr;
    while (mBoard->IterateCoins(coin)) {
        if (Coin::IsLevelAward(coin->mType) && coin->mLanded && !coin->mCollected)
            return coin;
    }
    return nullptr;
}

// Plays a packet the way a touch does: one tap on the packet, one on the cell. The taps return
// nothing, so success is read from the live count of the pool, which is plants for Sow and zombies
// for Drop. The failure text comes from the caller.
template<typename T>
bool Scenario::TapPacketThenCell(const std::vector<std::string>& words,
                                 const ZelLib::DataArray<T>& pool, const char* failure)
{
    int index = 0;
    int col = 0;
    int row = 0;
    if (words.size() != 4 || !Number(words[1], index) || !Number(words[2], col) ||
        !Number(words[3], row))
        return Fail(words[0] + " I COL ROW");
    SeedBank* bank = mBoard->mSeedBank;
    // A negative type marks an empty packet slot, so it is refused like an index outside the bank.
    if (index < 0 || index >= bank->mNumPackets || bank->mSeedPackets[index].mPacketType < 0)
        return Fail("no packet " + words[1]);
    if (col < 0 || col >= kMaxGridSizeX || row < 0 || row >= kMaxGridSizeY)
        return Fail("no such cell");
    const SeedPacket& packet = bank->mSeedPackets[index];
    const int before = int(pool.mLiveCount);
    // Packet positions are relative to the bank, so the bank's own position is added. With the
    // bank at x 10 and a packet at 85 that is 50 wide, the tap lands at 10 + 85 + 25 = 120.
    TapAt(bank->mX + packet.mX + packet.mWidth / 2, bank->mY + packet.CenterY());
    TapCell(col, row);
    if (int(pool.mLiveCount) == before)
        return Fail(failure);
    return true;
}

bool Scenario::Sow(const std::vector<std::string>& words)
{
    if (!TapPacketThenCell(words, mBoard->mPlants, "nothing was planted"))
        return false;
    // Gives the new plant its number, so that later print and set lines can name it.
    AdoptNewPlants();
    return true;
}

bool Scenario::Drop(const std::vector<std::string>& words)
{
    if (!TapPacketThenCell(words, mBoard->mZombies, "no zombie was dropped"))
        return false;
    AdoptNewZombies();
    return true;
}

// Passes the point on unchanged. Callers that work in the board's logic units must apply
// Kova::Scale first.
void Scenario::TapAt(int x, int y)
{
    mBoard->MouseDown(x, y, 1);
    mBoard->MouseUp(x, y, 1);
}

// The half cell is added before scaling because GridToPixelX, GridToPixelY and the two constants
// share the same logic units.
void Scenario::TapCell(int col, int row)
{
    TapAt(Kova::Scale(mBoard->GridToPixelX(col, row) + kCellMiddleX),
          Kova::Scale(mBoard->GridToPixelY(col, row) + kCellMiddleY));
}

// Appends the ids not yet in mPlants and never reorders the list, so numbers already in use stay
// valid. Step adopts zombies but not plants, so a plant that appears during a step has no number
// until a later adoption.
void Scenario::AdoptNewPlants()
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        const uint32_t id = mBoard->mPlants.DataArrayGetID(plant);
        if (std::find(mPlants.begin(), mPlants.end(), id) == mPlants.end())
            mPlants.push_back(id);
    }
}

// mKnownZombies holds the ids already numbered, which spares a search of mZombies on every step.
// Ids of dead zombies stay in the list, so the later ones keep their numbers.
void Scenario::AdoptNewZombies()
{
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        const uint32_t id = mBoard->mZombies.DataArrayGetID(zombie);
        // insert reports true in second only when the id was not there before.
        if (mKnownZombies.insert(id).second)
            mZombies.push_back(id);
    }
}

// The forms are told apart by word count and second word, and the bare "tap X Y" is tried last.
// Its point is used as given, while the cell, square and award forms work out a point and scale
// it.
bool Scenario::Tap(const std::vector<std::string>& words)
{
    int x = 0;
    int y = 0;
    if (words.size() == 2 && words[1] == "award") {
        Coin* award = LandedAward();
        if (award == nullptr)
            return Fail("no level award has landed");
        // The coin is told of the touch directly, not through the board's MouseDown.
        award->MouseDown(Kova::Scale(int(award->mPosX)), Kova::Scale(int(award->mPosY)), 1);
        return true;
    }
    if (words.size() == 4 && words[1] == "cell") {
        int col = 0;
        int row = 0;
        if (!Number(words[2], col) || !Number(words[3], row) || col < 0 || col >= kMaxGridSizeX ||
            row < 0 || row >= kMaxGridSizeY)
            return Fail("tap cell COL ROW");
        TapCell(col, row);
        return true;
    }
    if (words.size() == 4 && words[1] == "square") {
        int col = 0;
        int row = 0;
        // COL and ROW name the top left cell of a two by two square, so the cells one further
        // right and down must also be on the grid. The last column allowed is kMaxGridSizeX - 2.
        if (!Number(words[2], col) || !Number(words[3], row) || col < 0 ||
            col + 1 >= kMaxGridSizeX || row < 0 || row + 1 >= kMaxGridSizeY)
            return Fail("tap square COL ROW");
        // The corner the square's four cells share.
        TapAt(Kova::Scale(mBoard->GridToPixelX(col + 1, row + 1)),
              Kova::Scale(mBoard->GridToPixelY(col + 1, row + 1)));
        return true;
    }
    if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y))
        return Fail("tap X Y | tap award | tap cell COL ROW | tap square COL ROW");
    TapAt(x, y);
    return true;
}

// Like a tap at X Y, but with the hover state of the menu and store buttons set between press and
// release. No pointer movement is sent here, so that state is worked out from the point itself.
bool Scenario::Press(const std::vector<std::string>& words)
{
    int x = 0;
    int y = 0;
    if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y))
        return Fail("press X Y");
    mBoard->MouseDown(x, y, 1);
    for (GameButton* button : {mBoard->mMenuButton, mBoard->mStoreButton}) {
        // The left and top edges count as inside, the right and bottom ones do not: a button at x
        // 10 with width 20 covers 10 to 29. A button the point misses is set to false, which
        // clears an older hover.
        if (button != nullptr)
            button->mIsOver = x >= button->mX && x < button->mX + button->mWidth &&
                              y >= button->mY && y < button->mY + button->mHeight;
    }
    mBoard->MouseUp(x, y, 1);
    return true;
}

// Presses in the middle of a cell, moves once in the given direction and releases at the end
// point.
bool Scenario::Drag(const std::vector<std::string>& words)
{
    int col = 0;
    int row = 0;
    // Offsets in logic units, with y growing downwards, so "up" is negative.
    static const std::map<std::string, std::pair<int, int>> ways = {
        {"left", {-40, 0}}, {"right", {40, 0}}, {"up", {0, -40}}, {"down", {0, 40}}};
    if (words.size() != 4 || !Number(words[1], col) || !Number(words[2], row) ||
        ways.count(words[3]) == 0)
        return Fail("drag COL ROW left|right|up|down");
    const auto [dx, dy] = ways.at(words[3]);
    const int x = mBoard->GridToPixelX(col, row) + kCellMiddleX;
    const int y = mBoard->GridToPixelY(col, row) + kCellMiddleY;
    mBoard->MouseDown(Kova::Scale(x), Kova::Scale(y), 1);
    // The offset is added before scaling, so the drag covers the same part of a cell at every
    // screen scale.
    mBoard->MouseDrag(Kova::Scale(x + dx), Kova::Scale(y + dy));
    mBoard->MouseUp(Kova::Scale(x + dx), Kova::Scale(y + dy), 1);
    return true;
}

// Sends each character as a key press, a typed character and a release. Split has already cut the
// line at white space and '#', so TEXT can hold neither. The character's own value serves as the
// key code: 'a' is sent as 97, not as the code of 'A'.
bool Scenario::Keys(const std::vector<std::string>& words)
{
    if (words.size() != 2)
        return Fail("keys TEXT");
    for (char c : words[1]) {
        mBoard->KeyDown(static_cast<Kova::KeyCode>(c));
        mBoard->KeyChar(static_cast<wchar_t>(c));
        mBoard->KeyUp(static_cast<Kova::KeyCode>(c));
    }
    return true;
}

// Applies damage to a numbered zombie, with flags 0 when they are left out. A zombie that is gone
// makes the script fail here, whereas print just shows "gone".
bool Scenario::Hit(const std::vector<std::string>& words)
{
    int index = 0;
    int damage = 0;
    int flags = 0;
    if (words.size() < 3 || words.size() > 4 || !Number(words[1], index) || index < 0 ||
        !Number(words[2], damage) || (words.size() == 4 && !Number(words[3], flags)))
        return Fail("hit I DAMAGE [FLAGS]");
    if (size_t(index) >= mZombies.size())
        return Fail("no zombie " + words[1]);
    Zombie* zombie = mBoard->mZombies.DataArrayTryToGet(mZombies[index]);
    if (zombie == nullptr)
        return Fail("zombie " + words[1] + " is gone");
    zombie->TakeDamage(damage, unsigned(flags), false);
    return true;
}

bool Scenario::Set(const std::vector<std::string>& words)
{
    const bool onBoard = words.size() == 4 && words[1] == "board";
    int index = 0;
    int value = 0;
    if (!onBoard && (words.size() != 5 || !Number(words[2], index) || index < 0))
        return Fail("set board FIELD VALUE | set plant|zombie I FIELD VALUE");
    // Field and value are the last two words in both forms, so counting from the end serves the
    // four words of the board form and the five of the others.
    const std::string& field = words[words.size() - 2];
    if (!Number(words.back(), value))
        return Fail("set needs a whole number");
    if (onBoard)
        return SetField<Board>(mBoard, BoardSetters(), field, value);
    // An index past the end falls through to the final failure, just as an unknown object word
    // does.
    if (words[1] == "plant" && size_t(index) < mPlants.size())
        return SetField<Plant>(mBoard->mPlants.DataArrayTryToGet(mPlants[index]), PlantSetters(),
                               field, value);
    if (words[1] == "zombie" && size_t(index) < mZombies.size()) {
        Zombie* zombie = mBoard->mZombies.DataArrayTryToGet(mZombies[index]);
        // SetField fails on a null zombie, so returning here keeps the position update below from
        // touching one.
        if (!SetField<Zombie>(zombie, ZombieSetters(), field, value))
            return false;
        zombie->mX = int(zombie->mPosX); // a placed zombie is drawn and hit where it stands
        return true;
    }
    return Fail("no such object");
}

// The field name is looked up before the object is tested, so a misspelt field is reported as such
// even when the object is gone.
template<typename T>
bool Scenario::SetField(T* object, const SetterTable<T>& table, const std::string& field, int value)
{
    auto it = table.find(field);
    if (it == table.end())
        return Fail("unknown field '" + field + "'");
    if (object == nullptr)
        return Fail("the object is gone");
    it->second(*object, value);
    return true;
}

} // namespace scenario
