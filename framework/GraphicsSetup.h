// Renderer entry points the application object and the bridge call each frame and at set-up.
#pragma once

namespace Kova {

void InitGraphics();
void SetWorldRotation(float degrees);
void BeginFrame();
void EndFrame();
void SwitchToMainContext();

} // namespace Kova
