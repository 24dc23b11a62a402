// The seed chooser shown during the level intro. Until its own screen exists it is an empty
// widget, so levels with a chooser start with the packets the level set-up gave them.
#pragma once

#include "framework/widgets/Widget.h"

class SeedChooserScreen : public Kova::Widget {
public:
    SeedChooserScreen();
    void CancelDoziView();
};
