// The XML resource manifest: group content filling the registry, the defaults and id prefixes,
// the attributes of images, atlases, atlas entries, sounds and fonts, and the failure texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>

#include "framework/graphics/Image.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XMLParser.h"
#include "tests/framework/resources/ResourceFixture.h"
#include "tests/framework/resources/XMLTestSupport.h"

namespace {

using Kova::ResourceManager;
using Kova::XMLElement;
using Kova::XMLParser;

// Path resolution is the loaders' concern: here every path is found as it stands, unless a
// test asks for the real search.
class ManifestManager : public ResourceManager {
public:
    // No application is needed, because these tests parse manifests and load no resource from
    // them.
    ManifestManager()
        : ResourceManager(nullptr)
    {
    }
    bool ResolveResPath(BaseRes* res) override
    {
        // True means the file was found. The base class search would record a failure for each
        // path here that has no file behind it.
        return mRealResolve ? ResourceManager::ResolveResPath(res) : true;
    }
    bool mRealResolve = false;
};

// As a caller reads one group: the group's start tag read, the parser installed, the group made
// current, then the content up to the group's end tag.
bool ReadGroupContent(ResourceManager& manager, XMLParser& parser, const std::string& group)
{
    // Reads the group's own start tag, so that parsing begins with its content. The name is taken
    // from the parameter, not from the tag's id attribute.
    XMLElement start;
    if (!parser.NextElement(&start) || start.mKind != Kova::XMLKind_Start)
        return false;
    // ParseResources takes no arguments: the parser, the group name and the group's list all have
    // to be set before the call.
    manager.mManifestParser = &parser;
    manager.mCurGroup = group;
    // The index operator creates the list for a new name, so a group without content still exists,
    // and a known name goes on filling its old list.
    manager.mCurGroupList = &manager.mGroupMap[group];
    return manager.ParseResources();
}

class ResourceManifestTest : public ::testing::Test {
protected:
    bool ReadGroup(const std::string& content, const std::string& group = "Init")
    {
        // The id attribute only gives the text its usual form; the registry gets the name through
        // the parameter.
        mParser.SetStringSource("<resources id=\"" + group + "\">" + content + "</resources>");
        return ReadFromParser(group);
    }
    bool ReadFromParser(const std::string& group)
    {
        // Separate from ReadGroup so that a test can give the parser a source of its own, such as
        // a broken one.
        return ReadGroupContent(mManager, mParser, group);
    }
    template<typename Res> Res* Get(ResourceManager::ResMap& map, const std::string& id)
    {
        // find adds no entry for an unknown id, so a lookup cannot change the map sizes. The cast
        // below is unchecked: Res has to be the record type that the given map holds.
        auto it = map.find(id);
        return it == map.end() ? nullptr : static_cast<Res*>(it->second);
    }
    ResourceManager::ImageRes* Image(const std::string& id)
    {
        return Get<ResourceManager::ImageRes>(mManager.mImageMap, id);
    }
    ResourceManager::AtlasImageRes* Entry(const std::string& id)
    {
        return Get<ResourceManager::AtlasImageRes>(mManager.mAtlasImageMap, id);
    }
    std::vector<std::string> GroupIds(const std::string& group)
    {
        std::vector<std::string> ids;
        // The ids come in the order of registration. An unknown group gives an empty list and is
        // created by the asking.
        for (ResourceManager::BaseRes* res : mManager.mGroupMap[group])
            ids.push_back(res->mId);
        return ids;
    }

    // Declared before the manager so that it is destroyed after it: the manager keeps a pointer to
    // the parser from the last read.
    XMLParser mParser;
    ManifestManager mManager;
};

TEST_F(ResourceManifestTest, GroupContentFillsTheRegistry)
{
    // The first image has no id, so its file name without the extension is used: sun.png with the
    // prefix gives IMAGE_sun. The prefix goes before the ids of all types, and the processing
    // instruction is skipped. Inside the atlas its own idprefix applies until the inner
    // set-defaults changes it, which is why the two entries get different prefixes.
    ASSERT_TRUE(ReadGroup("<set-defaults path=\"images/\" idprefix=\"IMAGE_\"/>"
                          "<image path=\"sun.png\" nopal />"
                          "<sound id=\"Pop\" path=\"!ref:x\" volume=\"0.25\"></sound>"
                          "<?ignored instruction?>"
                          "<font id=\"F\" path=\"fonts/f\" image=\"fonts/big.png\" tags=\"a b\"/>"
                          "<atlas idprefix=\"ATL_\" id=\"A\" path=\"atlas.png\" rows=\"2\">"
                          "<atlas-entry id=\"one\" x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>"
                          "<set-defaults idprefix=\"IN_\" path=\"ignored\"/>"
                          "<atlas-entry id=\"two\" x=\"5\" y=\"6\" width=\"7\" height=\"8\"/>"
                          "</atlas>"
                          "<image id=\"after\" path=\"b.png\"/>"));
    EXPECT_EQ(mManager.GetErrorText(), "");
    // Atlas entries are members of the group like all other records and follow their atlas.
    EXPECT_EQ(GroupIds("Init"),
              (std::vector<std::string>{"IMAGE_sun", "IMAGE_Pop", "IMAGE_F", "ATL_A", "ATL_one",
                                        "IN_two", "IMAGE_after"}));

    auto* sun = Image("IMAGE_sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->mPath, "images/sun.png");
    EXPECT_EQ(sun->mGroup, "Init");
    EXPECT_FALSE(sun->mUsePalette);
    // An attribute without a value is kept with an empty text, so the record has two: path and
    // nopal.
    EXPECT_EQ(sun->mManifestAttributes.size(), 2u);
    EXPECT_EQ(sun->mManifestAttributes[L"nopal"], L"");

    auto* pop = Get<ResourceManager::SoundRes>(mManager.mSoundMap, "IMAGE_Pop");
    ASSERT_NE(pop, nullptr);
    // A path that starts with an exclamation mark is not a file, so the default path is not put in
    // front of it.
    EXPECT_EQ(pop->mPath, "!ref:x");
    EXPECT_DOUBLE_EQ(pop->mVolume, 0.25);
    // -1 marks a sound that has no slot yet; parsing registers and does not load.
    EXPECT_EQ(pop->mSoundId, -1);

    auto* font = Get<ResourceManager::FontRes>(mManager.mFontMap, "IMAGE_F");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->mPath, "images/fonts/f");
    // The image attribute of a font stays as written, while the font's own path gets the default
    // path.
    EXPECT_EQ(font->mImagePath, "fonts/big.png");
    EXPECT_EQ(font->mTags, "a b");
    EXPECT_FALSE(font->mSysFont);

    auto* atlas = Get<ResourceManager::AtlasRes>(mManager.mAtlasMap, "ATL_A");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->mPath, "images/atlas.png");
    EXPECT_EQ(atlas->mRows, 2);
    ASSERT_EQ(atlas->mAtlasImages.size(), 2u);
    // The atlas lists its entries in the order of the manifest and points to the same records as
    // the entry map.
    EXPECT_EQ(atlas->mAtlasImages[0], Entry("ATL_one"));
    EXPECT_EQ(atlas->mAtlasImages[1], Entry("IN_two"));
    EXPECT_EQ(Entry("IN_two")->mParentAtlas, atlas);
    // Entries take no path, neither from a default outside the atlas nor from the one set inside
    // it.
    EXPECT_EQ(Entry("IN_two")->mPath, "");
    EXPECT_TRUE(Entry("IN_two")->mManifestAttributes.empty());
    // The end tag closes the atlas. A current atlas left set would mean that parsing is still
    // inside one.
    EXPECT_EQ(mManager.mCurAtlas, nullptr);
    // After the atlas, the prefix of the last group-level set-defaults is back; the default
    // path did not change inside it.
    ASSERT_NE(Image("IMAGE_after"), nullptr);
    EXPECT_EQ(Image("IMAGE_after")->mPath, "images/b.png");
    EXPECT_EQ(mManager.mSavedIdPrefix, "");
}

TEST_F(ResourceManifestTest, DefaultsPathsAndIds)
{
    // The default path loses one closing slash and is then joined with a slash, so images and
    // images/ act alike, images// keeps one slash of its own, and an empty default gives /a. The
    // prefix P_/ loses its closing slash in the same way. A missing id is the file name without
    // its last extension: b.c.d gives b.c.
    struct Case {
        const char* content;
        const char* id;
        const char* path;
    } cases[] = {
        {"<set-defaults path=\"images\"/><image path=\"a\"/>", "a", "images/a"},
        {"<set-defaults path=\"images//\"/><image path=\"a\"/>", "a", "images//a"},
        {"<set-defaults path=\"\"/><image path=\"a\"/>", "a", "/a"},
        {"<image path=\"a/b.c.d\"/>", "b.c", "a/b.c.d"},
        {"<image path=\"name\"/>", "name", "name"},
        {"<set-defaults path=\"d\"/><image path=\"!sys:Arial\"/>", "!sys:Arial", "!sys:Arial"},
        {"<set-defaults path=\"d\" idprefix=\"P_/\"/><image id=\"x\" path=\"!program\"/>", "P_x",
         "!program"},
    };
    for (const Case& c : cases) {
        // Defaults live on in a manager from one content to the next, and several cases use the id
        // a, so each case needs a new manager.
        ManifestManager fresh;
        XMLParser parser;
        parser.SetStringSource(std::string("<g>") + c.content + "</g>");
        ASSERT_TRUE(ReadGroupContent(fresh, parser, "")) << c.content;
        auto* res = Get<ResourceManager::ImageRes>(fresh.mImageMap, c.id);
        ASSERT_NE(res, nullptr) << c.content;
        EXPECT_EQ(res->mPath, c.path) << c.content;
        // The path !program marks an image that the program supplies; other paths leave the mark
        // off.
        EXPECT_EQ(res->mFromProgram, std::string(c.path) == "!program") << c.content;
    }
}

TEST_F(ResourceManifestTest, IdPrefixesAcrossGroupsAndAtlases)
{
    // A prefix set in one group's content starts the next group's content.
    ASSERT_TRUE(ReadGroup("<set-defaults idprefix=\"P_\"/><image path=\"a\"/>", "One"));
    // The image, the atlas and its entry still get P_ from group One. The end of the atlas then
    // restores the saved prefix, which is empty for this content, so the last image is plain c.
    ASSERT_TRUE(
        ReadGroup("<image path=\"b\"/>"
                  "<atlas path=\"t\"><atlas-entry x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                  "</atlas><image path=\"c\"/>",
                  "Two"));
    EXPECT_EQ(GroupIds("One"), (std::vector<std::string>{"P_a"}));
    // Without a set-defaults in this content the prefix after the atlas is empty; the entry
    // without an id takes the prefix alone.
    EXPECT_EQ(GroupIds("Two"), (std::vector<std::string>{"P_b", "P_t", "P_", "c"}));
    // Ids are exact; types have their own maps.
    ASSERT_TRUE(ReadGroup("<image id=\"Sun\" path=\"a\"/><image id=\"sun\" path=\"a\"/>"
                          "<sound id=\"Sun\" path=\"s\"/><font id=\"Sun\" path=\"f\"/>"
                          "<atlas id=\"Sun\" path=\"a\"><atlas-entry id=\"Sun\" x=\"0\" y=\"0\" "
                          "width=\"1\" height=\"1\"/></atlas>",
                          "Three"));
    // Six records share the name in two spellings: two images that differ in case, a sound, a
    // font, an atlas and an entry. None of them counts as a duplicate.
    EXPECT_EQ(GroupIds("Three").size(), 6u);
}

TEST_F(ResourceManifestTest, ImageAttributes)
{
    // Flags count by being there, not by their value: nopal="false" still switches the palette
    // off. Attribute names are matched by case, so Anim is not an animation and its bad value does
    // no harm.
    ASSERT_TRUE(ReadGroup(
        "<set-defaults path=\"images/\"/>"
        "<image id=\"plain\" path=\"p\"/>"
        "<image id=\"flags\" path=\"p\" nopal=\"false\" nobits3d a4r4g4b4 a8r8g8b8 r5g6b5 "
        "a1r5g5b5 ddsurface minsubdivide noalpha alphaimage=\"a_\" alphagrid=\"g\" variant=\"hd\" "
        "alphacolor=\"FF8000\"/>"
        "<image id=\"hex\" path=\"p\" alphacolor=\"0xFF8000\" Anim=\"bounce\"/>"
        "<image id=\"badhex\" path=\"p\" alphacolor=\"zz\" anim=\"none\" framedelay=\"50\"/>"
        "<image id=\"once\" path=\"p\" rows=\"3\" cols=\"2\" anim=\"once\"/>"
        "<image id=\"ping\" path=\"p\" rows=\"4\" anim=\"pingpong\" framedelay=\"5\" "
        "begindelay=\"20\"/>"
        "<image id=\"map\" path=\"p\" cols=\"8\" anim=\"LOOP\" framemap=\"0,2,4\"/>"
        "<image id=\"perframe\" path=\"p\" anim=\"once\" framedelay=\"7\" perframedelay=\"\"/>"));

    // The record with nothing but a path shows the defaults that the other records are compared
    // with.
    auto* plain = Image("plain");
    EXPECT_TRUE(plain->mUseAlpha && plain->mUsePalette);
    EXPECT_FALSE(plain->mFormatRGBA4444 || plain->mFormatRGBA8888 || plain->mFormatRGB565 ||
                 plain->mFormatRGBA5551 || plain->mDDSurface || plain->mNoBits ||
                 plain->mMinSubdivide);
    EXPECT_EQ(plain->mRows, 1);
    EXPECT_EQ(plain->mCols, 1);
    EXPECT_EQ(plain->mAlphaColor, 0x00FFFFFFu);
    EXPECT_EQ(plain->mAlphaImagePath + plain->mAlphaGridPath + plain->mVariant, "");
    EXPECT_EQ(plain->mAnimInfo.mAnimType, 0);

    auto* flags = Image("flags");
    // These two flags switch something off, while the seven below switch something on.
    EXPECT_FALSE(flags->mUseAlpha || flags->mUsePalette);
    EXPECT_TRUE(flags->mFormatRGBA4444 && flags->mFormatRGBA8888 && flags->mFormatRGB565 &&
                flags->mFormatRGBA5551 && flags->mDDSurface && flags->mNoBits &&
                flags->mMinSubdivide);
    // Both alpha paths get the default path in front, unlike the image of a font.
    EXPECT_EQ(flags->mAlphaImagePath, "images/a_");
    EXPECT_EQ(flags->mAlphaGridPath, "images/g");
    EXPECT_EQ(flags->mVariant, "hd");
    EXPECT_EQ(flags->mAlphaColor, 0x00FF8000u);

    // The colour is read as hexadecimal with or without the leading 0x.
    EXPECT_EQ(Image("hex")->mAlphaColor, 0x00FF8000u);
    EXPECT_EQ(Image("hex")->mAnimInfo.mAnimType, 0);
    // Text that is no number leaves the default colour and is not an error.
    EXPECT_EQ(Image("badhex")->mAlphaColor, 0x00FFFFFFu);
    // The type none ends the reading of the animation, so the frame delay of 50 is not taken over.
    EXPECT_EQ(Image("badhex")->mAnimInfo.mFrameDelay, 1);

    const Kova::AnimInfo& once = Image("once")->mAnimInfo;
    EXPECT_EQ(once.mAnimType, 1);
    // Three cels for a sheet of 3 rows and 2 columns: an animation runs along one direction and
    // does not cover all six cells.
    EXPECT_EQ(once.mNumCels, 3);
    EXPECT_EQ(Image("once")->mRows, 3);
    EXPECT_EQ(Image("once")->mCols, 2);

    const Kova::AnimInfo& ping = Image("ping")->mAnimInfo;
    EXPECT_EQ(ping.mAnimType, 2);
    // The 4 rows run forward and back without repeating the ends: 4 cels plus the 2 in the middle
    // make 6.
    EXPECT_EQ(ping.mFrameMap, (std::vector<int32_t>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(ping.mNumCels, 6);
    // The begin delay replaces the delay of the first frame. The total is then 20 plus 5 times 5,
    // which is 45.
    EXPECT_EQ(ping.mPerFrameDelay, (std::vector<int32_t>{20, 5, 5, 5, 5, 5}));
    EXPECT_EQ(ping.mTotalAnimTime, 45);

    EXPECT_EQ(Image("map")->mAnimInfo.mAnimType, 3);
    // The length of the frame map decides, not the 8 columns.
    EXPECT_EQ(Image("map")->mAnimInfo.mNumCels, 3);
    // The empty list reads as one entry without a delay of its own, and that entry takes the frame
    // delay of 7.
    EXPECT_EQ(Image("perframe")->mAnimInfo.mPerFrameDelay, (std::vector<int32_t>{7}));
}

TEST_F(ResourceManifestTest, SoundAndFontAttributes)
{
    // The values mix good numbers, text, and numbers with something behind them, to show what is
    // read and what keeps its default.
    ASSERT_TRUE(
        ReadGroup("<set-defaults path=\"data\"/>"
                  "<sound id=\"none\" path=\"s\"/>"
                  "<sound id=\"zero\" path=\"s\" volume=\"0\" pan=\"-3000\"/>"
                  "<sound id=\"bad\" path=\"s\" volume=\"abc\" pan=\"x\"/>"
                  "<sound id=\"cut\" path=\"s\" volume=\"0.5dB\" pan=\"12.7\"/>"
                  "<font id=\"sys\" path=\"!sys:Arial\" size=\"12\" bold=\"false\"/>"
                  "<font id=\"pt\" path=\"!sys:Serif\" size=\" 14pt\" italic shadow "
                  "underline />"
                  "<font id=\"file\" path=\"f\" size=\"9\" bold image=\"fonts/big.png\"/>"));
    auto sound = [this](const char* id) {
        return Get<ResourceManager::SoundRes>(mManager.mSoundMap, id);
    };
    // -1 stands for a volume that was not given and differs from the silent 0 of the next record.
    EXPECT_DOUBLE_EQ(sound("none")->mVolume, -1.0);
    EXPECT_EQ(sound("none")->mPanning, 0);
    EXPECT_DOUBLE_EQ(sound("zero")->mVolume, 0.0);
    EXPECT_EQ(sound("zero")->mPanning, -3000);
    // A value that is no number is treated as not given.
    EXPECT_DOUBLE_EQ(sound("bad")->mVolume, -1.0);
    EXPECT_EQ(sound("bad")->mPanning, 0);
    // The number at the start is used and the rest dropped: 0.5dB gives 0.5, and 12.7 read as a
    // whole number gives 12.
    EXPECT_DOUBLE_EQ(sound("cut")->mVolume, 0.5);
    EXPECT_EQ(sound("cut")->mPanning, 12);

    auto font = [this](const char* id) {
        return Get<ResourceManager::FontRes>(mManager.mFontMap, id);
    };
    EXPECT_TRUE(font("sys")->mSysFont);
    // The !sys: mark is cut off and sets the flag above; what remains is a font name, so no
    // default path goes in front.
    EXPECT_EQ(font("sys")->mPath, "Arial");
    EXPECT_EQ(font("sys")->mSize, 12);
    // Being there is enough here too: bold="false" makes the font bold.
    EXPECT_TRUE(font("sys")->mBold);
    EXPECT_FALSE(font("sys")->mItalic || font("sys")->mShadow || font("sys")->mUnderline);
    // Leading blanks and the unit behind the number are passed over.
    EXPECT_EQ(font("pt")->mSize, 14);
    EXPECT_TRUE(font("pt")->mItalic && font("pt")->mShadow && font("pt")->mUnderline);
    EXPECT_FALSE(font("file")->mSysFont);
    // Size and style are read for system fonts. A font from a file leaves them at their defaults,
    // but the attributes stay in the record's list, as the last check shows.
    EXPECT_FALSE(font("file")->mBold);
    EXPECT_EQ(font("file")->mSize, 0);
    EXPECT_EQ(font("file")->mPath, "data/f");
    EXPECT_EQ(font("file")->mImagePath, "fonts/big.png");
    EXPECT_EQ(font("file")->mManifestAttributes.count(L"bold"), 1u);
}

TEST_F(ResourceManifestTest, AtlasEntryAttributes)
{
    // Entries of two atlases, with numbers, lists and type names in the odd forms that the parser
    // accepts.
    ASSERT_TRUE(ReadGroup(
        "<atlas id=\"A\" path=\"a\">"
        "<atlas-entry id=\"min\" x=\"12px\" y=\"abc\" width=\"-3\" height=\"4\" framedelay=\"5\" "
        "path=\"ignored\"/>"
        "<atlas-entry id=\"loop\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" rows=\"2\" cols=\"3\" "
        "anim=\"LOOP\" framedelay=\"5\" begindelay=\"4\" enddelay=\"9\" perframedelay=\"\" "
        "framemap=\"5,,7,\"/>"
        "<atlas-entry id=\"ping\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" anim=\"PingPong\" "
        "perframedelay=\"1, 2\"/>"
        "</atlas>"
        "<atlas id=\"B\" path=\"b\">"
        "<atlas-entry id=\"b1\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></atlas>"));
    auto* min = Entry("min");
    // The leading number counts, so 12px is 12, and abc, which has none, gives 0. The attribute
    // has to be present but need not be a number.
    EXPECT_EQ(min->mX, 12);
    EXPECT_EQ(min->mY, 0);
    // A negative size is stored as written; parsing does not check the range.
    EXPECT_EQ(min->mWidth, -3);
    EXPECT_EQ(min->mHeight, 4);
    EXPECT_EQ(min->mRows, 1);
    EXPECT_EQ(min->mCols, 1);
    EXPECT_EQ(min->mAnimType, 0);
    // Without an animation the frame delay of 5 is ignored and the default of 1 stays.
    EXPECT_EQ(min->mFrameDelay, 1);
    EXPECT_EQ(min->mPath, "");

    auto* loop = Entry("loop");
    EXPECT_EQ(loop->mRows, 2);
    EXPECT_EQ(loop->mCols, 3);
    // The type name is matched without regard to case, as LOOP here and PingPong below show.
    EXPECT_EQ(loop->mAnimType, 3);
    EXPECT_EQ(loop->mFrameDelay, 5);
    EXPECT_EQ(loop->mBeginDelay, 4);
    EXPECT_EQ(loop->mEndDelay, 9);
    // An empty list gives one zero, which the entry keeps as it is. An image record with the same
    // text has the frame delay filled in.
    EXPECT_EQ(loop->mPerFrameDelay, (std::vector<int32_t>{0}));
    // Each comma separates two numbers and an empty place counts as zero, so 5,,7, has four items.
    EXPECT_EQ(loop->mFrameMap, (std::vector<int32_t>{5, 0, 7, 0}));
    EXPECT_EQ(Entry("ping")->mAnimType, 2);
    // The blank after the comma does no harm.
    EXPECT_EQ(Entry("ping")->mPerFrameDelay, (std::vector<int32_t>{1, 2}));

    auto* b = Get<ResourceManager::AtlasRes>(mManager.mAtlasMap, "B");
    // Every atlas starts its own list; the three entries of A do not run on into B.
    ASSERT_EQ(b->mAtlasImages.size(), 1u);
    EXPECT_EQ(b->mAtlasImages[0], Entry("b1"));
    EXPECT_EQ(Get<ResourceManager::AtlasRes>(mManager.mAtlasMap, "A")->mAtlasImages.size(), 3u);
}

// Each content fails with its text; the line number and file name follow it.
TEST_F(ResourceManifestTest, FailureTexts)
{
    // Several cases fix an order or a rule. The attributes of an entry are asked for as x, y,
    // width, height, and the first one missing is named. The paths a and b/a.png clash because
    // both give the id a. For a system font, a size that is missing, zero, negative or no number
    // gives the same text. For an animation 1025 columns are one too many.
    struct Case {
        const char* content;
        const char* text;
    } cases[] = {
        {"<image path=\"a\">x</image>", "Unexpected element found."},
        {"<set-defaults><x/></set-defaults>", "Unexpected element found."},
        {"<Image path=\"a\"/>", "Invalid Section 'Image'"},
        {"<atlas-entry x=\"0\"/>", "Invalid Section 'atlas-entry'"},
        {"loose text", "Element Not Expected 'loose text'"},
        {"<atlas path=\"a\"/>", "Atlas should contain AtlasEntry elements."},
        {"<atlas path=\"a\"><atlas path=\"b\"/></atlas>", "Atlas end element not found."},
        {"<atlas path=\"a\"><?pi?></atlas>",
         "Atlas group should only contain AtlasEntry and SetDefaults elements."},
        {"<image/>", "No path specified."},
        {"<sound path=\"\"/>", "No path specified."},
        {"<image path=\"a\"/><image path=\"b/a.png\"/>", "Resource already defined."},
        {"<atlas id=\"x\" path=\"a\"><set-defaults/></atlas><atlas id=\"x\" path=\"b\">",
         "Resource already defined."},
        {"<image path=\"a\" anim=\"bounce\"/>", "Invalid animation type."},
        {"<image path=\"a\" anim=\"\"/>", "Invalid animation type."},
        {"<font path=\"!sys:Arial\"/>", "SysFont needs point size"},
        {"<font path=\"!sys:Arial\" size=\"0\"/>", "SysFont needs point size"},
        {"<font path=\"!sys:Arial\" size=\"-4\"/>", "SysFont needs point size"},
        {"<font path=\"!sys:Arial\" size=\"big\"/>", "SysFont needs point size"},
        {"<atlas path=\"a\"><atlas-entry/></atlas>", "AtlasEntry needs a 'x' attribute."},
        {"<atlas path=\"a\"><atlas-entry x=\"1\"/></atlas>", "AtlasEntry needs a 'y' attribute."},
        {"<atlas path=\"a\"><atlas-entry x=\"1\" y=\"1\"/></atlas>",
         "AtlasEntry needs a 'width' attribute."},
        {"<atlas path=\"a\"><atlas-entry x=\"1\" y=\"1\" width=\"1\"/></atlas>",
         "AtlasEntry needs a 'height' attribute."},
        {"<atlas path=\"a\"><atlas-entry x=\"1\" y=\"1\" width=\"1\" height=\"1\" anim=\"\"/>",
         "Invalid animation type."},
        {"<atlas path=\"a\"><atlas-entry x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
         "<atlas-entry x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></atlas>",
         "Resource already defined."},
        // Cel counts that would size gigabytes of frame map or delays are refused first.
        {"<image path=\"a\" cols=\"200000000\" anim=\"pingpong\"/>",
         "Animation has too many cels or frames."},
        {"<image path=\"a\" rows=\"9999999999\" anim=\"once\" enddelay=\"9\"/>",
         "Animation has too many cels or frames."},
        {"<image path=\"a\" cols=\"1025\" anim=\"loop\"/>",
         "Animation has too many cels or frames."},
        {"<atlas path=\"a\"><atlas-entry x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
         "rows=\"200000000\" anim=\"pingpong\"/></atlas>",
         "Animation has too many cels or frames."},
    };
    for (const Case& c : cases) {
        // A failure text stands until it is cleared, and ids would clash between the cases, so
        // each one gets its own manager and parser.
        ManifestManager fresh;
        XMLParser parser;
        parser.SetStringSource(std::string("<g>\n") + c.content + "</g>");
        EXPECT_FALSE(ReadGroupContent(fresh, parser, "")) << c.content;
        EXPECT_EQ(fresh.GetErrorText(), std::string(c.text) + " on Line 2") << c.content;
    }
}

TEST_F(ResourceManifestTest, TheLargestCelCountStillLoads)
{
    // 1024 is the most that is accepted; 1025 is refused in the test above.
    ASSERT_TRUE(ReadGroup("<image id=\"big\" path=\"a\" cols=\"1024\" anim=\"pingpong\"/>"));
    ResourceManager::ImageRes* res = Image("big");
    ASSERT_NE(res, nullptr);
    // Forward and back over 1024 cels gives 1024 plus 1022 frames. The limit therefore applies to
    // the cels before the way back is added.
    EXPECT_EQ(res->mAnimInfo.mNumCels, 2046);
    EXPECT_EQ(res->mAnimInfo.mFrameMap.size(), 2046u);
}

TEST_F(ResourceManifestTest, FailuresKeepWhatWasRegistered)
{
    // A bad animation leaves the image registered without one; an entry that fails after its
    // id is registered has no parent.
    EXPECT_FALSE(ReadGroup("<image id=\"first\" path=\"a\"/>"
                           "<image id=\"bad\" path=\"a\" rows=\"3\" anim=\"bounce\"/>"));
    ASSERT_NE(Image("bad"), nullptr);
    // Rows are read before the animation, so they are already in the record when the type is
    // refused.
    EXPECT_EQ(Image("bad")->mRows, 3);
    EXPECT_EQ(Image("bad")->mAnimInfo.mAnimType, 0);
    EXPECT_EQ(Image("bad")->mAnimInfo.mNumCels, 1);
    // The failing record stays in the list of its group too, not just in the image map.
    EXPECT_EQ(GroupIds("Init"), (std::vector<std::string>{"first", "bad"}));

    // A new manager, because the first one still holds the failure of the bad animation.
    ManifestManager manager;
    XMLParser parser;
    parser.SetStringSource(std::string("<g><atlas id=\"A\" path=\"a\">"
                                       "<atlas-entry id=\"e\" x=\"4\" y=\"5\"/></atlas></g>"));
    EXPECT_FALSE(ReadGroupContent(manager, parser, ""));
    auto* entry = Get<ResourceManager::AtlasImageRes>(manager.mAtlasImageMap, "e");
    ASSERT_NE(entry, nullptr);
    // The attributes are stored one by one, so x and y are in place when the missing width stops
    // the parsing.
    EXPECT_EQ(entry->mX, 4);
    EXPECT_EQ(entry->mY, 5);
    EXPECT_EQ(entry->mParentAtlas, nullptr);
    // Parsing stopped before the end tag of the atlas, so the atlas is still the current one.
    EXPECT_NE(manager.mCurAtlas, nullptr);
    // An entry joins its atlas after all its attributes are read; this one did not get that far.
    EXPECT_TRUE(manager.mCurAtlas->mAtlasImages.empty());
}

TEST_F(ResourceManifestTest, ParserEndsAndFileNamesInTexts)
{
    // The data ending inside the group, or a syntax error: false without a text of the manager.
    mParser.SetStringSource(std::string("<g><image path=\"a\"/>"));
    EXPECT_FALSE(ReadFromParser("Init"));
    // Data that simply ends is no syntax error for the parser, so a caller cannot tell this case
    // by the parser's flag.
    EXPECT_FALSE(mParser.mFailed);
    EXPECT_EQ(mManager.GetErrorText(), "");
    // The end tag does not match the open one, which the parser itself reports. The image has a
    // new path because the id a is registered already.
    mParser.SetStringSource(std::string("<g><image path=\"b\"/></x>"));
    EXPECT_FALSE(ReadFromParser("Init"));
    EXPECT_TRUE(mParser.mFailed);
    EXPECT_EQ(mManager.GetErrorText(), "");

    // An empty group content registers nothing and clears the saved prefix.
    mManager.mSavedIdPrefix = "kept";
    mParser.SetStringSource(std::string("<g></g>"));
    EXPECT_TRUE(ReadFromParser("Empty"));
    EXPECT_EQ(mManager.mSavedIdPrefix, "");
    EXPECT_TRUE(mManager.mGroupMap["Empty"].empty());

    // A manifest file: its name follows the line; a missing file is recorded and read on.
    XMLTest::TempFile file(XMLTest::Encode(L"<g>\n\n<image path=\"no-such-dir/sun.png\"/>\n"
                                           L"<image path=\"x\" anim=\"bad\"/></g>",
                                           XMLTest::Encoding::Utf16LE));
    ManifestManager manager;
    // Uses the real search for files, so that the missing one is noticed.
    manager.mRealResolve = true;
    XMLParser parser;
    ASSERT_TRUE(parser.OpenFile(file.path));
    EXPECT_FALSE(ReadGroupContent(manager, parser, ""));
    EXPECT_EQ(manager.GetErrorText(),
              "File not found: no-such-dir/sun.png on Line 3 in File '" + file.path + "'");
    // Both images are registered, the one without a file and the one with the bad animation.
    EXPECT_EQ(manager.mImageMap.size(), 2u);
}

// Records made from a manifest file load and are looked up like records read from the maps.
// (Descriptor fonts are left out: path resolution stores the language folder in the path, and
// the font loader puts it in front once more.)
class ResourceManifestLoadingTest : public testsupport::ResourceTest {};

TEST_F(ResourceManifestLoadingTest, ManifestGroupLoadsLikeAMapGroup)
{
    // The sizes differ so that the checks at the end can tell the image, the atlas and the cut
    // entry apart.
    WriteImage("images/a.png", 64, 64);
    WriteImage("images/atlas.png", 64, 32);
    WriteSound("sounds/s.caf");
    const std::string manifest = Bundle("manifest.xml");
    ASSERT_TRUE(Writers::WriteWholeFile(
        manifest, XMLTest::Encode(L"<resources-manifest><resources id=\"Game\">\n"
                                  L"<sound id=\"SOUND_S\" path=\"sounds/s.caf\"/>\n"
                                  L"<set-defaults path=\"images\" idprefix=\"IMAGE_\"/>\n"
                                  L"<image path=\"a.png\"/>\n"
                                  L"<atlas id=\"ATLAS\" path=\"atlas.png\">\n"
                                  L"<atlas-entry id=\"CELL\" x=\"8\" y=\"4\" width=\"16\" "
                                  L"height=\"12\"/></atlas>\n"
                                  L"</resources></resources-manifest>\n",
                                  XMLTest::Encoding::Utf8)));
    XMLParser parser;
    ASSERT_TRUE(parser.OpenFile(manifest));
    // The groups stand inside an outer element here. Its start tag has to be read first, as
    // ReadGroupContent takes the next element for the group's own tag.
    XMLElement root;
    ASSERT_TRUE(parser.NextElement(&root));
    // Goes into the fixture's manager, which has the application and the sound manager that
    // loading needs.
    ASSERT_TRUE(ReadGroupContent(Rm(), parser, "Game")) << Rm().GetErrorText();
    EXPECT_EQ(Rm().GetErrorText(), "");
    // The sound, the image, the atlas and its entry. Reading them leaves no error although the
    // search for the files is the real one here.
    EXPECT_EQ(Rm().GetNumResources("Game"), 4);

    // From here on the manifest is out of play: the loaders work from the records, as they do for
    // maps.
    ASSERT_TRUE(Rm().LoadResources("Game")) << Rm().GetErrorText();
    // The id comes from the file name and keeps its small letter: the prefix IMAGE_ and a.png give
    // IMAGE_a.
    EXPECT_EQ(static_cast<Kova::Image*>(Rm().GetImageThrow("IMAGE_a"))->GetWidth(), 64);
    EXPECT_EQ(static_cast<Kova::Image*>(Rm().GetAtlasThrow("IMAGE_ATLAS"))->GetHeight(), 32);
    // The entry has no prefix of its own and takes IMAGE_ from the defaults set before the atlas.
    // The caller owns the new sub-image.
    std::unique_ptr<Kova::Image> cell(Rm().GetAtlasImageThrow("IMAGE_CELL"));
    ASSERT_NE(cell, nullptr);
    // 16 by 12 is the size given in the entry, not the 64 by 32 of the atlas.
    EXPECT_EQ(cell->GetWidth(), 16);
    EXPECT_EQ(cell->GetHeight(), 12);
    // The sound stands before set-defaults, so its id and path have nothing put in front. As the
    // first sound loaded it gets slot 0.
    EXPECT_EQ(Rm().GetSoundThrow("SOUND_S"), 0);
}

} // namespace
