// The name-entry dialog: its field, its place in the dialog and the clean-up of a typed name.
#include "game/dialogs/NewUserDialog.h"

#include <cwctype>

#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/DialogEditField.h"
#include "game/dialogs/TurvEditWidget.h"
#include "game/res/Resources.h"

// The id tells the two uses apart, 32 for renaming and 30 for a new user, and EditWidgetText
// builds its button number from it. The dialog is the field's listener, so typed characters and
// the Return key come back to AllowChar and EditWidgetText.
NewUserDialog::NewUserDialog(TurvApp* app, bool isRename)
    : TurvDialog(app, nullptr, isRename ? 32 : 30, true,
                 isRename ? L"[RENAME_USER]" : L"[NEW_USER]", L"[PLEASE_ENTER_NAME]", L"",
                 BUTTONS_NONE)
{
    mVerticalCenterText = false;
    mNameWidget = MakeDialogEditField(this, this, kMaxNameChars, Kova::FONT_DIDEDORIZAZEV14);
    mNameWidget->mReturnKeyAlwaysEnabled = true;
    mNameWidget->mAutoCapitalizationType = Kova::AUTO_CAPITALIZATION_WORDS;
    if (app && app->mLanguage == "ja")
        SetDialogTextOffsetY(5, 10);
    CalcSize(Kova::InvertAndScale(110), Kova::InvertAndScale(50), 0);
}

NewUserDialog::~NewUserDialog() { DeleteChild(mNameWidget); }

void NewUserDialog::AddedToManager(Kova::WidgetManager* manager)
{
    TurvDialog::AddedToManager(manager);
    ShowDialogEditField(this, mNameWidget, manager);
}

void NewUserDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    RemoveWidget(mNameWidget);
}

void NewUserDialog::Draw(Kova::Graphics* g)
{
    TurvDialog::Draw(g);
    DrawEditBox(g, mNameWidget);
}

// A positive layout constant overrides the height asked for. The field is placed afterwards,
// against the dialog's new bounds.
void NewUserDialog::Resize(int x, int y, int width, int height)
{
    TurvDialog::Resize(x, y, width,
                       Kova::NEW_USER_DIALOG_HEIGHT > 0 ? Kova::NEW_USER_DIALOG_HEIGHT : height);
    PlaceDialogEditField(this, mNameWidget, Kova::InvertAndScale(14), Kova::InvertAndScale(100),
                         width);
}

// Starts from Kova::Dialog's height, not TurvDialog's, and adds 40 units for the name field.
int NewUserDialog::GetPreferredHeight(int width)
{
    return Kova::Dialog::GetPreferredHeight(width) + Kova::InvertAndScale(40);
}

// Return on the keyboard acts as a button press sent to the application: 2030 for a new user, 2032
// for a rename. The text passed in is ignored; GetName supplies the tidied name.
void NewUserDialog::EditWidgetText(int, const KovaString&)
{
    if (mApp)
        mApp->ButtonDepress(2000 + mId);
}

// Punctuation is refused. Which letters beyond plain ASCII pass depends on the C locale in force.
bool NewUserDialog::AllowChar(int, wchar_t c)
{
    return c == L' ' || std::iswalnum(static_cast<wint_t>(c));
}

void NewUserDialog::SetName(const KovaString& name) { mNameWidget->SetText(name); }

// Drops leading spaces and shortens each run of spaces to one, leaving the field itself unchanged:
// "  Al  B " becomes "Al B". A name of spaces alone comes back empty, so callers must expect that.
KovaString NewUserDialog::GetName() const
{
    KovaString name;
    // Starting as a space makes leading spaces count as repeats.
    wchar_t previous = L' ';
    for (wchar_t c : mNameWidget->mText) {
        if (!(c == L' ' && previous == L' '))
            name.push_back(c);
        previous = c;
    }
    // Runs are already down to one space, so a single pop is enough.
    if (!name.empty() && name.back() == L' ')
        name.pop_back();
    return name;
}
