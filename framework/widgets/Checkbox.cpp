// The check box: flips on touch-down and draws from images, a sprite sheet or plain fills.
#include "framework/widgets/Checkbox.h"

#include "framework/graphics/Graphics.h"

namespace Kova {

Checkbox::Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener)
    : mListener(listener)
    , mId(id)
    , mUncheckedImage(uncheckedImage)
    , mCheckedImage(checkedImage)
{
    mShowFingerOnHover = true;
}

Checkbox::~Checkbox() = default;

void Checkbox::SetChecked(bool checked, bool tellListener)
{
    mChecked = checked;
    if (tellListener && mListener != nullptr)
        mListener->CheckboxChecked(mId, checked);
    MarkDirty();
}

bool Checkbox::IsChecked() { return mChecked; }

void Checkbox::MouseDown(int x, int y, int clickCount) { Widget::MouseDown(x, y, clickCount); }

void Checkbox::MouseDown(int x, int y, int button, int clickCount)
{
    Widget::MouseDown(x, y, button, clickCount);
    mChecked = !mChecked;
    if (mListener != nullptr)
        mListener->CheckboxChecked(mId, mChecked);
    MarkDirty();
}

void Checkbox::Draw(Graphics* g)
{
    Widget::Draw(g);
    if (mCheckedRect.mWidth == 0 && mCheckedImage != nullptr && mUncheckedImage != nullptr) {
        g->DrawImage(mChecked ? mCheckedImage : mUncheckedImage, 0, 0);
    } else if (mCheckedRect.mWidth != 0 && mUncheckedImage != nullptr) {
        g->DrawImage(mUncheckedImage, 0, 0, mChecked ? mCheckedRect : mUncheckedRect);
    } else if (mUncheckedImage == nullptr && mCheckedImage == nullptr) {
        g->SetColor(mOutlineColor);
        g->FillRect(0, 0, mWidth, mHeight);
        g->SetColor(mBkgColor);
        g->FillRect(1, 1, mWidth - 2, mHeight - 2);
        if (mChecked) {
            g->SetColor(mCheckColor);
            g->DrawLine(1, 1, mWidth - 2, mHeight - 2);
            g->DrawLine(mWidth - 1, 1, 1, mHeight - 2);
        }
    }
}

} // namespace Kova
