// Resolution of manifest paths: extension probing by record type, the underscore candidates of
// images, paths taken as written, markers, and files found in language folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/app/KovaAppBase.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace {

using Kova::ResourceManager;
using testsupport::ResourceTest;

// Small files are created in the bundle folder, a record with a type and a path is resolved, and
// the rewritten path, the return value and the error text are compared. The first test runs a
// table of cases, each starting from an emptied bundle and a cleared error. The second keeps one
// record and one set of files while it changes the path and the language, and its last steps
// depend on no error having been set before.
class ResourcePathTest : public ResourceTest {
protected:
    void Touch(const std::string& name)
    {
        // The parent folders must exist before the file can be written. The content does not
        // matter, since resolution only needs the file to be there.
        std::filesystem::create_directories(std::filesystem::path(Bundle(name)).parent_path());
        WriteText(name, "x");
    }
};

TEST_F(ResourcePathTest, ProbingFollowsTheOrderOfEachType)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        int type;
        std::string path;
        std::string resolved; // empty: not found
    };
    // Most rows add a rival file or a near miss. "sounds/awooga.caf" fails although the .wav
    // exists, because a written extension is not replaced, while "data.hd/title" is still probed,
    // because its dot belongs to the folder.
    const Case cases[] = {
        {"png after the tex candidates",
         {"images/title.png", "images/title_.png"},
         0,
         "images/title",
         "images/title.png"},
        {"tex first",
         {"images/title.tex", "images/title.png"},
         0,
         "images/title",
         "images/title.tex"},
        {"underscore after", {"images/title_.png"}, 0, "images/title", "images/title_.png"},
        {"underscore before the folders",
         {"_images/title.png", "images/title_.jpg"},
         3,
         "images/title",
         "_images/title.png"},
        {"last image extension", {"i/p.pnx"}, 0, "i/p", "i/p.pnx"},
        {"caf before ogg",
         {"sounds/awooga.caf", "sounds/awooga.ogg"},
         1,
         "sounds/awooga",
         "sounds/awooga.caf"},
        {"no underscore for sounds", {"sounds/s_.wav"}, 1, "sounds/s", ""},
        {"txt after dat", {"fonts/main.txt"}, 2, "fonts/main", "fonts/main.txt"},
        {"an extension is taken as written", {"sounds/awooga.wav"}, 1, "sounds/awooga.caf", ""},
        {"a dot in a folder only", {"data.hd/title.png"}, 0, "data.hd/title", "data.hd/title.png"},
        {"the earlier separator", {"a/b.c\\d"}, 0, "a/b.c\\d", "a/b.c\\d"},
        {"entries are never probed", {"e.png"}, 4, "e", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files left over from the previous row could otherwise satisfy this one.
        std::filesystem::remove_all(Bundle(""));
        for (const std::string& f : c.files)
            Touch(f);
        ResourceManager::BaseRes res;
        res.mType = c.type;
        res.mPath = c.path;
        // This clears the error of the previous row. Without it, a row that succeeds after a
        // failing one would still see HadError() return true.
        Rm().StartLoadResources("");
        EXPECT_EQ(Rm().ResolveResPath(&res), !c.resolved.empty());
        if (c.resolved.empty()) {
            // A failed lookup leaves the path as it was and quotes it in the error text.
            EXPECT_EQ(res.mPath, c.path);
            EXPECT_EQ(Rm().GetErrorText(), "File not found: " + c.path);
        } else {
            EXPECT_EQ(res.mPath, c.resolved);
            EXPECT_FALSE(Rm().HadError());
        }
    }
}

TEST_F(ResourcePathTest, MarkersAndLanguageFolders)
{
    ResourceManager::BaseRes res;
    res.mType = Kova::ResType_Font;
    for (const char* path : {"", "!ref:FONT_A", "!sys:Arial"}) {
        res.mPath = path;
        // Only the "!ref:" path is expected to succeed. For the empty path the first comparison
        // meets the terminating zero, so the second character is never read.
        EXPECT_EQ(Rm().ResolveResPath(&res), path[0] == '!' && path[1] == 'r') << path;
        EXPECT_EQ(res.mPath, path);
    }
    // The empty path and "!sys:" return false without setting an error, so false alone does not
    // mean that a file was missing.
    EXPECT_FALSE(Rm().HadError());

    // The language, then its part before "_", then "en", as the bundle lookup searches.
    Touch("pt.lproj/fonts/main.dat");
    Touch("en.lproj/fonts/main.txt");
    Touch("en.lproj/fonts/other.txt");
    Touch("pt_BR.lproj/fonts/other.dat");
    mApp.mLanguage = "pt_BR";
    const std::pair<const char*, const char*> found[] = {
        {"fonts/main", "pt.lproj/fonts/main.dat"},
        {"fonts/other", "pt_BR.lproj/fonts/other.dat"},
    };
    for (auto [path, resolved] : found) {
        // A successful call overwrites mPath, so it is set again before each lookup. "fonts/main"
        // is absent from pt_BR.lproj and comes from pt.lproj, ahead of the English file.
        res.mPath = path;
        EXPECT_TRUE(Rm().ResolveResPath(&res));
        EXPECT_EQ(res.mPath, resolved);
    }
    // There is no folder for this language, so the search ends at "en". The same path gave the pt
    // file before, so the language is looked up on each call.
    mApp.mLanguage = "de";
    res.mPath = "fonts/main";
    EXPECT_TRUE(Rm().ResolveResPath(&res));
    EXPECT_EQ(res.mPath, "en.lproj/fonts/main.txt");

    // A later failure keeps the earlier text.
    res.mPath = "fonts/none";
    EXPECT_FALSE(Rm().ResolveResPath(&res));
    res.mPath = "fonts/gone";
    EXPECT_FALSE(Rm().ResolveResPath(&res));
    // No StartLoadResources call comes between the two failures, so the text of the first one is
    // still there.
    EXPECT_EQ(Rm().GetErrorText(), "File not found: fonts/none");
}

} // namespace
