// The game's entry and exit as the platform layer calls them: the text formats and the
// framework's hooks go in first, then the application object is made, initialised and started.
#include "framework/ios/AppMain.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvStringFormats.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelDebug.h"
#include "game/res/Resources.h"

namespace {
float ReanimInvertAndScale(float value) { return Kova::InvertAndScale(value); }
} // namespace

void AppMain()
{
    ZelStringListSetColors(gTurvStringFormats, kTurvStringFormatCount);
    gGetCurrentLevelName = TurvGetCurrentLevelName;
    gAppCloseRequest = TurvGetCloseRequest;
    gAppHasUsedCheatKeys = TurvHasUsedCheatKeys;
    gExtractResourcesByName = Kova::ExtractResourcesByName;
    gReanimInvertAndScale = ReanimInvertAndScale;
    TurvApp* app = new TurvApp;
    gTurvApp = app;
    app->Init();
    app->Start();
}

void AppExit()
{
    if (!gTurvApp)
        return;
    gTurvApp->Shutdown();
    delete gTurvApp;
}
