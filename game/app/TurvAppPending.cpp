// Least forms of application operations that the scenes and the board call before their own
// modules exist: they do nothing.
#include "game/app/TurvApp.h"

void TurvApp::DoContinueDialog() {}
