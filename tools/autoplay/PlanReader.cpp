// The plan file read into a plan, line by line (the language is told in Plan.h).
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/menus/GameSelector.h"
#include "game/objects/CursorObject.h"
#include "game/objects/SeedBank.h"
#include "tools/autoplay/Plan.h"
#include "tools/names/GameNames.h"

namespace Autoplay {

// The zombie packets of I, Zombie, from SEED_ZOMBIE_NORMAL on, which the plants' table lacks.
constexpr const char* kZombieSeedNames[] = {
    "ZOMBIE_NORMAL",      "ZOMBIE_CONEHEAD",   "ZOMBIE_POLE_VAULTING",
    "ZOMBIE_BUCKETHEAD",  "ZOMBIE_LADDER",     "ZOMBIE_DIGGER",
    "ZOMBIE_BUNGEE",      "ZOMBIE_FOOTBALL",   "ZOMBIE_BALLOON",
    "ZOMBIE_SCREEN_DOOR", "ZOMBIE_FROSTCART",  "ZOMBIE_POGO",
    "ZOMBIE_DANCING",     "ZOMBIE_GARGANTUAR", "ZOMBIE_IMP"};
// SeedByName and SeedName turn an index of this table into a seed by adding it to
// SEED_ZOMBIE_NORMAL, and back by subtracting, so its length must match the enum's run: 15 names
// put the last one at SEED_ZOMBIE_NORMAL + 14. The check catches a name too many or too few, but
// not two names swapped; keep the enum's order by hand.
static_assert(SEED_ZOMBIE_NORMAL + std::size(kZombieSeedNames) - 1 == SEED_ZOMBIE_IMP);

// The game's names of its dialogs, scenes, dialog buttons, main menu buttons, store items and
// game modes, which a plan may use in place of their numbers.
using NamedId = GameNames::Named;
// clang-format off
#define AUTOPLAY_NAMED(x) NamedId{#x, x}
// clang-format on
constexpr NamedId kDialogNames[] = {
    AUTOPLAY_NAMED(DIALOG_OPTIONS),
    AUTOPLAY_NAMED(DIALOG_ALMANAC),
    AUTOPLAY_NAMED(DIALOG_STORE),
    AUTOPLAY_NAMED(DIALOG_QUIT),
    AUTOPLAY_NAMED(DIALOG_NOT_RECOMMENDED),
    AUTOPLAY_NAMED(DIALOG_GAME_OVER),
    AUTOPLAY_NAMED(DIALOG_PAUSE),
    AUTOPLAY_NAMED(DIALOG_LEAVE_LEVEL),
    AUTOPLAY_NAMED(DIALOG_RESTART_LEVEL),
    AUTOPLAY_NAMED(DIALOG_NOT_ENOUGH_MONEY),
    AUTOPLAY_NAMED(DIALOG_MORE_SLOTS),
    AUTOPLAY_NAMED(DIALOG_REPICK_WARNING),
    AUTOPLAY_NAMED(DIALOG_PROFILES),
    AUTOPLAY_NAMED(DIALOG_NEW_PROFILE),
    AUTOPLAY_NAMED(DIALOG_DELETE_PROFILE),
    AUTOPLAY_NAMED(DIALOG_RENAME_PROFILE),
    AUTOPLAY_NAMED(DIALOG_NEW_PROFILE_NAME_ERROR),
    AUTOPLAY_NAMED(DIALOG_RENAME_PROFILE_NAME_ERROR),
    AUTOPLAY_NAMED(DIALOG_DEVELOPER_LEVEL),
    AUTOPLAY_NAMED(DIALOG_DEVELOPER_LEVEL_ERROR),
    AUTOPLAY_NAMED(DIALOG_CONTINUE),
    AUTOPLAY_NAMED(DIALOG_START_OVER),
    AUTOPLAY_NAMED(DIALOG_TREE_OF_WISDOM),
    AUTOPLAY_NAMED(DIALOG_ZEN_PLANT_SALE),
    AUTOPLAY_NAMED(DIALOG_MESSAGE_BOX),
    AUTOPLAY_NAMED(DIALOG_IMITATER),
    AUTOPLAY_NAMED(DIALOG_SEED_SLOT_OFFER),
    AUTOPLAY_NAMED(DIALOG_ZEN_GARDEN_LOCKED),
    AUTOPLAY_NAMED(DIALOG_PURCHASE),
    AUTOPLAY_NAMED(DIALOG_DAMAGED_FILES),
};
// Read by `expect scene`, which puts the number found into the step's value.
constexpr NamedId kSceneNames[] = {
    AUTOPLAY_NAMED(SCENE_LOADING),     AUTOPLAY_NAMED(SCENE_MENU),
    AUTOPLAY_NAMED(SCENE_LEVEL_INTRO), AUTOPLAY_NAMED(SCENE_PLAYING),
    AUTOPLAY_NAMED(SCENE_ZOMBIES_WON), AUTOPLAY_NAMED(SCENE_AWARD),
    AUTOPLAY_NAMED(SCENE_CREDIT),      AUTOPLAY_NAMED(SCENE_CHALLENGE),
};
#undef AUTOPLAY_NAMED
// Written out by hand because the macro would make the qualified name, GameSelector:: and all, the
// word a plan must use.
constexpr NamedId kMenuButtonNames[] = {
    {"BUTTON_STORE", GameSelector::BUTTON_STORE},
    {"BUTTON_ALMANAC", GameSelector::BUTTON_ALMANAC},
    {"BUTTON_MORE_GAMES", GameSelector::BUTTON_MORE_GAMES},
    {"BUTTON_MORE_GAMES_BACK", GameSelector::BUTTON_MORE_GAMES_BACK},
};
// The quick-play strip's entries: its modes, and the tile of a pack not yet opened.
constexpr NamedId kStripNames[] = {{"GAMEMODE_NONE", GAMEMODE_NONE}};
// Class-scoped like the menu buttons, so spelled out too. `tap dialog` looks its second word up
// here, after the dialog itself.
constexpr NamedId kDialogButtonNames[] = {
    {"ID_YES", Kova::Dialog::ID_YES},
    {"ID_NO", Kova::Dialog::ID_NO},
    {"ID_OK", Kova::Dialog::ID_OK},
    {"ID_CANCEL", Kova::Dialog::ID_CANCEL},
};

// word as a number, or as a name of the table; false when it is neither.
template<size_t N> bool ParseId(const std::string& word, const NamedId (&table)[N], int& out)
{
    // The number must fill the whole word: "12" stops at the end and is taken, while "12x" stops
    // early and goes on to the names. The word must not be empty, since an empty one would count
    // as read to its end; ReadId and ReadMode only pass on a word that the stream has just given.
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, out).ptr == end)
        return true;
    // out may already hold the leading digits of a word such as "12x" here, so callers must not
    // use it when the result is false.
    return GameNames::Find(table, word.c_str(), out);
}

// The next word of in as ParseId reads it.
template<size_t N> bool ReadId(std::istringstream& in, const NamedId (&table)[N], int& out)
{
    // A missing word fails the stream and nothing is parsed. A word that is there but unknown
    // leaves the stream good and is used up, so a caller can't read it again and has to give up on
    // the statement.
    std::string word;
    return in >> word && ParseId(word, table, out);
}

// A game mode: its number or its name in the game's code (GAMEMODE_CHALLENGE_JUMBLIX...), or
// with none, GAMEMODE_NONE too.
static bool ReadMode(std::istringstream& in, int& out, bool none = false)
{
    // One word is read and then tried against both tables, as a second read would take the next
    // word. none only lets in the extra name; a plain number passes either way, even a negative
    // one, so the range is for the caller to check.
    std::string word;
    return in >> word &&
           (ParseId(word, GameNames::kGameModes, out) || (none && ParseId(word, kStripNames, out)));
}

// The walk's road into the game mode mode: the adventure started from the main menu's first
// button (a profile past the first levels plays it at once), the developer level dialog opened
// on the dozi by its key and its field cleared, the mode's code typed (code.png) and sent.
static void AddCodeSteps(Plan& plan, int mode)
{
    // Appends to the walk in call order. What a, text and value mean depends on the kind: for Type
    // and Key, a is a count and text the text or key; for Expect, text says what is looked at and
    // value what it must be.
    auto step = [&](WalkStep::Kind kind, int a, const std::string& text, int value = 0) {
        WalkStep w;
        w.kind = kind;
        w.a = a;
        w.text = text;
        w.value = value;
        plan.walk.push_back(w);
    };
    // The road's wait and its field's length, as the walks have always given them.
    constexpr int kBoardSettleFrames = 30;
    // Backspaces are sent as a fixed count because the walk can't ask how long the field's text
    // is.
    constexpr int kCodeFieldKeys = 12;
    // The order matters: each Expect stands before the input that relies on it. The scene must be
    // SCENE_PLAYING before the key is typed, and the dialog must be up before its field is
    // cleared, or the keys would go elsewhere.
    step(WalkStep::TapMenu, 0, "");
    step(WalkStep::Expect, 0, "scene", SCENE_PLAYING);
    step(WalkStep::Wait, kBoardSettleFrames, "");
    step(WalkStep::Type, 1, "l");
    step(WalkStep::Expect, 0, "dialog", DIALOG_DEVELOPER_LEVEL);
    step(WalkStep::Key, kCodeFieldKeys, "backspace");
    // The mode goes in as its decimal number, so mode 16 is typed as "C16".
    step(WalkStep::Type, 1, "C" + std::to_string(mode));
    // The shot comes between typing and return, while the code still stands in the field.
    step(WalkStep::Shot, 0, "code");
    step(WalkStep::Key, 1, "return");
    // The road ends by checking the mode itself, so a code that led elsewhere is noticed here and
    // not in the statements that follow.
    step(WalkStep::Expect, 0, "mode", mode);
}

// Tries the plants' table first and then the zombie packets, comparing whole names with their
// case. SEED_NONE means no such name, which ReadPlan turns into an error.
SeedType SeedByName(const std::string& name)
{
    // The table names the left-facing repeater as it does the repeater.
    if (name == "LEFT_REPEATER")
        return SEED_LEFT_REPEATER;
    // The first match wins, which is why the left-facing repeater has to be caught above: its
    // shared name would end the loop at whichever of the two comes first. Entries without a name
    // are skipped, since a std::string can't be compared with a null pointer.
    for (int i = 0; i < NUM_SEED_TYPES; ++i)
        if (gPlantDefs[i].mPlantName != nullptr && name == gPlantDefs[i].mPlantName)
            return SeedType(i);
    // The index is the distance from SEED_ZOMBIE_NORMAL: "ZOMBIE_BUCKETHEAD" at index 3 gives
    // SEED_ZOMBIE_NORMAL + 3.
    for (size_t i = 0; i < std::size(kZombieSeedNames); ++i)
        if (name == kZombieSeedNames[i])
            return SeedType(SEED_ZOMBIE_NORMAL + int(i));
    return SEED_NONE;
}

// The way back from SeedByName, with one exception: the left-facing repeater comes out under the
// repeater's name, so that text read again gives the other seed.
const char* SeedName(SeedType seed)
{
    // The plants' range is tested first and its bounds keep the index inside gPlantDefs. The
    // zombie packets are numbered apart from it and need their own offset.
    if (seed >= 0 && seed < NUM_SEED_TYPES)
        return gPlantDefs[seed].mPlantName;
    if (seed >= SEED_ZOMBIE_NORMAL && seed <= SEED_ZOMBIE_IMP)
        return kZombieSeedNames[seed - SEED_ZOMBIE_NORMAL];
    // Numbers in neither range, SEED_NONE among them if it lies outside both, get a printable text
    // instead of a null pointer.
    return "?";
}

// The mini-games' own moves: pull [N], swap [N | COL ROW COL ROW], whack [N], catch COL ROW.
static bool ReadMiniGameMove(const std::string& word, std::istringstream& in, Plan& plan,
                             std::string& why)
{
    // Reads the numbers first and judges them by how many there are, since swap takes none, one or
    // four. On a bad form it puts the reason in why without file or line, which ReadPlan's fail
    // adds, and leaves plan untouched.
    Planting p;
    // Whack is what remains after the other four words, so ReadPlan must send no other word here;
    // a new move needs its own case in this chain as well as in ReadPlan's condition.
    p.kind = word == "pull"    ? Planting::Pull
             : word == "swap"  ? Planting::Swap
             : word == "catch" ? Planting::Catch
             : word == "twist" ? Planting::Twist
                               : Planting::Whack;
    std::vector<int> numbers;
    // Takes numbers until a read fails, at the line's end or at a word that is no number.
    for (int n = 0; in >> n;)
        numbers.push_back(n);
    // The loop always ends with the stream failed. Without the clear, ReadPlan's check for
    // leftover words would read nothing, and `pull 3 now` would pass instead of failing on "now".
    in.clear();
    auto onBoard = [](int column, int row) {
        return column >= 0 && column < kMaxGridSizeX && row >= 0 && row < kMaxGridSizeY;
    };
    if (p.kind == Planting::Catch) {
        // The size is tested first, so the two elements exist when onBoard looks at them.
        if (numbers.size() != 2 || !onBoard(numbers[0], numbers[1])) {
            why = "catch takes COL ROW";
            return false;
        }
        p.column = numbers[0], p.row = numbers[1];
    } else if (p.kind == Planting::Swap && numbers.size() == 4) {
        p.column = numbers[0], p.row = numbers[1], p.toColumn = numbers[2], p.toRow = numbers[3];
        // The distances along both axes must add up to 1. From 2 3 to 3 3 gives 1 + 0 and is
        // taken; 2 3 to 3 4 gives 2 and is refused, as is a cell swapped with itself, which gives
        // 0.
        if (!onBoard(p.column, p.row) || !onBoard(p.toColumn, p.toRow) ||
            std::abs(p.column - p.toColumn) + std::abs(p.row - p.toRow) != 1) {
            why = "swap takes two neighbouring cells";
            return false;
        }
    } else if (numbers.size() == 1 && numbers[0] >= (p.kind == Planting::Whack ? 0 : 1)) {
        // A lone number is a count. whack may give 0, the same as leaving the count out; pull,
        // swap and twist need at least 1.
        p.count = numbers[0];
    } else if (numbers.empty()) {
        // With no number, whack gets 0 and the others a single move.
        p.count = p.kind == Planting::Whack ? 0 : 1;
    } else {
        // Reached by a wrong number of numbers or by a count below the least allowed.
        why = word +
              (p.kind == Planting::Swap ? " takes a count or COL ROW COL ROW" : " takes a count");
        return false;
    }
    // `pull 3` thus adds three entries to the plantings, where `swap 3` or `twist 3` adds one that
    // carries the count.
    if (p.kind == Planting::Pull) {
        // One planting a pull: each waits for the reels of the one before.
        for (int i = 0; i < p.count; ++i)
            plan.plantings.push_back(p);
        return true;
    }
    plan.plantings.push_back(p);
    return true;
}

// Reads from top to bottom and stops at the first bad statement, with error set and plan holding
// what was read up to there; use plan only when the result is true. Statements append to plan's
// lists, so it should come in fresh. Order within each list is the order in the file, and a few
// statements also look at what came before them.
bool ReadPlan(const std::string& path, Plan& plan, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the plan " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    // The walk statements from `after award` on, moved to the walk after the award screen.
    size_t afterAwardFrom = std::string::npos;
    while (std::getline(file, line)) {
        // Counted before blank lines are skipped, so the number in an error is the one an editor
        // shows.
        ++lineNo;
        // The cut is made before any word is read, so a '#' can't be part of a name or of the text
        // that `type` sends.
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        // A new stream for each line keeps a failed read in one statement from touching the next.
        std::istringstream in(line);
        std::string word;
        if (!(in >> word))
            continue;
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        };
        auto seed = [&](const std::string& name, SeedType& out) {
            out = SeedByName(name);
            return out != SEED_NONE;
        };
        if (word == "level") {
            // Levels count from 1, as 0 stands for no level in the tests of `after`, `shot` and
            // the closing check.
            if (!(in >> plan.level) || plan.level < 1 || plan.level > NUM_ADVENTURE_LEVELS)
                return fail("level takes an adventure level's number");
        } else if (word == "mode") {
            // A mode below 0 means that none was named, so a plan can't write one.
            if (!ReadMode(in, plan.mode) || plan.mode < 0)
                return fail("mode takes a game mode");
        } else if (word == "code") {
            // Kept in a local and not in plan.mode: a plan with `code` reaches the mode through
            // its walk, and for `after` and `shot` it still names no mode.
            int mode = 0;
            if (!ReadMode(in, mode) || mode < 0 || mode >= NUM_GAME_MODES)
                return fail("code takes a game mode");
            AddCodeSteps(plan, mode);
        } else if (word == "limit") {
            if (!(in >> plan.limit) || plan.limit < 1)
                return fail("limit takes a frame count");
        } else if (word == "pick") {
            std::string name;
            // Takes as many names as the line has, and a further pick line adds to the same list.
            while (in >> name) {
                SeedType s;
                if (!seed(name, s))
                    return fail("no seed called " + name);
                plan.picks.push_back(s);
            }
        } else if (word == "plant" || word == "keep" || word == "drop") {
            Planting p;
            p.kind = word == "plant"  ? Planting::Plant
                     : word == "keep" ? Planting::Keep
                                      : Planting::Drop;
            std::string name;
            if (!(in >> name >> p.column >> p.row))
                return fail(word + " takes SEED COL ROW");
            if (!seed(name, p.seed))
                return fail("no seed called " + name);
            // Cells count from 0, so the first column and row are 0 and the last one below the
            // board's size.
            if (p.column < 0 || p.column >= kMaxGridSizeX || p.row < 0 || p.row >= kMaxGridSizeY)
                return fail("the cell is off the board");
            plan.plantings.push_back(p);
        } else if (word == "tool") {
            // The Zen garden's care tools: column holds the tool, row the potted plant.
            Planting p;
            p.kind = Planting::Tool;
            std::string tool;
            // The plant's number is read before the tool's name is checked, so a missing number is
            // reported first. It counts from 0, up to one below kMaxPottedPlants.
            if (!(in >> tool >> p.row) || p.row < 0 || p.row >= PlayerInfo::kMaxPottedPlants)
                return fail("tool takes a tool's name and a potted plant's number");
            // care is a kind of its own and names no tool; column keeps its default there.
            if (tool == "care")
                p.kind = Planting::Care;
            else if (tool == "water")
                p.column = OBJECT_TYPE_WATERING_CAN;
            else if (tool == "fertilize")
                p.column = OBJECT_TYPE_FERTILIZER;
            else if (tool == "sell")
                p.column = OBJECT_TYPE_MONEY_SIGN;
            else if (tool == "wheelbarrow")
                p.column = OBJECT_TYPE_WHEELBARROW;
            else if (tool == "spray")
                p.column = OBJECT_TYPE_BUG_SPRAY;
            else if (tool == "music")
                p.column = OBJECT_TYPE_PHONOGRAPH;
            else if (tool == "chocolate")
                p.column = OBJECT_TYPE_CHOCOLATE;
            else
                return fail("tool takes water, fertilize, spray, music, chocolate, sell, "
                            "wheelbarrow or care");
            plan.plantings.push_back(p);
            // One statement makes two plantings here: the sale, and ZeduYes right behind it, with
            // nothing of the plan in between.
            if (tool == "sell") {
                Planting yes;
                yes.kind = Planting::ZeduYes;
                plan.plantings.push_back(yes);
            }
        } else if (word == "garden") {
            std::string which;
            if (!(in >> which) || which != "next")
                return fail("garden takes next");
            Planting p;
            p.kind = Planting::NextGarden;
            plan.plantings.push_back(p);
        } else if (word == "feed") {
            plan.feed = true;
        } else if (word == "buy") {
            // One planting a purchase: each waits for the sun of the one before.
            Planting p;
            p.kind = Planting::Buy;
            int count = 1;
            // Slots count from 0: `buy 0` means the first packet.
            if (!(in >> p.row) || p.row < 0 || p.row >= SeedBank::kNumSlots)
                return fail("buy takes a packet's slot");
            // The count is optional. A word that is no number leaves 0 in count, so it is set back
            // to 1, and the stream is cleared to let the leftover check find that word. A written
            // 0 reads well and is refused below.
            if (!(in >> count))
                count = 1, in.clear();
            if (count < 1)
                return fail("buy takes a count of 1 or more");
            for (int i = 0; i < count; ++i)
                plan.plantings.push_back(p);
        } else if (word == "stage") {
            Planting p;
            p.kind = Planting::Stage;
            // Unlike the stop statement's stage count, a stage here may be 0.
            if (!(in >> p.count) || p.count < 0)
                return fail("stage takes a stage's number");
            plan.plantings.push_back(p);
        } else if (word == "fast") {
            plan.fastMotion = true;
            std::string word2;
            // Four forms are read: `fast`, `fast 5`, `fast but 3 7` and `fast 5 but 3 7`. A first
            // word other than "but" has to be the column.
            if (in >> word2 && word2 != "but") {
                const char* end = word2.data() + word2.size();
                // A word such as "5x" would leave 5 in fastColumn, so anything not read to its end
                // is set to -1, which the range test below refuses.
                if (std::from_chars(word2.data(), end, plan.fastColumn).ptr != end)
                    plan.fastColumn = -1;
                if (plan.fastColumn < 0 || plan.fastColumn >= kMaxGridSizeX)
                    return fail("fast takes a column of the board");
                // word2 now moves on to the word after the column. A read at the line's end leaves
                // the string as it was, so without the clear `fast 5` would still hold "5" and be
                // refused below.
                if (!(in >> word2))
                    word2.clear();
            }
            if (word2 == "but") {
                for (int type = 0; in >> type;)
                    plan.slowFor.push_back(type);
                // The number loop ends in a failed read either way, and eof tells the two ends
                // apart: `but 3 7` ran out of line, `but 3 now` stopped at a word. This has to be
                // settled here, because the leftover check reads nothing from a failed stream.
                if (plan.slowFor.empty() || !in.eof())
                    return fail("fast takes nothing, a column, or but and zombie types");
            } else if (!word2.empty()) {
                return fail("fast takes nothing, a column, or but and zombie types");
            }
        } else if (word == "slot") {
            // The slot machine played on its own: pulls while the game lets them, its prizes
            // planted where they do most good.
            Planting p;
            p.kind = Planting::Slot;
            plan.plantings.push_back(p);
            // The statement adds to two lists: the planting that plays the machine and a packet
            // rule marked slot for what it gives.
            PacketRule prizes;
            prizes.slot = true;
            plan.packetRules.push_back(prizes);
        } else if (word == "dig") {
            Planting p;
            p.kind = Planting::Dig;
            // A row of -1 marks that no cell was named. The row has to tell it, as column can be 0
            // after a failed read.
            p.row = -1;
            if (in >> p.column) {
                // Once a column is there the row must follow; half a cell is an error and not
                // taken as no cell.
                if (!(in >> p.row) || p.column < 0 || p.column >= kMaxGridSizeX || p.row < 0 ||
                    p.row >= kMaxGridSizeY)
                    return fail("dig takes no cell or COL ROW on the board");
            } else {
                // Lets the leftover check see a word that was no column.
                in.clear();
            }
            plan.plantings.push_back(p);
        } else if (word == "bowl") {
            Planting p;
            p.kind = Planting::Bowl;
            plan.plantings.push_back(p);
        } else if (word == "onslaught") {
            Planting p;
            p.kind = Planting::Onslaught;
            plan.plantings.push_back(p);
        } else if (word == "shore") {
            Planting p;
            p.kind = Planting::Shore;
            std::string name;
            // No row is read: the statement names a whole column.
            if (!(in >> name >> p.column))
                return fail("shore takes SEED COL");
            if (!seed(name, p.seed))
                return fail("no seed called " + name);
            if (p.column < 0 || p.column >= kMaxGridSizeX)
                return fail("the column is off the board");
            plan.plantings.push_back(p);
        } else if (word == "pull" || word == "swap" || word == "whack" || word == "catch" ||
                   word == "twist") {
            std::string why;
            // The move is already in plan when this succeeds; why is filled when it does not.
            if (!ReadMiniGameMove(word, in, plan, why))
                return fail(why);
        } else if (word == "break" || word == "place") {
            Planting p;
            p.kind = word == "break" ? Planting::Break : Planting::Place;
            if (!(in >> p.column >> p.row))
                return fail(word + " takes COL ROW");
            if (p.column < 0 || p.column >= kMaxGridSizeX || p.row < 0 || p.row >= kMaxGridSizeY)
                return fail("the cell is off the board");
            plan.plantings.push_back(p);
        } else if (word == "bomb") {
            Bomb b;
            std::string name;
            if (!(in >> name))
                return fail("bomb takes SEED [HEALTH]");
            // Without a health the bomb gets 1, the least allowed. The clear hands a word that was
            // no number to the leftover check.
            if (!(in >> b.health))
                b.health = 1, in.clear();
            // An unknown name and a known seed that is no such bomb get the same message, since it
            // lists all the names that would do.
            if (!seed(name, b.seed) || (b.seed != SEED_CHERRY_BOMB && b.seed != SEED_JALAPENO &&
                                        b.seed != SEED_ICE_SHROOM))
                return fail("bomb takes CHERRY_BOMB, JALAPENO or ICE_SHROOM");
            if (b.health < 1)
                return fail("bomb's health is 1 or more");
            plan.bombs.push_back(b);
        } else if (word == "guard" || word == "packet") {
            // Both statements start with SEED COL and share their checks through one PacketRule; a
            // guard copies what it needs from it at the end.
            PacketRule g;
            std::string name;
            if (!(in >> name >> g.column))
                return fail(word + " takes SEED COL");
            std::string where;
            bool mowerless = false;
            // The third word is optional and means something else for each statement: guard knows
            // only "mowerless", packet a row or "spread".
            if (word == "guard" && in >> where) {
                if (where != "mowerless")
                    return fail("guard takes SEED COL [mowerless]");
                mowerless = true;
            } else if (word == "packet" && in >> where) {
                if (where == "spread")
                    g.spread = true;
                else if (!(std::istringstream(where) >> g.row))
                    return fail("packet takes SEED COL [ROW | spread]");
            }
            // Besides the board's rows, -1 is let through. The test also runs when no row was
            // written, on the default that g.row still has.
            if (g.row < -1 || g.row >= kMaxGridSizeY)
                return fail("the row is off the board");
            if (!seed(name, g.seed))
                return fail("no seed called " + name);
            if (g.column < 0 || g.column >= kMaxGridSizeX)
                return fail("the column is off the board");
            if (word == "guard")
                plan.guards.push_back({g.seed, g.column, mowerless});
            else
                plan.packetRules.push_back(g);
        } else if (word == "tap") {
            WalkStep w;
            std::string what;
            in >> what;
            // Each test compares the word before it reads on, so a kind that doesn't match takes
            // nothing from the line. A matching kind with bad arguments falls through to the
            // message at the end. For a dialog, a is the dialog and b the button; for a row, a is
            // the dialog and b the row's number.
            if (what == "menu" && ReadId(in, kMenuButtonNames, w.a))
                w.kind = WalkStep::TapMenu;
            else if (what == "dialog" && ReadId(in, kDialogNames, w.a) &&
                     ReadId(in, kDialogButtonNames, w.b))
                w.kind = WalkStep::TapDialog;
            else if (what == "row" && ReadId(in, kDialogNames, w.a) && in >> w.b)
                w.kind = WalkStep::TapRow;
            else if (what == "item" && ReadId(in, GameNames::kStoreItems, w.a))
                w.kind = WalkStep::TapItem;
            else if (what == "achievements" && in >> what && what == "back")
                w.kind = WalkStep::TapAchievementsBack;
            else if (what == "almanac" && in >> w.text) {
                w.kind = WalkStep::TapAlmanac;
                // Only plant and zombie carry a number, such as `tap almanac plant 3`. For the
                // other words a number is left on the line and refused as unexpected.
                if ((w.text == "plant" || w.text == "zombie") && !(in >> w.a))
                    return fail("tap almanac plant and zombie take a number");
                if (w.text != "plant" && w.text != "zombie" && w.text != "plants" &&
                    w.text != "zombies" && w.text != "close" && w.text != "index")
                    return fail(
                        "tap almanac takes plants, zombies, plant N, zombie N, index, close");
            } else if (what == "strip" && in >> w.text && w.text == "mode" &&
                       ReadMode(in, w.a, true)) {
                // The one place where GAMEMODE_NONE is taken by name, as the strip has a tile that
                // stands for no mode.
                w.kind = WalkStep::TapStrip;
            } else if (what == "chooser" && in >> w.text && w.text == "almanac")
                w.kind = WalkStep::TapChooser;
            else if (what == "credits" && in >> w.text && w.text == "menu")
                w.kind = WalkStep::TapCredits;
            else if (what == "award" && in >> w.text &&
                     (w.text == "credits" || w.text == "continue"))
                w.kind = WalkStep::TapAward;
            else if (what == "board" && in >> w.text && w.text == "menu")
                w.kind = WalkStep::TapBoardMenu;
            else
                return fail(
                    "tap takes menu ID, dialog D ID, row D N, item ITEM or achievements back");
            plan.walk.push_back(w);
        } else if (word == "type" || word == "key") {
            WalkStep w;
            w.kind = word == "type" ? WalkStep::Type : WalkStep::Key;
            // The count of presses, or of times the text is typed; `type` has no way to write
            // another.
            w.a = 1;
            if (w.kind == WalkStep::Key) {
                if (!(in >> w.text))
                    return fail("key takes a name");
                // The same optional count as in buy: `key return` is one press, `key backspace 12`
                // is twelve.
                if (!(in >> w.a))
                    w.a = 1, in.clear();
                if (w.a < 1)
                    return fail("key takes a name and a count");
            } else {
                // Takes the rest of the line, inner spaces included, without the blanks before it:
                // `type hello there` sends both words. Nothing is then left for the leftover
                // check, and a bare `type` leaves text empty and is refused below.
                std::getline(in >> std::ws, w.text);
            }
            if (w.text.empty())
                return fail(word + " takes a text");
            plan.walk.push_back(w);
        } else if (word == "wait") {
            WalkStep w;
            // No kind is set here, so the step keeps the default of WalkStep; changing that
            // default would change what `wait` does.
            if (!(in >> w.a) || w.a < 1)
                return fail("wait takes a frame count");
            plan.walk.push_back(w);
        } else if (word == "expect") {
            WalkStep w;
            w.kind = WalkStep::Expect;
            if (!(in >> w.text))
                return fail("expect takes what to expect");
            // purchase and need take two numbers or names. The first goes into a here, and the
            // second into value in the shared branch further down: `expect need 3 5` gives a = 3
            // and value = 5. These reads must stay ahead of that branch.
            if (w.text == "purchase" && !ReadId(in, GameNames::kStoreItems, w.a))
                return fail("expect purchase takes an item's name or number and a count");
            if (w.text == "need" && !(in >> w.a))
                return fail("expect need takes two numbers");
            // The second word is folded into text, so what checks the step has to compare with
            // "credits end".
            if (w.text == "credits") {
                std::string end;
                if (!(in >> end) || end != "end")
                    return fail("expect credits takes end");
                w.text = "credits end";
            } else if (w.text == "profile") {
                std::string name;
                if (!(in >> name))
                    return fail("expect profile takes a name");
                // The name travels inside text and not in a field of its own. It is read as one
                // word, so a name with a space in it is refused as a leftover.
                w.text = "profile " + name;
            } else if (w.text == "dialog" || w.text == "nodialog" || w.text == "scene") {
                if (!(w.text == "scene" ? ReadId(in, kSceneNames, w.value)
                                        : ReadId(in, kDialogNames, w.value)))
                    return fail("expect " + w.text + " takes a number or the game's name");
            } else if (w.text == "mode") {
                if (!ReadMode(in, w.value))
                    return fail("expect mode takes a game mode's name or number");
            } else if (w.text == "paid") {
                // Only the item is read, into a; unlike purchase, no count follows.
                if (!ReadId(in, GameNames::kStoreItems, w.a))
                    return fail("expect paid takes a store item's name or number");
            } else if (w.text == "coins" || w.text == "page" || w.text == "plant" ||
                       w.text == "zombie" || w.text == "purchase" || w.text == "profiles" ||
                       w.text == "need" || w.text == "counter") {
                if (!(in >> w.value))
                    return fail("expect " + w.text + " takes a number");
            } else {
                return fail("cannot expect " + w.text);
            }
            plan.walk.push_back(w);
        } else if (word == "packets") {
            if (!(in >> plan.packets) || plan.packets < 1)
                return fail("packets takes a count");
        } else if (word == "stop") {
            std::string when;
            // The word stays empty when nothing follows `stop`, and then falls through to the
            // error with the unknown ones. Conditions are kept in separate fields, so several stop
            // lines can add up.
            if (in >> when && when == "start")
                plan.stopAtStart = true;
            else if (when == "lost")
                plan.stopLost = true;
            else if (when == "done")
                plan.stopDone = true;
            else if (when == "stage") {
                if (!(in >> plan.stopStage) || plan.stopStage < 1)
                    return fail("stop stage takes a stage count");
            } else if (when != "wave" || !(in >> plan.stopWave) || plan.stopWave < 1)
                return fail("stop takes start, wave N, stage N, lost or done");
        } else if (word == "after") {
            // word is overwritten, which does no harm as the branch has been chosen already.
            if (!(in >> word) || word != "award")
                return fail("after takes award");
            // The level or mode must stand above this line in the file. A `code` statement doesn't
            // count, since it sets neither.
            if (plan.level == 0 && plan.mode < 0)
                return fail("after award follows a level or a mode");
            if (afterAwardFrom != std::string::npos)
                return fail("after award comes once");
            // Just the place in the walk is noted. Later walk statements go on being appended to
            // plan.walk as before, and the tail is split off once the whole file has been read.
            afterAwardFrom = plan.walk.size();
        } else if (word == "shot" &&
                   ((plan.level == 0 && plan.mode < 0 && plan.plantings.empty()) ||
                    afterAwardFrom != std::string::npos)) {
            // Before the level statement or after the award: a shot of the walk.
            WalkStep w;
            w.kind = WalkStep::Shot;
            if (!(in >> w.text))
                return fail("shot takes a name");
            plan.walk.push_back(w);
        } else if (word == "shot") {
            // A level, a mode or a planting has come before and no `after award`, so the shot
            // takes its turn among the plantings.
            Planting p;
            p.kind = Planting::Shot;
            if (!(in >> p.shot))
                return fail("shot takes a name");
            plan.plantings.push_back(p);
        } else {
            return fail("unknown statement " + word);
        }
        // Refuses words that a statement didn't use, for all statements at once: `wait 30 40`
        // fails on "40". It works only on a stream that is still good, which is why the branches
        // with an optional number clear it after a failed read.
        std::string rest;
        if (in >> rest)
            return fail("unexpected " + rest);
    }
    if (afterAwardFrom != std::string::npos) {
        // The tail has to be copied before the resize drops it. With five steps and the mark at 3,
        // afterAward gets steps 3 and 4, and the walk keeps 0 to 2.
        plan.afterAward.assign(plan.walk.begin() + std::ptrdiff_t(afterAwardFrom), plan.walk.end());
        plan.walk.resize(afterAwardFrom);
        if (plan.afterAward.empty()) {
            // The fault belongs to no single line, so the message gives only the path.
            error = path + ": after award holds no walk statement";
            return false;
        }
    }
    // Plantings alone don't make a plan, as nothing would lead to a board. `code` passes through
    // the walk steps it added.
    if (plan.level == 0 && plan.mode < 0 && plan.walk.empty()) {
        error = path + ": the plan names no level and no walk";
        return false;
    }
    return true;
}

} // namespace Autoplay
