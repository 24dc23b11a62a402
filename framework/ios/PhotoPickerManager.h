// Turns a photo picked from the library into JPEG files of fixed sizes (the centre of the
// upright photo, cropped to each output's shape) and tells the application object.
#pragma once

#include <string>
#include <vector>

namespace platform {
struct PickedImage;
}

namespace Kova {

class PhotoPickerManager {
public:
    struct Output {
        std::string basePath; // without extension; ".jpg" is added
        int width;
        int height;
    };

    static PhotoPickerManager* GetManager();

    // Nothing in the game asks for outputs; a caller that shows the picker adds them first.
    void AddOutput(const std::string& basePath, int width, int height);
    void ClearOutputs() { mOutputs.clear(); }
    bool IsPicking() const { return mPicking; }

    // image: a platform::PickedImage. The editing information is not used.
    void SelectionDone(void* image, void* editingInfo);
    void SelectionCancelled();

    // The upright pixels of a picked image; false for an orientation outside 0-7.
    static bool Upright(const platform::PickedImage& in, platform::PickedImage& out);
    // The centred crop rectangle for an output from an upright image of size w x h.
    static void CropRect(int w, int h, int outWidth, int outHeight, int& x, int& y, int& cw,
                         int& ch);

private:
    std::vector<Output> mOutputs;
    bool mPicking = false;
};

} // namespace Kova
