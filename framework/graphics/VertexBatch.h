// The one vertex batch between all 2D drawing and OpenGL ES 1.1, the cached GL state around it,
// the render targets (the view's framebuffer with its world rotation, and off-screen images),
// and the per-frame begin and end.
#pragma once

#include <cstdint>

#include "framework/util/Rect.h"

namespace Kova {

class Image;

// 16-bit fixed-point vertex: position in 1/16 logical pixel, texture coordinates in 1/2048
// offset by -32768.
struct BatchVertex {
    int16_t x;
    int16_t y;
    int16_t u;
    int16_t v;
};
static_assert(sizeof(BatchVertex) == 8, "the vertex stride is 8 bytes");

constexpr int MAX_BATCH_VERTICES = 8096;

extern BatchVertex Vertices[MAX_BATCH_VERTICES];
extern uint32_t VertexColors[MAX_BATCH_VERTICES];
extern int32_t VertexCount;
extern int32_t ColorsCount;
extern uint32_t GlobalColor;
extern int32_t CurrentDrawingMode;
extern int32_t LastDrawTarget;

// Batch.
void BeginPrimitive(int vertexCount, unsigned int primitive);
void AddVertex(float x, float y, unsigned int color, float u, float v);
void FlushGraphics();
void SetupDraw(Image* image, int drawMode, bool linearFilter);

// Frame and targets.
void InitGraphics();
// `seen` false: a frame nobody looks at (a scripted run between its screenshots). It is made
// as any other, but nothing is drawn into the screen's framebuffer, which saves the
// renderer's fill; pictures drawn into images are drawn as always.
void BeginFrame(bool seen = true);
void EndFrame();
void SwitchToMainContext();
void SetWorldRotation(float degrees);
void SetupMainRenderTarget();
void ApplyWorldRotation();
void InitializeContext();

// Services for the image code.
int GetClosestPowerOf2Above(int n);
bool IsGLExtensionSupported(const char* name);
bool IsFullScreenClip(const TRect<int>* rect);

// Deletes a texture under the graphics lock; on a thread with no GL context the deletion waits
// for the next frame start (or texture creation) on a thread that has one.
void DeleteTexture(uint32_t texture);
// Deletes the textures that were waiting; needs a current context.
void DeletePendingTextures();

// Whether the calling thread has the main (view's) context current, so that the batch and the
// cached GL state describe its context; true when no host is installed.
bool IsMainGLContextCurrent();

// Read-only views of the renderer's cache, for checks.
float GetWorldRotation();
unsigned int GetCurrentPrimitive();
bool IsNoTextureBound();
void GetCurrentRenderTargetSize(int& width, int& height);
// Replaces the GL extension string that IsGLExtensionSupported reads (null: GL's own).
void SetGLExtensionsOverride(const char* extensions);

} // namespace Kova
