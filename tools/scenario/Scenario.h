// The scenario runner's script: each line one command that sets up a board, places plants and
// zombies, steps the game, taps, or prints chosen fields of objects. The commands are read in
// ScenarioScript.cpp, the board is set up in ScenarioBoard.cpp, and ScenarioPrint.cpp prints;
// the fields a script may print or set are in ScenarioFields.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/DataArray.h"
#include "game/effects/EffectSystem.h"
#include "tools/scenario/ScenarioFields.h"

class Coin;
namespace scenario {

class Scenario {
public:
    explicit Scenario(std::ostream& out)
        : mOut(out)
    {
    }
    ~Scenario() { Teardown(); }

    // The application object the board lives in, with its effect system and animations.
    // A seed of 0 keeps the run's usual draws.
    void Start(const std::string& bundle, unsigned long seed);
    void Stop();

    // False at the first line that cannot be run; the error names its line.
    bool Run(std::istream& in);

private:
    static std::vector<std::string> Split(const std::string& line);
    bool Fail(const std::string& message);
    static bool Number(const std::string& word, int& value);
    bool Command(const std::vector<std::string>& words);

    // board [mode N] [level N] [background N] [sun N] [mowers on|off] [adaptive on|off]
    //       [particles on|off]
    // The board is set up as the game sets up a level: background, rows and graves follow from
    // the adventure level (or the mode); a background picks the first level that has it. The
    // player has finished the adventure once, so no level is a first-time tutorial.
    bool SetUpBoard(const std::vector<std::string>& words);

    // The Zen garden's controller, which the application makes while loading, for mode 43.
    void AddZenGarden();

    // The level's mowers where the level intro leaves them: shown, waiting at the house.
    void PlaceMowers();

    // wave N|last: the current wave; "last" is the level's number of waves.
    bool SetWave(const std::vector<std::string>& words);

    // stage N: a survival or last-stand board goes on to stage N as after a won stage: every
    // wave of the stage before has come, and the next stage's waves are planned.
    bool SetStage(const std::vector<std::string>& words);

    // plant COL ROW KIND [IMITATED-KIND]
    bool PlacePlant(const std::vector<std::string>& words);

    // zombie KIND ROW [WAVE]
    bool PlaceZombie(const std::vector<std::string>& words);

    // spawn KIND ROW [WAVE]: a zombie as the level's spawning adds it, with the company it brings
    // (a bobsled team's three followers), numbered in pool order.
    bool SpawnZombie(const std::vector<std::string>& words);

    // step N [until award|complete]: N update steps of the board, each followed by its
    // post-update; with "until", fewer once a level award coin has landed or the level is
    // complete (and a failure when that never happens).
    bool Step(const std::vector<std::string>& words);

    // start: play begins as after the seed choice (the board's start of the level: portals,
    // squirrels, the mallet, Fishgrave's zombies); zombies it makes join the numbering.
    bool StartPlay(const std::vector<std::string>& words);

    // The level award coin once it has come to rest, where a player can tap it.
    Coin* LandedAward();

    // seeds KIND...: the conveyor belt brings these packets, each at its place on the belt.
    bool AddSeeds(const std::vector<std::string>& words);

    // VERB I COL ROW: a tap on packet I of the bank, then one on the middle of the cell, as a
    // player plants or drops a zombie; it fails unless the pool that counts grew.
    template<typename T>
    bool TapPacketThenCell(const std::vector<std::string>& words, const ZelLib::DataArray<T>& pool,
                           const char* failure);

    // sow I COL ROW: as a player plants; it fails when nothing is planted.
    bool Sow(const std::vector<std::string>& words);

    // drop I COL ROW: as a player drops a zombie of an I, Zombie puzzle; it fails when no zombie
    // came onto the dozi.
    bool Drop(const std::vector<std::string>& words);
    void TapAt(int x, int y);

    // A touch on the middle of a cell.
    void TapCell(int col, int row);

    // Plants the board planted itself join the numbering in pool order.
    void AdoptNewPlants();

    // Zombies the game made itself (a thrown imp, the boss's drops) join the numbering after the
    // step that made them, in pool order.
    void AdoptNewZombies();

    // tap X Y | tap award: a touch down and up at a point of the 480 x 320 screen, or a touch
    // handed to the landed level award itself (the board does not pass touches to coins yet).
    bool Tap(const std::vector<std::string>& words);

    // press X Y: a touch down and up at a point over the board's own buttons, which note the
    // finger over them as a host's pointer makes them (the last stand's onslaught button).
    bool Press(const std::vector<std::string>& words);

    // drag COL ROW left|right|up|down: a touch down on a cell's middle, a move of 40 units that
    // way and the touch up there.
    bool Drag(const std::vector<std::string>& words);

    // keys TEXT: each character pressed on the board as a host delivers a typed character.
    bool Keys(const std::vector<std::string>& words);

    // hit I DAMAGE [FLAGS]: zombie I takes a hit with those damage flags (default none).
    bool Hit(const std::vector<std::string>& words);
    template<typename T>
    bool PrintFields(const std::string& label, T* object, const FieldTable<T>& table,
                     const std::vector<std::string>& words, size_t first);

    // save FILE: the battle through the saved-battle writer, as the game saves it.
    bool Save(const std::vector<std::string>& words);

    // load FILE: a fresh board restored from the file, as the game restores a battle. Objects
    // keep their numbers: the pools come back with their ids.
    bool Load(const std::vector<std::string>& words);

    // print packets: each packet of the seed bank with its type, recharge and cost.
    void PrintPackets();

    // print coins: each live coin in pool order, its type, position and state.
    void PrintCoins();

    // print mowers: each live mower in pool order, its row, position, state and kind.
    void PrintMowers();

    // print plants: each live plant in pool order, its kind, column and row.
    void PrintPlants();

    // print board FIELD... | print plant I FIELD... | print zombie I FIELD...
    // | print packets|coins|mowers|plants
    bool Print(const std::vector<std::string>& words);

    // print projectile I FIELD...: the live projectiles numbered in pool order.
    bool PrintProjectile(int index, const std::vector<std::string>& words);

    // set board FIELD VALUE | set plant I FIELD VALUE | set zombie I FIELD VALUE
    bool Set(const std::vector<std::string>& words);
    template<typename T>
    bool SetField(T* object, const SetterTable<T>& table, const std::string& field, int value);
    void Teardown();

    std::ostream& mOut;
    int mLine = 0;
    std::unique_ptr<TurvApp> mApp;
    EffectSystem mEffects;
    PlayerInfo mProfile;
    Board* mBoard = nullptr;
    std::vector<uint32_t> mPlants;
    std::vector<uint32_t> mZombies;
    std::set<uint32_t> mKnownZombies;
    bool mParticles = false;
};

} // namespace scenario
