// The whole generated bundle loaded through the resource manager at both screen sizes, every
// group and atlas bound; binding failures; and atlas sub-images that stay put when rebound.
#include "tests/support/GeneratedBundle.h"
#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Image.h"
#include "framework/resources/ResourceManager.h"
#include "game/effects/ZelDebug.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "platform/Folders.h"
#include "tests/game/res/ResourceGlobals.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"
#include "tools/bundle/ResourceBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Kova::ResBinding::gGroups;
using Kova::ResBinding::gResourceSlots;
using Kova::ResBinding::Kind;

class GeneratedBundleTest : public testsupport::RendererTest {
protected:
    // The program's start: the maps of the size's folder, then every group through the
    // library's group loading with the binding hook installed, then every atlas.
    void Load(int width, int height, const char* prefix)
    {
        mEnv = std::make_unique<testsupport::AppEnvironment>(width, height);
        platform::SetBundleDir(testsupport::GeneratedBundleDir());
        mApp = std::make_unique<testsupport::TestApp>();
        mApp->Init();
        mApp->mLocale = mApp->mLanguage = "zh-Hans";
        Kova::KovaAppBase::mResPathPrefix = prefix;
        mManager = mApp->mResourceManager;
        mManager->ReadAllMaps();
        gExtractResourcesByName = Kova::ExtractResourcesByName;
        for (int g = 0; g < Kova::ResBinding::kGroupCount; ++g)
            ASSERT_TRUE(ZelLoadResources(*mManager, gGroups[g].name, false))
                << gGroups[g].name << ": " << mManager->GetErrorText();
        for (int g = 0; g < Kova::ResBinding::kGroupCount; ++g)
            for (int a = 0; a < gGroups[g].unpackCount; ++a)
                EXPECT_TRUE(gGroups[g].unpack[a](mManager)) << mManager->GetErrorText();
    }
    void TearDown() override
    {
        gExtractResourcesByName = nullptr;
        testsupport::ReleaseResourceGlobals();
        mApp.reset();
        mEnv.reset();
        Kova::KovaAppBase::mResPathPrefix.clear();
        testsupport::RendererTest::TearDown();
    }
    void CheckEveryGlobal(int factor)
    {
        for (int id = 0; id < Kova::ResBinding::kNoResource; ++id) {
            const auto& slot = gResourceSlots[id];
            if (slot.kind == Kind::Sound) {
                auto* res = static_cast<Kova::ResourceManager::SoundRes*>(
                    mManager->mSoundMap.at(slot.name));
                EXPECT_NE(res->mSoundId, -1) << slot.name;
                EXPECT_EQ(*static_cast<int*>(slot.var), res->mSoundId) << slot.name;
            } else if (slot.kind == Kind::Font) {
                EXPECT_NE(*static_cast<Kova::Font**>(slot.var), nullptr) << slot.name;
            } else {
                Kova::Image* image = Kova::GetImageById(id);
                ASSERT_NE(image, nullptr) << slot.name;
                EXPECT_EQ(image, *static_cast<Kova::Image**>(slot.var));
                EXPECT_EQ(Kova::GetIdByImage(image), id) << slot.name;
            }
        }
        // Sizes the layout expects: backgrounds fill the board, packets as the seed bank's.
        EXPECT_EQ(Kova::IMAGE_BACKGROUND1->mWidth, 747 * factor);
        EXPECT_EQ(Kova::IMAGE_BACKGROUND1->mHeight, 320 * factor);
        EXPECT_EQ(Kova::IMAGE_TITLESCREEN->mWidth, 480 * factor);
        // The packets' strip holds a cel per seed type, each the size of the seed bank's packet.
        EXPECT_GE(Kova::IMAGE_SEEDPACKETS->mNumCols * Kova::IMAGE_SEEDPACKETS->mNumRows,
                  NUM_SEED_TYPES);
        EXPECT_EQ(Kova::IMAGE_SEEDPACKETS->GetCelWidth(), 54 * factor);
        EXPECT_EQ(Kova::IMAGE_SEEDPACKETS->GetCelHeight(), 35 * factor);
        EXPECT_EQ(Kova::IMAGE_SEEDPACKETS->mParent, Kova::IMAGE_SEEDATLAS);
        // The vase is drawn by cel: its three looks, the back above the front.
        EXPECT_EQ(Kova::IMAGE_SCARY_POT->mNumCols, 3);
        EXPECT_EQ(Kova::IMAGE_SCARY_POT->mNumRows, 2);
        // Every image has the size the layout places it at: the list's own, or the size at
        // which a figure's animation draws it, times the layout factor.
        const Bundle::ResourceList list = testsupport::GamesResourceList();
        for (const Bundle::ResEntry& entry : list.entries) {
            if (entry.kind != Bundle::ResKind::Image && entry.kind != Bundle::ResKind::SubImage)
                continue;
            int width = 0, height = 0;
            Bundle::PlaceholderSize(list, entry, &width, &height);
            const Kova::Image* image = Kova::GetImageById(entry.id);
            ASSERT_NE(image, nullptr) << entry.name;
            EXPECT_EQ(image->mWidth, width * factor) << entry.name;
            EXPECT_EQ(image->mHeight, height * factor) << entry.name;
        }
        // Every sub-image lies inside its atlas.
        for (int id = 0; id < Kova::ResBinding::kNoResource; ++id)
            if (gResourceSlots[id].kind == Kind::SubImage) {
                const Kova::Image* sub = Kova::GetImageById(id);
                ASSERT_NE(sub->mParent, nullptr) << gResourceSlots[id].name;
                EXPECT_LE(sub->mOffsetX + sub->mWidth, sub->mParent->mWidth);
                EXPECT_LE(sub->mOffsetY + sub->mHeight, sub->mParent->mHeight);
            }
    }

    std::unique_ptr<testsupport::AppEnvironment> mEnv;
    std::unique_ptr<testsupport::TestApp> mApp;
    Kova::ResourceManager* mManager = nullptr;
};

TEST_F(GeneratedBundleTest, EveryResourceLoadsAndBindsAt480x320)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    Load(480, 320, "480x320/");
    CheckEveryGlobal(1);

    // Bound again: the same manager-held images; sub-images only when asked.
    Kova::Image* const atlas = Kova::IMAGE_GORSEWICK_1;
    std::unique_ptr<Kova::Image> blank(Kova::IMAGE_BLANK);
    Kova::IMAGE_BLANK = nullptr;
    EXPECT_TRUE(Kova::ExtractLoadingImagesResources(mManager, false));
    EXPECT_EQ(Kova::IMAGE_GORSEWICK_1, atlas);
    EXPECT_EQ(Kova::IMAGE_BLANK, nullptr);
    EXPECT_TRUE(Kova::ExtractResourcesByName(mManager, "LoadingImages", true));
    EXPECT_NE(Kova::IMAGE_BLANK, nullptr);
    EXPECT_EQ(Kova::GetIdByImage(Kova::IMAGE_BLANK), Kova::IMAGE_BLANK_ID);
}

TEST_F(GeneratedBundleTest, EveryResourceLoadsAndBindsAt960x640)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    Load(960, 640, "960x640/");
    CheckEveryGlobal(2);
}

// A resource missing from a group: the globals before it are bound, it and the later ones
// keep their values, the recorded failure names it, and the group is not marked loaded.
TEST_F(GeneratedBundleTest, AMissingResourceFailsItsGroupsBinding)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    Load(480, 320, "480x320/");
    Kova::Image* const mask = Kova::IMAGE_BACKGROUND3_GAMEOVER_MASK;
    Kova::Image* const pool = Kova::IMAGE_POOL;
    Kova::IMAGE_BACKGROUND3 = Kova::IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY = nullptr;
    mManager->DeleteResources("DelayLoad_Background3");
    mManager->StartLoadResources("DelayLoad_Background3");
    while (mManager->LoadNextResource()) {}
    mManager->mImageMap.at("IMAGE_BACKGROUND3_GAMEOVER_MASK")->DeleteResource();

    EXPECT_FALSE(Kova::ExtractResourcesByName(mManager, "DelayLoad_Background3", false));
    EXPECT_NE(Kova::IMAGE_BACKGROUND3, nullptr);
    EXPECT_NE(Kova::IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY, nullptr);
    EXPECT_EQ(Kova::IMAGE_BACKGROUND3_GAMEOVER_MASK, mask);
    EXPECT_EQ(Kova::IMAGE_POOL, pool);
    EXPECT_EQ(mManager->GetErrorText(),
              "Image resource not found: IMAGE_BACKGROUND3_GAMEOVER_MASK");

    // Through the library's group loading: the image file loads again, so the group binds.
    EXPECT_TRUE(ZelLoadResources(*mManager, "DelayLoad_Background3", false));
    EXPECT_TRUE(mManager->IsGroupLoaded("DelayLoad_Background3"));

    // A sub-image record gone: its atlas binding stops there.
    Kova::Image* const outline = Kova::IMAGE_RIDODAVIVURUR16OUTLINE;
    auto node = mManager->mAtlasImageMap.extract("IMAGE_RIDODAVIVURUR16OUTLINE");
    node.key() = "renamed";
    mManager->mAtlasImageMap.insert(std::move(node));
    mManager->StartLoadResources("Init"); // clears the failure record
    EXPECT_FALSE(Kova::UnpackDuvevadOduviv16IdadAtlasImages(mManager));
    EXPECT_EQ(Kova::IMAGE_RIDODAVIVURUR16OUTLINE, outline);
    EXPECT_EQ(mManager->GetErrorText(), "Image resource not found: IMAGE_RIDODAVIVURUR16OUTLINE");
}

// A group binding that fails makes the library's group loading fail and print the text.
TEST_F(GeneratedBundleTest, AGroupTheBindingRefusesIsNotMarkedLoaded)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    Load(480, 320, "480x320/");
    gExtractResourcesByName = [](Kova::ResourceManager* m, const char*, bool) {
        m->Fail("Image resource not found: X");
        return false;
    };
    mManager->DeleteResources("Init");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ZelLoadResources(*mManager, "Init", false));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mManager->IsGroupLoaded("Init"));
    EXPECT_NE(out.find("Image resource not found: X\n"), std::string::npos) << out;
}

// Rebinding an atlas keeps each sub-image object, so pointers kept elsewhere (a battle's
// objects) still draw and still have their id; after the atlas's group was loaded anew the
// kept objects draw from the new atlas image.
TEST_F(GeneratedBundleTest, ReboundSubImagesStayPutAndKeepTheirIds)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    Load(480, 320, "480x320/");
    Kova::Image* const kept = Kova::IMAGE_SEEDPACKETS;
    ASSERT_TRUE(Kova::UnpackSeedAtlasAtlasImages(mManager));
    EXPECT_EQ(Kova::IMAGE_SEEDPACKETS, kept);
    EXPECT_EQ(Kova::GetIdByImage(kept), Kova::IMAGE_SEEDPACKETS_ID);

    mManager->DeleteResources("SeedPackets");
    ASSERT_TRUE(ZelLoadResources(*mManager, "SeedPackets", false));
    ASSERT_TRUE(Kova::UnpackSeedAtlasAtlasImages(mManager));
    EXPECT_EQ(Kova::IMAGE_SEEDPACKETS, kept);
    EXPECT_EQ(kept->mParent, Kova::IMAGE_SEEDATLAS);
    EXPECT_EQ(kept->mTexture, Kova::IMAGE_SEEDATLAS->mTexture);
    EXPECT_EQ(kept->GetCelWidth(), 54);
    EXPECT_EQ(Kova::GetIdByImage(kept), Kova::IMAGE_SEEDPACKETS_ID);
}

} // namespace
