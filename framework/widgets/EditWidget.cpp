// The edit widget and its side of the text-field handshake.
#include "framework/widgets/EditWidget.h"

#include <algorithm>
#include <cwchar>

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"

namespace Kova {

int gEditWidgetColors[5][3] = {
    {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255},
};

EditWidget::EditWidget(int id, EditListener* listener)
    : mId(id)
    , mListener(listener)
{
    SetColors(gEditWidgetColors, 5);
}

EditWidget::~EditWidget() { delete mFont; }

void EditWidget::SetFont(Font* font)
{
    delete mFont;
    mFont = font != nullptr ? font->Duplicate() : nullptr;
}

void EditWidget::SetText(const KovaString& text)
{
    mText = text;
    if (mHasFocus)
        EditManager::GetManager()->SetText(mText);
    MarkDirty();
}

void EditWidget::GotFocus()
{
    Widget::GotFocus();
    mEditing = true;
    EditManager* manager = EditManager::GetManager();
    const TPoint<int> pos = GetAbsPos();
    manager->SetBounds(pos.mX, pos.mY, mWidth, mHeight);
    manager->SetText(mText);
    manager->SetTextColor(GetColor(2));
    manager->SetBackgroundColor(GetColor(0));
    manager->SetDelegate(this);
    manager->SetEnablesReturnKeyAutomatically(!mReturnKeyAlwaysEnabled);
    manager->SetKeyboardType(mKeyboardType);
    manager->SetAutoCapitalizationType(mAutoCapitalizationType);
    manager->SetBorderStyle(mBorderStyle);
    manager->SetReturnKeyType(mReturnKeyType);
    manager->BeginEditing();
}

void EditWidget::LostFocus()
{
    EditManager::GetManager()->EndEditing();
    mEditing = false;
    Widget::LostFocus();
}

bool EditWidget::ShouldChangeCharacters(int location, int length, const wchar_t* replacement)
{
    if (replacement == nullptr)
        replacement = L"";
    const int added = static_cast<int>(std::wcslen(replacement));
    // The limit applies to the text as it would be, so a paste cannot run past it; a change
    // that does not lengthen the text (a deletion, a replaced selection) always passes.
    if (mMaxChars >= 1) {
        const int current = EditManager::GetManager()->GetTextLength();
        const int after = current - std::max(length, 0) + added;
        if (after > mMaxChars && after > current)
            return false;
    }
    const KovaString old = mText;
    const size_t size = old.size();
    const size_t at = std::min(static_cast<size_t>(std::max(location, 0)), size);
    const size_t removed = std::min(static_cast<size_t>(std::max(length, 0)), size - at);
    // The whole tail is kept: the field keeps it too, and the two must agree.
    mText = old.substr(0, at) + KovaString(replacement) + old.substr(at + removed);
    if (mListener != nullptr) {
        for (const wchar_t* c = replacement; *c != 0; ++c) {
            if (!mListener->AllowChar(mId, *c)) {
                mText = old;
                return false;
            }
        }
        if (!mListener->AllowText(mId, mText)) {
            mText = old;
            return false;
        }
    }
    MarkDirty();
    return true;
}

bool EditWidget::ShouldClear()
{
    const bool allowed = mListener == nullptr || mListener->ShouldClear();
    if (allowed) {
        mText.clear();
        MarkDirty();
    }
    return allowed;
}

void EditWidget::EditingEnded()
{
    mEditing = false;
    mText = EditManager::GetManager()->GetText();
    if (std::any_of(mText.begin(), mText.end(),
                    [](wchar_t c) { return static_cast<uint32_t>(c) >= 127; }))
        mText.clear();
    if (mListener != nullptr)
        mListener->EditWidgetText(mId, mText);
    MarkDirty();
}

KovaString& EditWidget::GetDisplayString()
{
    if (mPasswordChar == 0)
        return mText;
    if (mPasswordText.size() != mText.size())
        mPasswordText.assign(mText.size(), mPasswordChar);
    return mPasswordText;
}

// Drawn while editing too: the platform's text field takes the keys but draws nothing of its
// own, so the widget shows the text being typed.
void EditWidget::Draw(Graphics* g)
{
    g->SetColor(GetColor(0));
    g->FillRect(0, 0, mWidth, mHeight);
    if (mFont != nullptr) {
        Graphics* text = g->Create();
        text->SetFont(mFont);
        text->SetColor(GetColor(2));
        text->DrawString(GetDisplayString(), 4,
                         mFont->GetAscent() + (mHeight - mFont->GetHeight()) / 2);
        delete text;
    }
    g->SetColor(GetColor(1));
    g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
}

void EditWidget::Update() { Widget::Update(); }

void EditWidget::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
}

} // namespace Kova
