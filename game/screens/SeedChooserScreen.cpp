// The least seed chooser: a widget that chooses nothing.
#include "game/screens/SeedChooserScreen.h"

SeedChooserScreen::SeedChooserScreen() = default;

void SeedChooserScreen::CancelDoziView() {}
