// The game's edit widget.
#include "game/dialogs/TurvEditWidget.h"

#include <cwctype>

#include "framework/widgets/Dialog.h"

// Adjusts typed input around the base field: letters are changed before it sees them, while Escape
// goes to the dialog after it.
TurvEditWidget::TurvEditWidget(int id, Kova::EditListener* listener, Kova::Dialog* dialog)
    : Kova::EditWidget(id, listener)
    , mDialog(dialog)
{
}

void TurvEditWidget::KeyChar(wchar_t c)
{
    // A digit typed first leaves the flag set, so 7ab is passed on as 7Ab.
    if (mCapitalizeNext && std::iswalpha(static_cast<wint_t>(c))) {
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
        mCapitalizeNext = false;
    }
    Kova::EditWidget::KeyChar(c);
}

void TurvEditWidget::KeyDown(Kova::KeyCode key)
{
    Kova::EditWidget::KeyDown(key);
    if (key == Kova::KEYCODE_ESCAPE && mDialog)
        mDialog->KeyDown(key);
}
