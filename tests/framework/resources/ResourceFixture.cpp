// Resource-manager test helpers.
#include "tests/framework/resources/ResourceFixture.h"

#include <filesystem>

#include "framework/app/KovaAppBase.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/SoundWriter.h"
#include "tools/writers/TextureFileWriter.h"

namespace testsupport {

// The call is recorded before it is passed on, so it is noted even if the base class returns
// false.
bool RecordingSounds::SetBaseVolume(unsigned int id, double volume)
{
    mVolumes.emplace_back(id, volume);
    return CoreAudioSoundManager::SetBaseVolume(id, volume);
}

bool RecordingSounds::SetBasePan(unsigned int id, int pan)
{
    mPans.emplace_back(id, pan);
    return CoreAudioSoundManager::SetBasePan(id, pan);
}

void RecordingSounds::ReleaseSound(unsigned int id)
{
    // Ids are kept in the order of release, and a repeated release of one id is listed again.
    mReleased.push_back(id);
    CoreAudioSoundManager::ReleaseSound(id);
}

// Setting mFull makes the manager look as if no id were left, without having to load sounds until
// they run out.
int RecordingSounds::GetFreeSoundId()
{
    return mFull ? -1 : CoreAudioSoundManager::GetFreeSoundId();
}

ResourceTest::ResourceTest()
    : mSounds(new RecordingSounds())
{
    Kova::KovaAppBase::mResPathPrefix = "480x320/";
    mApp.mSoundManager = mSounds; // the application deletes it after the resource manager
    // WriteMaps() does not create its folder, so it has to exist from here on.
    std::filesystem::create_directories(Bundle("data_res/480x320"));
}

// The prefix is static and outlives the fixture. Left set, it would carry over into later tests.
ResourceTest::~ResourceTest() { Kova::KovaAppBase::mResPathPrefix.clear(); }

void ResourceTest::WriteMaps(const Writers::ResourceMaps& maps)
{
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The other writers
    // here behave the same way.
    ASSERT_TRUE(Writers::WriteResourceMaps(Bundle("data_res/480x320"), maps));
}

// The ending of the name picks the format: ".txz" gives a texture file, anything else a PNG. Every
// pixel gets the same colour.
void ResourceTest::WriteImage(const std::string& name, int width, int height, uint32_t rgba)
{
    const std::string path = Bundle(name);
    // The name may contain folders of its own, which are created before writing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txz") == 0)
        ASSERT_TRUE(Writers::WriteTextureFile(path, 1, width, height, pixels.data(), true));
    else
        ASSERT_TRUE(Writers::WritePng(path, width, height, pixels.data()));
}

void ResourceTest::WriteSound(const std::string& name)
{
    const std::string path = Bundle(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Writers::SoundFile sound;
    // The format is set first because the encoder below takes it too, so the samples and the
    // file's description agree.
    sound.format = platform::StreamFormat::LinearPCM(22050, 1, 16);
    sound.data = Writers::EncodePcm(Writers::SineWave(440, 22050, 2205, 1, 0.5f), sound.format);
    ASSERT_TRUE(Writers::WriteCafFile(path, sound));
}

// Writes two files, the font script and the glyph image it refers to. The image always has the
// same name, so fonts in one folder share it; its contents are the same each time.
void ResourceTest::WriteFont(const std::string& name)
{
    const std::string path = Bundle(name);
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(dir);
    Writers::FontLayerDesc layer;
    layer.name = "MAIN";
    Writers::FontGlyph space, a;
    // The space sets only a width, with no w or h, while 'a' takes 4 x 8 pixels, which fits the 8
    // x 8 image.
    space.ch = ' ';
    space.width = 3;
    a.ch = 'a';
    a.w = 4;
    a.h = 8;
    a.width = 5;
    layer.glyphs = {space, a};
    layer.image = "glyphs.png";
    layer.ascent = 8;
    Writers::FontDesc desc;
    desc.defaultPointSize = 8;
    desc.layers = {layer};
    std::vector<uint32_t> pixels(8 * 8, 0xFFFFFFFF);
    ASSERT_TRUE(Writers::WritePng((dir / "glyphs.png").string(), 8, 8, pixels.data()));
    ASSERT_TRUE(Writers::WriteFontScript(path, desc));
}

// Sets only the id, group and path; other fields keep the defaults of the writer's type. The sound
// and font versions do the same.
Writers::MapImage ResourceTest::MapImage(const std::string& id, const std::string& group,
                                         const std::string& path)
{
    Writers::MapImage r;
    r.id = id;
    r.group = group;
    r.path = path;
    return r;
}

Writers::MapSound ResourceTest::MapSound(const std::string& id, const std::string& group,
                                         const std::string& path)
{
    Writers::MapSound r;
    r.id = id;
    r.group = group;
    r.path = path;
    return r;
}

Writers::MapFont ResourceTest::MapFont(const std::string& id, const std::string& group,
                                       const std::string& path)
{
    Writers::MapFont r;
    r.id = id;
    r.group = group;
    r.path = path;
    return r;
}

// An atlas entry names its parent atlas where the other entries have a path, and is always 8 x 8.
Writers::MapAtlasImage ResourceTest::MapEntry(const std::string& id, const std::string& group,
                                              const std::string& atlas)
{
    Writers::MapAtlasImage r;
    r.id = id;
    r.group = group;
    r.parentAtlas = atlas;
    r.width = r.height = 8;
    return r;
}

} // namespace testsupport
