// Writer of the five binary resource maps (images, sounds, fonts, atlases, atlas sub-images):
// little-endian records with 16-bit-length strings, each ending in the record magic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

constexpr uint32_t kResourceRecordMagic = 0xFFAABBCC;

// File names in the order the reader reads them.
constexpr const char* kImageMapFile = "imageMap.dat";
constexpr const char* kSoundMapFile = "soundMap.dat";
constexpr const char* kFontMapFile = "fontMap.dat";
constexpr const char* kAtlasMapFile = "atlasMap.dat";
constexpr const char* kAtlasImageMapFile = "atlasImageMap.dat";

// Record types as the maps store them.
enum MapRecordType : int32_t {
    kMapImage = 0,
    kMapSound = 1,
    kMapFont = 2,
    kMapAtlas = 3,
    kMapAtlasImage = 4,
};

struct MapCommon {
    std::string id;
    std::string group;
    std::string path;
    bool fromProgram = false;
};

// An image or an atlas record.
struct MapImage : MapCommon {
    std::string alphaImagePath;
    std::string alphaGridPath;
    std::string variant;
    bool useAlpha = false;
    bool usePalette = false;
    bool formatRGBA4444 = false;
    bool formatRGBA8888 = false;
    bool formatRGB565 = false;
    bool formatRGBA5551 = false;
    bool ddSurface = false;
    bool noBits = false;
    bool minSubdivide = false;
    int32_t rows = 1;
    int32_t cols = 1;
    uint32_t alphaColor = 0xFFFFFF;
    int32_t animType = 0; // 0 none, 1 once, 2 ping-pong, 3 loop
    int32_t frameDelay = 1;
    int32_t celCount = 1;
    int32_t totalTime = 0;
};

struct MapSound : MapCommon {
    int32_t soundId = -1;
    double volume = -1.0; // negative: the sound manager's default
    int32_t pan = 0;      // 0: the default
};

struct MapFont : MapCommon {
    std::string imagePath;
    std::string tags;
    bool sysFont = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool shadow = false;
    int32_t size = 0;
};

struct MapAtlasImage : MapCommon {
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t rows = 1, cols = 1;
    int32_t animType = 0;
    int32_t frameDelay = 1;
    int32_t beginDelay = 0, endDelay = 0;
    std::vector<int32_t> perFrameDelay;
    std::vector<int32_t> frameMap;
    std::string parentAtlas;
};

struct ResourceMaps {
    std::vector<MapImage> images;
    std::vector<MapSound> sounds;
    std::vector<MapFont> fonts;
    std::vector<MapImage> atlases;
    std::vector<MapAtlasImage> atlasImages;
};

// A string field: 16-bit byte count, then the bytes (cut at 65535; the reader keeps 255).
void PutMapString(std::vector<uint8_t>& out, const std::string& text);

// One record each, magic included; the type written is the given one, so a test can place a
// record in the wrong file.
void PutMapRecord(std::vector<uint8_t>& out, const MapImage& image, int32_t type = kMapImage);
void PutMapRecord(std::vector<uint8_t>& out, const MapSound& sound, int32_t type = kMapSound);
void PutMapRecord(std::vector<uint8_t>& out, const MapFont& font, int32_t type = kMapFont);
void PutMapRecord(std::vector<uint8_t>& out, const MapAtlasImage& entry,
                  int32_t type = kMapAtlasImage);

// Whole files: the record count, then the records.
std::vector<uint8_t> EncodeImageMap(const std::vector<MapImage>& images);
std::vector<uint8_t> EncodeSoundMap(const std::vector<MapSound>& sounds);
std::vector<uint8_t> EncodeFontMap(const std::vector<MapFont>& fonts);
std::vector<uint8_t> EncodeAtlasMap(const std::vector<MapImage>& atlases);
std::vector<uint8_t> EncodeAtlasImageMap(const std::vector<MapAtlasImage>& entries);

// Writes the five files into dir (a folder such as <bundle>/data_res/480x320, created when
// missing), each through a temporary file and a rename; false on the first error.
bool WriteResourceMaps(const std::string& dir, const ResourceMaps& maps);

} // namespace Writers
