// Stand-ins for the platform's photo library picker and its image type. This host has no photo
// library: presenting the picker reports, through the run loop, that the player cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A picked photo: its pixels as stored (RGBA rows, top first) and the orientation value that
// says how to turn them upright (0 up, 1 down, 2 left, 3 right, 4-7 the mirrored ones).
struct PickedImage {
    int width = 0;
    int height = 0;
    int orientation = 0;
    std::vector<unsigned char> rgba;
};

class PhotoPicker {
public:
    void Present(std::function<void(const PickedImage* image)> picked,
                 std::function<void()> cancelled);
    void Dismiss() { mShown = false; }
    bool Shown() const { return mShown; }

private:
    bool mShown = false;
};

// JPEG encoding of RGBA pixels at a quality from 0 to 1, written through a temporary file.
bool WriteJpegFile(const std::string& path, const unsigned char* rgba, int width, int height,
                   float quality);

} // namespace platform
