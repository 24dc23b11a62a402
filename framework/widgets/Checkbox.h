// A two-state box that flips when a touch begins on it.
#pragma once

#include "framework/widgets/Widget.h"

namespace Kova {

class CheckboxListener {
public:
    virtual ~CheckboxListener() = default;
    virtual void CheckboxChecked(int id, bool checked)
    {
        (void)id;
        (void)checked;
    }
};

class Checkbox : public Widget {
public:
    CheckboxListener* mListener;
    int32_t mId;
    bool mChecked = false;
    Image* mUncheckedImage;
    Image* mCheckedImage;
    TRect<int> mCheckedRect;
    TRect<int> mUncheckedRect;
    Color mOutlineColor = Color::White;
    Color mBkgColor = Color(80, 80, 80, 255);
    Color mCheckColor = Color(255, 255, 0, 255);

    Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener);
    ~Checkbox() override;

    virtual void SetChecked(bool checked, bool tellListener = true);
    virtual bool IsChecked();

    void Draw(Graphics* g) override;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseDown(int x, int y, int button, int clickCount) override;
};

} // namespace Kova
