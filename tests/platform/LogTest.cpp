// The log: levels, the prefix of project messages, unchanged printed texts, and capture.
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, ProjectMessagesArePrefixedAndFilteredByLevel)
{
    platform::LogCapture capture;
    // The level is global, so it is saved here and put back before the first assertion, which
    // could leave the test early.
    const platform::LogLevel before = platform::GetLogLevel();
    platform::SetLogLevel(platform::LogLevel::Warning);
    platform::Log(platform::LogLevel::Info, "dropped %d", 1);
    platform::Log(platform::LogLevel::Error, "cannot read %s: %s", "a.png", "short file");
    platform::SetLogLevel(before);
    const auto lines = capture.Lines();
    // Only the error is left: Info lies below the Warning level and is dropped.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].stream, platform::LogStream::Err);
    // Log adds the prefix, the level's name and the closing newline; the caller's format has none
    // of them.
    EXPECT_EQ(lines[0].text, "turv: error: cannot read a.png: short file\n");
}

TEST(LogTest, PrintedTextsPassUnchangedToTheirStream)
{
    platform::LogCapture capture;
    platform::Print(platform::LogStream::Out, "ZelErrorMessageBox:( \"%s\",\"%s\" )\n", "a", "b");
    platform::Print(platform::LogStream::Err, "no newline");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].stream, platform::LogStream::Out);
    EXPECT_EQ(lines[0].text, "ZelErrorMessageBox:( \"a\",\"b\" )\n");
    // Print adds no newline of its own, unlike Log.
    EXPECT_EQ(lines[1].text, "no newline");
}

TEST(LogTest, StatusCarriesTheFailureMessage)
{
    EXPECT_TRUE(platform::Status::Ok().ok());
    const platform::Status failed = platform::Status::Failf("%s: truncated at %d", "map.dat", 12);
    // A Status converts to bool, false for a failure, so it can be tested directly.
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.message(), "map.dat: truncated at 12");
}

} // namespace
