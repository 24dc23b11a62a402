// Writer of the five binary resource maps.
#include "tools/writers/ResourceMapWriter.h"

#include <cstring>
#include <filesystem>

#include "tools/writers/FileOutput.h"

namespace Writers {

namespace {

// The conversion keeps the two's complement bits, so -1 is stored as four 0xFF bytes.
void PutI32(std::vector<uint8_t>& out, int32_t value) { PutU32(out, uint32_t(value)); }

void PutBool(std::vector<uint8_t>& out, bool value) { out.push_back(value ? 1 : 0); }

// Writes the fields that open each kind of record. The type comes from the caller because an image
// and an atlas share one struct and differ only in this number.
void PutCommon(std::vector<uint8_t>& out, const MapCommon& common, int32_t type)
{
    PutI32(out, type);
    PutMapString(out, common.id);
    PutMapString(out, common.group);
    PutMapString(out, common.path);
    PutBool(out, common.fromProgram);
}

// Count first, then the values: {5, 6} takes 12 bytes, and an empty list is just a zero count.
void PutList(std::vector<uint8_t>& out, const std::vector<int32_t>& values)
{
    PutU32(out, uint32_t(values.size()));
    for (int32_t v : values)
        PutI32(out, v);
}

// Overload resolution on Record picks the PutMapRecord that lays out the fields. The type is
// passed explicitly, overriding that function's default, which is how a MapImage can be stored as
// an atlas.
template<typename Record>
std::vector<uint8_t> EncodeMap(const std::vector<Record>& records, int32_t type)
{
    std::vector<uint8_t> out;
    PutI32(out, int32_t(records.size()));
    for (const Record& r : records)
        PutMapRecord(out, r, type);
    return out;
}

} // namespace

void PutMapString(std::vector<uint8_t>& out, const std::string& text)
{
    // The length field has 16 bits, so a 70000-byte string is stored as its first 65535 bytes. The
    // cut counts bytes, not characters, and may fall inside a UTF-8 sequence.
    const size_t size = text.size() < 0xFFFF ? text.size() : 0xFFFF;
    PutU16(out, uint32_t(size));
    out.insert(out.end(), text.begin(), text.begin() + std::ptrdiff_t(size));
}

void PutMapRecord(std::vector<uint8_t>& out, const MapImage& image, int32_t type)
{
    PutCommon(out, image, type);
    PutMapString(out, image.alphaImagePath);
    PutMapString(out, image.alphaGridPath);
    PutMapString(out, image.variant);
    // The order in the braces is the order in the file, one byte per flag. Reordering it still
    // compiles but changes the format.
    for (bool flag : {image.useAlpha, image.usePalette, image.formatRGBA4444, image.formatRGBA8888,
                      image.formatRGB565, image.formatRGBA5551, image.ddSurface, image.noBits,
                      image.minSubdivide})
        PutBool(out, flag);
    PutI32(out, image.rows);
    PutI32(out, image.cols);
    PutU32(out, image.alphaColor);
    PutI32(out, image.animType);
    PutI32(out, image.frameDelay);
    PutI32(out, image.celCount);
    out.insert(out.end(), 24, 0); // reserved
    PutI32(out, image.totalTime);
    PutU32(out, kResourceRecordMagic);
}

void PutMapRecord(std::vector<uint8_t>& out, const MapSound& sound, int32_t type)
{
    PutCommon(out, sound, type);
    PutI32(out, sound.soundId);
    uint64_t bits;
    static_assert(sizeof(bits) == sizeof(sound.volume));
    // Copies the bit pattern of the double instead of converting its value. The low half goes out
    // first, so the eight bytes are little-endian throughout: -1.0 becomes six zero bytes, then F0
    // BF.
    std::memcpy(&bits, &sound.volume, sizeof(bits));
    PutU32(out, uint32_t(bits));
    PutU32(out, uint32_t(bits >> 32));
    PutI32(out, sound.pan);
    PutU32(out, kResourceRecordMagic);
}

void PutMapRecord(std::vector<uint8_t>& out, const MapFont& font, int32_t type)
{
    PutCommon(out, font, type);
    PutMapString(out, font.imagePath);
    PutMapString(out, font.tags);
    for (bool flag : {font.sysFont, font.bold, font.italic, font.underline, font.shadow})
        PutBool(out, flag);
    PutI32(out, font.size);
    PutU32(out, kResourceRecordMagic);
}

void PutMapRecord(std::vector<uint8_t>& out, const MapAtlasImage& entry, int32_t type)
{
    PutCommon(out, entry, type);
    // Ten consecutive 32-bit fields, again in file order.
    for (int32_t v : {entry.x, entry.y, entry.width, entry.height, entry.rows, entry.cols,
                      entry.animType, entry.frameDelay, entry.beginDelay, entry.endDelay})
        PutI32(out, v);
    // Both lists vary in length, so the position of the parent atlas name depends on the counts
    // written here.
    PutList(out, entry.perFrameDelay);
    PutList(out, entry.frameMap);
    PutMapString(out, entry.parentAtlas);
    PutU32(out, kResourceRecordMagic);
}

std::vector<uint8_t> EncodeImageMap(const std::vector<MapImage>& images)
{
    return EncodeMap(images, kMapImage);
}

std::vector<uint8_t> EncodeSoundMap(const std::vector<MapSound>& sounds)
{
    return EncodeMap(sounds, kMapSound);
}

std::vector<uint8_t> EncodeFontMap(const std::vector<MapFont>& fonts)
{
    return EncodeMap(fonts, kMapFont);
}

// Atlases use the image layout unchanged; only the stored type differs, 3 instead of 0.
std::vector<uint8_t> EncodeAtlasMap(const std::vector<MapImage>& atlases)
{
    return EncodeMap(atlases, kMapAtlas);
}

std::vector<uint8_t> EncodeAtlasImageMap(const std::vector<MapAtlasImage>& entries)
{
    return EncodeMap(entries, kMapAtlasImage);
}

bool WriteResourceMaps(const std::string& dir, const ResourceMaps& maps)
{
    std::error_code error;
    // The overload with an error code reports failure without throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(dir, error);
    if (error)
        return false;
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    // The chain stops at the first failure: later maps are then not written, while those already
    // written stay in place.
    return WriteWholeFile(folder + kImageMapFile, EncodeImageMap(maps.images)) &&
           WriteWholeFile(folder + kSoundMapFile, EncodeSoundMap(maps.sounds)) &&
           WriteWholeFile(folder + kFontMapFile, EncodeFontMap(maps.fonts)) &&
           WriteWholeFile(folder + kAtlasMapFile, EncodeAtlasMap(maps.atlases)) &&
           WriteWholeFile(folder + kAtlasImageMapFile, EncodeAtlasImageMap(maps.atlasImages));
}

} // namespace Writers
