// The game's track ids, interned once while the program image is initialised; the intern set
// orders by content, so the order of the calls does not matter.
#include "game/app/ReanimTrackIds.h"

#include "game/effects/ReanimatorDefinition.h"

// Turns fixed track names into pointers at startup, so code that works with animation tracks can
// use a ready id instead of looking the name up on each use. Each literal goes through
// ReanimatorTrackNameToId and the result is kept in one global. Equal names share one interned
// pointer, so two ids can be compared by address, without reading the characters. A global is null
// until its own initialiser has run. These run from top to bottom here, but C++ sets no order
// against initialisers in other source files, so a global object elsewhere must not read these ids
// while it is being constructed.
const char* ReanimTrackId_achievements1 = ReanimatorTrackNameToId("achievements1");
// The const covers the characters, not the pointer, so these globals can be assigned to; an
// assignment would change the id for every reader. It also matters for linkage: with a second
// const after the star, a name that had no earlier extern declaration in view would become private
// to this source file.
const char* ReanimTrackId_additive = ReanimatorTrackNameToId("additive");
const char* ReanimTrackId_adventure = ReanimatorTrackNameToId("adventure");
// From here to anim_zengarden every string starts with anim_, and that prefix is part of the key.
// Looking up "appear" gives a different id from "anim_appear".
const char* ReanimTrackId_anim_appear = ReanimatorTrackNameToId("anim_appear");
const char* ReanimTrackId_anim_aquarium_bite = ReanimatorTrackNameToId("anim_aquarium_bite");
const char* ReanimTrackId_anim_aquarium_death = ReanimatorTrackNameToId("anim_aquarium_death");
const char* ReanimTrackId_anim_aquarium_swim = ReanimatorTrackNameToId("anim_aquarium_swim");
const char* ReanimTrackId_anim_armed = ReanimatorTrackNameToId("anim_armed");
const char* ReanimTrackId_anim_armraise = ReanimatorTrackNameToId("anim_armraise");
const char* ReanimTrackId_anim_attack = ReanimatorTrackNameToId("anim_attack");
const char* ReanimTrackId_anim_attract = ReanimatorTrackNameToId("anim_attract");
const char* ReanimTrackId_anim_bigidle = ReanimatorTrackNameToId("anim_bigidle");
const char* ReanimTrackId_anim_bigsleep = ReanimatorTrackNameToId("anim_bigsleep");
const char* ReanimTrackId_anim_bite = ReanimatorTrackNameToId("anim_bite");
const char* ReanimTrackId_anim_blahblah = ReanimatorTrackNameToId("anim_blahblah");
// The four names anim_blink, anim_blink1, anim_blink2 and anim_blink3 give four unrelated ids.
// Code that should accept any of them must compare with each one, because an address comparison
// knows nothing of a common beginning.
const char* ReanimTrackId_anim_blink = ReanimatorTrackNameToId("anim_blink");
const char* ReanimTrackId_anim_blink1 = ReanimatorTrackNameToId("anim_blink1");
const char* ReanimTrackId_anim_blink2 = ReanimatorTrackNameToId("anim_blink2");
const char* ReanimTrackId_anim_blink3 = ReanimatorTrackNameToId("anim_blink3");
const char* ReanimTrackId_anim_blink_thrice = ReanimatorTrackNameToId("anim_blink_thrice");
const char* ReanimTrackId_anim_blink_twice = ReanimatorTrackNameToId("anim_blink_twice");
const char* ReanimTrackId_anim_blink_twitch = ReanimatorTrackNameToId("anim_blink_twitch");
const char* ReanimTrackId_anim_block = ReanimatorTrackNameToId("anim_block");
const char* ReanimTrackId_anim_blow = ReanimatorTrackNameToId("anim_blow");
const char* ReanimTrackId_anim_bounce = ReanimatorTrackNameToId("anim_bounce");
const char* ReanimTrackId_anim_bucket = ReanimatorTrackNameToId("anim_bucket");
const char* ReanimTrackId_anim_bungee_1_enter = ReanimatorTrackNameToId("anim_bungee_1_enter");
const char* ReanimTrackId_anim_bungee_1_leave = ReanimatorTrackNameToId("anim_bungee_1_leave");
const char* ReanimTrackId_anim_charge = ReanimatorTrackNameToId("anim_charge");
const char* ReanimTrackId_anim_chew = ReanimatorTrackNameToId("anim_chew");
const char* ReanimTrackId_anim_cone = ReanimatorTrackNameToId("anim_cone");
const char* ReanimTrackId_anim_crawl = ReanimatorTrackNameToId("anim_crawl");
const char* ReanimTrackId_anim_crazy = ReanimatorTrackNameToId("anim_crazy");
const char* ReanimTrackId_anim_crumble = ReanimatorTrackNameToId("anim_crumble");
const char* ReanimTrackId_anim_crumble_noaxe = ReanimatorTrackNameToId("anim_crumble_noaxe");
const char* ReanimTrackId_anim_dance = ReanimatorTrackNameToId("anim_dance");
const char* ReanimTrackId_anim_death = ReanimatorTrackNameToId("anim_death");
// Numbers are just characters of the name and follow no common scheme. Here anim_death is followed
// by anim_death2 with no anim_death1 in the table, so a name cannot be formed by counting up from
// 1.
const char* ReanimTrackId_anim_death2 = ReanimatorTrackNameToId("anim_death2");
const char* ReanimTrackId_anim_dig = ReanimatorTrackNameToId("anim_dig");
// The variable and the string share this spelling. The string is the key, so changing a letter in
// it would intern a different name, and a track spelled as it is here would no longer match;
// renaming only the variable would leave the id as it is.
const char* ReanimTrackId_anim_dissapear = ReanimatorTrackNameToId("anim_dissapear");
const char* ReanimTrackId_anim_dizzy = ReanimatorTrackNameToId("anim_dizzy");
const char* ReanimTrackId_anim_dolphinjump = ReanimatorTrackNameToId("anim_dolphinjump");
const char* ReanimTrackId_anim_done = ReanimatorTrackNameToId("anim_done");
const char* ReanimTrackId_anim_drill = ReanimatorTrackNameToId("anim_drill");
const char* ReanimTrackId_anim_drive = ReanimatorTrackNameToId("anim_drive");
const char* ReanimTrackId_anim_drop = ReanimatorTrackNameToId("anim_drop");
const char* ReanimTrackId_anim_eat = ReanimatorTrackNameToId("anim_eat");
const char* ReanimTrackId_anim_eat_nopaper = ReanimatorTrackNameToId("anim_eat_nopaper");
const char* ReanimTrackId_anim_enter = ReanimatorTrackNameToId("anim_enter");
const char* ReanimTrackId_anim_enterup = ReanimatorTrackNameToId("anim_enterup");
const char* ReanimTrackId_anim_explode = ReanimatorTrackNameToId("anim_explode");
const char* ReanimTrackId_anim_face = ReanimatorTrackNameToId("anim_face");
// These are separate variables, not an array, and the language does not promise that they lie side
// by side in memory. Adding 1 to the id of anim_face1 moves one byte past its start and does not
// lead to anim_face2, so a numbered face has to be picked by a switch or a table.
const char* ReanimTrackId_anim_face1 = ReanimatorTrackNameToId("anim_face1");
const char* ReanimTrackId_anim_face2 = ReanimatorTrackNameToId("anim_face2");
const char* ReanimTrackId_anim_face3 = ReanimatorTrackNameToId("anim_face3");
const char* ReanimTrackId_anim_flag = ReanimatorTrackNameToId("anim_flag");
const char* ReanimTrackId_anim_flag_loop = ReanimatorTrackNameToId("anim_flag_loop");
const char* ReanimTrackId_anim_flame = ReanimatorTrackNameToId("anim_flame");
const char* ReanimTrackId_anim_form = ReanimatorTrackNameToId("anim_form");
const char* ReanimTrackId_anim_gasp = ReanimatorTrackNameToId("anim_gasp");
const char* ReanimTrackId_anim_glow = ReanimatorTrackNameToId("anim_glow");
const char* ReanimTrackId_anim_grab = ReanimatorTrackNameToId("anim_grab");
const char* ReanimTrackId_anim_grow = ReanimatorTrackNameToId("anim_grow");
const char* ReanimTrackId_anim_head1 = ReanimatorTrackNameToId("anim_head1");
const char* ReanimTrackId_anim_head2 = ReanimatorTrackNameToId("anim_head2");
const char* ReanimTrackId_anim_head3 = ReanimatorTrackNameToId("anim_head3");
// A name put together at run time must go through ReanimatorTrackNameToId before it is compared. A
// buffer holding "anim_head_attack_3" has its own address, so == against the global for that name
// is false; passing the buffer through the function gives the same pointer as the global.
const char* ReanimTrackId_anim_head_attack_1 = ReanimatorTrackNameToId("anim_head_attack_1");
const char* ReanimTrackId_anim_head_attack_2 = ReanimatorTrackNameToId("anim_head_attack_2");
const char* ReanimTrackId_anim_head_attack_3 = ReanimatorTrackNameToId("anim_head_attack_3");
const char* ReanimTrackId_anim_head_attack_4 = ReanimatorTrackNameToId("anim_head_attack_4");
const char* ReanimTrackId_anim_head_attack_5 = ReanimatorTrackNameToId("anim_head_attack_5");
const char* ReanimTrackId_anim_head_enter = ReanimatorTrackNameToId("anim_head_enter");
// The unnumbered anim_head_idle stands beside anim_head_idle1 to anim_head_idle3 as a fourth id.
// It is not a group id for the numbered ones.
const char* ReanimTrackId_anim_head_idle = ReanimatorTrackNameToId("anim_head_idle");
const char* ReanimTrackId_anim_head_idle1 = ReanimatorTrackNameToId("anim_head_idle1");
const char* ReanimTrackId_anim_head_idle2 = ReanimatorTrackNameToId("anim_head_idle2");
const char* ReanimTrackId_anim_head_idle3 = ReanimatorTrackNameToId("anim_head_idle3");
const char* ReanimTrackId_anim_head_jaw = ReanimatorTrackNameToId("anim_head_jaw");
const char* ReanimTrackId_anim_head_leave = ReanimatorTrackNameToId("anim_head_leave");
const char* ReanimTrackId_anim_head_look = ReanimatorTrackNameToId("anim_head_look");
const char* ReanimTrackId_anim_idle = ReanimatorTrackNameToId("anim_idle");
const char* ReanimTrackId_anim_idle2 = ReanimatorTrackNameToId("anim_idle2");
const char* ReanimTrackId_anim_idle_aquarium = ReanimatorTrackNameToId("anim_idle_aquarium");
const char* ReanimTrackId_anim_idle_handing = ReanimatorTrackNameToId("anim_idle_handing");
const char* ReanimTrackId_anim_idle_noflower = ReanimatorTrackNameToId("anim_idle_noflower");
const char* ReanimTrackId_anim_idlehigh = ReanimatorTrackNameToId("anim_idlehigh");
const char* ReanimTrackId_anim_in = ReanimatorTrackNameToId("anim_in");
const char* ReanimTrackId_anim_jump = ReanimatorTrackNameToId("anim_jump");
const char* ReanimTrackId_anim_jumpdown = ReanimatorTrackNameToId("anim_jumpdown");
const char* ReanimTrackId_anim_jumpinpool = ReanimatorTrackNameToId("anim_jumpinpool");
const char* ReanimTrackId_anim_jumpup = ReanimatorTrackNameToId("anim_jumpup");
const char* ReanimTrackId_anim_laddereat = ReanimatorTrackNameToId("anim_laddereat");
const char* ReanimTrackId_anim_ladderwalk = ReanimatorTrackNameToId("anim_ladderwalk");
const char* ReanimTrackId_anim_land = ReanimatorTrackNameToId("anim_land");
const char* ReanimTrackId_anim_landing = ReanimatorTrackNameToId("anim_landing");
const char* ReanimTrackId_anim_landsuck = ReanimatorTrackNameToId("anim_landsuck");
const char* ReanimTrackId_anim_laugh = ReanimatorTrackNameToId("anim_laugh");
const char* ReanimTrackId_anim_leave = ReanimatorTrackNameToId("anim_leave");
const char* ReanimTrackId_anim_lift = ReanimatorTrackNameToId("anim_lift");
const char* ReanimTrackId_anim_light = ReanimatorTrackNameToId("anim_light");
const char* ReanimTrackId_anim_lookleft = ReanimatorTrackNameToId("anim_lookleft");
const char* ReanimTrackId_anim_lookright = ReanimatorTrackNameToId("anim_lookright");
const char* ReanimTrackId_anim_loop = ReanimatorTrackNameToId("anim_loop");
const char* ReanimTrackId_anim_lower = ReanimatorTrackNameToId("anim_lower");
const char* ReanimTrackId_anim_mediumtalk = ReanimatorTrackNameToId("anim_mediumtalk");
const char* ReanimTrackId_anim_moonwalk = ReanimatorTrackNameToId("anim_moonwalk");
// Only the numbered form has a global here. There is none for a plain anim_nonactive_idle, so code
// that needs that name has to intern it itself or have a line added.
const char* ReanimTrackId_anim_nonactive_idle2 = ReanimatorTrackNameToId("anim_nonactive_idle2");
const char* ReanimTrackId_anim_normal = ReanimatorTrackNameToId("anim_normal");
const char* ReanimTrackId_anim_open_pot = ReanimatorTrackNameToId("anim_open_pot");
const char* ReanimTrackId_anim_out = ReanimatorTrackNameToId("anim_out");
const char* ReanimTrackId_anim_placeladder = ReanimatorTrackNameToId("anim_placeladder");
const char* ReanimTrackId_anim_pogo = ReanimatorTrackNameToId("anim_pogo");
const char* ReanimTrackId_anim_point = ReanimatorTrackNameToId("anim_point");
const char* ReanimTrackId_anim_pop = ReanimatorTrackNameToId("anim_pop");
const char* ReanimTrackId_anim_puff = ReanimatorTrackNameToId("anim_puff");
const char* ReanimTrackId_anim_pull = ReanimatorTrackNameToId("anim_pull");
const char* ReanimTrackId_anim_pulse = ReanimatorTrackNameToId("anim_pulse");
const char* ReanimTrackId_anim_push = ReanimatorTrackNameToId("anim_push");
const char* ReanimTrackId_anim_raise = ReanimatorTrackNameToId("anim_raise");
const char* ReanimTrackId_anim_return = ReanimatorTrackNameToId("anim_return");
const char* ReanimTrackId_anim_ride = ReanimatorTrackNameToId("anim_ride");
const char* ReanimTrackId_anim_rise = ReanimatorTrackNameToId("anim_rise");
const char* ReanimTrackId_anim_role = ReanimatorTrackNameToId("anim_role");
const char* ReanimTrackId_anim_run = ReanimatorTrackNameToId("anim_run");
// The string has RV in capitals while the variable has rv. The id is made from the string, so
// search for the literal when matching a track name to its global.
const char* ReanimTrackId_anim_rv_1 = ReanimatorTrackNameToId("anim_RV_1");
const char* ReanimTrackId_anim_scared = ReanimatorTrackNameToId("anim_scared");
const char* ReanimTrackId_anim_scaredidle = ReanimatorTrackNameToId("anim_scaredidle");
const char* ReanimTrackId_anim_screen = ReanimatorTrackNameToId("anim_screen");
const char* ReanimTrackId_anim_screendoor = ReanimatorTrackNameToId("anim_screendoor");
// anim_shoot, anim_shooting and anim_shooting1 each begin with the one before, yet they are three
// ids. A test on only the first 10 characters would take all three for "anim_shoot", and
// anim_shootinghigh as well; comparing the ids keeps them apart.
const char* ReanimTrackId_anim_shoot = ReanimatorTrackNameToId("anim_shoot");
const char* ReanimTrackId_anim_shooting = ReanimatorTrackNameToId("anim_shooting");
const char* ReanimTrackId_anim_shooting1 = ReanimatorTrackNameToId("anim_shooting1");
const char* ReanimTrackId_anim_shooting2 = ReanimatorTrackNameToId("anim_shooting2");
const char* ReanimTrackId_anim_shooting3 = ReanimatorTrackNameToId("anim_shooting3");
const char* ReanimTrackId_anim_shootinghigh = ReanimatorTrackNameToId("anim_shootinghigh");
const char* ReanimTrackId_anim_sleep = ReanimatorTrackNameToId("anim_sleep");
const char* ReanimTrackId_anim_slide_to_more_ways_to_play =
    ReanimatorTrackNameToId("anim_slide_to_more_ways_to_play");
const char* ReanimTrackId_anim_smalltalk = ReanimatorTrackNameToId("anim_smalltalk");
const char* ReanimTrackId_anim_smash = ReanimatorTrackNameToId("anim_smash");
// The numbered groups differ in length: anim_spawn runs from 1 to 5, as anim_head_attack does, but
// anim_stomp stops at 4. An index of 5 that is valid for a spawn id has no stomp id in this table,
// so each group needs its own range check.
const char* ReanimTrackId_anim_spawn_1 = ReanimatorTrackNameToId("anim_spawn_1");
const char* ReanimTrackId_anim_spawn_2 = ReanimatorTrackNameToId("anim_spawn_2");
const char* ReanimTrackId_anim_spawn_3 = ReanimatorTrackNameToId("anim_spawn_3");
const char* ReanimTrackId_anim_spawn_4 = ReanimatorTrackNameToId("anim_spawn_4");
const char* ReanimTrackId_anim_spawn_5 = ReanimatorTrackNameToId("anim_spawn_5");
// This literal mixes upper and lower case, while those for anim_splitpea_idle and
// anim_splitpea_shooting are all lower case. Each literal is handed on letter for letter, so do
// not even out the three for looks.
const char* ReanimTrackId_anim_splitpea_blink = ReanimatorTrackNameToId("anim_SplitPea_Blink");
const char* ReanimTrackId_anim_splitpea_idle = ReanimatorTrackNameToId("anim_splitpea_idle");
const char* ReanimTrackId_anim_splitpea_shooting =
    ReanimatorTrackNameToId("anim_splitpea_shooting");
const char* ReanimTrackId_anim_stem = ReanimatorTrackNameToId("anim_stem");
const char* ReanimTrackId_anim_stomp_1 = ReanimatorTrackNameToId("anim_stomp_1");
const char* ReanimTrackId_anim_stomp_2 = ReanimatorTrackNameToId("anim_stomp_2");
const char* ReanimTrackId_anim_stomp_3 = ReanimatorTrackNameToId("anim_stomp_3");
const char* ReanimTrackId_anim_stomp_4 = ReanimatorTrackNameToId("anim_stomp_4");
const char* ReanimTrackId_anim_suck = ReanimatorTrackNameToId("anim_suck");
const char* ReanimTrackId_anim_superlongdeath = ReanimatorTrackNameToId("anim_superlongdeath");
const char* ReanimTrackId_anim_swallow = ReanimatorTrackNameToId("anim_swallow");
const char* ReanimTrackId_anim_swim = ReanimatorTrackNameToId("anim_swim");
const char* ReanimTrackId_anim_talk_handing = ReanimatorTrackNameToId("anim_talk_handing");
const char* ReanimTrackId_anim_throw = ReanimatorTrackNameToId("anim_throw");
const char* ReanimTrackId_anim_thrown = ReanimatorTrackNameToId("anim_thrown");
const char* ReanimTrackId_anim_tongue = ReanimatorTrackNameToId("anim_tongue");
const char* ReanimTrackId_anim_tricked = ReanimatorTrackNameToId("anim_tricked");
const char* ReanimTrackId_anim_unarmed_idle = ReanimatorTrackNameToId("anim_unarmed_idle");
const char* ReanimTrackId_anim_uptoeat = ReanimatorTrackNameToId("anim_uptoeat");
// The table has anim_walk2, anim_walk_nopaper and anim_walkdolphin, but no global for a plain
// anim_walk. Do not use anim_walk2 in its place: it is the id of another name.
const char* ReanimTrackId_anim_walk2 = ReanimatorTrackNameToId("anim_walk2");
const char* ReanimTrackId_anim_walk_nopaper = ReanimatorTrackNameToId("anim_walk_nopaper");
const char* ReanimTrackId_anim_walkdolphin = ReanimatorTrackNameToId("anim_walkdolphin");
const char* ReanimTrackId_anim_water = ReanimatorTrackNameToId("anim_water");
const char* ReanimTrackId_anim_water_area = ReanimatorTrackNameToId("anim_water_area");
const char* ReanimTrackId_anim_waterdeath = ReanimatorTrackNameToId("anim_waterdeath");
const char* ReanimTrackId_anim_waterplants = ReanimatorTrackNameToId("anim_waterplants");
const char* ReanimTrackId_anim_whack_zombie = ReanimatorTrackNameToId("anim_whack_zombie");
const char* ReanimTrackId_anim_wheelie1 = ReanimatorTrackNameToId("anim_wheelie1");
const char* ReanimTrackId_anim_wheelie2 = ReanimatorTrackNameToId("anim_wheelie2");
const char* ReanimTrackId_anim_zengarden = ReanimatorTrackNameToId("anim_zengarden");
// From here on the strings have no anim_ prefix. An id holds only the name and not the animation
// it was found in, since the name is all that is passed to the call. A plain word such as "back"
// therefore has one id however many definitions have a track of that name, and the caller must
// know which definition it is searching.
const char* ReanimTrackId_back = ReanimatorTrackNameToId("back");
const char* ReanimTrackId_bag = ReanimatorTrackNameToId("bag");
const char* ReanimTrackId_BG1 = ReanimatorTrackNameToId("BG1");
const char* ReanimTrackId_BG2 = ReanimatorTrackNameToId("BG2");
const char* ReanimTrackId_BG3 = ReanimatorTrackNameToId("BG3");
const char* ReanimTrackId_BG4 = ReanimatorTrackNameToId("BG4");
// The numbers start at 2 here: the table has no bigspike1 and no plain bigspike. Code that handles
// such a part needs an id from elsewhere.
const char* ReanimTrackId_bigspike2 = ReanimatorTrackNameToId("bigspike2");
const char* ReanimTrackId_bigspike3 = ReanimatorTrackNameToId("bigspike3");
// From here on many strings start with a capital that the variable lacks. A macro that turned the
// variable's ending into the string could not replace these lines: from boss_head it would make
// "boss_head", not "Boss_head".
const char* ReanimTrackId_boss_eyeglow_red = ReanimatorTrackNameToId("Boss_eyeglow_red");
const char* ReanimTrackId_boss_head = ReanimatorTrackNameToId("Boss_head");
const char* ReanimTrackId_boss_head2 = ReanimatorTrackNameToId("Boss_head2");
const char* ReanimTrackId_boss_innerleg_foot = ReanimatorTrackNameToId("Boss_innerleg_foot");
const char* ReanimTrackId_boss_jaw = ReanimatorTrackNameToId("Boss_jaw");
const char* ReanimTrackId_boss_mouthglow_red = ReanimatorTrackNameToId("Boss_mouthglow_red");
const char* ReanimTrackId_boss_outerarm_hand = ReanimatorTrackNameToId("Boss_outerarm_hand");
const char* ReanimTrackId_boss_outerarm_thumb2 = ReanimatorTrackNameToId("Boss_outerarm_thumb2");
const char* ReanimTrackId_boss_outerleg_foot = ReanimatorTrackNameToId("Boss_outerleg_foot");
const char* ReanimTrackId_cobcannon_cob = ReanimatorTrackNameToId("CobCannon_cob");
const char* ReanimTrackId_darksky = ReanimatorTrackNameToId("darksky");
// The five Zedu names stand between darksky and day, outside the mostly alphabetical run of the
// table. Search for the text rather than for the place before adding a name, or the same string
// may end up with two globals. Both would hold the same pointer, so ids would still compare equal,
// but readers would have two names for one id.
const char* ReanimTrackId_zedu_eye = ReanimatorTrackNameToId("Zedu_eye");
const char* ReanimTrackId_zedu_handinghand = ReanimatorTrackNameToId("Zedu_handinghand");
const char* ReanimTrackId_zedu_head = ReanimatorTrackNameToId("Zedu_head");
const char* ReanimTrackId_zedu_mouths = ReanimatorTrackNameToId("Zedu_mouths");
// This variable keeps the capital Z, while the four above it are written with a small one. C++
// identifiers are case-sensitive, so ReanimTrackId_zedu_rednose would not name it.
const char* ReanimTrackId_Zedu_rednose = ReanimatorTrackNameToId("Zedu_rednose");
const char* ReanimTrackId_day = ReanimatorTrackNameToId("day");
// These ids have nothing in common with anim_head1 to anim_head3 above. The endings agree, but an
// id stands for the whole string.
const char* ReanimTrackId_doomshroom_head1 = ReanimatorTrackNameToId("DoomShroom_head1");
const char* ReanimTrackId_doomshroom_head2 = ReanimatorTrackNameToId("DoomShroom_head2");
const char* ReanimTrackId_doomshroom_head3 = ReanimatorTrackNameToId("DoomShroom_head3");
const char* ReanimTrackId_fog = ReanimatorTrackNameToId("fog");
const char* ReanimTrackId_foreground_tombstones = ReanimatorTrackNameToId("foreground_tombstones");
const char* ReanimTrackId_graves = ReanimatorTrackNameToId("graves");
const char* ReanimTrackId_hat = ReanimatorTrackNameToId("hat");
const char* ReanimTrackId_highscoremode1 = ReanimatorTrackNameToId("highscoremode1");
const char* ReanimTrackId_ice_highlight = ReanimatorTrackNameToId("ice_highlight");
const char* ReanimTrackId_impblink = ReanimatorTrackNameToId("impblink");
const char* ReanimTrackId_imphead = ReanimatorTrackNameToId("imphead");
const char* ReanimTrackId_mausoleum = ReanimatorTrackNameToId("mausoleum");
const char* ReanimTrackId_middle = ReanimatorTrackNameToId("middle");
const char* ReanimTrackId_minigames = ReanimatorTrackNameToId("minigames");
// minigames and minigames1 are both in the table, whereas achievements1, highscoremode1 and
// morewaystoplay1 have no unnumbered partner here. The final 1 cannot be dropped from those as if
// it were optional.
const char* ReanimTrackId_minigames1 = ReanimatorTrackNameToId("minigames1");
const char* ReanimTrackId_morewaystoplay1 = ReanimatorTrackNameToId("morewaystoplay1");
const char* ReanimTrackId_night = ReanimatorTrackNameToId("night");
const char* ReanimTrackId_pool = ReanimatorTrackNameToId("pool");
const char* ReanimTrackId_pot_top = ReanimatorTrackNameToId("Pot_top");
const char* ReanimTrackId_propeller = ReanimatorTrackNameToId("propeller");
const char* ReanimTrackId_pumpkin_back = ReanimatorTrackNameToId("Pumpkin_back");
const char* ReanimTrackId_pumpkin_front = ReanimatorTrackNameToId("Pumpkin_front");
const char* ReanimTrackId_puzzle = ReanimatorTrackNameToId("puzzle");
const char* ReanimTrackId_quickplay = ReanimatorTrackNameToId("quickplay");
// The word order matters: "rednose_zombie" is this id, while "zombie_rednose" has its own global
// further down.
const char* ReanimTrackId_rednose_zombie = ReanimatorTrackNameToId("rednose_zombie");
const char* ReanimTrackId_shell = ReanimatorTrackNameToId("shell");
const char* ReanimTrackId_splitpea_head = ReanimatorTrackNameToId("SplitPea_head");
const char* ReanimTrackId_superglow = ReanimatorTrackNameToId("superglow");
const char* ReanimTrackId_survival = ReanimatorTrackNameToId("survival");
const char* ReanimTrackId_tree = ReanimatorTrackNameToId("tree");
const char* ReanimTrackId_turn = ReanimatorTrackNameToId("turn");
const char* ReanimTrackId_welcome = ReanimatorTrackNameToId("welcome");
// The numbers jump from 1 to 4, so woodsign2 and woodsign3 have no global. A loop from 1 to 5 over
// these signs would have to skip those two or intern their names itself.
const char* ReanimTrackId_woodsign1 = ReanimatorTrackNameToId("woodsign1");
const char* ReanimTrackId_woodsign4 = ReanimatorTrackNameToId("woodsign4");
const char* ReanimTrackId_woodsign5 = ReanimatorTrackNameToId("woodsign5");
const char* ReanimTrackId_zombie_body = ReanimatorTrackNameToId("Zombie_body");
const char* ReanimTrackId_zombie_bungi_body = ReanimatorTrackNameToId("Zombie_bungi_body");
// The first of these four has no number. To get from an index of 1 to 4 to a name, index 1 must
// give "Zombie_catapult_basketball" and only 2, 3 and 4 add their digit;
// "Zombie_catapult_basketball1" is not in the table.
const char* ReanimTrackId_zombie_catapult_basketball =
    ReanimatorTrackNameToId("Zombie_catapult_basketball");
const char* ReanimTrackId_zombie_catapult_basketball2 =
    ReanimatorTrackNameToId("Zombie_catapult_basketball2");
const char* ReanimTrackId_zombie_catapult_basketball3 =
    ReanimatorTrackNameToId("Zombie_catapult_basketball3");
const char* ReanimTrackId_zombie_catapult_basketball4 =
    ReanimatorTrackNameToId("Zombie_catapult_basketball4");
const char* ReanimTrackId_zombie_catapult_driver_head =
    ReanimatorTrackNameToId("Zombie_catapult_driver_head");
const char* ReanimTrackId_zombie_catapult_pole = ReanimatorTrackNameToId("Zombie_catapult_pole");
const char* ReanimTrackId_zombie_catapult_siding =
    ReanimatorTrackNameToId("Zombie_catapult_siding");
const char* ReanimTrackId_zombie_digger_dirt = ReanimatorTrackNameToId("Zombie_digger_dirt");
const char* ReanimTrackId_zombie_digger_hardhat = ReanimatorTrackNameToId("Zombie_digger_hardhat");
const char* ReanimTrackId_zombie_digger_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_digger_outerarm_upper");
const char* ReanimTrackId_zombie_digger_pickaxe = ReanimatorTrackNameToId("Zombie_digger_pickaxe");
const char* ReanimTrackId_zombie_disco_outerarm_lower =
    ReanimatorTrackNameToId("Zombie_disco_outerarm_lower");
const char* ReanimTrackId_zombie_disco_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_disco_outerarm_upper");
// This string extends the one before it by _bone and is an id of its own. Code that acts on
// Zombie_disco_outerarm_upper does not reach this track by the same id and has to name both.
const char* ReanimTrackId_zombie_disco_outerarm_upper_bone =
    ReanimatorTrackNameToId("Zombie_disco_outerarm_upper_bone");
const char* ReanimTrackId_zombie_disco_outerhand =
    ReanimatorTrackNameToId("Zombie_disco_outerhand");
const char* ReanimTrackId_zombie_dolphinrider_dolphininwater =
    ReanimatorTrackNameToId("Zombie_dolphinrider_dolphininwater");
const char* ReanimTrackId_zombie_dolphinrider_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_dolphinrider_outerarm_upper");
const char* ReanimTrackId_zombie_dolphinrider_whitewater =
    ReanimatorTrackNameToId("Zombie_dolphinrider_whitewater");
const char* ReanimTrackId_zombie_duckytube = ReanimatorTrackNameToId("Zombie_duckytube");
const char* ReanimTrackId_zombie_flag = ReanimatorTrackNameToId("Zombie_flag");
const char* ReanimTrackId_zombie_flaghand = ReanimatorTrackNameToId("Zombie_flaghand");
// The three football strings begin with a small z, while the names just before and after them
// begin with Zombie_. Code that builds a name from a common "Zombie_" beginning would not produce
// these literals.
const char* ReanimTrackId_zombie_football_helmet =
    ReanimatorTrackNameToId("zombie_football_helmet");
// The football and paper strings say leftarm where other kinds in the table say outerarm. A name
// built as the kind followed by _outerarm_upper works for digger, disco or yeti, but gives no
// string of this table for these two.
const char* ReanimTrackId_zombie_football_leftarm_hand =
    ReanimatorTrackNameToId("zombie_football_leftarm_hand");
const char* ReanimTrackId_zombie_football_leftarm_upper =
    ReanimatorTrackNameToId("zombie_football_leftarm_upper");
// This name says gargantua, without the final r that the next four have. A text search for
// "gargantuar" finds those four and misses this one.
const char* ReanimTrackId_zombie_gargantua_body1 =
    ReanimatorTrackNameToId("Zombie_gargantua_body1");
const char* ReanimTrackId_zombie_gargantuar_outerarm_lower =
    ReanimatorTrackNameToId("Zombie_gargantuar_outerarm_lower");
const char* ReanimTrackId_zombie_gargantuar_outerleg_foot =
    ReanimatorTrackNameToId("Zombie_gargantuar_outerleg_foot");
const char* ReanimTrackId_zombie_gargantuar_telephonepole =
    ReanimatorTrackNameToId("Zombie_gargantuar_telephonepole");
const char* ReanimTrackId_zombie_gargantuar_whiterope =
    ReanimatorTrackNameToId("Zombie_gargantuar_whiterope");
const char* ReanimTrackId_zombie_imp_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_imp_outerarm_upper");
const char* ReanimTrackId_zombie_innerarm3 = ReanimatorTrackNameToId("Zombie_innerarm3");
const char* ReanimTrackId_zombie_innerarm_screendoor =
    ReanimatorTrackNameToId("Zombie_innerarm_screendoor");
const char* ReanimTrackId_zombie_jackbox_box = ReanimatorTrackNameToId("Zombie_jackbox_box");
const char* ReanimTrackId_zombie_jackbox_handle = ReanimatorTrackNameToId("Zombie_jackbox_handle");
const char* ReanimTrackId_zombie_jackbox_outerarm_lower =
    ReanimatorTrackNameToId("Zombie_jackbox_outerarm_lower");
const char* ReanimTrackId_zombie_ladder_1 = ReanimatorTrackNameToId("Zombie_ladder_1");
const char* ReanimTrackId_zombie_ladder_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_ladder_outerarm_upper");
const char* ReanimTrackId_zombie_mustache = ReanimatorTrackNameToId("Zombie_mustache");
// These three ids do not cover the kinds that have arm names of their own. A search for
// Zombie_outerarm_upper does not match a track called Zombie_digger_outerarm_upper, so code that
// changes the arms of several kinds has to choose the id by kind.
const char* ReanimTrackId_zombie_outerarm_hand = ReanimatorTrackNameToId("Zombie_outerarm_hand");
const char* ReanimTrackId_zombie_outerarm_lower = ReanimatorTrackNameToId("Zombie_outerarm_lower");
const char* ReanimTrackId_zombie_outerarm_upper = ReanimatorTrackNameToId("Zombie_outerarm_upper");
const char* ReanimTrackId_zombie_paper_hands = ReanimatorTrackNameToId("Zombie_paper_hands");
const char* ReanimTrackId_zombie_paper_leftarm_lower =
    ReanimatorTrackNameToId("Zombie_paper_leftarm_lower");
const char* ReanimTrackId_zombie_paper_leftarm_upper =
    ReanimatorTrackNameToId("Zombie_paper_leftarm_upper");
const char* ReanimTrackId_zombie_paper_paper = ReanimatorTrackNameToId("Zombie_paper_paper");
const char* ReanimTrackId_zombie_pogo_stick = ReanimatorTrackNameToId("Zombie_pogo_stick");
const char* ReanimTrackId_zombie_pogo_stick2 = ReanimatorTrackNameToId("Zombie_pogo_stick2");
const char* ReanimTrackId_zombie_pogo_stickhands =
    ReanimatorTrackNameToId("Zombie_pogo_stickhands");
const char* ReanimTrackId_zombie_polevaulter_outerarm_lower =
    ReanimatorTrackNameToId("Zombie_polevaulter_outerarm_lower");
const char* ReanimTrackId_zombie_polevaulter_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_polevaulter_outerarm_upper");
// The variable does not mirror its string here. Three globals are easily confused:
// ReanimTrackId_Zedu_rednose holds "Zedu_rednose", ReanimTrackId_rednose_zombie holds
// "rednose_zombie", and this one holds "zombie_rednose". Check the literal, not the variable, when
// choosing between them.
const char* ReanimTrackId_Zedu_rednose_zombie = ReanimatorTrackNameToId("zombie_rednose");
const char* ReanimTrackId_zombie_snorkle_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_snorkle_outerarm_upper");
// The snorkle names and the plain Zombie names each have a whitewater and a whitewater2, but
// dolphinrider has only the unnumbered one. Code that handles the pair for the first two must not
// expect a second id for the third.
const char* ReanimTrackId_zombie_snorkle_whitewater =
    ReanimatorTrackNameToId("Zombie_snorkle_whitewater");
const char* ReanimTrackId_zombie_snorkle_whitewater2 =
    ReanimatorTrackNameToId("Zombie_snorkle_whitewater2");
const char* ReanimTrackId_zombie_whitewater = ReanimatorTrackNameToId("Zombie_whitewater");
const char* ReanimTrackId_zombie_whitewater2 = ReanimatorTrackNameToId("Zombie_whitewater2");
const char* ReanimTrackId_zombie_yeti_outerarm_upper =
    ReanimatorTrackNameToId("Zombie_yeti_outerarm_upper");
// Here an underscore stands before the digit, as in Zombie_ladder_1, while Zombie_pogo_stick2 and
// Zombie_whitewater2 add the digit directly. A numbered name must copy the form of its own group,
// because "Zombie_frostcart1" would be a different key.
const char* ReanimTrackId_zombie_frostcart_1 = ReanimatorTrackNameToId("Zombie_frostcart_1");
const char* ReanimTrackId_zombie_frostcart_2 = ReanimatorTrackNameToId("Zombie_frostcart_2");
// When this initialiser runs, all the globals above have been assigned. Nothing here releases the
// ids, and the globals do not own the characters they point to, so an id can be used only as long
// as the interned strings exist.
const char* ReanimTrackId_zombieswon = ReanimatorTrackNameToId("ZombiesWon");
