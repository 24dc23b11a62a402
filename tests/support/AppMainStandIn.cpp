// What the framework's tests link in place of the game's entry and exit: no game starts, and an
// application object a test left behind is shut down.
#include "framework/ios/AppMain.h"

#include "framework/app/KovaAppBase.h"

void AppMain() {}

void AppExit()
{
    if (Kova::KovaAppBase* app = Kova::gKovaAppBase) {
        app->Shutdown();
        delete app;
    }
}
