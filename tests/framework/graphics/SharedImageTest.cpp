// ctest-label: subsystem1
// Texture loading through the application object (texture files, then the image readers), the
// shared-image cache and its handles, and image copies.
#include "framework/graphics/SharedImage.h"
#include "framework/app/KovaAppBase.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/VertexBatch.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/PvrWriter.h"
#include "tools/writers/TextureFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

using Kova::DDImage;
using Kova::SharedImageRef;
using testsupport::RGBA;

// Writes small image files into a temporary directory, loads them through the application object
// and checks which file answered, in what pixel format and with what colours. Files of different
// sizes stand under one base name, so the width of the result identifies its source. The cache
// tests follow a reference count through lookup, release and clean-up: a released entry stays in
// the map until CleanSharedImages runs. The handle tests separate cached images, which are
// counted, from unshared ones, which a handle deletes if its ownership flag is set.
class SharedImageTest : public testsupport::RendererTest {
protected:
    std::string P(const std::string& name) const { return mEnv.Dir() + "/" + name; }
    // Makes a PNG of one colour, by default opaque red: the words hold alpha, blue, green, red
    // from the top byte down. Parent directories are created first, so names such as
    // "images/tree.png" work. A failed assertion leaves this helper but not the calling test.
    void Png(const std::string& name, int w, int h, uint32_t colour = 0xFF0000FF)
    {
        std::filesystem::create_directories(std::filesystem::path(P(name)).parent_path());
        const std::vector<uint32_t> pixels(size_t(w * h), colour);
        ASSERT_TRUE(Writers::WritePng(P(name), w, h, pixels.data()));
    }
    // The flag selects how the pixels are stored, not the extension, so the caller must pass a
    // name that matches it. Format 1 takes four bytes a pixel, hence w * h * 4.
    void Tex(const std::string& name, int w, int h, bool compressed)
    {
        const std::vector<uint8_t> pixels(size_t(w * h * 4), 0x80);
        ASSERT_TRUE(Writers::WriteTextureFile(P(name), 1, w, h, pixels.data(), compressed));
    }
    // Takes ownership of the loaded image; a failed load gives an empty pointer. The format is a
    // plain int so that tests can also pass values the loader refuses.
    std::unique_ptr<DDImage> Get(const std::string& name, int format = 0)
    {
        return std::unique_ptr<DDImage>(mApp.GetImage(P(name), PixelFormat(format), false));
    }
    // Declared before the application so that it is constructed first and destroyed last.
    testsupport::AppEnvironment mEnv;
    testsupport::TestApp mApp;
};

TEST_F(SharedImageTest, TextureFilesComeFirstThenTheReaders)
{
    Tex("foo.txz", 4, 4, true);
    Tex("foo.tex", 3, 3, false);
    Png("foo.png", 2, 2);
    // The widths 4, 3 and 2 belong to the compressed, raw and PNG file; removing the winner each
    // time reveals the next in the search order.
    EXPECT_EQ(Get("foo")->mWidth, 4);
    std::filesystem::remove(P("foo.txz"));
    EXPECT_EQ(Get("foo")->mWidth, 3);
    std::filesystem::remove(P("foo.tex"));
    EXPECT_EQ(Get("foo")->mWidth, 2);

    Tex("raw.TEX", 5, 5, false);
    EXPECT_EQ(Get("raw.TEX")->mWidth, 5); // raw extension matched without regard to case
    Tex("packed.TXZ", 5, 5, true);
    EXPECT_FALSE(Get("packed.TXZ")); // the compressed one only in lower case
    EXPECT_FALSE(Get("missing"));
}

TEST_F(SharedImageTest, PixelFormatChoiceAndFailures)
{
    Png("p.png", 2, 2);
    // Format 0 gives a loaded image 32-bit pixels, whereas a render target created with 0 gets
    // RGBA4444.
    EXPECT_EQ(Get("p", 0)->mPixelFormat, PixelFormat_RGBA8888);
    EXPECT_EQ(Get("p", 4)->mPixelFormat, PixelFormat_RGB565);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Get("p", 7));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "KovaAppBase::GetImage - unsupported pixel format for " + P("p") + "\n");

    Writers::PvrOptions alpha;
    alpha.pixelType = 25;
    // At 4 bits a pixel, 8 x 8 pixels fill exactly these 32 bytes.
    ASSERT_TRUE(Writers::WritePvr(P("c.pvr"), 8, 8, std::vector<uint8_t>(32), alpha));
    // The compressed file keeps its own format although another one was requested.
    EXPECT_EQ(Get("c", 2)->mPixelFormat, PixelFormat_PVRTC4Alpha);

    // A texture file one byte too long is refused with the path as passed.
    std::vector<uint8_t> tex =
        Writers::EncodeTextureFile(3, 32, 16, std::vector<uint8_t>(1024).data(), false);
    // Format 3 needs 32 * 16 * 2 = 1024 bytes after the header; this makes it 1025.
    tex.push_back(0);
    ASSERT_TRUE(Writers::WriteWholeFile(P("long.tex"), tex));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Get("long"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "LoadTexImage - invalid file " + P("long") + "\n");

    // A damaged compressed texture is not uploaded: the search goes on to the readers.
    std::vector<uint8_t> txz =
        Writers::EncodeTextureFile(1, 4, 4, std::vector<uint8_t>(64, 9).data(), true);
    // Cuts off the end of the compressed stream while the header stays intact.
    txz.resize(txz.size() - 3);
    ASSERT_TRUE(Writers::WriteWholeFile(P("cut.txz"), txz));
    Png("cut.png", 6, 6);
    // The damaged file's header says 4, so 6 shows that the PNG was used.
    EXPECT_EQ(Get("cut")->mWidth, 6);
}

TEST_F(SharedImageTest, LoadedColoursArePremultipliedAndCopiesShowTheRectangle)
{
    // Left column half-transparent blue, the rest opaque green; 4 x 4.
    std::vector<uint32_t> pixels(16, 0xFF00FF00);
    // Stored as blue 255 with alpha 128; premultiplied, blue becomes 255 * 128 / 255 = 128, which
    // the copy must show.
    for (int y = 0; y < 4; ++y)
        pixels[size_t(y * 4)] = 0x80FF0000;
    ASSERT_TRUE(Writers::WritePng(P("q.png"), 4, 4, pixels.data()));
    std::unique_ptr<DDImage> image = Get("q");
    ASSERT_TRUE(image);
    std::unique_ptr<DDImage> copy(mApp.CopyImage(image.get()));
    testsupport::Frame f =
        testsupport::GLTestContext::ReadFramebufferObject(copy->mFrameBuffer, 4, 4);
    EXPECT_TRUE(testsupport::PixelIs(f, 0, 1, RGBA{0, 0, 128, 128}, 2, true));
    EXPECT_TRUE(testsupport::RegionIs(f, 1, 0, 3, 4, RGBA{0, 255, 0, 255}, 2, true));

    // The rectangle is x, y, width, height: it covers columns 1 to 2 and rows 1 to 3, missing the
    // blue column, so all of it must be green.
    std::unique_ptr<DDImage> part(mApp.CopyImage(image.get(), Kova::TRect<int>(1, 1, 2, 3)));
    EXPECT_EQ(part->mWidth, 2);
    EXPECT_EQ(part->mHeight, 3);
    f = testsupport::GLTestContext::ReadFramebufferObject(part->mFrameBuffer, 2, 3);
    EXPECT_TRUE(testsupport::RegionIs(f, 0, 0, 2, 3, RGBA{0, 255, 0, 255}, 2, true));
    Kova::SwitchToMainContext();
}

TEST_F(SharedImageTest, CacheKeysEntriesAndCleanUp)
{
    Png("images/tree.png", 3, 3);
    bool isNew = false;
    SharedImageRef a = mApp.GetSharedImage(P("images/tree.png"), "v", &isNew);
    EXPECT_TRUE(isNew);
    ASSERT_TRUE(static_cast<DDImage*>(a));
    // The extension differs as well as the case, yet the lookup finds the same entry: neither is
    // part of the key.
    SharedImageRef b = mApp.GetSharedImage(P("IMAGES/Tree.jpg"), "V", &isNew); // keys ignore case
    EXPECT_FALSE(isNew);
    EXPECT_EQ(static_cast<DDImage*>(a), static_cast<DDImage*>(b));
    EXPECT_EQ(a.mSharedImage->mRefCount, 2);
    // The second string belongs to the key, so the same path with another one gets an entry and an
    // image of its own.
    SharedImageRef other = mApp.GetSharedImage(P("images/tree"), "w", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_NE(a.mSharedImage, other.mSharedImage);
    EXPECT_STREQ(a->mFilePath, Kova::StringToUpper(P("images/tree")).c_str());
    EXPECT_EQ(mApp.mSharedImageMap.size(), 2u);

    // Two releases bring the count to zero. That raises the clean-up flag but leaves the entry in
    // the map, where the next lookup can revive it without loading.
    a.Release();
    b.Release();
    EXPECT_TRUE(mApp.mCleanSharedImages);
    SharedImageRef again =
        mApp.GetSharedImage(P("images/tree"), "v", &isNew); // taken before clean-up
    EXPECT_FALSE(isNew);
    mApp.CleanSharedImages();
    // Both entries survive because each is still held, one by the revived handle and one by
    // "other".
    EXPECT_EQ(mApp.mSharedImageMap.size(), 2u);
    again.Release();
    mApp.CleanSharedImages();
    // Just the "w" entry is left; the "v" entry had no holder when the clean-up ran.
    EXPECT_EQ(mApp.mSharedImageMap.size(), 1u);

    // "!" names an empty image to be made by its owner; nothing is loaded or printed.
    testing::internal::CaptureStdout();
    SharedImageRef blank = mApp.GetSharedImage("!target", "", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(static_cast<DDImage*>(blank));
    EXPECT_EQ(blank->mWidth, 0);
}

TEST_F(SharedImageTest, FailedLoadsAreReportedOnceAndRetriedAfterRelease)
{
    testing::internal::CaptureStdout();
    SharedImageRef first = mApp.GetSharedImage(P("late"), "", nullptr);
    // The failed entry is cached too, so this lookup finds it and prints nothing more.
    SharedImageRef second = mApp.GetSharedImage(P("late"), "", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR Image not loaded: " + P("late") + "\n");
    EXPECT_FALSE(static_cast<Kova::Image*>(first));
    first.Release();
    second.Release();
    // Releasing alone leaves the failed entry in the map; it has to be cleaned out before the path
    // can count as new again.
    mApp.CleanSharedImages();

    Png("late.png", 2, 2); // the file turns up later
    bool isNew = false;
    SharedImageRef third = mApp.GetSharedImage(P("late"), "", &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_TRUE(static_cast<Kova::Image*>(third));
}

TEST_F(SharedImageTest, HandleOwnershipRules)
{
    // Not deleted here, because the image is handed over to the cache below.
    DDImage* set = new DDImage();
    bool isNew = false;
    SharedImageRef cached = mApp.SetSharedImage("made/Thing.png", "", set, &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(static_cast<DDImage*>(cached), set);
    // A null image does not replace an existing entry: the lookup, again without regard to case,
    // returns the one already set.
    EXPECT_EQ(static_cast<DDImage*>(mApp.SetSharedImage("MADE/thing.PNG", "", nullptr, &isNew)),
              set);
    EXPECT_FALSE(isNew);

    auto* own = new Kova::MemoryImage();
    SharedImageRef owner;
    owner = own;
    // Assigning a raw pointer does not by itself make the handle its owner; this flag does.
    owner.mOwnsUnshared = true;
    {
        // Copy construction passes on the pointer but not the ownership. Otherwise the end of this
        // block would delete the image while "owner" still uses it.
        SharedImageRef copy(owner);
        EXPECT_EQ(static_cast<Kova::MemoryImage*>(copy), own);
        EXPECT_FALSE(copy.mOwnsUnshared);
        SharedImageRef assigned;
        // Assignment, unlike copy construction, does not take over an unshared image at all.
        assigned = owner;
        EXPECT_EQ(assigned.mUnsharedImage, nullptr);
        assigned = cached;
        EXPECT_EQ(static_cast<Kova::MemoryImage*>(assigned), set);
        EXPECT_EQ(static_cast<DDImage*>(owner), nullptr); // the own image is not a cache image
    }
    owner.Release(); // deletes own; the flag stays
    EXPECT_TRUE(owner.mOwnsUnshared);
    owner = new Kova::MemoryImage(); // owned too, deleted by the destructor
}

TEST_F(SharedImageTest, CountsStayExactAcrossThreads)
{
    Png("shared.png", 2, 2);
    SharedImageRef held = mApp.GetSharedImage(P("shared"), "", nullptr);
    auto churn = [&] {
        // Each turn adds two references and drops two, so a correct count ends where it began. Two
        // threads make 80,000 increments and as many decrements; one lost update would leave a
        // count other than 1.
        for (int i = 0; i < 20000; ++i) {
            SharedImageRef copy(held);
            SharedImageRef assigned;
            assigned = copy;
        }
    };
    std::thread loading(churn);
    churn();
    loading.join();
    EXPECT_EQ(held.mSharedImage->mRefCount, 1);
    // An exact count also keeps the image: with "held" as the one remaining holder, clean-up must
    // not remove it.
    mApp.CleanSharedImages();
    EXPECT_TRUE(static_cast<Kova::Image*>(held));
}

} // namespace
