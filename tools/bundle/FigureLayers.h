// Which pictures a figure's animation shows on which tracks, where they stand and how they
// move: the plants' and zombies' bodies, the parts the game hides or swaps (heads, arms, hats,
// shields, cracks) and the sleeping mushrooms' closed-eyed pictures.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

enum class FigureKind { Plant, Zombie, Thing, Person };

// How a layer moves with the body: with it alone, or swinging at its own joint (a plant's jaw,
// petals and catapult arm too; a second head against the first), or a fruit swelling about its
// middle, or lifted: a cactus's top standing tall, a cob swelling onto its cannon and flying off.
enum class LayerPart {
    Body,
    Head,
    Head2,
    FrontArm,
    BackArm,
    FrontLeg,
    BackLeg,
    Jaw,
    Petals,
    Arm,
    LeftFruit,
    RightFruit,
    Raised,
    Cob,
};

// What of a plant's drawing a layer's picture holds: the whole plant, a pea shooter's stem or
// head (cut at its neck), or a piece its painter draws on its own.
enum class PlantPiece {
    Whole,
    Stem,
    Head,
    Base,
    Face,
    Jaw,
    Petals,
    Arm,
    Load,
    Load2,
    LeftFruit,
    RightFruit,
    Light,
    Buried,
    Spike2,
    Spike3,
    FirstHead,
    SecondHead,
    ThirdHead,
    Sprout,
    Cob,
    Top,
    Magnet,
    SpentMagnet,
    Soil,
    Flower,
    // The lids of a blink over the plant's own eyes, half and fully shut.
    HalfShutLids,
    ShutLids,
};

struct FigureLayer {
    std::string mTrack;
    std::string mImage;
    float mX, mY;           // its top left at rest, in screen units of the 480 x 320 layout
    float mWidth, mHeight;  // its picture's size in the same units
    float mJointX, mJointY; // where it swings, in the same units
    LayerPart mPart;
    // The ranges it shows in (empty: every one) and those it hides in.
    std::vector<std::string> mShownIn = {}, mHiddenIn = {};
    PlantPiece mPiece = PlantPiece::Whole;
    // A part it rides on, turning with it about that part's joint (a jaw on its head).
    LayerPart mRides = LayerPart::Body;
    float mRideX = 0, mRideY = 0;
};

struct FigureFile {
    FigureKind mKind = FigureKind::Thing;
    std::vector<FigureLayer> mLayers; // the first is the body, on the "body" track
    std::string mSleepImage;          // the body while a sleeping range plays; empty: none
};

// The figure of an animation file (its name in lower case, without folder and extension);
// nullptr for a file that keeps the placeholder's single picture.
const FigureFile* FindFigureFile(const std::string& file);

// Every animation file with a figure, for the tests and the gallery.
std::vector<std::string> FigureFileNames();

// The worn looks the game swaps onto a layer: each picture's intact one and its stage (1, 2).
struct WornPicture {
    std::string mBase;
    int mWear;
};
const WornPicture* FindWornPicture(const std::string& image);

// A picture that is a piece of a whole zombie: its file, the piece and the figure's box.
enum class ZombiePiece;
struct ZombiePiecePicture {
    std::string mFile;
    ZombiePiece mPiece;
    float mWidth, mHeight;
    unsigned mCuts; // the pieces its body is cut into
};
const ZombiePiecePicture* FindZombiePiece(const std::string& image);

// The size in screen units of the 480 x 320 layout of a picture some figure shows (a layer, a
// sleeping body, a worn look); false for any other name.
bool FigurePictureSize(const std::string& image, int* width, int* height);

} // namespace Bundle
