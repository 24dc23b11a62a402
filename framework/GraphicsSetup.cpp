// Stand-ins, replaced by the renderer's own definitions, so that the application object links and
// runs without a renderer (the renderer's strong symbols win over these weak ones).
#include "framework/GraphicsSetup.h"
#include "framework/ios/PlatformServices.h"

namespace Kova {

__attribute__((weak)) void InitGraphics() {}
__attribute__((weak)) void SetWorldRotation(float) {}
__attribute__((weak)) void BeginFrame() {}
__attribute__((weak)) void EndFrame() {}
__attribute__((weak)) void SwitchToMainContext() {}

__attribute__((weak)) void* CreateGLContext() { return nullptr; }
__attribute__((weak)) void DestroyGLContext(void*) {}
__attribute__((weak)) void SetCurrentGLContext(void*) {}
__attribute__((weak)) unsigned int GetMainFrameBuffer() { return 0; }

} // namespace Kova
