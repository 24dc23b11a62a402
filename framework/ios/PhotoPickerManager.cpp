// Upright, crop, scale and encode of picked photos.
#include "framework/ios/PhotoPickerManager.h"

#include <algorithm>

#include "framework/app/KovaAppBase.h"
#include "platform/Log.h"
#include "platform/PhotoPicker.h"

namespace Kova {
namespace {

// Reads a pixel with the coordinates held inside the image.
const unsigned char* Pixel(const platform::PickedImage& im, int x, int y)
{
    // The image must be at least 1 x 1, as std::clamp needs a lower bound no greater than the
    // upper one; Upright rejects smaller images.
    x = std::clamp(x, 0, im.width - 1);
    y = std::clamp(y, 0, im.height - 1);
    return &im.rgba[(size_t(y) * im.width + x) * 4];
}

// Bilinear scaling of the crop at x0, y0 of size cw x ch to outW x outH, four bytes per pixel.
// Neighbours are held inside the image, not the crop, so crop edges may blend with pixels just
// outside it.
void Scale(const platform::PickedImage& in, int x0, int y0, int cw, int ch, int outW, int outH,
           std::vector<unsigned char>& out)
{
    out.assign(size_t(outW) * outH * 4, 0);
    for (int y = 0; y < outH; ++y) {
        // Maps pixel centres to pixel centres. Enlarging 100 rows to 200 from y0 = 0, row 0 lands
        // at -0.25 and row 1 at 0.25.
        const float sy = y0 + (y + 0.5f) * ch / outH - 0.5f;
        // A cast truncates toward zero, so negatives are shifted first: -0.25 gives row -1 and
        // fraction 0.75. Rows -1 and 0 both clamp to row 0, which keeps the edge colour.
        const int iy = int(sy < 0 ? sy - 1 : sy);
        const float fy = sy - iy;
        for (int x = 0; x < outW; ++x) {
            const float sx = x0 + (x + 0.5f) * cw / outW - 0.5f;
            const int ix = int(sx < 0 ? sx - 1 : sx);
            const float fx = sx - ix;
            const unsigned char* p00 = Pixel(in, ix, iy);
            const unsigned char* p10 = Pixel(in, ix + 1, iy);
            const unsigned char* p01 = Pixel(in, ix, iy + 1);
            const unsigned char* p11 = Pixel(in, ix + 1, iy + 1);
            unsigned char* d = &out[(size_t(y) * outW + x) * 4];
            for (int c = 0; c < 4; ++c) {
                const float top = p00[c] + (p10[c] - p00[c]) * fx;
                const float bottom = p01[c] + (p11[c] - p01[c]) * fx;
                // The added 0.5 rounds to nearest; the blend stays within 0 to 255, so the cast
                // cannot overflow.
                d[c] = (unsigned char)(top + (bottom - top) * fy + 0.5f);
            }
        }
    }
}

} // namespace

PhotoPickerManager* PhotoPickerManager::GetManager()
{
    static PhotoPickerManager manager;
    return &manager;
}

void PhotoPickerManager::AddOutput(const std::string& basePath, int width, int height)
{
    // Rejecting sizes of zero or less keeps the divisions in CropRect and Scale valid.
    if (width > 0 && height > 0) {
        mOutputs.push_back({basePath, width, height});
        mPicking = true;
    }
}

// Walks the output and looks up the source pixel for each position, so no output pixel is left
// unset. The two arguments must be different objects, because out is rewritten while in is still
// read.
bool PhotoPickerManager::Upright(const platform::PickedImage& in, platform::PickedImage& out)
{
    const int w = in.width, h = in.height;
    if (in.orientation < 0 || in.orientation > 7 || w <= 0 || h <= 0 ||
        in.rgba.size() < size_t(w) * h * 4)
        return false;
    // These four orientations swap the sides, so a 3 x 2 photo becomes 2 x 3.
    const bool turned =
        in.orientation == 2 || in.orientation == 3 || in.orientation == 6 || in.orientation == 7;
    out.width = turned ? h : w;
    out.height = turned ? w : h;
    out.orientation = 0;
    out.rgba.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sx = x, sy = y;
            switch (in.orientation) {
            case 1:
                sx = w - 1 - x, sy = h - 1 - y;
                break; // down
            case 2:
                // With a 3 x 2 source, output (0, 0) reads source (2, 0): the top right corner
                // moves to the top left, a quarter turn anticlockwise.
                sx = w - 1 - y, sy = x;
                break; // left
            case 3:
                // The opposite turn: output (0, 0) reads the bottom left corner, (0, 1) in a 3 x 2
                // source.
                sx = y, sy = h - 1 - x;
                break; // right
            case 4:
                sx = w - 1 - x;
                break; // up mirrored
            case 5:
                sy = h - 1 - y;
                break; // down mirrored
            case 6:
                sx = y, sy = x;
                break; // left mirrored
            case 7:
                sx = w - 1 - y, sy = h - 1 - x;
                break; // right mirrored
            default:
                break;
            }
            std::copy_n(Pixel(in, sx, sy), 4, &out.rgba[(size_t(y) * out.width + x) * 4]);
        }
    }
    return true;
}

void PhotoPickerManager::CropRect(int w, int h, int outW, int outH, int& x, int& y, int& cw,
                                  int& ch)
{
    const double r = double(outW) / double(outH);
    // The output's longer side sets the crop, capped at the photo's size, so the photo is cropped
    // or enlarged but not shrunk. A 400 x 200 output from a 300 x 100 photo starts as 300 x 150,
    // is cut to 200 x 100 below, and sits at x 50, y 0.
    if (outW > outH) {
        cw = std::min(outW, w);
        ch = int(cw / r);
    } else {
        ch = std::min(outH, h);
        cw = int(ch * r);
    }
    // A photo narrower than the output's shape would put the crop outside it: keep it inside.
    if (ch > h) {
        ch = h;
        cw = std::min(w, int(ch * r));
    }
    if (cw > w) {
        cw = w;
        ch = std::min(h, int(cw / r));
    }
    // Truncation can give 0 for a very long, thin shape, and Scale needs at least one pixel.
    cw = std::max(cw, 1);
    ch = std::max(ch, 1);
    x = int(w * 0.5 - cw * 0.5);
    y = int(h * 0.5 - ch * 0.5);
}

void PhotoPickerManager::SelectionDone(void* image, void*)
{
    const auto* picked = static_cast<const platform::PickedImage*>(image);
    // The outputs stay registered afterwards, so another selection writes the same paths unless
    // ClearOutputs is called.
    for (const Output& o : mOutputs) {
        platform::PickedImage upright;
        // A null image or one that Upright rejects writes no file for this output.
        const bool ok = picked && Upright(*picked, upright);
        mPicking = false;
        if (!ok)
            continue;
        int x, y, cw, ch;
        CropRect(upright.width, upright.height, o.width, o.height, x, y, cw, ch);
        std::vector<unsigned char> result;
        Scale(upright, x, y, cw, ch, o.width, o.height, result);
        const std::string path = o.basePath + ".jpg";
        platform::Print(platform::LogStream::Out, "Saving to %s\n", path.c_str());
        platform::WriteJpegFile(path, result.data(), o.width, o.height, 1.0f);
    }
    // Called once after the loop, whether or not files were written.
    if (gKovaAppBase)
        gKovaAppBase->ImagePickerDone();
}

void PhotoPickerManager::SelectionCancelled()
{
    mPicking = false;
    if (gKovaAppBase)
        gKovaAppBase->ImagePickerCancelled();
}

} // namespace Kova
