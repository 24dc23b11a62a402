// One-line text entry: draws its text when idle, and while focused lends the system text field,
// mirroring every change the field makes and reporting the confirmed text to its listener.
#pragma once

#include "framework/widgets/EditManager.h"
#include "framework/widgets/Widget.h"

namespace Kova {

// Pairs a text entry widget with the hooks its owner can use to veto or receive text. On focus the
// widget hands its text and settings to the shared field and becomes the delegate. Each proposed
// change then comes back through ShouldChangeCharacters, which asks the listener before the field
// may apply it. When editing ends, the field's text replaces mText and goes to EditWidgetText.
class EditListener {
public:
    virtual ~EditListener() = default;
    virtual void EditWidgetText(int id, const KovaString& text)
    {
        (void)id;
        (void)text;
    }
    virtual bool AllowChar(int id, wchar_t c)
    {
        (void)id;
        (void)c;
        return true;
    }
    virtual bool AllowText(int id, const KovaString& text)
    {
        (void)id;
        (void)text;
        return true;
    }
    virtual bool ShouldClear() { return true; }
};

extern int gEditWidgetColors[5][3];

class EditWidget : public Widget, public EditManagerDelegate {
public:
    int32_t mId;
    KovaString mText;
    // Mask drawn in place of mText when mPasswordChar is set; it is rebuilt when its length
    // differs from that of mText.
    KovaString mPasswordText;
    Font* mFont = nullptr;
    EditListener* mListener;
    // Values below 1 mean no limit.
    int32_t mMaxChars = -1;
    wchar_t mPasswordChar = 0;
    bool mEditing = false;
    bool mReturnKeyAlwaysEnabled = false;
    KEYBOARD_TYPE mKeyboardType = KEYBOARD_TYPE_DEFAULT;
    AUTO_CAPITALIZATION_TYPE mAutoCapitalizationType = AUTO_CAPITALIZATION_NONE;
    EDIT_BORDER_STYLE mBorderStyle = EDIT_BORDER_STYLE_NONE;
    // These settings reach the field in GotFocus, so a change made while focused waits for the
    // next focus.
    RETURN_KEY_TYPE mReturnKeyType = RETURN_KEY_DEFAULT;

    EditWidget(int id, EditListener* listener);
    ~EditWidget() override;

    virtual void SetFont(Font* font);
    virtual void SetText(const KovaString& text);
    void EditingEnded() override;
    bool ShouldChangeCharacters(int location, int length, const wchar_t* replacement) override;
    bool ShouldClear() override;

    bool WantsFocus() override { return true; }
    void GotFocus() override;
    void LostFocus() override;
    void Draw(Graphics* g) override;
    void Update() override;
    void Resize(int x, int y, int width, int height) override;
    void Resize(const TRect<int>& rect) override { Widget::Resize(rect); }

    KovaString& GetDisplayString();
};

} // namespace Kova
