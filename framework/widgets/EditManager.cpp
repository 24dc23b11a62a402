// The edit manager: the one borrower of the system text field on the framework's side.
#include "framework/widgets/EditManager.h"

#include <algorithm>
#include <mutex>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/AppController.h"
#include "platform/TextField.h"

namespace Kova {

EditManager* EditManager::GetManager()
{
    static std::once_flag once;
    static EditManager* manager = nullptr;
    std::call_once(once, [] { manager = new EditManager(); });
    return manager;
}

platform::TextField* EditManager::Field()
{
    if (gAppController != nullptr && gAppController->sharedUITextField() != nullptr)
        return gAppController->sharedUITextField();
    return &platform::TextField::Shared();
}

void EditManager::BeginEditing()
{
    mEditing = true;
    if (gAppController != nullptr)
        gAppController->showTextField();
    else
        Field()->Show();
}

void EditManager::EndEditing()
{
    // The delegate goes first, so the end-of-editing report that hiding causes reaches nobody.
    mDelegate = nullptr;
    platform::TextField* field = Field();
    field->mRotation = 0;
    if (gAppController != nullptr)
        gAppController->hideTextField();
    else
        field->Hide();
    mEditing = false;
}

void EditManager::SetBounds(int x, int y, int width, int height)
{
    platform::TextField* field = Field();
    float s = 1.0f;
    float cx = static_cast<float>(x + width / 2);
    float cy = static_cast<float>(y + height / 2);
    UI_ORIENTATION orientation = UI_ORIENTATION_UNKNOWN;
    if (gKovaAppBase != nullptr) {
        s = static_cast<float>(std::min(gKovaAppBase->mWidth, gKovaAppBase->mHeight)) / 320.0f;
        if (s <= 0)
            s = 1.0f;
        gKovaAppBase->MapLogicalPointToScreenPoint(cx, cy, &cx, &cy);
        orientation = gKovaAppBase->mInterfaceOrientation;
    }
    field->SetFrame(0, 0, static_cast<float>(width) / s, static_cast<float>(height) / s);
    field->SetCenter(cx / s, cy / s);
    switch (static_cast<int>(orientation)) {
    case 3:
        field->mRotation = 1.5707964f;
        break;
    case 4:
        field->mRotation = -1.5707964f;
        break;
    case 2:
        field->mRotation = 3.1415927f;
        break;
    default:
        field->mRotation = 0;
        break;
    }
}

void EditManager::SetText(const KovaString& text)
{
    std::u32string converted;
    converted.reserve(text.size());
    for (wchar_t c : text)
        converted.push_back(static_cast<char32_t>(c));
    Field()->SetText(converted);
}

const wchar_t* EditManager::GetText()
{
    // The field keeps within the buffer; the copy is bounded all the same.
    const std::u32string& text = Field()->Text();
    const size_t n = std::min(text.size(), static_cast<size_t>(kMaxTextLength));
    for (size_t i = 0; i < n; ++i)
        mTextBuffer[i] = static_cast<wchar_t>(text[i]);
    mTextBuffer[n] = 0;
    return mTextBuffer;
}

int EditManager::GetTextLength() { return Field()->Length(); }

namespace {

void ToUnit(const Color& color, float* out)
{
    out[0] = color.mRed / 255.0f;
    out[1] = color.mGreen / 255.0f;
    out[2] = color.mBlue / 255.0f;
    out[3] = color.mAlpha / 255.0f;
}

} // namespace

void EditManager::SetTextColor(Color color) { ToUnit(color, Field()->mTextColor); }

void EditManager::SetBackgroundColor(Color color) { ToUnit(color, Field()->mBackgroundColor); }

void EditManager::SetKeyboardType(KEYBOARD_TYPE type) { Field()->mKeyboardType = type; }

void EditManager::SetAutoCapitalizationType(AUTO_CAPITALIZATION_TYPE type)
{
    Field()->mAutocapitalizationType = type;
}

void EditManager::SetBorderStyle(EDIT_BORDER_STYLE style) { Field()->mBorderStyle = style; }

void EditManager::SetReturnKeyType(RETURN_KEY_TYPE type) { Field()->mReturnKeyType = type; }

void EditManager::SetEnablesReturnKeyAutomatically(bool on)
{
    Field()->mEnablesReturnKeyAutomatically = on;
}

bool EditManager::EditingEnded()
{
    if (mDelegate == nullptr)
        return false;
    mDelegate->EditingEnded();
    return true;
}

bool EditManager::ShouldChangeCharacters(int location, int length, const wchar_t* replacement)
{
    if (mDelegate == nullptr)
        return false;
    return mDelegate->ShouldChangeCharacters(location, length, replacement);
}

bool EditManager::ShouldClear()
{
    if (mDelegate == nullptr)
        return false;
    return mDelegate->ShouldClear();
}

} // namespace Kova
