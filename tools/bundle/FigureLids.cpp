#include "tools/bundle/FigureLids.h"

#include "tools/bundle/FigurePainters.h"
#include "tools/bundle/ReanimAnimations.h"
#include "tools/bundle/ResourceBundle.h"

#include <algorithm>

namespace Bundle::FigureParts {

namespace {

std::vector<std::string> BlinkRanges(const std::string& file)
{
    std::vector<std::string> blinks;
    for (const AnimRange& range : ReanimAnimations(file))
        if (range.mTrack.find("blink") != std::string::npos)
            blinks.push_back(range.mTrack);
    return blinks;
}

} // namespace

// A plant's blink draws none of the plant, which stands under it in its own pose; a head that
// the figure shows or hides in the blinks (each of two heads blinking alone) keeps its ranges,
// and the empty face tracks the blinks attach to show on every frame.
void HideInBlinks(FigureFile& f, const std::string& file)
{
    const std::vector<std::string> blinks = BlinkRanges(file);
    for (FigureLayer& layer : f.mLayers) {
        auto names = [&](const std::vector<std::string>& ranges) {
            return std::any_of(blinks.begin(), blinks.end(), [&](const std::string& blink) {
                return std::find(ranges.begin(), ranges.end(), blink) != ranges.end();
            });
        };
        const bool ownBlink = names(layer.mShownIn) || names(layer.mHiddenIn);
        if (!ownBlink && layer.mImage != "IMAGE_BLANK")
            layer.mHiddenIn.insert(layer.mHiddenIn.end(), blinks.begin(), blinks.end());
    }
}

void AddLids(FigureFile& f, const Lids& lids)
{
    const FigureLayer body = f.mLayers[0];
    int x = 0, y = 0, w = 0, h = 0;
    if (!PlantLidsBox(lids.file, &x, &y, &w, &h))
        return;
    for (auto [track, image, piece] :
         {std::tuple{"eyelids_half", lids.half, PlantPiece::HalfShutLids},
          std::tuple{"eyelids_shut", lids.shut, PlantPiece::ShutLids}}) {
        if (!*image)
            continue;
        FigureLayer layer{track,
                          std::string("IMAGE_REANIM_") + image,
                          body.mX + float(x),
                          body.mY + float(y),
                          float(w),
                          float(h),
                          body.mX + body.mWidth / 2,
                          body.mY + body.mHeight,
                          LayerPart::Body};
        layer.mShownIn = BlinkRanges(lids.file);
        layer.mPiece = piece;
        f.mLayers.push_back(layer);
    }
    // The face the blink attaches to, last over the plant, turns with the piece that holds the
    // eyes, so the lids go with the eyes as the plant sways: an empty layer at the body's middle.
    for (const FigureLayer& layer : f.mLayers)
        if (layer.mTrack == "anim_face")
            return;
    const FigureLayer* eyes = &f.mLayers[0];
    for (const FigureLayer& layer : f.mLayers)
        if (layer.mPiece == PlantPiece::Face || layer.mPiece == PlantPiece::Head ||
            layer.mPiece == PlantPiece::Top || layer.mPiece == PlantPiece::Cob) {
            eyes = &layer;
            break;
        }
    constexpr float kBlankSide = float(kDefaultSubImageSize);
    FigureLayer face{"anim_face",
                     "IMAGE_BLANK",
                     body.mX + (body.mWidth - kBlankSide) / 2,
                     body.mY + (body.mHeight - kBlankSide) / 2,
                     kBlankSide,
                     kBlankSide,
                     eyes->mJointX,
                     eyes->mJointY,
                     eyes->mPart};
    face.mRides = eyes->mRides;
    face.mRideX = eyes->mRideX;
    face.mRideY = eyes->mRideY;
    f.mLayers.push_back(face);
}

} // namespace Bundle::FigureParts
