// The shared set-up of a dialog's one text field.
#include "game/dialogs/DialogEditField.h"

#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/TurvEditWidget.h"

// Gives a dialog its single text field in three steps: it is made with the dialog, added and
// focused once there is a manager, and placed again whenever the dialog is resized.
TurvEditWidget* MakeDialogEditField(Kova::Dialog* dialog, Kova::EditListener* listener,
                                    int maxChars, Kova::Font* font)
{
    TurvEditWidget* field = CreateEditWidget(0, listener, dialog);
    field->mMaxChars = maxChars;
    if (font)
        field->SetFont(font);
    return field;
}

void ShowDialogEditField(Kova::Dialog* dialog, TurvEditWidget* field, Kova::WidgetManager* manager)
{
    // The field joins the dialog before it is focused, so the focus goes to a widget that already
    // has its parent.
    dialog->AddWidget(field);
    manager->SetFocus(field);
}

void PlaceDialogEditField(Kova::Dialog* dialog, TurvEditWidget* field, int x, int y, int width)
{
    const Kova::Insets& insets = dialog->mContentInsets;
    // Only the side insets count; y is used as given, with no top inset added.
    field->Resize(insets.mLeft + x, y,
                  width - insets.mLeft - insets.mRight - Kova::InvertAndScale(24),
                  Kova::InvertAndScale(28));
}
