// Which frame ranges each placeholder animation file holds. A range plays for as long as the
// game's own countdown beside it runs where it has one: a shooting head at rate 35 with a
// counter of 35 steps covers 35 x 35 / 100 frames, so the animation has played through when the
// counter ends. Every other range is kDefaultRangeFrames long.
#include "tools/bundle/ReanimAnimations.h"

#include <cmath>
#include <map>
#include <set>

namespace Bundle {

namespace {

// The frames an animation played at `rate` frames a second covers in `steps` update steps.
int Timed(int steps, float rate) { return int(std::lround(float(steps) * rate / 100.0f)); }

AnimRange R(const char* track, int frames = kDefaultRangeFrames) { return {track, frames}; }

using Ranges = std::vector<AnimRange>;

Ranges Join(std::initializer_list<Ranges> parts)
{
    Ranges all;
    for (const Ranges& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Named tracks with the "anim_" prefix that are parts, not ranges.
const std::set<std::string>& PartTracks()
{
    static const std::set<std::string> parts = {
        "anim_bucket", "anim_cone",   "anim_eye",      "anim_face",  "anim_face1",
        "anim_face2",  "anim_face3",  "anim_hair",     "anim_hat",   "anim_head1",
        "anim_head2",  "anim_head3",  "anim_innerarm", "anim_light", "anim_screendoor",
        "anim_stem",   "anim_tongue", "anim_head_jaw",
    };
    return parts;
}

const std::map<std::string, Ranges>& Table()
{
    // Plants: the idle loop and the blink every plant may show.
    const Ranges plant = {R("anim_idle"), R("anim_blink")};
    const Ranges sleeper = Join({plant, {R("anim_sleep")}});
    // A pea head, played by a second animation of the plant's own file.
    const Ranges peaHead = {R("anim_head_idle"), R("anim_shooting", Timed(35, 35))};
    // The lobbers' and mushrooms' bodies shoot at rate 35 for their own counters.
    auto shooter = [&](const Ranges& base, int counter, float rate = 35) {
        return Join({base, {R("anim_shooting", Timed(counter, rate))}});
    };
    const Ranges nut = {R("anim_idle"), R("anim_blink_twitch"), R("anim_blink_twice"),
                        R("anim_blink_thrice")};

    // Zombies: walking, eating, dying and idling, and swimming for those that enter the pool.
    const Ranges zombie = {R("anim_walk"),      R("anim_walk2"),  R("anim_eat"),
                           R("anim_death"),     R("anim_death2"), R("anim_superlongdeath"),
                           R("anim_idle"),      R("anim_idle2"),  R("anim_swim"),
                           R("anim_waterdeath")};

    static const std::map<std::string, Ranges> table = {
        {"peashootersingle", Join({plant, peaHead})},
        {"snowpea", Join({plant, peaHead})},
        {"peashooter", Join({plant, {R("anim_head_idle"), R("anim_shooting", Timed(26, 45))}})},
        {"gatlingpea", Join({plant, {R("anim_head_idle"), R("anim_shooting", Timed(100, 38))}})},
        {"threepeater",
         {R("anim_idle"), R("anim_head_idle1"), R("anim_head_idle2"), R("anim_head_idle3"),
          R("anim_shooting1", Timed(35, 35)), R("anim_shooting2", Timed(35, 35)),
          R("anim_shooting3", Timed(35, 35)), R("anim_blink1"), R("anim_blink2"),
          R("anim_blink3")}},
        {"splitpea",
         Join({plant,
               {R("anim_head_idle"), R("anim_splitpea_idle"), R("anim_shooting", Timed(26, 45)),
                R("anim_splitpea_shooting", Timed(26, 35)), R("anim_splitpea_blink")}})},
        {"sunflower", plant},
        {"twinsunflower", Join({plant, {R("anim_blink2")}})},
        {"marigold", plant},
        {"wallnut", nut},
        {"tallnut", nut},
        {"lilypad", plant},
        {"pot", plant},
        {"pumpkin", plant},
        {"garlic", plant},
        {"torchwood", plant},
        {"plantern", plant},
        {"caltrop", Join({plant, {R("anim_attack")}})},
        {"spikerock", Join({plant, {R("anim_attack")}})},
        {"cherrybomb", {R("anim_idle"), R("anim_explode")}},
        {"jalapeno", {R("anim_idle"), R("anim_explode")}},
        {"imitater", {R("anim_idle"), R("anim_explode")}},
        {"squash", Join({plant,
                         {R("anim_lookleft", Timed(80, 24)), R("anim_lookright", Timed(80, 24)),
                          R("anim_jumpup", Timed(45, 24)), R("anim_jumpdown", Timed(10, 60))}})},
        {"chomper",
         Join({plant, {R("anim_bite", Timed(66, 24)), R("anim_chew"), R("anim_swallow")}})},
        {"potatomine",
         Join({plant, {R("anim_rise"), R("anim_armed"), R("anim_glow", 10), R("anim_explode")}})},
        {"puffshroom", shooter(sleeper, 29)},
        {"seashroom", shooter(sleeper, 29)},
        {"fumeshroom", shooter(sleeper, 50)},
        {"scaredyshroom", Join({shooter(sleeper, 25), {R("anim_scared"), R("anim_scaredidle")}})},
        {"gloomshroom", shooter(sleeper, 200, 14)},
        {"sunshroom", Join({sleeper, {R("anim_bigidle"), R("anim_bigsleep"), R("anim_grow")}})},
        {"hypnoshroom", sleeper},
        {"iceshroom", sleeper},
        {"doomshroom", Join({sleeper, {R("anim_explode")}})},
        {"magnetshroom", Join({sleeper, {R("anim_shooting"), R("anim_nonactive_idle2")}})},
        {"goldmagnet", Join({plant, {R("anim_attract")}})},
        {"cabbagepult", shooter(plant, 32)},
        {"cornpult", shooter(plant, 30)},
        {"melonpult", shooter(plant, 36)},
        {"wintermelon", shooter(plant, 36)},
        {"cattail", shooter(plant, 50, 30)},
        {"starfruit", Join({plant, {R("anim_shoot", Timed(40, 28))}})},
        {"cactus", Join({shooter(plant, 35),
                         {R("anim_rise"), R("anim_idlehigh"), R("anim_shootinghigh", Timed(23, 35)),
                          R("anim_lower")}})},
        {"cobcannon",
         Join({plant,
               {R("anim_unarmed_idle"), R("anim_charge"), R("anim_shooting", Timed(206, 12))}})},
        {"umbrellaleaf", Join({plant, {R("anim_block")}})},
        {"blover", {R("anim_idle"), R("anim_blow"), R("anim_loop")}},
        {"tanglekelp", {R("anim_idle"), R("anim_grab")}},
        {"gravebuster", {R("anim_land"), R("anim_idle")}},
        {"coffeebean", {R("anim_idle"), R("anim_crumble")}},
        {"zengarden_sprout", {R("anim_idle")}},

        {"zombie", Join({zombie,
                         {R("anim_dance"), R("anim_aquarium_swim"), R("anim_aquarium_bite"),
                          R("anim_aquarium_death")}})},
        {"zombie_football", zombie},
        {"zombie_yeti", zombie},
        {"zombie_paper",
         Join({zombie, {R("anim_gasp"), R("anim_walk_nopaper"), R("anim_eat_nopaper")}})},
        {"zombie_disco", Join({zombie, {R("anim_moonwalk"), R("anim_point"), R("anim_armraise")}})},
        {"zombie_backup", Join({zombie, {R("anim_armraise")}})},
        {"zombie_polevaulter", Join({zombie, {R("anim_run"), R("anim_jump")}})},
        {"zombie_gargantuar", Join({zombie, {R("anim_smash"), R("anim_throw")}})},
        {"zombie_imp", Join({zombie, {R("anim_thrown"), R("anim_land")}})},
        {"zombie_pogo", Join({zombie, {R("anim_pogo")}})},
        {"zombie_ladder",
         Join({zombie, {R("anim_ladderwalk"), R("anim_laddereat"), R("anim_placeladder")}})},
        {"zombie_jackbox", zombie},
        {"zombie_digger",
         Join({zombie, {R("anim_dig"), R("anim_drill"), R("anim_landing"), R("anim_dizzy")}})},
        {"zombie_bungi", {R("anim_drop"), R("anim_idle"), R("anim_grab"), R("anim_raise")}},
        // Rezuv Zedu: his way on and off, his waiting, his talks and his blink.
        {"vevudiroz",
         {R("anim_enter"), R("anim_leave"), R("anim_idle"), R("anim_idle_handing"),
          R("anim_talk_handing"), R("anim_smalltalk"), R("anim_mediumtalk"), R("anim_blahblah"),
          R("anim_crazy"), R("anim_blink")}},
        {"zombie_balloon", Join({zombie, {R("anim_pop")}})},
        {"zombie_bobsled", Join({zombie, {R("anim_push"), R("anim_jump")}})},
        {"zombie_catapult", Join({zombie, {R("anim_shoot")}})},
        {"zombie_snorkle", Join({zombie, {R("anim_jumpinpool"), R("anim_uptoeat")}})},
        {"zombie_dolphinrider", Join({zombie,
                                      {R("anim_jumpinpool"), R("anim_ride"), R("anim_dolphinjump"),
                                       R("anim_walkdolphin")}})},
        // The boss: entering, its head lowered to breathe a ball, a zombie or a stomp for
        // each row, the bungees it calls, the RV it throws, its laugh and its fall.
        {"zombie_boss",
         {R("anim_idle"),          R("anim_enter"),          R("anim_head_enter"),
          R("anim_head_idle"),     R("anim_head_leave"),     R("anim_head_attack_1"),
          R("anim_head_attack_2"), R("anim_head_attack_3"),  R("anim_head_attack_4"),
          R("anim_head_attack_5"), R("anim_spawn_1"),        R("anim_spawn_2"),
          R("anim_spawn_3"),       R("anim_spawn_4"),        R("anim_spawn_5"),
          R("anim_stomp_1"),       R("anim_stomp_2"),        R("anim_stomp_3"),
          R("anim_stomp_4"),       R("anim_bungee_1_enter"), R("anim_bungee_1_leave"),
          R("anim_rv_1"),          R("anim_laugh"),          R("anim_death")}},
        {"zombie_frostcart", {R("anim_drive"), R("anim_wheelie1"), R("anim_wheelie2")}},
        // The main menu: its page change at rate 30 lasts the menu's 75-step default; the
        // wood sign drops at rate 30.
        {"main_menu", {R("anim_slide_to_more_ways_to_play", Timed(75, 30))}},
        {"foreground_tombstones", {R("anim_slide_to_more_ways_to_play", Timed(75, 30))}},
        {"woodsign", {R("anim_drop")}},
        // The slot machine's handle: pulled down, then back up.
        {"slotmachine", {R("anim_pull"), R("anim_return")}},
        // The zombies-won screen held under the game-over dialog; its caption plays after it.
        {"zombieswon", {R("anim_screen")}},
    };
    return table;
}

} // namespace

std::vector<AnimRange> ReanimAnimations(const std::string& file)
{
    const auto found = Table().find(file);
    return found != Table().end() ? found->second : std::vector<AnimRange>{};
}

AnimOffset ReanimPictureOffset(const std::string& file)
{
    // The handle beside the machine's frame, clear of it however the picture sways, its knob
    // at rest in the middle of the square the game takes presses on it in (its top at the
    // bar's, 15 right of the frame): the handle's place is 6 left of the frame's end and 200
    // below the bar, the ball's middle 10 right of the picture's left and 9.5 below its top,
    // and the resting pose lifts the picture by 4.
    if (file == "slotmachine")
        return {21.0f, -195.5f};
    return {};
}

bool IsRangeTrack(const std::string& track)
{
    return track.compare(0, 5, "anim_") == 0 && PartTracks().count(track) == 0;
}

} // namespace Bundle
