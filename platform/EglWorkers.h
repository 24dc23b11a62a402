// Worker-thread GL contexts on EGL: made in the share group of a main context and current
// without a surface, whichever back end made the main context.
#pragma once

namespace platform {

// Null when the context cannot be made. config may be null (a configless context).
void* CreateSharedEglContext(void* display, void* config, void* mainContext);
void DestroyEglContext(void* display, void* context);
// Makes `context` current on the calling thread without a surface; null: no context.
bool MakeEglContextCurrent(void* display, void* context);

} // namespace platform
