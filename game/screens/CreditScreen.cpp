// The least credits screen.
#include "game/screens/CreditScreen.h"

CreditScreen::CreditScreen(TurvApp* app)
    : mApp(app)
{
}

void CreditScreen::VideoFinished() { mVideoFinished = true; }

void CreditScreen::VideoLoaded(bool ok) { mVideoLoaded = ok; }
