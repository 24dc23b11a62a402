// The saved battle: the board, its pools, the effects, the cursor, the advice, the seed bank, the
// mode rules and the music director written to "userdata/game%d_%d.dat" and read back. Every
// record is stored field by field in its fixed 32-bit layout; the reader treats the file as
// untrusted and takes nothing from it unless all of it checks out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Board;
struct ReanimatorDefinition;
struct ZelParticleDefinition;
struct TrailDefinition;

namespace Kova {
class Image;
}

inline constexpr uint32_t kSavedGameMagic = 0xFEEDDEAD;
// The stored image id of no image.
inline constexpr int32_t kSavedNoImage = 999999;

// The cursor of one save or load. Once a read fails every later read yields zeros, so the walk
// of the file stays in step, and the load is refused at the end.
class SaveGameContext {
public:
    // Writing.
    SaveGameContext() = default;
    // Reading the given bytes.
    explicit SaveGameContext(std::vector<unsigned char> bytes);

    std::vector<unsigned char> mBuffer;
    size_t mReadPos = 0;
    bool mFailed = false;
    bool mReading = false;

    bool IsReading() const { return mReading; }
    void SyncInt(int32_t& value);
    void SyncUint(uint32_t& value);
    // A block: its 32-bit length, then the bytes. Reading fails on any other length.
    void SyncBytes(void* data, size_t n);
    // A block held in a vector: written as it is; read into it when its length is n.
    void SyncBlock(std::vector<unsigned char>& bytes, size_t n);
    // An image as its resource id; an id outside the table reads as no image.
    void SyncImage(Kova::Image*& image);
    // Definitions as their index in the loaded table, -1 for none; an index outside the table
    // fails the read.
    void SyncReanimationDef(ReanimatorDefinition*& definition);
    void SyncParticleDef(ZelParticleDefinition*& definition);
    void SyncTrailDef(TrailDefinition*& definition);
    size_t ByteLeftToRead() const;
    void Fail() { mFailed = true; }

private:
    bool Take(void* data, size_t n);
};

// The whole battle of the board as the file holds it.
std::vector<unsigned char> TurvSaveGameBytes(Board* board);
// Writes the battle to a temporary file renamed over path; false when that failed.
bool TurvSaveGame(Board* board, const std::string& path);
// Restores a battle into a freshly made board. False, with the board and the effects as they
// were, when the bytes are damaged in any way.
bool TurvLoadGameBytes(Board* board, const std::vector<unsigned char>& bytes);
// Reads path and restores it; on success the game scene becomes the playing scene.
bool TurvLoadGame(Board* board, const std::string& path);
