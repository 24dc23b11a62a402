// The one text field of a dialog that has one (the profile name, the developer level code): made,
// shown with the focus and placed across the dialog's content the same way in each.
#pragma once

namespace Kova {
class Dialog;
class EditListener;
class Font;
class WidgetManager;
} // namespace Kova
class TurvEditWidget;

// A new field of id 0 in the dialog, reporting to the listener, taking at most maxChars
// characters, in the font when there is one (else in the game's edit font); the dialog owns it.
TurvEditWidget* MakeDialogEditField(Kova::Dialog* dialog, Kova::EditListener* listener,
                                    int maxChars, Kova::Font* font);
// Adds the field to the dialog and gives it the manager's focus.
void ShowDialogEditField(Kova::Dialog* dialog, TurvEditWidget* field, Kova::WidgetManager* manager);
// The field x after the content's left inset, at y, IAS(28) high, IAS(24) narrower than the
// content of a dialog the given width.
void PlaceDialogEditField(Kova::Dialog* dialog, TurvEditWidget* field, int x, int y, int width);
