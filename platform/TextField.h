// The one system text field with its on-screen keyboard, as a host-driven stand-in: it keeps the
// text and the field's settings, lets its delegate approve every edit before applying it, and
// reports the keyboard coming and going. Hosts feed it typed text and the return, backspace and
// clear keys; a host may draw it while it is visible.
#pragma once

#include <functional>
#include <string>

namespace platform {

class TextField {
public:
    // The most characters the field holds; edits and texts beyond it are cut to fit.
    static constexpr int kMaxLength = 255;

    // The delegate: installed by whoever owns the field. A missing approval refuses.
    std::function<bool()> mShouldReturn;
    std::function<bool(int location, int length, const std::u32string& replacement)>
        mShouldChangeCharacters;
    std::function<void()> mDidEndEditing;
    std::function<bool()> mShouldClear;

    // Keyboard notifications: the keyboard's rectangle, x, y, width, height in points.
    std::function<void(const float* rect)> mKeyboardWillShow;
    std::function<void(const float* rect)> mKeyboardDidShow;
    std::function<void(const float* rect)> mKeyboardWillHide;
    std::function<void(const float* rect)> mKeyboardDidHide;

    // Settings, numbered as the system's text field numbers them.
    std::string mFontName = "Arial";
    float mFontSize = 24.0f;
    int mKeyboardType = 0;
    int mAutocorrectionType = 0;
    int mAutocapitalizationType = 0;
    int mClearButtonMode = 0; // 0 never, 1 while editing, 2 unless editing, 3 always
    int mBorderStyle = 0;
    int mReturnKeyType = 0;
    bool mEnablesReturnKeyAutomatically = false;
    float mTextColor[4] = {0, 0, 0, 1};
    float mBackgroundColor[4] = {1, 1, 1, 1};

    // Geometry in points: size, centre and rotation (radians) about the centre.
    float mWidth = 0, mHeight = 0;
    float mCenterX = 0, mCenterY = 0;
    float mRotation = 0;

    static TextField& Shared();

    TextField() = default;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    // Frame: origin and size; the centre follows the frame, as it does for any view.
    void SetFrame(float x, float y, float width, float height);
    void SetCenter(float x, float y);
    // Untransformed rectangle x, y, width, height.
    void GetFrame(float* rect) const;

    void SetText(const std::u32string& text);
    const std::u32string& Text() const { return mText; }
    std::string TextUtf8() const;
    int Length() const { return static_cast<int>(mText.size()); }

    // In the view and holding the keyboard focus. Show adds it and takes the focus (keyboard
    // up); Hide gives the focus up (end of editing reported) and takes it out of the view.
    void Show();
    void Hide();
    bool IsVisible() const { return mInView; }
    bool IsFirstResponder() const { return mFirstResponder; }
    void AddToView() { mInView = true; }
    void RemoveFromView() { mInView = false; }
    void BecomeFirstResponder();
    void ResignFirstResponder();

    // Host input. Ignored unless the field holds the keyboard focus.
    void TypeText(const std::string& utf8);
    // "return", "backspace" or "clear" (the clear button); false for an unknown key.
    bool PressKey(const std::string& key);
    // Replaces `length` characters at `location` with `replacement`, after the delegate
    // approves; the range is clipped to the text. True when the edit was applied.
    bool Edit(int location, int length, const std::u32string& replacement);

    // Where the keyboard sits on the screen, in points.
    void KeyboardRect(float* rect) const;

    // Forgets text, focus, delegate and settings (tests).
    void Reset();

private:
    std::u32string mText;
    bool mInView = false;
    bool mFirstResponder = false;
};

// UTF-8 to code points; malformed bytes and surrogates are dropped.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);

} // namespace platform
