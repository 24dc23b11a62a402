// The process entry: hands control to the platform's run loop with the application delegate.
//
// The route of a frame, from the host's clock to the pixels:
//  1. The host's loop (platform/sdl/SdlHost.cpp, platform/headless/HeadlessHost.cpp) fires the
//     run loop's frame clock 30 times a second: SDL by the system clock; headless each frame
//     after moving the fake clock a thirtieth of a second on and delivering the script's events
//     of that frame (its screenshots wait until the frame is drawn).
//  2. The clock's tick is Kova::AppController::renderGLScene (framework/ios/AppController.cpp),
//     installed by startAnimating once the application is active: the update, then under the
//     graphics lock the drawing and the view's swapBuffers. During a turn of the device the
//     update gives way to the rotation's angle.
//  3. The update: KovaAppBridge_Update to KovaAppBase::Process (framework/app/KovaAppBase.cpp),
//     which runs as many logic steps as the clock has moved on (100 a second, 30 in adaptive
//     survival; a tenth of a second of catch-up at most), each one UpdateFrames, between the
//     widget manager's PreUpdateFrame and PostUpdateFrame.
//  4. TurvApp::UpdateFrames (game/app/TurvAppScenes.cpp): slow motion takes one step in four,
//     fast motion twenty a step; each runs KovaAppBase::UpdateFrames (every widget's Update
//     through WidgetManager::UpdateFrame: the board's in game/board/BoardUpdate.cpp; the music)
//     and then the level's end (CheckForGameEnd).
//  5. The drawing: KovaAppBridge_Draw clears the frame (Kova::BeginFrame), then
//     WidgetManager::DrawScreen draws each visible widget through a Kova::Graphics translated
//     to it, in screen pixels (the board's in game/board/BoardDraw.cpp). Every drawing call
//     goes into the one vertex batch (framework/graphics/VertexBatch.h), sent to OpenGL ES 1.1
//     when the texture or mode changes and at Kova::EndFrame.
//  6. EAGLView::swapBuffers to Host::Present: SDL draws the view's framebuffer into the
//     window; headless finishes the GL work, and a screenshot of the frame reads the
//     framebuffer back into a PNG.
#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    void* pool = Kova::CreateAutoReleasePool();
    Kova::AppController delegate;
    const int result = platform::ApplicationMain(argc, argv, &delegate);
    Kova::DestroyAutoReleasePool(pool);
    return result;
}
