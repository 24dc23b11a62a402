// The more-games list: which file it reads, which entries become planks, where the planks lie
// and which link a touch opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/menus/MoreGamesListWidget.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "tests/game/menus/MenuFixture.h"
#include "tools/writers/PngWriter.h"

namespace {

// Turns a rectangle into x, y, width and height in that order, so one comparison covers all four
// and a failure prints them together.
std::vector<int> Fields(const Kova::TRect<int>& r) { return {r.mX, r.mY, r.mWidth, r.mHeight}; }

// Works with real files: a test writes pictures and a more_games.xml into the net_content folder
// under Documents, then lets LoadMoreGames fill a widget from them.
class MoreGames : public MenuFixture {
protected:
    MoreGames()
    {
        // The folder's path is kept with its closing slash, so tests append file names directly.
        mDocs = platform::DocumentsDir() + "net_content/";
        std::filesystem::create_directories(mDocs);
    }
    // Writes a picture of one opaque colour, since the tests look at its size alone. The ASSERT
    // inside leaves this helper when writing fails, not the test that called it.
    void Picture(const std::string& path, int w, int h)
    {
        std::vector<uint32_t> pixels(size_t(w * h), 0xff2080c0u);
        ASSERT_TRUE(Writers::WritePng(path, w, h, pixels.data()));
    }
    // Wraps the entries in the XML head and the list element. An existing file is replaced, which
    // lets a test write its list again, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    void List(const std::string& path, const std::string& xml)
    {
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<list>\n" << xml << "</list>\n";
    }
    std::string mDocs;
};

TEST_F(MoreGames, EntriesWithPictureAndLinkBecomePlanksInFileOrder)
{
    Picture(mDocs + "a.png", 40, 20);
    Picture(mDocs + "b.png", 30, 16);
    List(mDocs + "more_games.xml",
         "<lexText>ignored</lexText>\n"
         "<entry image=\"a.png\" link=\"http://a.example/\"/>\n"
         "<entry image=\"b.png\"/>\n"                                  // no link
         "<entry link=\"http://c.example/\"/>\n"                       // no image
         "<entry image=\"missing.png\" link=\"http://d.example/\"/>\n" // does not load
         "<entry image=\"b.png\" link=\"http://b.example/\" x=\"2\" y=\"3\" width=\"10\">"
         "content</entry>\n"
         "<entry image=\"a.png\" link=\"http://e.example/\" height=\"x7\"/>\n"
         "<entry image=\"a.png\" link=\"http://f.example/\" x=\"30\" y=\"15\"/>\n");
    MoreGamesListWidget list(mApp.get());
    LoadMoreGames(mApp.get(), &list);
    // Of the seven entries, the ones without a link, without an image and with a missing file drop
    // out.
    ASSERT_EQ(list.mRows.size(), 4u);
    EXPECT_EQ(list.mRows[0].mLink, "http://a.example/");
    EXPECT_EQ(Fields(list.mRows[0].mSource), (std::vector<int>{0, 0, 40, 20}));
    // The given numbers replace the picture's rectangle, a size not given runs to the picture's
    // edge from the corner given, never past it; a bad number reads as 0.
    EXPECT_EQ(Fields(list.mRows[1].mSource), (std::vector<int>{2, 3, 10, 13}));
    // The height "x7" counts as given and reads as 0, so the row is 40 by 0 and does not fall back
    // to the picture's 20.
    EXPECT_EQ(Fields(list.mRows[2].mSource), (std::vector<int>{0, 0, 40, 0}));
    // From the corner (30, 15) of a 40 by 20 picture, 10 by 5 remain.
    EXPECT_EQ(Fields(list.mRows[3].mSource), (std::vector<int>{30, 15, 10, 5}));
    const int step = Kova::MORE_GAMES_PLANK_HEIGHT + Kova::MORE_GAMES_ITEM_GAP;
    EXPECT_EQ(list.mRows[0].mTop, 52);
    EXPECT_EQ(list.mRows[1].mTop, 52 + step);
    EXPECT_EQ(list.mRows[2].mTop, 52 + 2 * step);
    // Four planks have three gaps between them; no gap follows the last one.
    EXPECT_EQ(list.GetPreferredHeight(), 52 + 3 * step + Kova::MORE_GAMES_PLANK_HEIGHT);
}

// Twelve entries are listed: three fail by their image path, three by their link's scheme and four
// by their rectangle, which leaves two planks and ten refusals.
TEST_F(MoreGames, EntriesReachingOutsideTheirFolderOrTheWebOrTheirPictureAreRefusedAndLogged)
{
    // A picture beside the Documents folder that "../" would reach.
    Picture(platform::DocumentsDir() + "outside.png", 8, 8);
    Picture(mDocs + "a.png", 40, 20);
    // The folder has to exist for "sub/../../outside.png" to lead to a real file. Its own b.png
    // shows that a subfolder as such is allowed.
    std::filesystem::create_directories(mDocs + "sub");
    Picture(mDocs + "sub/b.png", 8, 8);
    const std::string good = "image=\"a.png\" link=\"https://ok.example/\"";
    // The picture is 40 by 20, so x 41 starts past it and x 30 with width 11 ends at 41. The last
    // entry ends at 30 + 10 = 40 and starts at y 20 with height 0: touching the edge is still
    // inside.
    List(mDocs + "more_games.xml",
         "<entry image=\"../outside.png\" link=\"http://a.example/\"/>\n"
         "<entry image=\"sub/../../outside.png\" link=\"http://a.example/\"/>\n"
         "<entry image=\"" +
             platform::DocumentsDir() +
             "outside.png\" link=\"http://a.example/\"/>\n"
             "<entry image=\"a.png\" link=\"file:///etc/passwd\"/>\n"
             "<entry image=\"a.png\" link=\"javascript:alert(1)\"/>\n"
             "<entry image=\"a.png\" link=\"httpx://a.example/\"/>\n"
             "<entry image=\"a.png\" link=\"http://a.example/\" x=\"41\"/>\n"
             "<entry image=\"a.png\" link=\"http://a.example/\" y=\"-1\"/>\n"
             "<entry image=\"a.png\" link=\"http://a.example/\" x=\"30\" width=\"11\"/>\n"
             "<entry image=\"a.png\" link=\"http://a.example/\" height=\"99999999999\"/>\n"
             "<entry image=\"sub/b.png\" link=\"HTTP://kept.example/\"/>\n"
             "<entry " +
             good + " x=\"30\" width=\"10\" y=\"20\" height=\"0\"/>\n");
    // Capturing starts before the load so that the refusals are caught, and goes on to the end for
    // the message about the 64 games.
    platform::LogCapture log;
    MoreGamesListWidget list(mApp.get());
    LoadMoreGames(mApp.get(), &list);
    ASSERT_EQ(list.mRows.size(), 2u);
    // The scheme is matched without regard to case, and the link is kept as it was written.
    EXPECT_EQ(list.mRows[0].mLink, "HTTP://kept.example/");
    EXPECT_EQ(Fields(list.mRows[1].mSource), (std::vector<int>{30, 20, 10, 0}));
    int refused = 0;
    for (const auto& line : log.Lines())
        refused += line.text.find("game entry refused") != std::string::npos;
    EXPECT_EQ(refused, 10);

    // At most 64 games: the 65th and later are not read.
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += "<entry " + good + "/>\n";
    List(mDocs + "more_games.xml", many);
    MoreGamesListWidget full(mApp.get());
    LoadMoreGames(mApp.get(), &full);
    EXPECT_EQ(full.mRows.size(), 64u);
    EXPECT_TRUE(log.Contains("only the first 64 games"));
}

// The order matters here: the bundle's list is loaded while Documents has none, and the Documents
// list is written afterwards.
TEST_F(MoreGames, TheBundleListServesOnlyWithoutADocumentsList)
{
    // A bundle of this test's own, with a list beside its picture.
    const std::string oldBundle = platform::BundleDir();
    const std::string bundle = mEnvironment.Dir() + "/bundle/";
    std::filesystem::create_directories(bundle + "net_content");
    Picture(bundle + "net_content/stock.png", 8, 8);
    List(bundle + "net_content/more_games.xml",
         "<entry image=\"stock.png\" link=\"http://stock.example/\"/>\n");
    // The bundle folder is a setting of the whole process, hence the old one kept above and put
    // back after both loads.
    platform::SetBundleDir(bundle);
    MoreGamesListWidget fromBundle(mApp.get());
    LoadMoreGames(mApp.get(), &fromBundle);
    ASSERT_EQ(fromBundle.mRows.size(), 1u);
    EXPECT_EQ(fromBundle.mRows[0].mLink, "http://stock.example/");

    Picture(mDocs + "only.png", 8, 8);
    List(mDocs + "more_games.xml", "<entry image=\"only.png\" link=\"http://only.example/\"/>\n");
    MoreGamesListWidget fromDocs(mApp.get());
    LoadMoreGames(mApp.get(), &fromDocs);
    // The bundle's list is still in place, so a single row shows that the two lists are not
    // merged.
    ASSERT_EQ(fromDocs.mRows.size(), 1u);
    EXPECT_EQ(fromDocs.mRows[0].mLink, "http://only.example/");
    platform::SetBundleDir(oldBundle);

    // A syntax error ends the reading; the planks before it stay.
    List(mDocs + "more_games.xml",
         "<entry image=\"only.png\" link=\"http://one.example/\"/>\n<entry <<\n"
         "<entry image=\"only.png\" link=\"http://two.example/\"/>\n");
    MoreGamesListWidget broken(mApp.get());
    LoadMoreGames(mApp.get(), &broken);
    // The entry after the error is well formed, yet it is not picked up: reading does not resume.
    ASSERT_EQ(broken.mRows.size(), 1u);
    EXPECT_EQ(broken.mRows[0].mLink, "http://one.example/");
}

// Rows are added directly, without files or pictures, because a plank's place depends on its index
// and not on its picture.
TEST_F(MoreGames, ATouchPicksThePlankNotTheGap)
{
    MoreGamesListWidget list(mApp.get());
    for (int i = 0; i < 3; ++i)
        list.AddRow(Kova::SharedImageRef(), Kova::TRect<int>(0, 0, 1, 1), "link");
    const int h = Kova::MORE_GAMES_PLANK_HEIGHT;
    const int step = h + Kova::MORE_GAMES_ITEM_GAP;
    // Plank i covers y from 52 + i * step up to, but not including, 52 + i * step + h. The cases
    // probe both sides of those borders; -1 means that no plank was hit.
    const struct {
        int y;
        int row;
    } cases[] = {{51, -1},
                 {52, 0},
                 {52 + h - 1, 0},
                 {52 + h, -1},
                 {52 + step, 1},
                 {52 + 2 * step + h - 1, 2},
                 {52 + 2 * step + h, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(list.RowAt(c.y), c.row) << c.y;
}

} // namespace
