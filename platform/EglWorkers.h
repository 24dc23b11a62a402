// Worker-thread GL contexts on EGL: made in the share group of a main context and current
// without a surface, whichever back end made the main context.
#pragma once

namespace platform {

// A worker context's handle. Null when the context cannot be made. config may be null (a
// configless context).
void* CreateSharedEglContext(void* display, void* config, void* mainContext);
// Lets go of the handle and its context.
void DestroyEglContext(void* display, void* worker);
// Lets go of the worker's context but keeps the handle: a worker waiting in a pool holds none of
// the driver's memory. The next MakeEglWorkerCurrent makes it again in the same share group,
// where the textures it made live on.
void ParkEglWorker(void* display, void* worker);
// Makes the worker's context current on the calling thread without a surface; null: no context.
bool MakeEglWorkerCurrent(void* display, void* worker);
// The same for a context that is not a worker's (a main context).
bool MakeEglContextCurrent(void* display, void* context);

} // namespace platform
