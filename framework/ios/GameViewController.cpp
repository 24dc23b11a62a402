// View creation and autorotation of the game view.
#include "framework/ios/GameViewController.h"

#include "framework/ios/AppController.h"
#include "platform/Host.h"

namespace Kova {

// Creates the game view on first request and turns it when the device turns. A turn enters at
// deviceTurned, passes the application's veto, and ends in AppController, which receives the old
// and new orientations. Both orientation fields start equal, so neither is unset before the first
// turn.
GameViewController::GameViewController(UI_ORIENTATION start)
    : mToOrientation(start)
    , mInterfaceOrientation(start)
{
}

GameViewController::~GameViewController() = default;

GameView* GameViewController::view()
{
    if (!mView)
        loadView();
    return mView.get();
}

void GameViewController::loadView()
{
    // Without a host the bounds keep ViewRect's own defaults. A second call replaces the view and
    // destroys the old one, so pointers from view() become invalid.
    platform::Host* host = platform::CurrentHost();
    ViewRect bounds;
    if (host) {
        bounds.width = float(host->ScreenWidthPoints());
        bounds.height = float(host->ScreenHeightPoints());
    }
    mView = std::make_unique<GameView>(bounds, host);
    mView->setLockBounds(true);
}

bool GameViewController::shouldAutorotateToInterfaceOrientation(UI_ORIENTATION o)
{
    return KovaAppBridge_ShouldAutorotateToInterfaceOrientation(o);
}

void GameViewController::didRotateFromInterfaceOrientation(UI_ORIENTATION from)
{
    if (AppController* app = AppController::sharedAppController())
        app->rotateOrientationFrom(from, mToOrientation);
}

void GameViewController::deviceTurned(UI_ORIENTATION o)
{
    if (o == mInterfaceOrientation || !shouldAutorotateToInterfaceOrientation(o))
        return;
    // The old value must be saved before it is overwritten, and willRotate must run before
    // didRotate, which reads its target from mToOrientation.
    const UI_ORIENTATION from = mInterfaceOrientation;
    willRotateToInterfaceOrientation(o);
    mInterfaceOrientation = o;
    didRotateFromInterfaceOrientation(from);
}

} // namespace Kova
