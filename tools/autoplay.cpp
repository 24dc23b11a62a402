// The recording autoplayer: runs the game headless exactly as `turv --headless` does and plays
// one adventure level from the title to its win. After each drawn frame it reads the game's own
// state (the title, the main menu, the seed chooser, the board's suns, coins, seed packets and
// cursor, the award) and turns what a player would do into touches, through the game's own
// mappings from its spaces to the screen. Every event it delivers is written to a touch script,
// so `turv --headless --script RECORD` replays the same run frame for frame.
//
// Usage: autoplay PLAN RECORD [turv options...]
//   PLAN    the plan file (below); RECORD the touch script written at the end (also on failure).
//   The turv options (--bundle, --documents, --prefs, --size ...) go to the game unchanged;
//   --headless and --frames (the plan's limit) are added. Screenshots land in the working folder.
// Exit status 0 once the level is won and the award screen shown (or the walk done); 1 with a message when the
// zombies win, the plan cannot be followed, or the frame limit comes first; 2 on a bad plan.
//
// The plan: one statement a line, '#' starts a comment.
//   level N             the adventure level the profile has reached; the board must show it
//   mode M              in place of a level: the game mode M, which the walk starts (through
//                       the developer level dialog), played as a level is
//   limit FRAMES        the frame limit of the run (default 40000)
//   pick SEED...        the packets taken in the seed chooser, in order (levels with a chooser)
//   plant SEED COL ROW  plant once: as soon as sun money, recharge and the cell allow it
//   keep SEED COL ROW   the same, and planted again whenever the plant is gone
//   drop SEED COL ROW   I, Zombie: the zombie packet SEED (ZOMBIE_NORMAL...) dropped once
//   break COL ROW       the vase breaker: the vase in the cell tapped until it breaks
//   pull [N]            the slot machine: its handle pulled (N times), when the reels stand still
//   fast                the game's fast motion (its developer key 6: twenty steps a frame)
//                       while the battle plays, every stage of it, until the award shows;
//                       then the award, its screens and the menus play at their own pace
//   onslaught           the last stand: its button that starts the stage's waves, once no
//                       planting of the plan waits that the sun pays for (and again for each
//                       later stage, when it shows once more)
//   shore SEED COL      the last stand between its rounds: SEED into column COL of the row
//                       whose zombies came nearest the house in the round just won (of the rows
//                       whose cell takes it), once each planting phase
//   swap [N | COL ROW COL ROW]   Jumblix: the plant dragged onto its neighbour's cell, once the
//                       field is at rest: that move, or the first the field allows (N of them);
//                       each must score a match before the next
//   whack [N]           whack-a-zombie: the mallet swung at the zombie nearest the house until
//                       N zombies are down (without N, every zombie while the level lasts)
//   catch COL ROW       a seed packet lying on the dozi (raining seeds, the slot machine's
//                       prizes) tapped up and its seed planted in the cell (or the nearest
//                       that takes it); one packet, in the plan's order
//   feed                Fishgrave: a brain dropped at each hungry snorkel zombie's mouth while
//                       the level lasts (fewer brains in the tank than zombies are hungry)
//   buy SLOT [N]        Fishgrave: the bank's packet SLOT (0 a snorkel zombie, 1 the trophy)
//                       tapped once the sun pays for it (N times)
//   tool water|fertilize|sell|wheelbarrow N   the Zen garden: the tool's button, then potted
//                       plant N (sell: the money sign, and Rezuv Zedu's yes once he asks;
//                       wheelbarrow: the plant taken into it)
//   tool care N         the Zen garden: potted plant N (full-grown) given what it asks for, tool
//                       after tool (water, then bug spray or music), until it is happy
//   garden next         the Zen garden's button to its next garden
//   place COL ROW       the Zen garden: the wheelbarrow's plant put into the spot COL ROW
//   shot NAME           write NAME.png once every planting before it is done (a moment later)
//   guard SEED COL      whenever a zombie has come onto the dozi in a row (right of COL) where
//                       no SEED stands, SEED goes into that row's column COL before any planting
//   packet SEED COL [ROW | spread]   a seed packet of SEED lying on the dozi (a vase's) is
//                       taken up whenever one lies there and planted in column COL, in its own
//                       row (or ROW) or the nearest one free (spread: the free row with the
//                       fewest plants in COL and right of it less its zombies; several for one
//                       seed: the first with room); catch and packet take and plant a lying
//                       packet the same way
// SEED is a plant's name as the game's table has it (SUNFLOWER, PUFF_SHROOM, LILY_PAD...);
// COL 0..8 from the house, ROW 0.. from the top. The plantings are taken in their order: the first
// whose plant is missing waits for its sun, and nothing after it goes first; one whose packet is
// still recharging lets the later ones go; on a conveyor belt, so does one whose packet is not on
// the belt or not yet up where a touch takes it. A planting the cell refuses is passed over. Suns and
// coins are tapped as they appear, before any planting; the award is tapped once it has landed.
// The menus are state-driven too: the title is tapped once it asks for it (not before frame 1200,
// as the loading time varies), the main menu once it has stood still a moment.
// The walk, for the menus, dialogs and the shop: statements taken one at a time, in order, once
// the title is tapped (a plan with a walk and no level ends with its last statement):
//   tap menu ID         the main menu's button ID (0.. its table, 112 shop, 114 almanac, 115/116
//                       more games and back), once no dialog stands over the menu and the menu
//                       and the button have stood still a moment
//   tap dialog D ID     the button ID (1000 yes or OK, 1001 no or cancel, or a dialog's own) of
//                       the open dialog D, once it has stood still a moment
//   tap row D N         row N of the open dialog D's list (the profile list's create row too)
//   tap item ITEM       the shop's item ITEM (a store item number), turning its pages forward
//   tap achievements back   the achievements page's way back to the main menu
//   tap almanac WHAT    in the open almanac: plants or zombies (the index page's two ways),
//                       plant SEED or zombie TYPE (a gallery's entry, by number), index, close
//   tap chooser almanac the seed chooser's almanac button, once the chooser is at rest
//   tap credits menu    the credits screen's way back to the main menu
//   tap strip mode M    the quick-play page's entry of mode M (an adventure level's number on
//                       the level areas, a game mode on the mini-games area, -1 a locked
//                       pack), once it is out; the strip dragged sideways first when the
//                       entry lies out of view
//   type TEXT           typed into the text field (a key press each where no field is open);
//                       key NAME [N]: one key (return, backspace...), or N of it
//   wait N              N frames of nothing
//   shot NAME           NAME.png, a moment after the statement before it (a shot before the
//                       level statement belongs to the walk, one after it to the plantings)
//   expect WHAT...      waits a while for the game to show it, else the run fails: coins N (the
//                       profile's), dialog D (open), nodialog D (closed), purchase ITEM N (the
//                       profile's count of an item), profile NAME (the current one), profiles N
//                       (how many there are), scene N (the game scene), mode M (the
//                       application's game mode), page N (the
//                       almanac's), plant SEED and zombie TYPE (the almanac's page shows it),
//                       need N M (the Zen garden's potted plant N asks for M: 0 nothing, 1
//                       water, 2 fertilizer, 3 bug spray, 4 music)
// With a level, the walk comes first and the level is played after it, its adventure button
// tapped once the menu shows again; `packets N` makes the board's seed bank hold N packets at
// the start, and `stop start` ends the run a moment after the start shot; `stop wave N` ends it
// (with wave.png) once the board has reached wave N, the mode shown to play; `stop lost` ends it
// (with lost.png) once the game-over dialog tells the level lost, which is then no failure;
// `stop done` ends it once every planting, pull, swap, whack, catch, break, drop and shot is
// done; `stop stage N` (with stage.png) once a staged mode (the last stand, survival) has won
// its stage N.
// Screenshots always written: start.png (the board before the first plant), award.png (the award
// on the dozi), won.png (the award taken), awardscreen.png (again.png in quick play, the next
// round's start); failed.png when the level is lost, with
// the plants and zombies of that moment on the error stream.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/menus/AchievementsWidget.h"
#include "game/menus/AlmanacDialog.h"
#include "game/menus/AlmanacGalleries.h"
#include "game/menus/GameSelector.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/screens/SeedPacketsWidget.h"
#include "game/screens/TitleScreen.h"
#include "game/zombies/Zombie.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessHost.h"
#include "tools/writers/EventScriptWriter.h"

namespace {

using platform::ScriptEvent;
using platform::ScriptEventKind;

struct Planting {
    enum Kind {
        Plant,
        Keep,
        Drop,
        Break,
        Pull,
        Onslaught,
        Tool,
        Care,
        ZeduYes,
        NextGarden,
        Place,
        Swap,
        Whack,
        Catch,
        Buy,
        Slot,
        Shore,
        Shot
    } kind = Plant;
    SeedType seed = SEED_NONE;
    int column = 0;
    int row = 0;
    // Swap: the neighbour's cell (-1: the move found on the board); count: how many more moves
    // (Swap, Whack; 0 a whack of every zombie while the level lasts).
    int toColumn = -1;
    int toRow = -1;
    int count = 1;
    std::string shot; // Shot: the file's name without .png
    bool done = false;
    int shoredStage = -1; // Shore: the last stand's stage whose planting phase it has served
    int tries = 0;
};

struct Guard {
    SeedType seed = SEED_NONE;
    int column = 0;
};

// Where the seed of a packet lying on the dozi goes (a vase's, the raining seeds', a slot
// machine's prize): a packet of seed (SEED_NONE any) into column, its own row (or row) first,
// then the nearest; or, nearest, into the free cell nearest column, row.
struct PacketRule {
    SeedType seed = SEED_NONE;
    int column = 0;
    int row = -1;
    bool nearest = false;
    bool spread = false; // the row most in need of a plant, not the packet's own
    bool slot = false;   // the slot machine's prizes, each where it does most good
};

// One statement of the walk.
struct WalkStep {
    enum Kind {
        TapMenu,
        TapDialog,
        TapRow,
        TapItem,
        TapAchievementsBack,
        TapAlmanac,
        TapChooser,
        TapStrip,
        TapCredits,
        Type,
        Key,
        Wait,
        Shot,
        Expect
    };
    Kind kind = Wait;
    int a = 0;        // the menu button, dialog, item or frame count
    int b = 0;        // the dialog's button or row
    std::string text; // typed text, key name, shot name or what is expected
    int value = 0;    // the expected number
};

struct Plan {
    int level = 0;
    int mode = -1; // a game mode the walk starts, played in place of an adventure level
    int packets = 0;
    bool stopAtStart = false;
    int stopWave = 0;
    int stopStage = 0;
    bool stopLost = false;
    bool stopDone = false;
    // The game's fast motion (its developer key) on while the battle plays.
    bool fastMotion = false;
    std::vector<WalkStep> walk;
    std::vector<Guard> guards;
    std::vector<PacketRule> packetRules; // the packet statements, standing while the level lasts
    bool feed = false;                   // Fishgrave: its hungry zombies fed while the level lasts
    int limit = 40000;
    std::vector<SeedType> picks;
    std::vector<Planting> plantings;
};

// The zombie packets of I, Zombie, from SEED_ZOMBIE_NORMAL on, which the plants' table lacks.
constexpr const char* kZombieSeedNames[] = {
    "ZOMBIE_NORMAL",      "ZOMBIE_CONEHEAD",   "ZOMBIE_POLE_VAULTING",
    "ZOMBIE_BUCKETHEAD",  "ZOMBIE_LADDER",     "ZOMBIE_DIGGER",
    "ZOMBIE_BUNGEE",      "ZOMBIE_FOOTBALL",   "ZOMBIE_BALLOON",
    "ZOMBIE_SCREEN_DOOR", "ZOMBIE_FROSTCART",  "ZOMBIE_POGO",
    "ZOMBIE_DANCING",     "ZOMBIE_GARGANTUAR", "ZOMBIE_IMP"};
static_assert(SEED_ZOMBIE_NORMAL + std::size(kZombieSeedNames) - 1 == SEED_ZOMBIE_IMP);

SeedType SeedByName(const std::string& name)
{
    // The table names the left-facing repeater as it does the repeater.
    if (name == "LEFT_REPEATER")
        return SEED_LEFT_REPEATER;
    for (int i = 0; i < NUM_SEED_TYPES; ++i)
        if (gPlantDefs[i].mPlantName != nullptr && name == gPlantDefs[i].mPlantName)
            return SeedType(i);
    for (size_t i = 0; i < std::size(kZombieSeedNames); ++i)
        if (name == kZombieSeedNames[i])
            return SeedType(SEED_ZOMBIE_NORMAL + int(i));
    return SEED_NONE;
}

const char* SeedName(SeedType seed)
{
    if (seed >= 0 && seed < NUM_SEED_TYPES)
        return gPlantDefs[seed].mPlantName;
    if (seed >= SEED_ZOMBIE_NORMAL && seed <= SEED_ZOMBIE_IMP)
        return kZombieSeedNames[seed - SEED_ZOMBIE_NORMAL];
    return "?";
}

// The mini-games' own moves: pull [N], swap [N | COL ROW COL ROW], whack [N], catch COL ROW.
bool ReadMiniGameMove(const std::string& word, std::istringstream& in, Plan& plan, std::string& why)
{
    Planting p;
    p.kind = word == "pull"    ? Planting::Pull
             : word == "swap"  ? Planting::Swap
             : word == "catch" ? Planting::Catch
                               : Planting::Whack;
    std::vector<int> numbers;
    for (int n = 0; in >> n;)
        numbers.push_back(n);
    in.clear();
    auto onBoard = [](int column, int row) {
        return column >= 0 && column < kMaxGridSizeX && row >= 0 && row < kMaxGridSizeY;
    };
    if (p.kind == Planting::Catch) {
        if (numbers.size() != 2 || !onBoard(numbers[0], numbers[1])) {
            why = "catch takes COL ROW";
            return false;
        }
        p.column = numbers[0], p.row = numbers[1];
    } else if (p.kind == Planting::Swap && numbers.size() == 4) {
        p.column = numbers[0], p.row = numbers[1], p.toColumn = numbers[2], p.toRow = numbers[3];
        if (!onBoard(p.column, p.row) || !onBoard(p.toColumn, p.toRow) ||
            std::abs(p.column - p.toColumn) + std::abs(p.row - p.toRow) != 1) {
            why = "swap takes two neighbouring cells";
            return false;
        }
    } else if (numbers.size() == 1 && numbers[0] >= (p.kind == Planting::Whack ? 0 : 1)) {
        p.count = numbers[0];
    } else if (numbers.empty()) {
        p.count = p.kind == Planting::Whack ? 0 : 1;
    } else {
        why = word +
              (p.kind == Planting::Swap ? " takes a count or COL ROW COL ROW" : " takes a count");
        return false;
    }
    if (p.kind == Planting::Pull) {
        // One planting a pull: each waits for the reels of the one before.
        for (int i = 0; i < p.count; ++i)
            plan.plantings.push_back(p);
        return true;
    }
    plan.plantings.push_back(p);
    return true;
}

bool ReadPlan(const std::string& path, Plan& plan, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the plan " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(file, line)) {
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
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
            if (!(in >> plan.level) || plan.level < 1 || plan.level > 50)
                return fail("level takes 1..50");
        } else if (word == "mode") {
            if (!(in >> plan.mode) || plan.mode < 0)
                return fail("mode takes a game mode");
        } else if (word == "limit") {
            if (!(in >> plan.limit) || plan.limit < 1)
                return fail("limit takes a frame count");
        } else if (word == "pick") {
            std::string name;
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
            if (p.column < 0 || p.column >= kMaxGridSizeX || p.row < 0 || p.row >= kMaxGridSizeY)
                return fail("the cell is off the board");
            plan.plantings.push_back(p);
        } else if (word == "tool") {
            // The Zen garden's care tools: column holds the tool, row the potted plant.
            Planting p;
            p.kind = Planting::Tool;
            std::string tool;
            if (!(in >> tool >> p.row) || p.row < 0 || p.row >= PlayerInfo::kMaxPottedPlants)
                return fail("tool takes water, fertilize or sell and a potted plant's number");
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
            else
                return fail("tool takes water, fertilize, sell, wheelbarrow or care");
            plan.plantings.push_back(p);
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
            if (!(in >> p.row) || p.row < 0 || p.row >= SeedBank::kNumSlots)
                return fail("buy takes a packet's slot");
            if (!(in >> count))
                count = 1, in.clear();
            if (count < 1)
                return fail("buy takes a count of 1 or more");
            for (int i = 0; i < count; ++i)
                plan.plantings.push_back(p);
        } else if (word == "fast") {
            plan.fastMotion = true;
        } else if (word == "slot") {
            // The slot machine played on its own: pulls while the game lets them, its prizes
            // planted where they do most good.
            Planting p;
            p.kind = Planting::Slot;
            plan.plantings.push_back(p);
            PacketRule prizes;
            prizes.slot = true;
            plan.packetRules.push_back(prizes);
        } else if (word == "onslaught") {
            Planting p;
            p.kind = Planting::Onslaught;
            plan.plantings.push_back(p);
        } else if (word == "shore") {
            Planting p;
            p.kind = Planting::Shore;
            std::string name;
            if (!(in >> name >> p.column))
                return fail("shore takes SEED COL");
            if (!seed(name, p.seed))
                return fail("no seed called " + name);
            if (p.column < 0 || p.column >= kMaxGridSizeX)
                return fail("the column is off the board");
            plan.plantings.push_back(p);
        } else if (word == "pull" || word == "swap" || word == "whack" || word == "catch") {
            std::string why;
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
        } else if (word == "guard" || word == "packet") {
            PacketRule g;
            std::string name;
            if (!(in >> name >> g.column))
                return fail(word + " takes SEED COL");
            std::string where;
            if (word == "packet" && in >> where) {
                if (where == "spread")
                    g.spread = true;
                else if (!(std::istringstream(where) >> g.row))
                    return fail("packet takes SEED COL [ROW | spread]");
            }
            if (g.row < -1 || g.row >= kMaxGridSizeY)
                return fail("the row is off the board");
            if (!seed(name, g.seed))
                return fail("no seed called " + name);
            if (g.column < 0 || g.column >= kMaxGridSizeX)
                return fail("the column is off the board");
            if (word == "guard")
                plan.guards.push_back({g.seed, g.column});
            else
                plan.packetRules.push_back(g);
        } else if (word == "tap") {
            WalkStep w;
            std::string what;
            in >> what;
            if (what == "menu" && in >> w.a)
                w.kind = WalkStep::TapMenu;
            else if (what == "dialog" && in >> w.a >> w.b)
                w.kind = WalkStep::TapDialog;
            else if (what == "row" && in >> w.a >> w.b)
                w.kind = WalkStep::TapRow;
            else if (what == "item" && in >> w.a)
                w.kind = WalkStep::TapItem;
            else if (what == "achievements" && in >> what && what == "back")
                w.kind = WalkStep::TapAchievementsBack;
            else if (what == "almanac" && in >> w.text) {
                w.kind = WalkStep::TapAlmanac;
                if ((w.text == "plant" || w.text == "zombie") && !(in >> w.a))
                    return fail("tap almanac plant and zombie take a number");
                if (w.text != "plant" && w.text != "zombie" && w.text != "plants" &&
                    w.text != "zombies" && w.text != "close" && w.text != "index")
                    return fail(
                        "tap almanac takes plants, zombies, plant N, zombie N, index, close");
            } else if (what == "strip" && in >> w.text && w.text == "mode" && in >> w.a) {
                w.kind = WalkStep::TapStrip;
            } else if (what == "chooser" && in >> w.text && w.text == "almanac")
                w.kind = WalkStep::TapChooser;
            else if (what == "credits" && in >> w.text && w.text == "menu")
                w.kind = WalkStep::TapCredits;
            else
                return fail(
                    "tap takes menu ID, dialog D ID, row D N, item ITEM or achievements back");
            plan.walk.push_back(w);
        } else if (word == "type" || word == "key") {
            WalkStep w;
            w.kind = word == "type" ? WalkStep::Type : WalkStep::Key;
            w.a = 1;
            if (w.kind == WalkStep::Key) {
                if (!(in >> w.text))
                    return fail("key takes a name");
                if (!(in >> w.a))
                    w.a = 1, in.clear();
                if (w.a < 1)
                    return fail("key takes a name and a count");
            } else {
                std::getline(in >> std::ws, w.text);
            }
            if (w.text.empty())
                return fail(word + " takes a text");
            plan.walk.push_back(w);
        } else if (word == "wait") {
            WalkStep w;
            if (!(in >> w.a) || w.a < 1)
                return fail("wait takes a frame count");
            plan.walk.push_back(w);
        } else if (word == "expect") {
            WalkStep w;
            w.kind = WalkStep::Expect;
            if (!(in >> w.text))
                return fail("expect takes what to expect");
            if ((w.text == "purchase" || w.text == "need") && !(in >> w.a))
                return fail("expect " + w.text + " takes two numbers");
            if (w.text == "profile") {
                std::string name;
                if (!(in >> name))
                    return fail("expect profile takes a name");
                w.text = "profile " + name;
            } else if (w.text == "coins" || w.text == "dialog" || w.text == "nodialog" ||
                       w.text == "page" || w.text == "plant" || w.text == "zombie" ||
                       w.text == "purchase" || w.text == "profiles" || w.text == "scene" ||
                       w.text == "mode" || w.text == "need") {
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
        } else if (word == "shot" && plan.level == 0 && plan.mode < 0 && plan.plantings.empty()) {
            // Before the level statement: a shot of the walk.
            WalkStep w;
            w.kind = WalkStep::Shot;
            if (!(in >> w.text))
                return fail("shot takes a name");
            plan.walk.push_back(w);
        } else if (word == "shot") {
            Planting p;
            p.kind = Planting::Shot;
            if (!(in >> p.shot))
                return fail("shot takes a name");
            plan.plantings.push_back(p);
        } else {
            return fail("unknown statement " + word);
        }
        std::string rest;
        if (in >> rest)
            return fail("unexpected " + rest);
    }
    if (plan.level == 0 && plan.mode < 0 && plan.walk.empty()) {
        error = path + ": the plan names no level and no walk";
        return false;
    }
    return true;
}

// How long the player waits: after a screen appears before tapping it, after the last planting
// before a plan's screenshot, between the award's tap and the won shot, on the award screen.
constexpr int kMenuSettleFrames = 30;
// The dialog that tells a lost level.
constexpr int kGameOverDialog = 17;
// The message box the main menu may open over itself when it comes up.
constexpr int kMenuMessageDialog = 49;
// The title is tapped no sooner: how soon it asks for the tap depends on how fast the machine
// loads the bundle, and the replay may load slower than the recording did.
constexpr int kTitleTapFrame = 1200;
constexpr int kShotDelayFrames = 60;
constexpr int kWonShotFrames = 100;
constexpr int kAwardScreenFrames = 100;
constexpr int kChooserSettleFrames = 10;
// Frames between the taps that move Rezuv Zedu's talk on.
constexpr int kZeduTapFrames = 30;
constexpr int kMaxPlantTries = 3;
// The Zen garden's buttons answer no sooner after the garden's entry.
constexpr int kGardenSettleFrames = 30;
// What a pull of the slot machine's handle costs.
constexpr int kSlotPullSun = 25;
// Swings of the mallet in a row that knock no zombie down before the run gives up.
constexpr int kMaxWhackMisses = 20;
// The middle of a dozi cell from its top left corner (battle units).
constexpr int kCellMiddleX = 40;
constexpr int kCellMiddleY = 50;
// The board's developer key that switches fast motion on and off.
constexpr const char* kFastMotionKey = "6";
// A zombie this far from the house (board units) has come onto the dozi, for the guards.
constexpr int kGuardReachX = 760;
// How much zombie health one plant of a spread packet is reckoned to answer: more than a plain
// zombie's, so a row with an armoured zombie draws several plants.
constexpr int kSpreadPlantAnswers = 400;

// What a zombie has left to be shot through: body, helmet and shield.
int HealthLeft(const Zombie* zombie)
{
    return zombie->mBodyHealth + zombie->mHelmHealth + zombie->mShieldHealth;
}

// Fishgrave: a brain's price, how many lie in the tank at most, a snorkel zombie's health
// below which it looks for one, and the tank's part that takes a brain (board units).
constexpr int kBrainSun = 5;
constexpr int kMaxBrains = 3;
constexpr int kHungryHealth = 151;
constexpr int kTankMargin = 80;
constexpr int kTankTop = 90;
constexpr int kTankBottom = 430;
// The slot machine: how much zombie health a shooter and a wall-nut are reckoned to answer.
constexpr int kSlotShooterAnswers = 300;
constexpr int kSlotWallAnswers = 1000;
// What a row's first shooter is worth over the zombies' health: a row that zombies have not
// come to yet holds none when they do.
constexpr int kSlotFirstShooter = 900;
// The sun (of the 2000 that win) from which the pulls are kept for the rows that have no shooter.
constexpr int kSlotNearGoalSun = 1800;
// The columns each prize is planted in, the first free one that stands clear of the row's
// nearest zombie: shooters from the house out, the longer to shoot at what comes; sunflowers
// before them, where the sun they make matters less than the bites they take for the shooters;
// wall-nuts at the right.
constexpr int kSlotSunflowerColumns[] = {6, 5, 4, 3, 2, 1, 0};
constexpr int kSlotShooterColumns[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kSlotWallColumns[] = {7, 6, 5, 8};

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
    // The plan's fast motion switched on while the battle plays and off once the award shows,
    // by the board's developer key; true when the key was queued.
    bool SteerFastMotion();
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
    bool SwapPlants(Planting& p);
    bool WhackZombie(Planting& p);
    bool CatchPacket(Planting& p);
    // Fishgrave: a brain dropped where the hungriest snorkel zombie swims, while fewer brains
    // lie in the tank than zombies are hungry; true when the tap was queued.
    bool FeedZombies();
    // Fishgrave: the bank's packet p.row (a snorkel zombie, the trophy) bought once the sun pays.
    bool BuyPacket(Planting& p);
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

    // The mini-games: the Jumblix score before the last swap (-1 none), the zombie the mallet
    // last swung at and the swings since one went down.
    int mSwapScore = -1;
    Zombie* mWhackTarget = nullptr;
    int mWhackMisses = 0;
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

void Autoplayer::Push(ScriptEventKind kind, int pixelX, int pixelY, const std::string& text)
{
    ScriptEvent e;
    e.kind = kind;
    e.text = text;
    // Screen pixels to the script's logical landscape points (the same at the default size).
    const int w = std::max(platform::ScreenWidth(), platform::ScreenHeight());
    const int h = std::min(platform::ScreenWidth(), platform::ScreenHeight());
    const float f = float(w) / float(std::max({1, gTurvApp->mWidth, gTurvApp->mHeight}));
    e.x = std::clamp(std::round(float(pixelX) * f), 0.0f, float(w));
    e.y = std::clamp(std::round(float(pixelY) * f), 0.0f, float(h));
    mSteps.push_back(Step{e});
}

void Autoplayer::Tap(int pixelX, int pixelY)
{
    Push(ScriptEventKind::TouchDown, pixelX, pixelY);
    Push(ScriptEventKind::TouchUp, pixelX, pixelY);
    // In fast motion a frame is many steps of the game: a tap takes one frame, as a player's
    // quick tap takes a moment of the game's time.
    if (gFastMo && mPlan.fastMotion) {
        mSteps.back().joined = true;
        return;
    }
    Wait(1);
}

void Autoplayer::PressButton(int pixelX, int pixelY)
{
    Push(ScriptEventKind::TouchDown, pixelX, pixelY);
    Push(ScriptEventKind::TouchUp, pixelX, pixelY);
    Wait(1);
}

void Autoplayer::Drag(int fromX, int fromY, int toX, int toY)
{
    constexpr int kSteps = 8;
    Push(ScriptEventKind::TouchDown, fromX, fromY);
    for (int i = 1; i <= kSteps; ++i)
        Push(ScriptEventKind::TouchMove, fromX + (toX - fromX) * i / kSteps,
             fromY + (toY - fromY) * i / kSteps);
    Push(ScriptEventKind::TouchUp, toX, toY);
    Wait(1);
}

void Autoplayer::Wait(int frames)
{
    for (int i = 0; i < frames; ++i)
        mSteps.push_back(Step{});
}

void Autoplayer::Shot(const std::string& file) { Push(ScriptEventKind::Screenshot, 0, 0, file); }

void Autoplayer::Fail(const std::string& why)
{
    if (mFailure.empty())
        mFailure = "frame " + std::to_string(mFrame) + ": " + why;
    mSteps.clear();
    Shot("failed.png");
    Push(ScriptEventKind::Quit);
    mDone = true;
}

Kova::TPoint<int> Autoplayer::BoardToScreen(int x, int y)
{
    const Kova::TPoint<int> origin = gTurvApp->mBoard->GetAbsPos();
    return Kova::TPoint<int>(origin.mX + x, origin.mY + y);
}

void Autoplayer::OnFrame(int frame, std::vector<ScriptEvent>& next)
{
    mFrame = frame;
    if (mSteps.empty() && !mDone)
        Decide(frame);
    if (mSteps.empty())
        return;
    Step step = mSteps.front();
    mSteps.pop_front();
    if (!step.event)
        return;
    step.event->frame = frame + 1;
    mRecorded.push_back(*step.event);
    next.push_back(*step.event);
    for (; !mSteps.empty() && mSteps.front().joined && mSteps.front().event; mSteps.pop_front()) {
        ScriptEvent e = *mSteps.front().event;
        e.frame = frame + 1;
        mRecorded.push_back(e);
        next.push_back(e);
    }
    // A screenshot takes no frame of its own: the touch queued behind it goes with it.
    if (step.event->kind == ScriptEventKind::Screenshot && !mSteps.empty() &&
        mSteps.front().event && mSteps.front().event->kind != ScriptEventKind::Screenshot) {
        ScriptEvent e = *mSteps.front().event;
        mSteps.pop_front();
        e.frame = frame + 1;
        mRecorded.push_back(e);
        next.push_back(e);
    }
}

void Autoplayer::Decide(int frame)
{
    TurvApp* app = gTurvApp;
    if (app == nullptr)
        return;
    if (frame >= mPlan.limit - 1) {
        Fail("the level was not won by the frame limit " + std::to_string(mPlan.limit));
        return;
    }
    // The game-over dialog of a level lost on purpose: the mode's loss shown.
    if (mPlan.stopLost && app->GetDialog(kGameOverDialog) != nullptr) {
        Wait(kMenuSettleFrames);
        Shot("lost.png");
        Finish();
        return;
    }
    // In fast motion the zombies' win may pass within one frame: its game-over dialog tells it.
    if ((app->mGameScene == SCENE_ZOMBIES_WON || app->GetDialog(kGameOverDialog) != nullptr) &&
        !mPlan.stopLost) {
        if (app->mBoard != nullptr)
            DescribeBoard();
        Fail("the zombies won");
        return;
    }
    const bool titleShown = app->mTitleScreen != nullptr;
    if (!titleShown && mWalkIndex < mPlan.walk.size()) {
        DecideWalk();
        return;
    }
    if (!titleShown && mPlan.level == 0 && mPlan.mode < 0) {
        Finish();
        return;
    }
    if (app->mAwardScreen != nullptr || app->mGameScene == SCENE_AWARD) {
        if (mAwardTapped >= 0 && WonShot(frame))
            return;
        if (mAwardScreenSeen < 0)
            mAwardScreenSeen = frame;
        if (frame - mAwardScreenSeen >= kAwardScreenFrames) {
            Shot("awardscreen.png");
            const bool won = mAwardTapped >= 0;
            Finish();
            mWon = won;
        }
        return;
    }
    if (app->mBoard != nullptr && app->mGameScene == SCENE_PLAYING) {
        DecidePlaying(frame);
        return;
    }
    // Quick play has no award screen: a won round goes on to the next round's seed chooser.
    if (mWonShot && (app->mGameScene == SCENE_LEVEL_INTRO || app->mGameScene == SCENE_MENU)) {
        Shot("again.png");
        Finish();
        return;
    }
    if (app->mBoard != nullptr && app->mSeedChooserScreen != nullptr &&
        app->mGameScene == SCENE_LEVEL_INTRO) {
        DecideChooser();
        return;
    }
    DecideMenus();
}

// The run's good end: the game sent to the background (which saves) and quit.
void Autoplayer::Finish()
{
    Wait(10);
    Push(ScriptEventKind::Background);
    Wait(10);
    Push(ScriptEventKind::Quit);
    mWon = true;
    mDone = true;
}

// How long the walk waits for its target or its expectation before it gives up.
constexpr int kWalkStepFrames = 900;

std::optional<Kova::TRect<int>> Autoplayer::WalkTarget(const WalkStep& step)
{
    TurvApp* app = gTurvApp;
    auto rectOf = [](Kova::Widget* w) -> std::optional<Kova::TRect<int>> {
        if (w == nullptr || !w->mVisible || w->mDisabled)
            return std::nullopt;
        const Kova::TPoint<int> at = w->GetAbsPos();
        return Kova::TRect<int>(at.mX, at.mY, w->mWidth, w->mHeight);
    };
    // A dialog's button of that id, anywhere in its tree.
    auto findButton = [](auto& self, Kova::Widget* in, int id) -> Kova::ButtonWidget* {
        for (Kova::Widget* child : in->mWidgets) {
            if (auto* button = dynamic_cast<Kova::ButtonWidget*>(child);
                button != nullptr && button->mId == id && button->mVisible)
                return button;
            if (Kova::ButtonWidget* found = self(self, child, id))
                return found;
        }
        return nullptr;
    };
    auto findList = [](auto& self, Kova::Widget* in) -> Kova::ListWidget* {
        for (Kova::Widget* child : in->mWidgets) {
            if (auto* list = dynamic_cast<Kova::ListWidget*>(child))
                return list;
            if (Kova::ListWidget* found = self(self, child))
                return found;
        }
        return nullptr;
    };
    GameSelector* menu = app->mGameSelector;
    switch (step.kind) {
    case WalkStep::TapMenu:
        if (menu == nullptr || app->mGameScene != SCENE_MENU || app->GetDialogCount() > 0 ||
            menu->mSlideCounter != 0 || menu->InTransition())
            return std::nullopt;
        // The menu's other pages hold buttons too: only one on the screen is tapped.
        if (const auto r = rectOf(menu->Button(step.a)); r && r->mX >= 0 && r->mY >= 0 &&
                                                         r->mX + r->mWidth <= app->mWidth &&
                                                         r->mY + r->mHeight <= app->mHeight)
            return r;
        return std::nullopt;
    case WalkStep::TapAchievementsBack: {
        if (menu == nullptr || menu->mAchievementsWidget == nullptr || menu->mSlideCounter != 0 ||
            app->GetDialogCount() > 0)
            return std::nullopt;
        const Kova::TPoint<int> at = menu->mAchievementsWidget->GetAbsPos();
        Kova::TRect<int> r = Kova::AchievementWidget_BackButton_Rect;
        r.mX += at.mX;
        r.mY += at.mY;
        return r;
    }
    case WalkStep::TapDialog: {
        Kova::Dialog* dialog = app->GetDialog(step.a);
        if (dialog == nullptr)
            return std::nullopt;
        return rectOf(findButton(findButton, dialog, step.b));
    }
    case WalkStep::TapRow: {
        Kova::Dialog* dialog = app->GetDialog(step.a);
        Kova::ListWidget* list = dialog != nullptr ? findList(findList, dialog) : nullptr;
        if (list == nullptr || !list->mVisible || step.b >= list->GetLineCount())
            return std::nullopt;
        const int h = list->mItemHeight != -1
                          ? list->mItemHeight
                          : (list->mFont != nullptr ? list->mFont->GetHeight() : 0);
        const Kova::TPoint<int> at = list->GetAbsPos();
        const int y = 4 + int((step.b - list->mPosition) * h);
        if (h <= 0 || y < 0 || y + h > list->mHeight)
            return std::nullopt;
        return Kova::TRect<int>(at.mX, at.mY + y, list->mWidth, h);
    }
    case WalkStep::TapAlmanac: {
        auto* almanac = dynamic_cast<AlmanacDialog*>(app->GetDialog(DIALOG_ALMANAC));
        if (almanac == nullptr || app->GetDialogCount() > 1)
            return std::nullopt;
        const Kova::TPoint<int> at = almanac->GetAbsPos();
        auto local = [&at](Kova::TRect<int> r) {
            r.mX += at.mX;
            r.mY += at.mY;
            return r;
        };
        const AlmanacPage page = almanac->mOpenPage;
        if (step.text == "plants" && page == ALMANAC_PAGE_INDEX)
            return local(almanac->mPlantsButtonRect);
        if (step.text == "zombies" && page == ALMANAC_PAGE_INDEX)
            return local(almanac->mZombiesButtonRect);
        GameButton* button = step.text == "close"   ? almanac->mCloseButton
                             : step.text == "index" ? almanac->mIndexButton
                                                    : nullptr;
        if (button != nullptr)
            return button->mBtnNoDraw || button->mDisabled
                       ? std::nullopt
                       : std::optional(local(Kova::TRect<int>(button->mX, button->mY,
                                                              button->mWidth, button->mHeight)));
        int x = 0, y = 0;
        if (step.text == "plant" && page == ALMANAC_PAGE_PLANTS) {
            almanac->mPlantGallery->GetSeedPosition(SeedType(step.a), x, y);
            const Kova::TPoint<int> g = almanac->mPlantGallery->GetAbsPos();
            return Kova::TRect<int>(g.mX + x, g.mY + y, Kova::SMALL_SEEDPACKET_WIDTH,
                                    Kova::SMALL_SEEDPACKET_HEIGHT);
        }
        if (step.text == "zombie" && page == ALMANAC_PAGE_ZOMBIES) {
            almanac->mZombieGallery->GetZombiePosition(ZombieType(step.a), x, y);
            const Kova::TPoint<int> g = almanac->mZombieGallery->GetAbsPos();
            const int side = Kova::InvertAndScale(76);
            return Kova::TRect<int>(g.mX + x, g.mY + y, side, side);
        }
        return std::nullopt;
    }
    case WalkStep::TapStrip: {
        Kova::QuickPlayWidget* strip = menu != nullptr ? menu->mQuickPlayWidget : nullptr;
        if (strip == nullptr || app->GetDialogCount() > 0 || menu->mSlideCounter != 0 ||
            menu->InTransition() || menu->mStripCounter > 0 || menu->mStripRetracted ||
            strip->mUnlockState != 0 || strip->AnyEntrySliding())
            return std::nullopt;
        const Kova::TPoint<int> at = strip->GetAbsPos();
        const Kova::TPoint<int> view = menu->mQuickPlayScrollView->GetAbsPos();
        const int width = Kova::QuickPlayWidget::FrameWidth();
        for (size_t i = 0; i < strip->mLevels.size(); ++i) {
            if (strip->mLevels[i].mMode != step.a)
                continue;
            const int x = at.mX + int(i) * width;
            if (x < view.mX || x + width > view.mX + menu->mQuickPlayScrollView->mWidth)
                return std::nullopt;
            return Kova::TRect<int>(x, at.mY, width, strip->mHeight);
        }
        return std::nullopt;
    }
    case WalkStep::TapChooser: {
        SeedChooserScreen* chooser = app->mSeedChooserScreen;
        if (chooser == nullptr || app->GetDialogCount() > 0 || chooser->mChooseState != 0 ||
            chooser->mSeedsInFlight > 0 || !chooser->mVisible || !chooser->mMouseVisible)
            return std::nullopt;
        GameButton* button = chooser->mAlmanacButton;
        if (button == nullptr || button->mBtnNoDraw || button->mDisabled)
            return std::nullopt;
        // The chooser slides in: its buttons move with it.
        const Kova::TPoint<int> origin = button->mParentWidget != nullptr
                                             ? button->mParentWidget->GetAbsPos()
                                             : chooser->GetAbsPos();
        return Kova::TRect<int>(origin.mX + button->mX, origin.mY + button->mY, button->mWidth,
                                button->mHeight);
    }
    case WalkStep::TapCredits: {
        CreditScreen* credits = app->mCreditScreen;
        if (credits == nullptr || app->GetDialogCount() > 0)
            return std::nullopt;
        return rectOf(credits->mMainMenuButton);
    }
    case WalkStep::TapItem: {
        auto* store = dynamic_cast<StoreScreen*>(app->GetDialog(DIALOG_STORE));
        if (store == nullptr || !store->CanInteractWithButtons() || app->GetDialogCount() > 1)
            return std::nullopt;
        for (int position = 0; position < StoreScreen::kNumPositions; ++position) {
            if (store->GetStoreItemType(position) != StoreItem(step.a))
                continue;
            Kova::TRect<int> r = StoreScreen::GetStoreItemRectangle(position);
            const Kova::TPoint<int> at = store->GetAbsPos();
            r.mX += at.mX;
            r.mY += at.mY;
            return r;
        }
        // Not on this page: the next one.
        return rectOf(store->mNextButton);
    }
    default:
        return std::nullopt;
    }
}

bool Autoplayer::ScrollStripTo(int mode)
{
    GameSelector* menu = gTurvApp->mGameSelector;
    Kova::QuickPlayWidget* strip = menu != nullptr ? menu->mQuickPlayWidget : nullptr;
    Kova::ScrollWidget* view = menu != nullptr ? menu->mQuickPlayScrollView : nullptr;
    if (strip == nullptr || view == nullptr || gTurvApp->GetDialogCount() > 0 ||
        menu->mSlideCounter != 0 || menu->InTransition() || menu->mStripCounter > 0 ||
        menu->mStripRetracted || strip->mUnlockState != 0 || strip->AnyEntrySliding() ||
        view->mDragging || view->mScrollVelocity.mX != 0.0f)
        return false;
    const int width = Kova::QuickPlayWidget::FrameWidth();
    const Kova::TPoint<int> at = strip->GetAbsPos();
    const Kova::TPoint<int> origin = view->GetAbsPos();
    for (size_t i = 0; i < strip->mLevels.size(); ++i) {
        if (strip->mLevels[i].mMode != mode)
            continue;
        const int x = at.mX + int(i) * width;
        const int shift = x < origin.mX ? origin.mX - x
                          : x + width > origin.mX + view->mWidth
                              ? origin.mX + view->mWidth - (x + width)
                              : 0;
        if (shift == 0)
            return false;
        // Half a view at most a drag; the finger stands still before it lifts, so the strip
        // does not coast on.
        const int half = view->mWidth / 2 - 1;
        const int step = std::clamp(shift, -half, half);
        const int y = origin.mY + view->mHeight / 2;
        const int from = origin.mX + view->mWidth / 2 - step / 2;
        constexpr int kMoves = 8, kHold = 8;
        Push(ScriptEventKind::TouchDown, from, y);
        for (int m = 1; m <= kMoves + kHold; ++m)
            Push(ScriptEventKind::TouchMove, from + step * std::min(m, kMoves) / kMoves, y);
        Push(ScriptEventKind::TouchUp, from + step, y);
        Wait(2);
        return true;
    }
    return false;
}

bool Autoplayer::Expected(const WalkStep& step)
{
    TurvApp* app = gTurvApp;
    PlayerInfo* profile = app->mPlayerInfo;
    if (step.text == "coins")
        return profile != nullptr && profile->mCoins == step.value;
    if (step.text == "dialog")
        return app->GetDialog(step.value) != nullptr;
    if (step.text == "nodialog")
        return app->GetDialog(step.value) == nullptr;
    if (step.text == "purchase")
        return profile != nullptr && step.a >= 0 && step.a < PlayerInfo::kNumPurchases &&
               profile->mPurchases[step.a] == step.value;
    if (step.text == "profiles")
        return app->mProfileMgr != nullptr &&
               int(app->mProfileMgr->mProfileMap.size()) == step.value;
    if (step.text == "scene")
        return app->mGameScene == step.value;
    if (step.text == "mode")
        return app->mGameMode == step.value;
    if (step.text == "need")
        return PottedPlantNeedIs(step.a, step.value);
    if (auto* almanac = dynamic_cast<AlmanacDialog*>(app->GetDialog(DIALOG_ALMANAC))) {
        if (step.text == "page")
            return almanac->mOpenPage == step.value;
        if (step.text == "plant")
            return almanac->mOpenPage == ALMANAC_PAGE_PLANTS &&
                   almanac->mSelectedSeed == step.value;
        if (step.text == "zombie")
            return almanac->mOpenPage == ALMANAC_PAGE_ZOMBIES &&
                   almanac->mSelectedZombie == step.value;
    }
    return profile != nullptr && "profile " + profile->mName == step.text;
}

bool Autoplayer::DecideWalk()
{
    if (TapZeduTalk())
        return true;
    const WalkStep& step = mPlan.walk[mWalkIndex];
    if (mWalkStepFrame < 0) {
        mWalkStepFrame = mFrame;
        mTargetStill = 0;
    }
    auto next = [this] {
        ++mWalkIndex;
        mWalkStepFrame = -1;
    };
    const bool late = mFrame - mWalkStepFrame > kWalkStepFrames;
    switch (step.kind) {
    case WalkStep::Wait:
        Wait(step.a);
        next();
        return true;
    case WalkStep::Shot:
        // The menu's pages slide: the shot waits for the page to come to rest.
        if (GameSelector* menu = gTurvApp->mGameSelector;
            menu != nullptr && (menu->mSlideCounter != 0 || menu->InTransition())) {
            if (late)
                Fail("the main menu never came to rest for the shot " + step.text);
            return true;
        }
        Wait(kMenuSettleFrames);
        Shot(step.text + ".png");
        next();
        return true;
    case WalkStep::Type:
        Push(ScriptEventKind::Text, 0, 0, step.text);
        Wait(2);
        next();
        return true;
    case WalkStep::Key:
        for (int i = 0; i < step.a; ++i) {
            Push(ScriptEventKind::Key, 0, 0, step.text);
            Wait(2);
        }
        next();
        return true;
    case WalkStep::Expect:
        if (Expected(step)) {
            std::fprintf(stderr, "autoplay: frame %d: expected %s %d\n", mFrame, step.text.c_str(),
                         step.value);
            next();
        } else if (late) {
            Fail("the game never showed " + step.text + " " + std::to_string(step.value) +
                 " (walk statement " + std::to_string(mWalkIndex + 1) + ")");
        }
        return true;
    default:
        break;
    }
    if (step.kind == WalkStep::TapStrip && ScrollStripTo(step.a))
        return true;
    const std::optional<Kova::TRect<int>> target = WalkTarget(step);
    if (!target) {
        mTargetStill = 0;
        if (late)
            Fail("walk statement " + std::to_string(mWalkIndex + 1) + " found nothing to tap");
        return true;
    }
    const Kova::TRect<int>& r = *target;
    if (r.mX != mTargetRect.mX || r.mY != mTargetRect.mY || r.mWidth != mTargetRect.mWidth ||
        r.mHeight != mTargetRect.mHeight) {
        mTargetRect = r;
        mTargetStill = 0;
        return true;
    }
    if (++mTargetStill < kMenuSettleFrames)
        return true;
    Tap(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
    Wait(2);
    // A shop item not on this page turned the page: the same statement again.
    if (step.kind == WalkStep::TapItem && gTurvApp->GetDialog(DIALOG_STORE) != nullptr) {
        auto* store = dynamic_cast<StoreScreen*>(gTurvApp->GetDialog(DIALOG_STORE));
        bool here = false;
        for (int position = 0; position < StoreScreen::kNumPositions; ++position)
            here = here || store->GetStoreItemType(position) == StoreItem(step.a);
        if (!here) {
            mTargetStill = 0;
            return true;
        }
    }
    next();
    return true;
}

// The title: tapped once it asks for a tap. The main menu: its adventure button, once it has
// stood still for a moment.
void Autoplayer::DecideMenus()
{
    TurvApp* app = gTurvApp;
    if (app->mTitleScreen != nullptr && app->mTitleScreen->mLoadingFinished &&
        mMenuTapped != app->mTitleScreen && mFrame >= kTitleTapFrame) {
        mMenuTapped = app->mTitleScreen;
        TitleScreen* title = app->mTitleScreen;
        const Kova::TPoint<int> at = title->GetAbsPos();
        Tap(at.mX + title->mWidth / 2, at.mY + title->mHeight / 2);
        return;
    }
    GameSelector* menu = app->mGameSelector;
    if (menu == nullptr || app->mGameScene != SCENE_MENU || mMenuTapped == menu) {
        mMenuSeen = -1;
        return;
    }
    // The adventure button, once the menu has stopped moving: its place unchanged a moment. A
    // message the menu shows first (the garden's news) is closed by its button the same way.
    Kova::Widget* adventure = menu->Button(0);
    if (auto* message = dynamic_cast<TurvDialog*>(app->GetDialog(kMenuMessageDialog)))
        adventure = message->mLeftButton;
    else if (app->GetDialogCount() > 0)
        return;
    if (adventure == nullptr) {
        Fail("the main menu has no adventure button");
        return;
    }
    const Kova::TPoint<int> at = adventure->GetAbsPos();
    if (mMenuSeen < 0 || at.mX != mMenuPos.mX || at.mY != mMenuPos.mY || menu->mSlideCounter != 0 ||
        menu->InTransition() || adventure->mDisabled || !adventure->mVisible) {
        mMenuSeen = mFrame;
        mMenuPos = at;
        return;
    }
    if (mFrame - mMenuSeen < kMenuSettleFrames)
        return;
    if (adventure == menu->Button(0))
        mMenuTapped = menu;
    mMenuSeen = -1;
    Tap(at.mX + adventure->mWidth / 2, at.mY + adventure->mHeight / 2);
    Wait(kMenuSettleFrames);
}

// Rezuv Zedu talks before the chooser comes up, and the intro waits for him: a tap on the dozi
// moves his talk on. True while he talks.
bool Autoplayer::TapZeduTalk()
{
    Board* board = gTurvApp->mBoard;
    if (board == nullptr || board->mCutScene == nullptr || !board->mCutScene->IsShowingRezuvZedu())
        return false;
    if (mFrame - mZeduTapFrame >= kZeduTapFrames) {
        mZeduTapFrame = mFrame;
        Tap(gTurvApp->mWidth / 2, gTurvApp->mHeight / 2);
    }
    return true;
}

// The seed chooser, once it has come to rest: each planned packet tapped in the grid (the grid
// dragged when the packet lies outside its visible part), then the start button.
void Autoplayer::DecideChooser()
{
    TurvApp* app = gTurvApp;
    if (TapZeduTalk())
        return;
    SeedChooserScreen* chooser = app->mSeedChooserScreen;
    const Kova::TPoint<int> pos = chooser->GetAbsPos();
    const int gridY = chooser->mSeedPacketsWidget->mY;
    if (pos.mX != mChooserPos.mX || pos.mY != mChooserPos.mY || gridY != mGridY ||
        chooser->mSeedsInFlight > 0 || chooser->mChooseState != 0 || !chooser->mVisible ||
        !chooser->mMouseVisible) {
        mChooserPos = pos;
        mGridY = gridY;
        mChooserStill = 0;
        return;
    }
    if (++mChooserStill < kChooserSettleFrames)
        return;
    if (app->GetDialogCount() > 0) {
        Fail("a dialog stands over the seed chooser");
        return;
    }
    if (mStartTapped)
        return;
    for (SeedType seed : mPlan.picks) {
        const ChosenSeed& chosen = chooser->mChosenSeeds[seed];
        if (chosen.mState == SEED_IN_BANK)
            continue;
        if (chosen.mState != SEED_IN_CHOOSER || !gTurvApp->HasSeedType(seed)) {
            Fail(std::string("the seed chooser does not offer ") + SeedName(seed));
            return;
        }
        // A full bank takes no more: the tap would be repeated for ever.
        if (chooser->mSeedsInBank >= app->mBoard->GetNumSeedsInBank()) {
            Fail(std::string("the seed bank is full before ") + SeedName(seed));
            return;
        }
        int x = 0, y = 0;
        SeedPacketsWidget::GetSeedPosition(seed, x, y);
        const Kova::TPoint<int> grid = chooser->mSeedPacketsWidget->GetAbsPos();
        const Kova::TPoint<int> view = chooser->mScrollWidget->GetAbsPos();
        const int viewH = chooser->mScrollWidget->mHeight;
        const int px = grid.mX + x + Kova::SMALL_SEEDPACKET_WIDTH / 2;
        const int py = grid.mY + y + Kova::SMALL_SEEDPACKET_HEIGHT / 2;
        const int margin = Kova::SMALL_SEEDPACKET_HEIGHT;
        if (py < view.mY + margin / 2 || py > view.mY + viewH - margin / 2) {
            // Drag the grid by up to most of the view towards the packet.
            const int want = view.mY + viewH / 2 - py;
            const int step = std::clamp(want, -(viewH - 2 * margin), viewH - 2 * margin);
            const int cx = view.mX + chooser->mScrollWidget->mWidth / 2;
            const int from = step < 0 ? view.mY + viewH - margin : view.mY + margin;
            Drag(cx, from, cx, from + step);
            Wait(20);
            return;
        }
        Tap(px, py);
        Wait(2);
        return;
    }
    GameButton* start = chooser->mStartButton;
    if (start->mDisabled)
        return;
    Kova::TPoint<int> origin(0, 0);
    if (start->mParentWidget != nullptr)
        origin = start->mParentWidget->GetAbsPos();
    mStartTapped = true;
    Tap(origin.mX + start->mX + start->mWidth / 2, origin.mY + start->mY + start->mHeight / 2);
}

void Autoplayer::DecidePlaying(int frame)
{
    Board* board = gTurvApp->mBoard;
    // Survival's next stage brings a new seed chooser, whose start is tapped again.
    mStartTapped = false;
    if (!mPlaying) {
        mPlaying = true;
        if (mPlan.mode >= 0 && gTurvApp->mGameMode != mPlan.mode) {
            Fail("the board plays game mode " + std::to_string(int(gTurvApp->mGameMode)) +
                 ", the plan mode " + std::to_string(mPlan.mode));
            return;
        }
        if (mPlan.mode < 0 && board->mLevel != mPlan.level) {
            Fail("the board plays level " + std::to_string(board->mLevel) + ", the plan level " +
                 std::to_string(mPlan.level));
            return;
        }
        if (mPlan.packets > 0 && board->mSeedBank->mNumPackets != mPlan.packets) {
            Fail("the seed bank holds " + std::to_string(board->mSeedBank->mNumPackets) +
                 " packets, not " + std::to_string(mPlan.packets));
            return;
        }
        Shot("start.png");
        if (mPlan.stopAtStart)
            Finish();
        return;
    }
    if (board->mPaused || gTurvApp->GetDialogCount() > 0) {
        Fail("the battle is paused or a dialog is open");
        return;
    }
    // A plant still held (a refused release) goes back to its packet.
    if (board->mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK) {
        const int slot = board->mCursorObject->mSeedBankIndex;
        SeedBank* bank = board->mSeedBank;
        if (slot >= 0 && slot < bank->mNumPackets) {
            const Kova::TPoint<int> at = BoardToScreen(std::max(1, bank->mX + bank->mWidth / 2),
                                                       bank->mSeedPackets[slot].CenterY());
            Tap(at.mX, at.mY);
            return;
        }
    }
    NoteRowReach();
    if (SteerFastMotion())
        return;
    if (mAwardTapped >= 0) {
        WonShot(frame);
        return;
    }
    if (mPlan.stopWave > 0 && board->mCurrentWave >= mPlan.stopWave) {
        Shot("wave.png");
        Finish();
        return;
    }
    if (mPlan.stopStage > 0 && board->mChallenge != nullptr &&
        board->mChallenge->mSurvivalStage >= mPlan.stopStage) {
        Wait(kMenuSettleFrames);
        Shot("stage.png");
        Finish();
        return;
    }
    if (board->mLevelAwardSpawned || mAwardSeen >= 0) {
        DecideAward(frame);
        if (!mSteps.empty())
            return;
    }
    if (TapCoins() || TapSeedPacket() || FeedZombies())
        return;
    if (mShotDueFrame >= 0) {
        if (frame < mShotDueFrame)
            return;
        Shot(mPlan.plantings[mShotIndex].shot + ".png");
        mPlan.plantings[mShotIndex].done = true;
        mShotDueFrame = -1;
        return;
    }
    if (!TapNextPlanting() && mPlan.stopDone && mSteps.empty() &&
        std::all_of(mPlan.plantings.begin(), mPlan.plantings.end(),
                    [](const Planting& p) { return p.done || p.kind == Planting::Keep; }))
        Finish();
}

// The award: its screenshot on the dozi once it has landed, then its tap, then the won shot.
void Autoplayer::DecideAward(int frame)
{
    Board* board = gTurvApp->mBoard;
    Coin* coin = nullptr;
    Coin* award = nullptr;
    while (board->IterateCoins(coin))
        if (Coin::IsLevelAward(coin->mType) && !coin->mDead && !coin->mCollected)
            award = coin;
    if (award == nullptr && board->mLevelAwardSpawned && mAwardTapped < 0 &&
        gTurvApp->mGameMode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        // Fishgrave's trophy is taken as it drops: no tap.
        Shot("award.png");
        mAwardTapped = frame;
        return;
    }
    if (award == nullptr)
        return;
    if (mAwardSeen < 0)
        mAwardSeen = frame;
    if (!award->mLanded)
        return;
    const int x = Kova::Scale(int(award->mPosX + award->mWidth / 2.0f));
    const int y = Kova::Scale(int(award->mPosY + award->mHeight / 2.0f));
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    Shot("award.png");
    Tap(at.mX, at.mY);
    mAwardTapped = frame + 1;
}

bool Autoplayer::WonShot(int frame)
{
    if (mWonShot || frame - mAwardTapped < kWonShotFrames)
        return false;
    mWonShot = true;
    Shot("won.png");
    return true;
}

// The first sun or coin not yet taken, where the game's own hit test finds it on the screen.
bool Autoplayer::TapCoins()
{
    return TapCoinWhere([](const Coin& coin) {
        return !Coin::IsLevelAward(coin.mType) &&
               (Coin::IsSun(coin.mType) || Coin::IsMoney(coin.mType));
    });
}

bool Autoplayer::CoinTapPoint(Coin* coin, int* x, int* y)
{
    Board* board = gTurvApp->mBoard;
    if (coin->mDead || coin->mCollected)
        return false;
    *x = Kova::Scale(int(coin->mPosX + coin->mWidth / 2.0f));
    *y = Kova::Scale(int(coin->mPosY + coin->mHeight / 2.0f));
    // The shovel's button comes before the coins in the board's hit test: a sun over it is
    // left to fly on, or the tap would take up the shovel.
    if (board->mShowShovel && board->CanInteractWithBoardButtons() &&
        board->GetShovelButtonRect().Contains(*x, *y))
        return false;
    return *x >= 0 && *y >= 0 && *x < board->mWidth && *y < board->mHeight &&
           board->CoinHitTest(*x, *y) == coin;
}

bool Autoplayer::TapCoinWhere(bool (*wanted)(const Coin&))
{
    Board* board = gTurvApp->mBoard;
    Coin* coin = nullptr;
    while (board->IterateCoins(coin)) {
        int x = 0, y = 0;
        if (!wanted(*coin) || !CoinTapPoint(coin, &x, &y))
            continue;
        const Kova::TPoint<int> at = BoardToScreen(x, y);
        Tap(at.mX, at.mY);
        return true;
    }
    return false;
}

void Autoplayer::DescribeBoard()
{
    Board* board = gTurvApp->mBoard;
    std::fprintf(stderr, "autoplay: frame %d, wave %d of %d, sun %d\n", mFrame, board->mCurrentWave,
                 board->mNumWaves, board->mSunMoney);
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead)
            std::fprintf(stderr, "  plant %s at %d,%d health %d%s\n",
                         gPlantDefs[plant->mSeedType].mPlantName, plant->mPlantCol, plant->mRow,
                         plant->mPlantHealth, plant->mIsAsleep ? " asleep" : "");
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead)
            std::fprintf(stderr, "  zombie type %d in row %d at x %.0f health %d\n",
                         int(zombie->mZombieType), zombie->mRow, double(zombie->mPosX),
                         zombie->mBodyHealth);
}

bool Autoplayer::PlantPresent(const Planting& p)
{
    Board* board = gTurvApp->mBoard;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mSeedType == p.seed && plant->mPlantCol == p.column &&
            plant->mRow == p.row)
            return true;
    return false;
}

int Autoplayer::CellPoint(SeedType seed, int column, int row, int& bestX, int& bestY)
{
    Board* board = gTurvApp->mBoard;
    SeedBank* bank = board->mSeedBank;
    long sumX = 0, sumY = 0, count = 0;
    std::vector<std::pair<int, int>> inside;
    for (int y = 1; y < board->mHeight; y += 2) {
        for (int x = 1; x < board->mWidth; x += 2) {
            const int lx = Kova::Inverse(x);
            const int ly = Kova::Inverse(y);
            if (board->PlantingPixelToGridX(lx, ly, seed) != column ||
                board->PlantingPixelToGridY(lx, ly, seed) != row)
                continue;
            inside.emplace_back(x, y);
            sumX += x, sumY += y, ++count;
        }
    }
    if (count == 0)
        return 2;
    const int cx = int(sumX / count), cy = int(sumY / count);
    long best = -1;
    for (auto [x, y] : inside) {
        HitResult packet;
        if (board->CoinHitTest(x, y) != nullptr || bank->MouseHitTest(x, y, &packet))
            continue;
        const long d = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
        if (best < 0 || d < best)
            best = d, bestX = x, bestY = y;
    }
    return best >= 0 ? 0 : 1;
}

// The first planting of the plan whose plant is missing: its packet, then its cell, once the
// packet may be taken.
Autoplayer::Try Autoplayer::TryPlant(SeedType seed, int column, int row)
{
    Board* board = gTurvApp->mBoard;
    SeedBank* bank = board->mSeedBank;
    const bool belt = board->HasConveyorBeltSeedBank();
    int slot = -1;
    for (int s = 0; s < bank->mNumPackets && slot < 0; ++s)
        if (bank->mSeedPackets[s].mPacketType == seed && (!belt || PacketTakeable(s)))
            slot = s;
    if (slot < 0 && belt)
        return Try::Skip; // not on the belt yet, or still below the screen
    if (slot < 0) {
        Fail(std::string("the seed bank has no ") + SeedName(seed));
        return Try::Wait;
    }
    SeedPacket& packet = bank->mSeedPackets[slot];
    if (!packet.mActive)
        return Try::Skip; // recharging: a later planting with another packet may go first
    if (!packet.CanPickUp())
        return Try::Wait; // waits for its sun
    int x = 0, y = 0;
    const int found = CellPoint(seed, column, row, x, y);
    if (found == 2) {
        Fail("no point of the screen plants in cell " + std::to_string(column) + "," +
             std::to_string(row));
        return Try::Wait;
    }
    if (found == 1)
        return Try::Skip; // a coin lies over the cell: the next planting goes first
    const Kova::TPoint<int> from =
        BoardToScreen(std::max(1, bank->mX + bank->mWidth / 2), PacketTapY(packet));
    const Kova::TPoint<int> to = BoardToScreen(x, y);
    std::fprintf(stderr, "autoplay: frame %d: %s at %d,%d (sun %d)\n", mFrame, SeedName(seed),
                 column, row, board->mSunMoney);
    Tap(from.mX, from.mY);
    Tap(to.mX, to.mY);
    Wait(2);
    return Try::Planted;
}

// Whether a touch on the packet in slot takes it, by the bank's own hit test: a belt's packet
// still below the screen is not there to be touched.
bool Autoplayer::PacketTakeable(int slot)
{
    SeedBank* bank = gTurvApp->mBoard->mSeedBank;
    SeedPacket& packet = bank->mSeedPackets[slot];
    HitResult hit;
    return bank->MouseHitTest(std::max(1, bank->mX + bank->mWidth / 2), PacketTapY(packet), &hit) &&
           hit.mObject == &packet;
}

// A packet's middle, or where it lies at the screen's foot, the lowest row of the screen.
int Autoplayer::PacketTapY(const SeedPacket& packet)
{
    return std::min(packet.CenterY(), gTurvApp->mBoard->mSeedBank->mHeight - 1);
}

// A guard's row: a zombie has come onto the dozi and no plant of the guard's seed stands in it.
bool Autoplayer::GuardWanted(const Guard& g, int row)
{
    Board* board = gTurvApp->mBoard;
    bool threat = false;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow == row && zombie->mPosX < float(kGuardReachX) &&
            zombie->mPosX > float(board->GridToPixelX(g.column, row)))
            threat = true;
    if (!threat)
        return false;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mSeedType == g.seed && plant->mRow == row)
            return false;
    return board->CanPlantAt(g.column, row, g.seed) == PLANTING_OK;
}

// The guards first, then the first planting of the plan whose plant is missing: its packet,
// then its cell, once the packet may be taken.
bool Autoplayer::TapNextPlanting()
{
    Board* board = gTurvApp->mBoard;
    for (const Guard& g : mPlan.guards) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            if (!GuardWanted(g, row))
                continue;
            const Try t = TryPlant(g.seed, g.column, row);
            if (t == Try::Planted)
                return true;
            if (t == Try::Wait)
                return false;
        }
    }
    if (TapOnslaught())
        return true;
    for (size_t i = 0; i < mPlan.plantings.size(); ++i) {
        Planting& p = mPlan.plantings[i];
        if (p.kind == Planting::Shot) {
            if (p.done)
                continue;
            mShotIndex = i;
            mShotDueFrame = mFrame + kShotDelayFrames;
            return false;
        }
        if (p.kind == Planting::Tool && !p.done) {
            const int used = UseGardenTool(p, GameObjectType(p.column));
            p.done = used == 2;
            return used != 0;
        }
        if (p.kind == Planting::Care && !p.done)
            return TapCare(p);
        if (p.kind == Planting::Onslaught)
            continue;
        if (p.kind == Planting::Shore) {
            const Try t = TryShore(p);
            if (t != Try::Skip)
                return t == Try::Planted;
            continue;
        }
        if ((p.kind == Planting::NextGarden || p.kind == Planting::Place) && !p.done) {
            // The garden's buttons answer once it has stood a moment after its entry.
            const GameObjectType button =
                p.kind == Planting::Place ? OBJECT_TYPE_WHEELBARROW : OBJECT_TYPE_NEXT_GARDEN;
            ZenGarden* garden = gTurvApp->mZenGarden;
            if (garden == nullptr || garden->mGardenTimer <= kGardenSettleFrames ||
                !board->CanUseGameObject(button) || !board->CanInteractWithBoardButtons())
                return false;
            if (p.kind == Planting::Place &&
                board->mCursorObject->mCursorType == CURSOR_TYPE_WHEEELBARROW) {
                const int x = board->GridToPixelX(p.column, p.row);
                const int y = board->GridToPixelY(p.column, p.row);
                if (x < 0 || y < 0) {
                    Fail("the garden has no spot " + std::to_string(p.column) + " " +
                         std::to_string(p.row));
                    return false;
                }
                const Kova::TPoint<int> at =
                    BoardToScreen(Kova::Scale(x + kCellMiddleX), Kova::Scale(y + kCellMiddleY));
                std::fprintf(stderr, "autoplay: frame %d: the wheelbarrow's plant to %d %d\n",
                             mFrame, p.column, p.row);
                Tap(at.mX, at.mY);
                Wait(2);
                p.done = true;
                return true;
            }
            if (p.tries++ >= kMaxPlantTries) {
                Fail("the garden's button " + std::to_string(button) + " does nothing");
                return false;
            }
            const Kova::TRect<int> r = board->GetZenButtonRect(button);
            const Kova::TPoint<int> at = BoardToScreen(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
            Tap(at.mX, at.mY);
            Wait(10);
            if (p.kind == Planting::NextGarden) {
                std::fprintf(stderr, "autoplay: frame %d: the next garden\n", mFrame);
                p.done = true;
            }
            return true;
        }
        if (p.kind == Planting::ZeduYes && !p.done) {
            // Rezuv Zedu's yes to the sale, once it has stood on the screen a moment.
            Kova::HyperlinkWidget* yes = gTurvApp->mRezuvZeduYesButton;
            if (yes == nullptr || !yes->mVisible || yes->mDisabled || p.tries++ < kZeduTapFrames)
                return false;
            const Kova::TPoint<int> at = yes->GetAbsPos();
            std::fprintf(stderr, "autoplay: frame %d: yes to the sale\n", mFrame);
            Tap(at.mX + yes->mWidth / 2, at.mY + yes->mHeight / 2);
            Wait(2);
            p.done = true;
            return true;
        }
        if (p.kind == Planting::Slot) {
            // Played while the level lasts; the statements after it go on beside it.
            if (SlotMachineTurn())
                return true;
            continue;
        }
        if ((p.kind == Planting::Pull || p.kind == Planting::Swap || p.kind == Planting::Whack ||
             p.kind == Planting::Catch || p.kind == Planting::Buy) &&
            !p.done)
            return MiniGameMove(p);
        if (p.kind == Planting::Break && !p.done) {
            // A vase of the vase breaker: tapped once no mallet swings, done once it is gone.
            if (board->GetScaryPotAt(p.column, p.row) == nullptr || p.tries >= kMaxPlantTries) {
                p.done = true;
                continue;
            }
            if (board->mChallenge == nullptr ||
                board->mChallenge->mChallengeState == STATECHALLENGE_SCARY_POTTER_MALLETING)
                return false;
            ++p.tries;
            const int x = Kova::Scale(board->GridToPixelX(p.column, p.row) + kCellMiddleX);
            const int y = Kova::Scale(board->GridToPixelY(p.column, p.row) + kCellMiddleY);
            const Kova::TPoint<int> at = BoardToScreen(x, y);
            std::fprintf(stderr, "autoplay: frame %d: the vase at %d,%d\n", mFrame, p.column,
                         p.row);
            Tap(at.mX, at.mY);
            Wait(2);
            return true;
        }
        if (p.kind == Planting::Drop && !p.done) {
            // A zombie of I, Zombie: dropped once, where the level lets it walk in.
            if (board->CanPlantAt(p.column, p.row, p.seed) != PLANTING_OK) {
                std::fprintf(stderr, "autoplay: frame %d: %s at %d,%d passed over\n", mFrame,
                             SeedName(p.seed), p.column, p.row);
                p.done = true;
                continue;
            }
            const Try t = TryPlant(p.seed, p.column, p.row);
            p.done = t == Try::Planted;
            if (t != Try::Skip)
                return t == Try::Planted;
            continue;
        }
        const bool present = PlantPresent(p);
        if (p.kind == Planting::Plant && present)
            p.done = true;
        if (p.done || (p.kind == Planting::Keep && present))
            continue;
        if (board->CanPlantAt(p.column, p.row, p.seed) != PLANTING_OK ||
            p.tries >= kMaxPlantTries) {
            if (p.kind == Planting::Plant) {
                std::fprintf(stderr, "autoplay: frame %d: %s at %d,%d passed over\n", mFrame,
                             SeedName(p.seed), p.column, p.row);
                p.done = true;
            }
            continue;
        }
        const Try t = TryPlant(p.seed, p.column, p.row);
        if (t == Try::Planted)
            ++p.tries;
        if (t != Try::Skip)
            return t == Try::Planted;
    }
    return false;
}

int Autoplayer::UseGardenTool(Planting& p, GameObjectType tool)
{
    Board* board = gTurvApp->mBoard;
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
    p.tries = 0;
    return 2;
}

bool Autoplayer::TapOnslaught()
{
    Board* board = gTurvApp->mBoard;
    GameButton* button = board->mStoreButton;
    const bool wanted =
        std::any_of(mPlan.plantings.begin(), mPlan.plantings.end(),
                    [](const Planting& p) { return p.kind == Planting::Onslaught; });
    // The button's disabled flag follows the last touch (a coin's tap keeps the board's buttons
    // off until the next press), so it is not asked: the press itself enables it.
    if (!wanted || button == nullptr || button->mBtnNoDraw || !board->CanInteractWithBoardButtons())
        return false;
    // The plantings in their order, as they are taken: the first the sun cannot pay for waits
    // for the rounds' sun, and so does everything after it.
    int stage = 0;
    const bool phase = LastStandPlanting(&stage);
    for (const Planting& p : mPlan.plantings) {
        int shoreRow = 0;
        const bool pending =
            (p.kind == Planting::Plant && !p.done) ||
            (p.kind == Planting::Keep && !PlantPresent(p) && p.tries < kMaxPlantTries) ||
            (p.kind == Planting::Shore && phase && stage > 0 && p.shoredStage < stage &&
             ShoreCell(p, shoreRow));
        if (!pending || (p.kind != Planting::Shore &&
                         board->CanPlantAt(p.column, p.row, p.seed) != PLANTING_OK))
            continue;
        SeedBank* bank = board->mSeedBank;
        for (int s = 0; s < bank->mNumPackets; ++s)
            if (bank->mSeedPackets[s].mPacketType == p.seed && bank->mSeedPackets[s].CanPickUp())
                return false; // planted first
        break;
    }
    const Kova::TPoint<int> at =
        BoardToScreen(button->mX + button->mWidth / 2, button->mY + button->mHeight / 2);
    std::fprintf(stderr, "autoplay: frame %d: the onslaught of stage %d (sun %d)\n", mFrame,
                 board->mChallenge != nullptr ? board->mChallenge->mSurvivalStage : -1,
                 board->mSunMoney);
    PressButton(at.mX, at.mY);
    Wait(10);
    return true;
}

bool Autoplayer::LastStandPlanting(int* stage)
{
    Board* board = gTurvApp->mBoard;
    Challenge* challenge = board->mChallenge;
    if (gTurvApp->mGameMode != GAMEMODE_CHALLENGE_LAST_STAND || challenge == nullptr)
        return false;
    *stage = challenge->mSurvivalStage;
    return challenge->mChallengeState != STATECHALLENGE_LAST_STAND_ONSLAUGHT;
}

void Autoplayer::NoteRowReach()
{
    Board* board = gTurvApp->mBoard;
    int stage = 0;
    LastStandPlanting(&stage);
    if (stage != mReachStage) {
        // A new round: the one just won is what its planting phase reads.
        std::copy(std::begin(mRowReach), std::end(mRowReach), std::begin(mLastRowReach));
        std::fill(std::begin(mRowReach), std::end(mRowReach), float(board->mWidth));
        mReachStage = stage;
    }
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow >= 0 && zombie->mRow < kMaxGridSizeY)
            mRowReach[zombie->mRow] = std::min(mRowReach[zombie->mRow], zombie->mPosX);
}

// The row the round just won pressed hardest: of the rows whose cell in the column takes the
// seed, the one where its zombies came nearest the house; ties go to the row above.
bool Autoplayer::ShoreCell(const Planting& p, int& row)
{
    Board* board = gTurvApp->mBoard;
    row = -1;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        if (board->CanPlantAt(p.column, r, p.seed) == PLANTING_OK &&
            (row < 0 || mLastRowReach[r] < mLastRowReach[row]))
            row = r;
    return row >= 0;
}

Autoplayer::Try Autoplayer::TryShore(Planting& p)
{
    int stage = 0;
    if (!LastStandPlanting(&stage) || stage == 0 || p.shoredStage >= stage)
        return Try::Skip;
    int row = 0;
    if (!ShoreCell(p, row)) {
        p.shoredStage = stage;
        return Try::Skip;
    }
    std::fprintf(stderr, "autoplay: frame %d: row %d shored (its zombies came to x %.0f)\n", mFrame,
                 row, double(mLastRowReach[row]));
    const Try t = TryPlant(p.seed, p.column, row);
    if (t == Try::Planted)
        p.shoredStage = stage;
    return t;
}

bool Autoplayer::TapSeedPacket()
{
    if (PutHeldPacket())
        return true;
    if (mHeldRule)
        return false;
    for (const PacketRule& rule : mPlan.packetRules)
        if (TakeLyingPacket(rule, nullptr))
            return true;
    return false;
}

bool Autoplayer::PacketCell(const PacketRule& rule, SeedType seed, int ownRow, int& column,
                            int& row, int& x, int& y)
{
    Board* board = gTurvApp->mBoard;
    if (rule.slot)
        return SlotCell(seed, column, row, x, y);
    auto takes = [&](int c, int r) {
        return board->CanPlantAt(c, r, seed) == PLANTING_OK && CellPoint(seed, c, r, x, y) == 0;
    };
    if (rule.spread) {
        column = rule.column;
        return SpreadCell(rule, seed, ownRow, row, x, y);
    }
    if (!rule.nearest) {
        // The column's rows from the first outwards, alternately below and above.
        const int first = rule.row >= 0 ? rule.row : ownRow;
        for (int d = 0; d < 2 * kMaxGridSizeY; ++d) {
            row = first + (d % 2 == 0 ? d / 2 : -(d / 2 + 1));
            column = rule.column;
            if (row >= 0 && row < kMaxGridSizeY && takes(column, row))
                return true;
        }
        return false;
    }
    int best = -1;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        for (int c = 0; c < kMaxGridSizeX; ++c) {
            const int d = std::abs(c - rule.column) + std::abs(r - rule.row);
            if ((best < 0 || d < best) && board->CanPlantAt(c, r, seed) == PLANTING_OK)
                column = c, row = r, best = d;
        }
    return best >= 0 && CellPoint(seed, column, row, x, y) == 0;
}

// A spread packet's row: of the rows whose cell in the rule's column takes the seed, the one
// most in need, where the health of the zombies walking in it is least answered by the living
// plants in that column and right of it, so that the plants go where the zombies come (an
// armoured one draws several) and every row gets its defence before any row gets a second,
// whatever order the packets come in; ties go to the row nearest the packet's own.
bool Autoplayer::SpreadCell(const PacketRule& rule, SeedType seed, int ownRow, int& row, int& x,
                            int& y)
{
    Board* board = gTurvApp->mBoard;
    int need[kMaxGridSizeY] = {};
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mPlantCol >= rule.column && plant->mRow >= 0 &&
            plant->mRow < kMaxGridSizeY)
            need[plant->mRow] -= kSpreadPlantAnswers;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow >= 0 && zombie->mRow < kMaxGridSizeY)
            need[zombie->mRow] += HealthLeft(zombie);
    int best = -1;
    for (int r = 0; r < kMaxGridSizeY; ++r) {
        int px = 0, py = 0;
        if (board->CanPlantAt(rule.column, r, seed) != PLANTING_OK ||
            CellPoint(seed, rule.column, r, px, py) != 0)
            continue;
        if (best < 0 || need[r] > need[best] ||
            (need[r] == need[best] && std::abs(r - ownRow) < std::abs(best - ownRow)))
            best = r, x = px, y = py;
    }
    row = best;
    return best >= 0;
}

bool Autoplayer::TakeLyingPacket(const PacketRule& rule, Planting* forCatch)
{
    Board* board = gTurvApp->mBoard;
    if (mHeldRule || board->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL)
        return false;
    Coin* coin = nullptr;
    while (board->IterateCoins(coin)) {
        int x = 0, y = 0;
        if (coin->mType != COIN_USABLE_SEED_PACKET || !CoinTapPoint(coin, &x, &y))
            continue;
        const auto seed = SeedType(coin->mSeedType);
        // A prize flying in from the bank lies over no row yet: the nearest one stands in.
        const int own = std::clamp(board->PixelToGridY(int(coin->mPosX), int(coin->mGroundY)), 0,
                                   kMaxGridSizeY - 1);
        int column = 0, row = 0, cx = 0, cy = 0;
        if ((rule.seed != SEED_NONE && rule.seed != seed) ||
            !PacketCell(rule, seed, own, column, row, cx, cy))
            continue;
        mHeldRule = rule;
        if (mHeldRule->row < 0)
            mHeldRule->row = own;
        mHeldFor = forCatch;
        mHeldPut = false;
        mHeldTries = 0;
        std::fprintf(stderr, "autoplay: frame %d: a lying %s taken up\n", mFrame, SeedName(seed));
        const Kova::TPoint<int> at = BoardToScreen(x, y);
        Tap(at.mX, at.mY);
        Wait(2);
        return true;
    }
    return false;
}

bool Autoplayer::PutHeldPacket()
{
    Board* board = gTurvApp->mBoard;
    CursorObject* cursor = board->mCursorObject;
    if (!mHeldRule)
        return false;
    if (cursor->mCursorType != CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        if (mHeldPut || mHeldTries++ >= kMaxPlantTries) {
            // Planted; or the tap took no packet up, and the packet is looked for again.
            if (mHeldPut && mHeldFor != nullptr)
                mHeldFor->done = true;
            mHeldRule.reset();
            mHeldFor = nullptr;
        }
        return false;
    }
    if (!mHeldPut)
        mHeldTries = 0;
    else if (mHeldTries++ >= kMaxPlantTries) {
        Fail("the lying packet's seed cannot be planted");
        return false;
    }
    const auto seed = SeedType(cursor->mType);
    int column = 0, row = 0, x = 0, y = 0;
    if (!PacketCell(*mHeldRule, seed, mHeldRule->row, column, row, x, y))
        return false;
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    std::fprintf(stderr, "autoplay: frame %d: the lying packet's %s to %d,%d\n", mFrame,
                 SeedName(seed), column, row);
    Tap(at.mX, at.mY);
    Wait(2);
    mHeldPut = true;
    return true;
}

bool Autoplayer::SteerFastMotion()
{
    Board* board = gTurvApp->mBoard;
    // The stages between go on in fast motion; the level's award is taken at the game's pace.
    bool award = mAwardSeen >= 0;
    Coin* coin = nullptr;
    while (!award && board->IterateCoins(coin))
        award = Coin::IsLevelAward(coin->mType) && !coin->mDead;
    const bool wanted = mPlan.fastMotion && !award;
    if (const int stage = board->mChallenge != nullptr ? board->mChallenge->mSurvivalStage : 0;
        mPlan.fastMotion && stage != mStageSeen) {
        mStageSeen = stage;
        std::fprintf(stderr, "autoplay: frame %d: stage %d plays\n", mFrame, stage);
    }
    if (wanted == gFastMo) {
        mFastMotionKeys = 0;
        return false;
    }
    if (mFastMotionKeys++ >= kMaxPlantTries) {
        Fail("the board's fast-motion key does nothing");
        return false;
    }
    std::fprintf(stderr, "autoplay: frame %d: fast motion %s\n", mFrame, wanted ? "on" : "off");
    Push(ScriptEventKind::Text, 0, 0, kFastMotionKey);
    Wait(2);
    return true;
}

bool Autoplayer::PottedPlantNeedIs(int potted, int need)
{
    PlayerInfo* profile = gTurvApp->mPlayerInfo;
    ZenGarden* garden = gTurvApp->mZenGarden;
    return profile != nullptr && garden != nullptr && potted >= 0 &&
           potted < std::min(profile->mNumPottedPlants, PlayerInfo::kMaxPottedPlants) &&
           garden->GetPlantsNeed(&profile->mPottedPlants[potted]) == need;
}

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

bool Autoplayer::MiniGameMove(Planting& p)
{
    switch (p.kind) {
    case Planting::Pull:
        return PullHandle(p);
    case Planting::Swap:
        return SwapPlants(p);
    case Planting::Catch:
        return CatchPacket(p);
    case Planting::Buy:
        return BuyPacket(p);
    default:
        return WhackZombie(p);
    }
}

bool Autoplayer::PullHandle(Planting& p)
{
    p.done = TapHandle();
    return p.done;
}

bool Autoplayer::TapHandle()
{
    Board* board = gTurvApp->mBoard;
    Challenge* rules = board->mChallenge;
    if (rules == nullptr || rules->mChallengeState != STATECHALLENGE_NORMAL ||
        board->mSunMoney < kSlotPullSun || board->mLevelAwardSpawned)
        return false;
    const Kova::TRect<int> handle = rules->SlotMachineGetHandleRect();
    const Kova::TPoint<int> at =
        BoardToScreen(handle.mX + Kova::InvertAndScale(handle.mWidth) / 2,
                      handle.mY + Kova::InvertAndScale(handle.mHeight) / 2);
    std::fprintf(stderr, "autoplay: frame %d: the handle pulled (sun %d)\n", mFrame,
                 board->mSunMoney);
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

namespace {

// What each row of the dozi holds for the slot machine's prizes: the health of the zombies
// walking in it, those on the street too, the nearest one's x on the dozi (board units), and
// the living plants by kind.
struct SlotRows {
    int threat[kMaxGridSizeY] = {};
    float front[kMaxGridSizeY] = {};
    int shooters[kMaxGridSizeY] = {};
    int walls[kMaxGridSizeY] = {};
    int sunflowers[kMaxGridSizeY] = {};
};

SlotRows ReadSlotRows(Board* board)
{
    SlotRows rows;
    std::fill(std::begin(rows.front), std::end(rows.front), float(kGuardReachX));
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        const int r = zombie->mRow;
        if (zombie->mDead || zombie->IsDeadOrDying() || r < 0 || r >= kMaxGridSizeY)
            continue;
        // A zombie near the house counts up to twice its health: it is the sooner answered.
        const int health = HealthLeft(zombie);
        if (health <= 0)
            continue; // falling apart: neither a threat nor in the way
        rows.threat[r] +=
            health +
            int(float(health) * (1.0f - std::clamp(zombie->mPosX, 0.0f, float(kGuardReachX)) /
                                            float(kGuardReachX)));
        rows.front[r] = std::min(rows.front[r], zombie->mPosX);
    }
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        const int r = plant->mRow;
        if (plant->mDead || r < 0 || r >= kMaxGridSizeY)
            continue;
        if (plant->mSeedType == SEED_SUNFLOWER)
            ++rows.sunflowers[r];
        else if (plant->mSeedType == SEED_WALL_NUT)
            ++rows.walls[r];
        else
            ++rows.shooters[r];
    }
    return rows;
}

// How much a row wants one more shooter: its zombies' health less what its shooters answer, and
// its first shooter is wanted before zombies come to it.
int SlotShooterNeed(const SlotRows& rows, int r)
{
    return rows.threat[r] - kSlotShooterAnswers * rows.shooters[r] +
           (rows.shooters[r] == 0 ? kSlotFirstShooter : 0);
}

} // namespace

bool Autoplayer::SlotMachineTurn()
{
    Board* board = gTurvApp->mBoard;
    if (mHeldRule || board->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL)
        return false;
    // Each pull's sun puts the goal off: the handle is pulled only while some row wants a shooter,
    // and near the goal only while a row under attack has none.
    const SlotRows rows = ReadSlotRows(board);
    const bool nearGoal = board->mSunMoney >= kSlotNearGoalSun;
    bool wanted = false;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        wanted = wanted || (board->mPlantRow[r] != PLANTROW_DIRT &&
                            (nearGoal ? rows.threat[r] > 0 && rows.shooters[r] == 0
                                      : SlotShooterNeed(rows, r) > 0));
    return wanted && TapHandle();
}

// Sunflowers in the rows with fewest; shooters in the row whose zombies are least answered,
// every row given one before any gets a second; wall-nuts before the row with most zombie
// health unanswered by wall-nuts, once it has a shooter. A cell counts only while the row's
// nearest zombie has not reached it: a plant put down under a zombie's mouth is lost.
bool Autoplayer::SlotCell(SeedType seed, int& column, int& row, int& x, int& y)
{
    Board* board = gTurvApp->mBoard;
    const SlotRows rows = ReadSlotRows(board);
    std::span<const int> columns = kSlotShooterColumns;
    int need[kMaxGridSizeY] = {};
    for (int r = 0; r < kMaxGridSizeY; ++r) {
        if (seed == SEED_SUNFLOWER)
            need[r] = -rows.sunflowers[r];
        else if (seed == SEED_WALL_NUT)
            need[r] = rows.threat[r] - kSlotWallAnswers * rows.walls[r] +
                      (rows.shooters[r] > 0 ? kSlotShooterAnswers : 0);
        else
            need[r] = SlotShooterNeed(rows, r);
    }
    if (seed == SEED_SUNFLOWER)
        columns = kSlotSunflowerColumns;
    else if (seed == SEED_WALL_NUT)
        columns = kSlotWallColumns;
    int order[kMaxGridSizeY];
    std::iota(std::begin(order), std::end(order), 0);
    std::stable_sort(std::begin(order), std::end(order),
                     [&](int a, int b) { return need[a] > need[b]; });
    for (const int r : order) {
        for (const int c : columns) {
            const int cellX = board->GridToPixelX(c, r);
            const int reach = seed == SEED_WALL_NUT ? cellX : cellX + 2 * kCellMiddleX;
            if (float(reach) >= rows.front[r] || board->CanPlantAt(c, r, seed) != PLANTING_OK ||
                CellPoint(seed, c, r, x, y) != 0)
                continue;
            column = c, row = r;
            return true;
        }
    }
    return false;
}

// A Jumblix swap: the plant dragged onto its neighbour's cell once the field is at rest, the
// move the plan names or else the first the game's own field allows (by rows, the right
// neighbour before the one below); the next one waits until the swap has scored.
bool Autoplayer::SwapPlants(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    Challenge* rules = board->mChallenge;
    if (rules == nullptr || gTurvApp->mGameMode != GAMEMODE_CHALLENGE_JUMBLIX) {
        Fail("swap plays the Jumblix board only");
        return false;
    }
    if (rules->mChallengeState != STATECHALLENGE_NORMAL || rules->mJumblixDragging)
        return false;
    if (mSwapScore >= 0) {
        if (rules->mChallengeScore <= mSwapScore) {
            Fail("the swap made no match");
            return false;
        }
        std::fprintf(stderr, "autoplay: frame %d: matches %d, sun %d\n", mFrame,
                     rules->mChallengeScore, board->mSunMoney);
        mSwapScore = -1;
        p.done = --p.count <= 0;
        return false;
    }
    if (board->mLevelAwardSpawned) {
        p.done = true;
        return false;
    }
    Challenge::JumblixBoardState field;
    rules->LoadJumblixBoardState(&field);
    int column = p.column, row = p.row, toColumn = p.toColumn, toRow = p.toRow;
    if (toColumn < 0) {
        constexpr int kColumns = 8, kRows = 5;
        for (int r = 0; r < kRows && toColumn < 0; ++r) {
            for (int c = 0; c < kColumns && toColumn < 0; ++c) {
                if (c + 1 < kColumns && rules->JumblixIsValidMove(c, r, c + 1, r, &field))
                    column = c, row = r, toColumn = c + 1, toRow = r;
                else if (r + 1 < kRows && rules->JumblixIsValidMove(c, r, c, r + 1, &field))
                    column = c, row = r, toColumn = c, toRow = r + 1;
            }
        }
        if (toColumn < 0)
            return false; // no move left: the board shuffles itself
    } else if (!rules->JumblixIsValidMove(column, row, toColumn, toRow, &field)) {
        Fail("the swap " + std::to_string(column) + " " + std::to_string(row) + " " +
             std::to_string(toColumn) + " " + std::to_string(toRow) + " makes no match");
        return false;
    }
    Plant* from = nullptr;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mPlantCol == column && plant->mRow == row)
            from = plant;
    if (from == nullptr) {
        Fail("no plant stands in " + std::to_string(column) + " " + std::to_string(row));
        return false;
    }
    const int x = Kova::Scale(from->mX + from->mWidth / 2);
    const int y = Kova::Scale(from->mY + from->mHeight / 2);
    if (board->CoinHitTest(x, y) != nullptr)
        return false; // a sun over the plant is taken first
    const Kova::TPoint<int> start = BoardToScreen(x, y);
    const Kova::TPoint<int> end =
        BoardToScreen(Kova::Scale(board->GridToPixelX(toColumn, toRow) + kCellMiddleX),
                      Kova::Scale(board->GridToPixelY(toColumn, toRow) + kCellMiddleY));
    std::fprintf(stderr, "autoplay: frame %d: swap %d %d with %d %d\n", mFrame, column, row,
                 toColumn, toRow);
    mSwapScore = rules->mChallengeScore;
    Drag(start.mX, start.mY, end.mX, end.mY);
    Wait(2);
    return true;
}

// Whack-a-zombie: the mallet swung at the zombie nearest the house until it goes down (a cone
// or a bucket takes more than one blow); count zombies, or every one while the level lasts.
bool Autoplayer::WhackZombie(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    if (!gTurvApp->IsWhackAZombieLevel()) {
        Fail("whack plays the whack-a-zombie level only");
        return false;
    }
    if (mWhackTarget != nullptr) {
        const bool down = mWhackTarget->mDead || mWhackTarget->IsDeadOrDying();
        mWhackTarget = nullptr;
        if (down) {
            mWhackMisses = 0;
            std::fprintf(stderr, "autoplay: frame %d: a zombie knocked down\n", mFrame);
            if (p.count > 0 && --p.count == 0) {
                p.done = true;
                return false;
            }
        } else if (++mWhackMisses > kMaxWhackMisses) {
            Fail("the mallet knocks no zombie down");
            return false;
        }
    }
    if (board->mLevelAwardSpawned) {
        p.done = true;
        return false;
    }
    if (board->mCursorObject->mCursorType != CURSOR_TYPE_HAMMER)
        return false;
    Zombie* target = nullptr;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && !zombie->IsDeadOrDying() &&
            (target == nullptr || zombie->mPosX < target->mPosX))
            target = zombie;
    if (target == nullptr)
        return false;
    // The mallet's reach is a circle about its head, 20 above the touch, over the zombie's
    // rectangle less its lowest 50.
    Kova::TRect<int> rect = target->GetZombieRect();
    rect.mHeight -= 50;
    const int x = Kova::Scale(rect.mX + rect.mWidth / 2);
    const int y = Kova::Scale(rect.mY + rect.mHeight / 2 + 20);
    if (x < 0 || y < 0 || x >= board->mWidth || y >= board->mHeight ||
        board->CoinHitTest(x, y) != nullptr)
        return false;
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    mWhackTarget = target;
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

// A catch: a seed packet that lies on the dozi tapped up, then its seed put into the cell, or
// where it refuses the seed, into the nearest cell that takes it.
bool Autoplayer::CatchPacket(Planting& p)
{
    if (mHeldRule)
        return false; // the held packet's seed goes first
    return TakeLyingPacket({SEED_NONE, p.column, p.row, true}, &p);
}

bool Autoplayer::FeedZombies()
{
    Board* board = gTurvApp->mBoard;
    if (!mPlan.feed || gTurvApp->mGameMode != GAMEMODE_CHALLENGE_FISHGRAVE ||
        board->HasLevelAwardDropped() || board->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL ||
        !board->CanTakeSunMoney(kBrainSun))
        return false;
    int brains = 0;
    GridItem* item = nullptr;
    while (board->IterateGridItems(item))
        brains += item->mGridItemType == GRIDITEM_BRAIN;
    int hungry = 0;
    Zombie* hungriest = nullptr;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        if (zombie->mDead || zombie->IsDeadOrDying() || zombie->mBodyHealth >= kHungryHealth)
            continue;
        ++hungry;
        if (hungriest == nullptr || zombie->mBodyHealth < hungriest->mBodyHealth)
            hungriest = zombie;
    }
    if (brains >= kMaxBrains || hungry <= brains)
        return false;
    // At its mouth, where a zombie bites a brain.
    const int bx =
        std::clamp(int(hungriest->mPosX) + 50, kTankMargin, Kova::WIDE_BOARD_WIDTH - kTankMargin);
    const int by = std::clamp(int(hungriest->mPosY) + 40, kTankTop, kTankBottom);
    const int x = Kova::Scale(bx), y = Kova::Scale(by);
    if (board->CoinHitTest(x, y) != nullptr)
        return false; // a sun over the spot is taken first
    std::fprintf(stderr, "autoplay: frame %d: a brain for %d hungry (sun %d)\n", mFrame, hungry,
                 board->mSunMoney);
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

bool Autoplayer::BuyPacket(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    SeedBank* bank = board->mSeedBank;
    if (gTurvApp->mGameMode != GAMEMODE_CHALLENGE_FISHGRAVE || p.row >= bank->mNumPackets) {
        Fail("buy plays Fishgrave's packets only");
        return false;
    }
    SeedPacket& packet = bank->mSeedPackets[p.row];
    const int price = board->GetCurrentPlantCost(SeedType(packet.mPacketType), SEED_NONE);
    if (board->HasLevelAwardDropped() || !board->CanTakeSunMoney(price) || !PacketTakeable(p.row))
        return false;
    std::fprintf(stderr, "autoplay: frame %d: packet %d bought (sun %d)\n", mFrame, p.row,
                 board->mSunMoney);
    const Kova::TPoint<int> at =
        BoardToScreen(std::max(1, bank->mX + bank->mWidth / 2), PacketTapY(packet));
    Tap(at.mX, at.mY);
    Wait(2);
    p.done = true;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: autoplay PLAN RECORD [turv options...]\n");
        return 2;
    }
    Plan plan;
    std::string error;
    if (!ReadPlan(argv[1], plan, error)) {
        std::fprintf(stderr, "autoplay: %s\n", error.c_str());
        return 2;
    }
    const std::string record = argv[2];
    std::vector<std::string> args = {argv[0], "--headless", "--frames", std::to_string(plan.limit)};
    for (int i = 3; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::vector<char*> argvGame;
    for (std::string& a : args)
        argvGame.push_back(a.data());
    argvGame.push_back(nullptr);

    Autoplayer player(plan);
    platform::HeadlessHost::SetFrameObserver(
        [&player](int frame, std::vector<ScriptEvent>& next) { player.OnFrame(frame, next); });
    void* pool = Kova::CreateAutoReleasePool();
    int result = 0;
    {
        Kova::AppController delegate;
        result = platform::ApplicationMain(int(args.size()), argvGame.data(), &delegate);
    }
    Kova::DestroyAutoReleasePool(pool);
    platform::HeadlessHost::SetFrameObserver({});

    const std::vector<std::string> comments = {"Recorded by autoplay from " + std::string(argv[1]) +
                                               ": replay with turv --headless --script."};
    if (!Writers::WriteEventScript(record, player.Recorded(), comments)) {
        std::fprintf(stderr, "autoplay: cannot write %s\n", record.c_str());
        return 1;
    }
    if (result != 0) {
        std::fprintf(stderr, "autoplay: the game exited with %d\n", result);
        return 1;
    }
    if (!player.Won()) {
        std::fprintf(stderr, "autoplay: the level was not won: %s\n",
                     player.Failure().empty() ? "the run ended before the award screen"
                                              : player.Failure().c_str());
        return 1;
    }
    return 0;
}
