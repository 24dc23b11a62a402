// The Core Audio sound manager's slots: a file loads when the audio layer opens it, the lowest
// free slot is handed out, and ids above 255 are refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/sound/CoreAudioSoundManager.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/SoundWriter.h"

namespace {

TEST(CoreAudioSoundManagerTest, SlotsLoadReleaseAndRefuseIdsAbove255)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kova-slots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string sound = (dir / "s.wav").string(), image = (dir / "i.png").string();
    Writers::SoundFile file;
    file.format = platform::StreamFormat::LinearPCM(22050, 1, 16);
    file.data = Writers::EncodePcm(Writers::SineWave(440, 22050, 512, 1, 0.5f), file.format);
    ASSERT_TRUE(Writers::WriteWavFile(sound, file));
    const uint32_t pixel = 0xFFFFFFFF;
    ASSERT_TRUE(Writers::WritePng(image, 1, 1, &pixel));

    Kova::CoreAudioSoundManager sounds;
    EXPECT_EQ(sounds.GetFreeSoundId(), 0);
    EXPECT_TRUE(sounds.LoadSound(0, sound));
    EXPECT_TRUE(sounds.LoadSound(0, sound)); // replaces what slot 0 held
    EXPECT_TRUE(sounds.LoadSound(2, sound));
    EXPECT_EQ(sounds.GetFreeSoundId(), 1);
    EXPECT_FALSE(sounds.LoadSound(1, image));
    EXPECT_FALSE(sounds.LoadSound(1, (dir / "missing.wav").string()));
    EXPECT_EQ(sounds.GetFreeSoundId(), 1);
    EXPECT_FALSE(sounds.LoadSound(256, sound));
    EXPECT_TRUE(sounds.SetBaseVolume(255, 0.5));
    EXPECT_FALSE(sounds.SetBaseVolume(256, 0.5));
    EXPECT_TRUE(sounds.SetBasePan(0, 100));
    EXPECT_FALSE(sounds.SetBasePan(300, 100));

    for (unsigned id = 1; id < 256; ++id) {
        if (id != 2) {
            ASSERT_TRUE(sounds.LoadSound(id, sound));
        }
    }
    EXPECT_EQ(sounds.GetFreeSoundId(), -1);
    sounds.ReleaseSound(7);
    sounds.ReleaseSound(7); // already free
    sounds.ReleaseSound(1000);
    EXPECT_EQ(sounds.GetFreeSoundId(), 7);
    std::filesystem::remove_all(dir);
}

} // namespace
