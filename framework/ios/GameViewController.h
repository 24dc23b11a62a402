// Owns the game view and follows the device between orientations: it asks the application
// whether to turn and, once the interface has turned, starts the world's rotation animation.
#pragma once

#include <memory>

#include "framework/ios/GameView.h"
#include "framework/ios/KovaAppBridge.h"

namespace Kova {

class GameViewController {
public:
    explicit GameViewController(UI_ORIENTATION start);
    ~GameViewController();

    // Makes the full-screen view on first use (on the calling thread, which gets its context).
    GameView* view();
    void loadView();

    bool shouldAutorotateToInterfaceOrientation(UI_ORIENTATION o);
    void willRotateToInterfaceOrientation(UI_ORIENTATION o) { mToOrientation = o; }
    void didRotateFromInterfaceOrientation(UI_ORIENTATION from);

    // The device turned: follow it when the application allows.
    void deviceTurned(UI_ORIENTATION o);
    UI_ORIENTATION interfaceOrientation() const { return mInterfaceOrientation; }

private:
    std::unique_ptr<GameView> mView;
    UI_ORIENTATION mToOrientation;
    UI_ORIENTATION mInterfaceOrientation;
};

} // namespace Kova
