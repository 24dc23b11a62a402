// Lends the one system text field to whichever edit widget has the focus: places it over the
// widget, fills it with the widget's text and settings, and routes its callbacks back.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/Common.h"

namespace platform {
class TextField;
}

namespace Kova {

// Numbered as the system text field numbers them; passed through unchanged.
enum KEYBOARD_TYPE {
    KEYBOARD_TYPE_DEFAULT = 0,
    KEYBOARD_TYPE_ASCII_CAPABLE = 1,
    KEYBOARD_TYPE_NUMBERS_AND_PUNCTUATION = 2,
    KEYBOARD_TYPE_URL = 3,
    KEYBOARD_TYPE_NUMBER_PAD = 4,
    KEYBOARD_TYPE_PHONE_PAD = 5,
    KEYBOARD_TYPE_NAME_PHONE_PAD = 6,
    KEYBOARD_TYPE_EMAIL_ADDRESS = 7,
};

enum AUTO_CAPITALIZATION_TYPE {
    AUTO_CAPITALIZATION_NONE = 0,
    AUTO_CAPITALIZATION_WORDS = 1,
    AUTO_CAPITALIZATION_SENTENCES = 2,
    AUTO_CAPITALIZATION_ALL_CHARACTERS = 3,
};

enum EDIT_BORDER_STYLE {
    EDIT_BORDER_STYLE_NONE = 0,
    EDIT_BORDER_STYLE_LINE = 1,
    EDIT_BORDER_STYLE_BEZEL = 2,
    EDIT_BORDER_STYLE_ROUNDED_RECT = 3,
};

enum RETURN_KEY_TYPE {
    RETURN_KEY_DEFAULT = 0,
    RETURN_KEY_GO = 1,
    RETURN_KEY_GOOGLE = 2,
    RETURN_KEY_JOIN = 3,
    RETURN_KEY_NEXT = 4,
    RETURN_KEY_ROUTE = 5,
    RETURN_KEY_SEARCH = 6,
    RETURN_KEY_SEND = 7,
    RETURN_KEY_YAHOO = 8,
    RETURN_KEY_DONE = 9,
    RETURN_KEY_EMERGENCY_CALL = 10,
};

class EditManagerDelegate {
public:
    virtual ~EditManagerDelegate() = default;
    virtual void EditingEnded() = 0;
    virtual bool ShouldChangeCharacters(int location, int length, const wchar_t* replacement) = 0;
    virtual bool ShouldClear() = 0;
};

class EditManager {
public:
    // Characters GetText can deliver; the field never holds more.
    static constexpr int kMaxTextLength = 255;

    EditManagerDelegate* mDelegate = nullptr;
    bool mEditing = false;

    static EditManager* GetManager();

    void SetDelegate(EditManagerDelegate* delegate) { mDelegate = delegate; }
    void BeginEditing();
    void EndEditing();
    void SetBounds(int x, int y, int width, int height);
    void SetText(const KovaString& text);
    // The field's text in a buffer that stays valid until the next call.
    const wchar_t* GetText();
    int GetTextLength();
    void SetTextColor(Color color);
    void SetBackgroundColor(Color color);
    void SetKeyboardType(KEYBOARD_TYPE type);
    void SetAutoCapitalizationType(AUTO_CAPITALIZATION_TYPE type);
    void SetBorderStyle(EDIT_BORDER_STYLE style);
    void SetReturnKeyType(RETURN_KEY_TYPE type);
    void SetEnablesReturnKeyAutomatically(bool on);

    // The field's callbacks. EditingEnded answers whether a delegate heard it.
    bool EditingEnded();
    bool ShouldChangeCharacters(int location, int length, const wchar_t* replacement);
    bool ShouldClear();

private:
    EditManager() = default;
    // The application delegate's field, or the system's shared one when there is none.
    static platform::TextField* Field();

    wchar_t mTextBuffer[kMaxTextLength + 1] = {};
};

} // namespace Kova
