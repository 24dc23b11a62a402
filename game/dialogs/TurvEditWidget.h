// The game's one-line text entry: the first letter typed is made upper case, and Escape also
// reaches the dialog that holds the field.
#pragma once

#include "framework/widgets/EditWidget.h"

namespace Kova {
class Dialog;
}

class TurvEditWidget : public Kova::EditWidget {
public:
    Kova::Dialog* mDialog;
    bool mCapitalizeNext = true;

    TurvEditWidget(int id, Kova::EditListener* listener, Kova::Dialog* dialog);

    void KeyChar(wchar_t c) override;
    void KeyDown(Kova::KeyCode key) override;
};
