// The generated bundle's string table holds every key the game looks up: each "[KEY]" written
// in the game's sources, the achievements' titles and descriptions, the credits' sections and
// the shopkeeper's sales lines; and its texts are words, not the keys spelled out.
#include "game/app/Achievements.h"
#include "game/effects/ZelStringFile.h"
#include "tests/support/GeneratedBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

class StringTableCoverage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ZelStringListLoad(
            (testsupport::GeneratedBundleDir() + "en.lproj/properties/480x320/TurvStrings.txt")
                .c_str());
    }

    static bool Has(const std::string& key)
    {
        return ZelStringListExists(Kova::StringToWString("[" + key + "]"));
    }
    static std::string Text(const std::string& key)
    {
        return Kova::WStringToString(ZelStringTranslate(Kova::StringToWString("[" + key + "]")));
    }
};

// Every key in brackets that a source file of the game spells out whole.
std::set<std::string> KeysInGameSources()
{
    const std::regex key(R"re("\[([A-Z][A-Z0-9_]*)\]")re");
    std::set<std::string> keys;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(KOVA_SOURCE_DIR) + "/game")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), key), end; it != end; ++it)
            keys.insert((*it)[1].str());
    }
    return keys;
}

TEST_F(StringTableCoverage, EveryKeyTheGameSpellsOutIsInTheTable)
{
    const std::set<std::string> keys = KeysInGameSources();
    ASSERT_GT(keys.size(), 200u);
    for (const std::string& key : keys)
        EXPECT_TRUE(Has(key)) << key;
}

TEST_F(StringTableCoverage, AchievementsCreditsAndSalesLinesHaveTexts)
{
    for (const AchievementRow& row : gAchievementInfo) {
        EXPECT_TRUE(ZelStringListExists(row.mTitle)) << Kova::WStringToString(row.mTitle);
        EXPECT_TRUE(ZelStringListExists(row.mDescription))
            << Kova::WStringToString(row.mDescription);
    }
    EXPECT_EQ(Text("ACHIEVEMENT_SPUDOW_TITLE"), "Spudow!");
    // The credits read sections from the first until one is missing: a title and some roles.
    EXPECT_EQ(Text("CREDITS_ROLES1").rfind('^', 0), 0u);
    EXPECT_EQ(Text("CREDITS_ROLES2"), "Programming");
    EXPECT_EQ(Text("CREDITS_ROLES3"), "Pictures");
    for (int i = 1; Has("CREDITS_ROLES" + std::to_string(i)); ++i)
        EXPECT_TRUE(Has("CREDITS_NAMES" + std::to_string(i))) << i;
    // The shop's sales line of each item.
    for (int message : {2000, 2008, 2010, 2011, 2014, 2019, 2029, 2033, 2035})
        EXPECT_TRUE(Has("REZUV_ZEDU_" + std::to_string(message))) << message;
}

// Rezuv Zedu's talks run from the line a scene starts them on through consecutive numbers: each
// starting line is in the table, and so is every line up to the one a scene acts on (the
// packet offer at 1503, the marigolds at 2052, the watering-can arrow after 2053, the money at
// 310, the diamond at 603 and 2103, the hatchback at 606, 2105 and 2601, the vases at 2702 ...).
TEST_F(StringTableCoverage, RezuvZeduTalksReachTheLinesScenesActOn)
{
    const struct {
        int first, last;
    } kTalks[] = {
        {201, 201},   {301, 310},   {305, 310},   {315, 315},   {401, 406},   {501, 501},
        {601, 606},   {701, 701},   {801, 801},   {1101, 1101}, {1201, 1201}, {1301, 1301},
        {1401, 1401}, {1501, 1503}, {1510, 1510}, {1520, 1520}, {1551, 1553}, {1560, 1560},
        {1570, 1570}, {1601, 1601}, {1700, 1700}, {2050, 2053}, {2060, 2063}, {2100, 2105},
        {2200, 2200}, {2300, 2300}, {2400, 2407}, {2410, 2411}, {2500, 2500}, {2600, 2601},
        {2700, 2702}, {2800, 2801}, {3000, 3000}, {3100, 3100}, {3400, 3400}, {4000, 4004},
    };
    for (const auto& talk : kTalks)
        for (int line = talk.first; line <= talk.last; ++line)
            EXPECT_TRUE(Has("REZUV_ZEDU_" + std::to_string(line))) << line;
}

// The lines a level's intro, its advice and Rezuv Zedu say in one mode speak of that mode: a
// vase-breaker line of vases, an I, Zombie line of the zombies' side, the bowling refusal of
// wall-nuts; none borrows another game's goal.
TEST_F(StringTableCoverage, ModeLinesSpeakOfTheirOwnGame)
{
    const struct {
        const char* key;
        const char* word;
    } kLines[] = {
        {"REZUV_ZEDU_3000", "vase"}, // the first vase breaker's intro
        {"REZUV_ZEDU_2500", "vase"},
        {"REZUV_ZEDU_2702", "break"},
        {"ADVICE_USE_SHOVEL_ON_POTS", "vase"},
        {"ADVICE_DESTROY_POTS_TO_FINISH_LEVEL", "vase"},
        {"REZUV_ZEDU_2200", "brain"}, // the first I, Zombie's intro
        {"ADVICE_I_ZOMBIE_EAT_ALL_BRAINS", "brain"},
        {"ADVICE_I_ZOMBIE_LEFT_OF_LINE", "bungee"},
        {"ADVICE_I_ZOMBIE_NOT_PASSED_LINE", "zombie"},
        {"ADVICE_NOT_PASSED_LINE", "wall-nut"}, // wall-nut bowling's refusal
        {"REZUV_ZEDU_2411", "line"},
        {"ADVICE_FISHGRAVE_BUY_SNORKEL", "tank"},
        {"ADVICE_FISHGRAVE_CLICK_TO_FEED", "feed"},
        {"ADVICE_FISHGRAVE_CLICK_TROPHY", "trophy"},
        {"ADVICE_SLOT_MACHINE_PULL", "handle"},
        {"ADVICE_JUMBLIX_DRAG_TO_MATCH_3", "three in a row"},
        {"ADVICE_JUMBLIX_TWIST_TO_MATCH_3", "match"},
        {"ADVICE_PORTAL_RELOCATING", "portal"},
        {"ADVICE_SQUIRREL_ZOMBIE", "zombie"},
        {"ADVICE_DUVUDU_SLEEPING", "snail"}, // the Zen garden's snail
        {"REZUV_ZEDU_401", "ground"},        // whack-a-zombie
        {"REZUV_ZEDU_1101", "lightning"},    // the stormy night
        {"REZUV_ZEDU_1301", "above"},        // bungee blitz
    };
    for (const auto& line : kLines)
        EXPECT_NE(Kova::StringToLower(Text(line.key)).find(line.word), std::string::npos)
            << line.key << ": " << Text(line.key);
    // A goal that belongs to one game alone appears only in that game's lines.
    for (const char* key : {"REZUV_ZEDU_3000", "REZUV_ZEDU_2200", "REZUV_ZEDU_2500",
                            "ADVICE_USE_SHOVEL_ON_POTS", "ADVICE_NOT_PASSED_LINE"})
        for (const char* goal : {"tank", "trophy", "tree"})
            EXPECT_EQ(Kova::StringToLower(Text(key)).find(goal), std::string::npos)
                << key << ": " << Text(key);
}

TEST_F(StringTableCoverage, TextsAreWordsWithTheirFormatFields)
{
    const struct {
        const char* key;
        const char* text;
    } kCases[] = {
        {"MENU_BUTTON", "Menu"},
        {"BACK_TO_GAME", "Back to game"},
        {"RESTART_LEVEL", "Restart level"},
        {"MAIN_MENU_BUTTON", "Main menu"},
        {"OPTIONS_MUSIC_VOLUME", "Music"},
        {"OPTIONS_SOUND_FX", "Sound effects"},
        {"BUTTON_OK", "OK"},
        {"WELCOME_USER_NAME", "Welcome %s"},
        {"ADVICE_SURVIVE_FLAGS", "Survive {FLAGS} flags!"},
        {"STAGE_STRING", "%d-%d"},
        {"NOW_YOU_CAN_CHOOSE_X_SEEDS", "Now you can take %d seeds!"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Text(c.key), c.text) << c.key;
    // No text ends in the word its key ends in, as the stand-ins did ("Menu button",
    // "Options dialog title").
    for (const std::string& key : KeysInGameSources()) {
        for (const char* word : {"BUTTON", "HEADER", "BODY", "DESC", "MESSAGE", "STRING", "LABEL",
                                 "TITLE", "WARNING", "DESCRIPTION"}) {
            const std::string suffix = std::string("_") + word;
            if (key.size() <= suffix.size() ||
                key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string tail(1, ' ');
            tail += Kova::StringToLower(word);
            std::string text = Kova::StringToLower(Text(key));
            EXPECT_FALSE(text.size() >= tail.size() &&
                         text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                << key << ": " << Text(key);
        }
    }
}

} // namespace
