// The shared text field: edits pass the delegate before they touch the text, so whoever mirrors
// the text (the edit widget) and the field never disagree.
#include "platform/TextField.h"

#include <algorithm>

#include "platform/Screen.h"

namespace platform {

namespace {

// Height of the on-screen keyboard in points, portrait.
constexpr float kKeyboardHeight = 216.0f;

// The range below 0x20 includes tab and newline, so Edit strips line breaks from pasted text.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

} // namespace

// The lead byte gives the number of continuation bytes and the top bits; each continuation byte
// then shifts in six more. For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
std::u32string DecodeUtf8(const std::string& utf8)
{
    std::u32string out;
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            ++i; // stray continuation or invalid lead byte
            continue;
        }
        size_t j = i + 1;
        // Stops at the first byte that is not a continuation, which is left to start the next
        // character.
        for (; j < n && j <= i + static_cast<size_t>(extra); ++j) {
            const unsigned char cb = static_cast<unsigned char>(utf8[j]);
            if ((cb & 0xC0) != 0x80)
                break;
            c = (c << 6) | (cb & 0x3F);
        }
        if (j != i + 1 + static_cast<size_t>(extra)) {
            // In E2 82 41 the first two bytes are dropped and 41 is still decoded as "A".
            i = j; // truncated sequence: drop what was read
            continue;
        }
        i = j;
        // The smallest code point that needs each number of extra bytes. C0 80 decodes to 0 with
        // one extra byte, which is below 0x80, so it is dropped as overlong. The index has already
        // moved past the sequence, so skipping it cannot stall the loop.
        static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            continue; // overlong, out of range or surrogate
        out.push_back(c);
    }
    return out;
}

// Picks the shortest form for each code point: 0x20AC is below 0x10000, so it becomes the three
// bytes E2 82 AC. Values above 0x10FFFF add nothing to the output.
std::string EncodeUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c <= 0x10FFFF) {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

TextField& TextField::Shared()
{
    static TextField field;
    return field;
}

// Only the size and the centre are stored, and GetFrame works the origin back out. A frame of 10,
// 20, 100, 40 is kept as centre 60, 40. The rotation is left as it was.
void TextField::SetFrame(float x, float y, float width, float height)
{
    mWidth = width;
    mHeight = height;
    mCenterX = x + width / 2;
    mCenterY = y + height / 2;
}

void TextField::SetCenter(float x, float y)
{
    mCenterX = x;
    mCenterY = y;
}

void TextField::GetFrame(float* rect) const
{
    rect[0] = mCenterX - mWidth / 2;
    rect[1] = mCenterY - mHeight / 2;
    rect[2] = mWidth;
    rect[3] = mHeight;
}

// Sets the text directly: no focus is needed, the delegate is not asked and control characters are
// not filtered. The limit counts code points, not bytes.
void TextField::SetText(const std::u32string& text) { mText = text.substr(0, kMaxLength); }

std::string TextField::TextUtf8() const { return EncodeUtf8(mText); }

// Added to the view first, so the keyboard callbacks already find the field visible. Hide runs the
// other way round, so its callbacks still find it in the view.
void TextField::Show()
{
    AddToView();
    BecomeFirstResponder();
}

void TextField::Hide()
{
    ResignFirstResponder();
    RemoveFromView();
}

// A strip across the full width at the bottom: on a 320 x 480 screen it is 0, 264, 320, 216.
void TextField::KeyboardRect(float* rect) const
{
    const float w = static_cast<float>(ScreenWidth());
    const float h = static_cast<float>(ScreenHeight());
    rect[0] = 0;
    rect[1] = h - kKeyboardHeight;
    rect[2] = w;
    rect[3] = kKeyboardHeight;
}

void TextField::BecomeFirstResponder()
{
    // A field that already has the focus sends no second pair of notifications.
    if (mFirstResponder)
        return;
    float rect[4];
    KeyboardRect(rect);
    if (mKeyboardWillShow)
        mKeyboardWillShow(rect);
    // Set between the two notifications: the first callback still sees the field without focus,
    // the second sees it with focus.
    mFirstResponder = true;
    if (mKeyboardDidShow)
        mKeyboardDidShow(rect);
}

void TextField::ResignFirstResponder()
{
    if (!mFirstResponder)
        return;
    float rect[4];
    KeyboardRect(rect);
    if (mKeyboardWillHide)
        mKeyboardWillHide(rect);
    // Cleared before the callbacks below, so one that calls ResignFirstResponder or Hide again
    // does not report the end of editing twice, and edits made from them are refused.
    mFirstResponder = false;
    // Giving up the focus ends editing at once, before the keyboard has gone.
    if (mDidEndEditing)
        mDidEndEditing();
    if (mKeyboardDidHide)
        mKeyboardDidHide(rect);
}

// The range is clipped, the text filtered and cut to fit, and only then is the delegate asked. It
// therefore approves exactly the change that is applied.
bool TextField::Edit(int location, int length, const std::u32string& replacement)
{
    if (!mFirstResponder)
        return false;
    const int size = Length();
    // The location is clipped first because the limit for the length depends on it. With 5
    // characters, location 3 and length 10 become 3 and 2.
    location = std::clamp(location, 0, size);
    length = std::clamp(length, 0, size - location);
    std::u32string insert;
    for (char32_t c : replacement)
        if (!IsControl(c))
            insert.push_back(c);
    // A paste longer than the room left is cut to fit, so the delegate sees what will land.
    const size_t room = static_cast<size_t>(kMaxLength - (size - length));
    // Replaced characters free their places: with 250 held and 3 replaced, the room is 255 - 247 =
    // 8. It cannot go negative, because SetText and this method both keep the text within
    // kMaxLength.
    if (insert.size() > room)
        insert.resize(room);
    // Nothing would change, for instance when only control characters were typed, so the delegate
    // is not asked.
    if (insert.empty() && length == 0)
        return false;
    if (!mShouldChangeCharacters || !mShouldChangeCharacters(location, length, insert))
        return false;
    mText.replace(static_cast<size_t>(location), static_cast<size_t>(length), insert);
    return true;
}

// There is no cursor: typed text goes to the end.
void TextField::TypeText(const std::string& utf8) { Edit(Length(), 0, DecodeUtf8(utf8)); }

// True means the key is known, not that it had an effect: a refused backspace still returns true.
bool TextField::PressKey(const std::string& key)
{
    if (key == "return") {
        if (!mFirstResponder)
            return true;
        // The return key is greyed out on an empty field when it enables itself.
        if (mEnablesReturnKeyAutomatically && mText.empty())
            return true;
        // The delegate's answer is ignored, and neither text nor focus changes here; a delegate
        // that wants the field closed has to do it itself.
        if (mShouldReturn)
            mShouldReturn();
        return true;
    }
    if (key == "backspace") {
        // Goes through Edit, so it needs the focus and the delegate's approval, and removes one
        // code point.
        if (!mText.empty())
            Edit(Length() - 1, 1, std::u32string());
        return true;
    }
    if (key == "clear") {
        const bool shown = mClearButtonMode == 3 || (mClearButtonMode == 1 && mFirstResponder) ||
                           (mClearButtonMode == 2 && !mFirstResponder);
        // Does not go through Edit: modes 2 and 3 can clear a field without focus, and approval
        // comes from mShouldClear instead of mShouldChangeCharacters.
        if (shown && mInView && !mText.empty() && mShouldClear && mShouldClear())
            mText.clear();
        return true;
    }
    return false;
}

// State is overwritten directly, so a field reset while it has the focus reports neither the
// keyboard hiding nor the end of editing.
void TextField::Reset()
{
    mShouldReturn = nullptr;
    mShouldChangeCharacters = nullptr;
    mDidEndEditing = nullptr;
    mShouldClear = nullptr;
    mKeyboardWillShow = mKeyboardDidShow = mKeyboardWillHide = mKeyboardDidHide = nullptr;
    mFontName = "Arial";
    mFontSize = 24.0f;
    mKeyboardType = mAutocorrectionType = mAutocapitalizationType = 0;
    mClearButtonMode = mBorderStyle = mReturnKeyType = 0;
    mEnablesReturnKeyAutomatically = false;
    std::fill(mTextColor, mTextColor + 3, 0.0f);
    std::fill(mBackgroundColor, mBackgroundColor + 3, 1.0f);
    // The fills above cover only the three colour components; the fourth is 1 in both, as in the
    // defaults.
    mTextColor[3] = mBackgroundColor[3] = 1.0f;
    mWidth = mHeight = mCenterX = mCenterY = mRotation = 0;
    mText.clear();
    mInView = false;
    mFirstResponder = false;
}

} // namespace platform
