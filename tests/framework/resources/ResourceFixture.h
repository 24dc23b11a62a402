// Base of resource-manager tests: the headless renderer, an application object whose bundle is
// a fresh folder, the 480x320 resolution folder, and helpers that write map files, images,
// sounds and fonts into the bundle with the project's writers.
#pragma once

#include <string>
#include <vector>

#include "framework/resources/ResourceManager.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "tests/support/FontFixture.h"
#include "tools/writers/ResourceMapWriter.h"

namespace testsupport {

// The slot engine, with the base volumes, pans and releases it was given.
class RecordingSounds : public Kova::CoreAudioSoundManager {
public:
    bool SetBaseVolume(unsigned int id, double volume) override;
    bool SetBasePan(unsigned int id, int pan) override;
    void ReleaseSound(unsigned int id) override;
    int GetFreeSoundId() override;

    std::vector<std::pair<unsigned, double>> mVolumes;
    std::vector<std::pair<unsigned, int>> mPans;
    std::vector<unsigned> mReleased;
    bool mFull = false; // every id taken
};

class ResourceTest : public FontTest {
protected:
    ResourceTest();
    ~ResourceTest() override;

    Kova::ResourceManager& Rm() { return *mApp.mResourceManager; }
    // The five maps into data_res/480x320/.
    void WriteMaps(const Writers::ResourceMaps& maps);
    std::string MapPath(const char* name) const
    {
        return Bundle(std::string("data_res/480x320/") + name);
    }
    // A width x height image of one colour: PNG or a compressed texture file (by extension).
    void WriteImage(const std::string& name, int width, int height, uint32_t rgba = 0xFF0000FF);
    // A short 16-bit PCM CAF.
    void WriteSound(const std::string& name);
    // A font description with the glyphs space and 'a' and its glyph image, beside each other.
    void WriteFont(const std::string& name);

    static Writers::MapImage MapImage(const std::string& id, const std::string& group,
                                      const std::string& path);
    static Writers::MapSound MapSound(const std::string& id, const std::string& group,
                                      const std::string& path);
    static Writers::MapFont MapFont(const std::string& id, const std::string& group,
                                    const std::string& path);
    static Writers::MapAtlasImage MapEntry(const std::string& id, const std::string& group,
                                           const std::string& atlas);

    RecordingSounds* mSounds;
};

} // namespace testsupport
