// The plan language: what a plan file says and the plan it reads into.
//
// The plan: one statement a line, '#' starts a comment.
//   level N             the adventure level the profile has reached; the board must show it
//   mode M              in place of a level: the game mode M, which the walk starts (through
//                       the developer level dialog: code M below), played as a level is
//   limit FRAMES        the frame limit of the run (default 40000)
//   pick SEED...        the packets taken in the seed chooser, in order (levels with a chooser)
//   plant SEED COL ROW  plant once: as soon as sun money, recharge and the cell allow it
//   keep SEED COL ROW   the same, and planted again whenever the plant is gone
//   drop SEED COL ROW   I, Zombie: the zombie packet SEED (ZOMBIE_NORMAL...) dropped once
//   stage N             the statements after it wait until a staged mode plays its stage N
//                       (0 the first): the endless puzzles' later stages
//   break COL ROW       the vase breaker: the vase in the cell tapped until it breaks
//   pull [N]            the slot machine: its handle pulled (N times), when the reels stand still
//   fast                the game's fast motion (its developer key 6: twenty steps a frame)
//                       while the battle plays, every stage of it, until the award shows;
//                       then the award, its screens and the menus play at their own pace;
//                       fast but TYPE...: not while a zombie of a listed type (a number) is on
//                       the dozi, whose jumps fast motion would carry across it;
//                       fast COL [but TYPE...]: only while no zombie has come left of column COL (where
//                       the plants meet them at the game's own pace: animations, which time
//                       the plants' shots and the zombies' vaults, run at a twentieth of it
//                       in fast motion)
//   onslaught           the last stand: its button that starts the stage's waves, once no
//                       planting of the plan waits that the sun pays for (and again for each
//                       later stage, when it shows once more)
//   shore SEED COL      the last stand between its rounds: SEED into column COL of the row
//                       whose zombies came nearest the house in the round just won (of the rows
//                       whose cell takes it), once each planting phase
//   swap [N | COL ROW COL ROW]   Jumblix: the plant dragged onto its neighbour's cell, once the
//                       field is at rest: that move, or the first the field allows (N of them);
//                       each must score a match before the next
//   twist [N]           Jumblix twist: the first square of four whose turn the field matches
//                       tapped once the field is at rest (N of them), each scoring before the next
//   whack [N]           whack-a-zombie: the mallet swung at the zombie nearest the house until
//                       N zombies are down (without N, every zombie while the level lasts)
//   catch COL ROW       a seed packet lying on the dozi (raining seeds, the slot machine's
//                       prizes) tapped up and its seed planted in the cell (or the nearest
//                       that takes it); one packet, in the plan's order
//   dig                 the squirrels: the wall-nuts dug up with the shovel while the level
//                       lasts, column after column from the right (a zombie let out of its
//                       disguise: the wall-nuts in front of it in its row last, from the house)
//   dig COL ROW         the plant in the cell dug up with the shovel, once (any level)
//   bowl                wall-nut bowling: each nut the belt brings rolled from left of the line
//                       while the level lasts: a wall-nut into the row of the zombie nearest
//                       the house that the nuts already rolling will not bring down, an
//                       explode-o-nut at the thickest crowd, a giant wall-nut down the fullest
//                       row
//   feed                Fishgrave: a brain dropped at each hungry snorkel zombie's mouth while
//                       the level lasts (fewer brains in the tank than zombies are hungry)
//   buy SLOT [N]        Fishgrave: the bank's packet SLOT (0 a snorkel zombie, 1 the trophy)
//                       tapped once the sun pays for it (N times)
//   tool water|fertilize|spray|music|chocolate|sell|wheelbarrow N   the Zen garden: the
//                       tool's button, then potted plant N (sell: the money sign, and Rezuv
//                       Zedu's yes once he asks; wheelbarrow: the plant taken into it;
//                       chocolate: a full-grown plant already happy for the day)
//   tool care N         the Zen garden: potted plant N (full-grown) given what it asks for, tool
//                       after tool (water, then bug spray or music), until it is happy
//   garden next         the Zen garden's button to its next garden
//   place COL ROW       the Zen garden: the wheelbarrow's plant put into the spot COL ROW
//   shot NAME           write NAME.png once every planting before it is done (a moment later)
//   guard SEED COL [mowerless]   whenever a zombie has come onto the dozi in a row (right of
//                       COL) where no SEED stands (mowerless: and no mower waits), SEED goes
//                       into that row's column COL before any planting
//   packet SEED COL [ROW | spread]   a seed packet of SEED lying on the dozi (a vase's) is
//                       taken up whenever one lies there and planted in column COL, in its own
//                       row (or ROW) or the nearest one free (spread: the free row with the
//                       fewest plants in COL and right of it less its zombies; several for one
//                       seed: the first with room); catch and packet take and plant a lying
//                       packet the same way
//   bomb SEED [HEALTH]  CHERRY_BOMB, JALAPENO or ICE_SHROOM: whenever its packet can be taken,
//                       into the cell where its blast reaches the most zombie health, once that
//                       is HEALTH or more (default 1), or at once where a zombie has come within
//                       two columns of the house; before the guards and the plantings
// SEED is a plant's name as the game's table has it (SUNFLOWER, PUFF_SHROOM, LILY_PAD...);
// COL 0..8 from the house, ROW 0.. from the top. The plantings are taken in their order: the first
// whose plant is missing waits for its sun, and nothing after it goes first; one whose packet is
// still recharging lets the later ones go; on a conveyor belt, so does one whose packet is not on
// the belt or not yet up where a touch takes it. A planting the cell refuses is passed over. Suns and
// coins are tapped as they appear, before any planting; the award is tapped once it has landed.
// The menus are state-driven too: the title is tapped once it asks for it (not before frame 1200,
// as the loading time varies), the main menu once it has stood still a moment.
// The walk, for the menus, dialogs and the shop: statements taken one at a time, in order, once
// the title is tapped (a plan with a walk and no level ends with its last statement). A dialog D
// is its number or the game's name (DIALOG_OPTIONS...), a scene the same (SCENE_PLAYING...), a
// dialog's button ID its number or ID_YES, ID_NO, ID_OK, ID_CANCEL, a store item ITEM its
// number or name (STORE_ITEM_PACKET_UPGRADE...), a game mode M (in mode and code too) its number
// or name (GAMEMODE_CHALLENGE_JUMBLIX...):
//   code M              the road into game mode M: the main menu's adventure button (a profile
//                       past the first levels plays at once), the developer level dialog opened
//                       on the dozi by its key and its field cleared, the code CM typed
//                       (code.png), sent, and mode M expected
//   tap menu ID         the main menu's button ID (0.. its table; BUTTON_STORE, BUTTON_ALMANAC,
//                       BUTTON_MORE_GAMES and BUTTON_MORE_GAMES_BACK, or their numbers), once no
//                       dialog stands over the menu and the menu and the button have stood still
//                       a moment
//   tap dialog D ID     the button ID (ID_YES or ID_OK, ID_NO or ID_CANCEL, or a dialog's own) of
//                       the open dialog D, once it has stood still a moment
//   tap row D N         row N of the open dialog D's list (the profile list's create row too)
//   tap item ITEM       the shop's item ITEM, turning its pages forward
//   tap achievements back   the achievements page's way back to the main menu
//   tap almanac WHAT    in the open almanac: plants or zombies (the index page's two ways),
//                       plant SEED or zombie TYPE (a gallery's entry, by number), index, close
//   tap chooser almanac the seed chooser's almanac button, once the chooser is at rest
//   tap credits menu    the credits screen's way back to the main menu
//   tap award continue|credits   the award screen's continue button under the achievements
//                       earned, or its button that rolls the credits (the adventure's end)
//   tap board menu      the battle's menu button (its options dialog: DIALOG_OPTIONS, 2)
//   tap strip mode M    the quick-play page's entry of mode M (an adventure level's number on
//                       the level areas, a game mode on the mini-games area, GAMEMODE_NONE a
//                       locked pack), once it is out; the strip dragged sideways first when the
//                       entry lies out of view
//   type TEXT           typed into the text field (a key press each where no field is open);
//                       key NAME [N]: one key (return, backspace...), or N of it
//   wait N              N frames of nothing
//   shot NAME           NAME.png, a moment after the statement before it (a shot before the
//                       level statement belongs to the walk, one after it to the plantings)
//   expect WHAT...      waits a while for the game to show it, else the run fails: coins N (the
//                       profile's), paid ITEM (the profile's coins those it held as the walk
//                       last tapped the shop's item ITEM, less the price the shop asked for it
//                       then), dialog D (open), nodialog D (closed), purchase ITEM N (the
//                       profile's count of an item), profile NAME (the current one), profiles N
//                       (how many there are), scene N (the game scene), mode M (the
//                       application's game mode), page N (the
//                       almanac's), plant SEED and zombie TYPE (the almanac's page shows it),
//                       need N M (the Zen garden's potted plant N asks for M: 0 nothing, 1
//                       water, 2 fertilizer, 3 bug spray, 4 music), credits end (the
//                       credits' text scrolled through; waited for until the run's limit),
//                       counter N (the board's main counter has reached N; waited for until
//                       the run's limit)
// With a level, the walk comes first and the level is played after it, its adventure button
// tapped once the menu shows again; `packets N` makes the board's seed bank hold N packets at
// the start, and `stop start` ends the run a moment after the start shot; `stop wave N` ends it
// (with wave.png) once the board has reached wave N, the mode shown to play; `stop lost` ends it
// (with lost.png) once the game-over dialog tells the level lost, which is then no failure;
// `stop done` ends it once every planting, pull, swap, whack, catch, dig, break, drop and shot is
// done; `stop stage N` (with stage.png) once a staged mode (the last stand, survival, the endless
// puzzles) has won its stage N (an award stage's award taken first).
// `after award` ends the level's statements: the walk statements after it are taken once the
// award screen has stood and been shot (awardscreen.png), and the run ends after the last.
#pragma once

#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/objects/PlantDefinitions.h"

namespace Autoplay {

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
        Twist,
        Whack,
        Catch,
        Dig,
        Bowl,
        Buy,
        Slot,
        Shore,
        Stage,
        Shot
    } kind = Plant;
    SeedType seed = SEED_NONE;
    int column = 0;
    int row = 0;
    // Swap: the neighbour's cell (-1: the move found on the board); count: how many more moves
    // (Swap, Whack; 0 a whack of every zombie while the level lasts); Stage: the stage waited for.
    int toColumn = -1;
    int toRow = -1;
    int count = 1;
    std::string shot; // Shot: the file's name without .png
    bool done = false;
    int shoredStage = -1; // Shore: the last stand's stage whose planting phase it has served
    int tries = 0;
};

// A bomb statement: seed, into the cell its blast serves best once it reaches health.
struct Bomb {
    SeedType seed = SEED_NONE;
    int health = 1;
};

struct Guard {
    SeedType seed = SEED_NONE;
    int column = 0;
    bool mowerless = false; // only in a row whose mower has gone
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
        TapAward,
        TapBoardMenu,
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
    std::vector<int> slowFor; // zombie types on the dozi that hold fast motion off
    int fastColumn = -1;      // fast COL: only while every zombie is right of that column
    std::vector<WalkStep> walk;
    std::vector<WalkStep> afterAward; // the walk once the award screen has been shot
    std::vector<Guard> guards;
    std::vector<Bomb> bombs;
    std::vector<PacketRule> packetRules; // the packet statements, standing while the level lasts
    bool feed = false;                   // Fishgrave: its hungry zombies fed while the level lasts
    int limit = 40000;
    std::vector<SeedType> picks;
    std::vector<Planting> plantings;
};

// Reads the plan file at path; false with the reason (and the line) in error.
bool ReadPlan(const std::string& path, Plan& plan, std::string& error);

// A seed by its name in a plan (a plant's as the game's table has it, or a zombie packet's
// ZOMBIE_NORMAL...), SEED_NONE for none; and a seed's name for the log.
SeedType SeedByName(const std::string& name);
const char* SeedName(SeedType seed);

} // namespace Autoplay
