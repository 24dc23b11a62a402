/*
 * Checks how command-line arguments become a filled platform::Options, and which ones are refused.
 * A helper turns a list of strings into the argc and argv pair that platform::ParseOptions takes,
 * and hands back its result with the options and the error text. One test gives a full command
 * line and compares the fields, one calls platform::ParseDate directly at the edges of its range,
 * and one expects failure with a message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Options.h"

namespace {

// Takes args by value because argv needs writable characters; the strings live until ParseOptions
// returns. No null pointer ends the array, so the count is its only bound.
bool Parse(std::vector<std::string> args, platform::Options& o, std::string& err)
{
    std::vector<char*> argv;
    // Fills argv[0], the program name's place, so the options under test start at index 1.
    static std::string prog = "turv";
    argv.push_back(prog.data());
    // By reference: a copy would die at each turn and leave its pointer dangling in argv.
    for (auto& a : args)
        argv.push_back(a.data());
    return platform::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, err);
}

TEST(Options, ParsesEveryOption)
{
    platform::Options o;
    std::string err;
    ASSERT_TRUE(Parse({"--bundle",
                       "b",
                       "--documents",
                       "d",
                       "--prefs",
                       "p",
                       "--size",
                       "960x640",
                       "--orientation",
                       "right",
                       "--lang",
                       "fr",
                       "--headless",
                       "--frames",
                       "12",
                       "--script",
                       "s.txt",
                       "--screenshot",
                       "3:a.png",
                       "--screenshot",
                       "9:b.png",
                       "--gamecenter",
                       "--online",
                       "--quiet",
                       "--draw-every-frame",
                       "--date",
                       "2026-01-02"},
                      o, err))
        << err;
    EXPECT_EQ(o.bundleDir, "b");
    EXPECT_EQ(o.documentsDir, "d");
    EXPECT_EQ(o.prefsFile, "p");
    EXPECT_EQ(o.screenWidth, 960);
    EXPECT_EQ(o.screenHeight, 640);
    // The word "right" gives LandscapeLeft; the opposite names are what the test expects.
    EXPECT_EQ(o.orientation, platform::Orientation::LandscapeLeft);
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.script, "s.txt");
    // Repeated --screenshot options add up in order; the assertion stops the test before index 1
    // could be out of range.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].frame, 9);
    EXPECT_EQ(o.screenshots[1].path, "b.png");
    EXPECT_TRUE(o.gameCenter);
    EXPECT_TRUE(o.online);
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.drawEveryFrame);
    // Midnight UTC on 1 January 2026 plus one day: 1767312000.
    EXPECT_EQ(o.startTime, 1767225600 + 86400);
}

TEST(Options, DatesAndTheirLimits)
{
    // -1 marks a refused text and cannot be mistaken for a date, as accepted ones start at
    // 946684800. The last accepted minute, 2145916740, is 60 seconds before 2038.
    const std::pair<const char*, int64_t> cases[] = {
        {"2026-01-01", 1767225600},
        {"2026-01-02T12:30", 1767225600 + 86400 + 12 * 3600 + 30 * 60},
        {"2000-01-01", 946684800},
        {"2024-02-29", 1709164800},
        {"2037-12-31T23:59", 2145916740},
        {"2025-02-29", -1}, // not a leap year
        {"2026-04-31", -1},
        {"2026-13-01", -1},
        {"2026-00-10", -1},
        {"1999-12-31", -1}, // before the shop's day count starts
        {"2038-01-01", -1}, // past the profile's 32-bit stamps
        {"2026-01-02T24:00", -1},
        {"2026-01-02T12:60", -1},
        {"2026-1-2", -1},
        {"2026-01-02 12:30", -1},
        {"2026-01-02T12:30:00", -1},
        {"+026-01-02", -1},
        {"", -1},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(platform::ParseDate(text), seconds) << text;
}

TEST(Options, RejectsBadValues)
{
    // Each entry is a command line of its own; a lone "--date" or "--bundle" lacks its value.
    const std::vector<std::vector<std::string>> bad = {{"--size", "800x600"},
                                                       {"--orientation", "up"},
                                                       {"--frames", "-3"},
                                                       {"--frames", "x"},
                                                       {"--screenshot", "0:a.png"},
                                                       {"--screenshot", "5"},
                                                       {"--screenshot", "5:"},
                                                       {"--date", "2026-02-30"},
                                                       {"--date"},
                                                       {"--bundle"},
                                                       {"--nonsense"}};
    for (const auto& args : bad) {
        // Fresh for each case, so an earlier message cannot satisfy the check on err.
        platform::Options o;
        std::string err;
        EXPECT_FALSE(Parse(args, o, err)) << args[0];
        EXPECT_FALSE(err.empty());
    }
}

} // namespace
