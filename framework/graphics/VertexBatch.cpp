// The vertex batch, the renderer's GL state cache, render-target switching and the frame.
#include "framework/graphics/VertexBatch.h"

#include <GLES/gl.h>

#include <cstring>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/CritSect.h"
#include "platform/Application.h"
#include "platform/GLExtensions.h"
#include "platform/Host.h"

namespace Kova {

// Collects 2D vertices in fixed arrays and sends them to OpenGL ES in as few draw calls as it can.
// A draw runs SetupDraw, then BeginPrimitive, then AddVertex for its vertices; SetupDraw comes
// first because a flush inside it forgets the primitive. A change of texture, blending, filter or
// target flushes first, so vertices already collected are drawn with the state they were added
// under. The flags below mirror GL's own state to skip repeated calls, so GL calls that bypass
// them must keep them in step.
BatchVertex Vertices[MAX_BATCH_VERTICES];
uint32_t VertexColors[MAX_BATCH_VERTICES];
int32_t VertexCount = 0;
// Either 0, when the whole batch has the one colour GlobalColor, or equal to VertexCount, when
// each vertex has its entry in VertexColors.
int32_t ColorsCount = 0;
uint32_t GlobalColor = 0xFFFFFFFF;
int32_t CurrentDrawingMode = 0;
int32_t LastDrawTarget = 0;

namespace {

// Matches no GL primitive, so the first BeginPrimitive after a flush takes the branch that sets
// CurrentPrimitive.
constexpr unsigned int kNoPrimitive = 0xFFFFFFFFu;

unsigned int CurrentPrimitive = kNoPrimitive;
// May be true while GL still has a texture bound: target switches and BeginFrame set it just to
// make the next textured SetupDraw bind again. CurrentTexture tells what is bound only while this
// is false.
bool NoTextureBound = true;
// The frame being made is one nobody looks at: nothing is drawn into the screen.
bool FrameUnseen = false;
uint32_t CurrentTexture = 0;
uint32_t glGLGlobalColor = 0xFFFFFFFF;
bool gGLTextureEnabled = false;
bool gGLColorArrayEnabled = false;
bool gGLBlendEnabled = true;
// The bound texture (or none) is opaque: with opaque colours, its draws need no blending.
bool BatchOpaque = true;
int32_t CurrentRenderTargetLogicalWidth = 0;
int32_t CurrentRenderTargetLogicalHeight = 0;
float WorldRotation = 0;
bool NeedToSetWorldRotation = false;

const char* gExtensionsOverride = nullptr;
std::vector<uint32_t> gPendingTextureDeletes;

// A position of 10.5 with scale 16 gives 168. A texture coordinate of 0.25 gives 0.25 x 2048 -
// 32768 = -32256; with that offset the 16 bits cover coordinates from 0 to just under 32.
int16_t Fixed(float value, float scale, float offset)
{
    // Truncated toward zero; only the low 16 bits are kept, so out-of-range values wrap.
    return static_cast<int16_t>(
        static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(value * scale + offset))));
}

int VerticesPerPrimitive(unsigned int primitive)
{
    switch (primitive) {
    case GL_TRIANGLES:
        return 3;
    case GL_LINES:
        return 2;
    default:
        return 1;
    }
}

// The arrays are full in the middle of a run: draw the whole primitives and carry the
// vertices of the unfinished one over to the new batch.
void FlushFullBatch()
{
    // Saved because FlushGraphics resets CurrentPrimitive, and the vertices still to come belong
    // to the same run.
    const unsigned int primitive = CurrentPrimitive;
    // For triangles a full batch of 8096 holds 2698 whole ones (8094 vertices), so 2 vertices are
    // carried over; for lines nothing is left.
    const int keep = VertexCount % VerticesPerPrimitive(primitive);
    BatchVertex keptVertices[3];
    uint32_t keptColors[3];
    const bool colored = ColorsCount > 0;
    for (int i = 0; i < keep; ++i) {
        keptVertices[i] = Vertices[VertexCount - keep + i];
        keptColors[i] = VertexColors[VertexCount - keep + i];
    }
    // Taken off before the flush so that the unfinished primitive is not drawn; ColorsCount has to
    // follow to stay equal to VertexCount.
    VertexCount -= keep;
    if (colored)
        ColorsCount = VertexCount;
    FlushGraphics();
    CurrentPrimitive = primitive;
    for (int i = 0; i < keep; ++i) {
        Vertices[i] = keptVertices[i];
        VertexColors[i] = keptColors[i];
    }
    VertexCount = keep;
    // Without per-vertex colours the kept vertices still use GlobalColor, which the flush leaves
    // alone.
    ColorsCount = colored ? keep : 0;
}

void BindMainFramebuffer()
{
    platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, GetMainFrameBuffer());
}

} // namespace

// The app's size wins; before there is an app it is the host's size in points times its scale, cut
// to whole pixels. With neither, both results are 0.
void GetMainTargetSize(int& width, int& height)
{
    if (gKovaAppBase) {
        width = gKovaAppBase->mWidth;
        height = gKovaAppBase->mHeight;
        return;
    }
    width = height = 0;
    if (platform::Host* host = platform::CurrentHost()) {
        width = static_cast<int>(host->ScreenWidthPoints() * host->ScreenScale());
        height = static_cast<int>(host->ScreenHeightPoints() * host->ScreenScale());
    }
}

// Keeps one colour for the whole batch as long as it can. When a fourth vertex is red after three
// white ones, white is written to entries 0 to 2, red to entry 3, and ColorsCount becomes 4. From
// then on each vertex stores its colour until the next flush.
void AddVertex(float x, float y, unsigned int c, float u, float v)
{
    if (VertexCount >= MAX_BATCH_VERTICES)
        FlushFullBatch();
    if (ColorsCount > 0) {
        VertexColors[ColorsCount++] = c;
    } else if (c != GlobalColor) {
        // An empty batch has no vertices that depend on the old colour, so it can simply take the
        // new one.
        if (VertexCount == 0) {
            GlobalColor = c;
        } else {
            for (int i = 0; i < VertexCount; ++i)
                VertexColors[i] = GlobalColor;
            VertexColors[VertexCount] = c;
            ColorsCount = VertexCount + 1;
        }
    }
    BatchVertex& vertex = Vertices[VertexCount];
    vertex.x = Fixed(x, 16.0f, 0.0f);
    vertex.y = Fixed(y, 16.0f, 0.0f);
    // Without a texture u and v keep old values; the flush turns the coordinate array off, so they
    // are not read.
    if (!NoTextureBound) {
        vertex.u = Fixed(u, 2048.0f, -32768.0f);
        vertex.v = Fixed(v, 2048.0f, -32768.0f);
    }
    ++VertexCount;
}

// count is the number of vertices about to be added. Flushing early keeps them in one batch: with
// 8094 held, 6 more would make 8100, over 8096. The flush forgets the primitive, so it is set
// again afterwards.
void BeginPrimitive(int count, unsigned int primitive)
{
    if (primitive != CurrentPrimitive) {
        FlushGraphics();
        CurrentPrimitive = primitive;
    } else if (VertexCount + count > MAX_BATCH_VERTICES) {
        FlushGraphics();
        CurrentPrimitive = primitive;
    }
}

// Brings GL's texture, colour and blend switches in line with the batch, draws it and empties it.
// An empty batch changes no GL state, but the primitive is forgotten all the same.
void FlushGraphics()
{
    if (VertexCount > 0) {
        if (NoTextureBound && gGLTextureEnabled) {
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            gGLTextureEnabled = false;
        } else if (!NoTextureBound && !gGLTextureEnabled) {
            glEnable(GL_TEXTURE_2D);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            gGLTextureEnabled = true;
        }
        if (ColorsCount > 0) {
            if (!gGLColorArrayEnabled) {
                glEnableClientState(GL_COLOR_ARRAY);
                gGLColorArrayEnabled = true;
                if (glGLGlobalColor != 0xFFFFFFFF) {
                    glColor4ub(255, 255, 255, 255);
                    glGLGlobalColor = 0xFFFFFFFF;
                }
            }
        } else {
            if (gGLColorArrayEnabled) {
                glDisableClientState(GL_COLOR_ARRAY);
                gGLColorArrayEnabled = false;
            }
            const uint32_t c = GlobalColor;
            if (c != glGLGlobalColor) {
                // Red is in the lowest byte and alpha in the highest: 0x80FF0000 is blue 255 with
                // alpha 128.
                glColor4ub(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, c >> 24);
                glGLGlobalColor = c;
            }
        }
        // Blending an opaque source over the frame gives the source: blending is left off for
        // it, which saves the renderer reading back the frame under every such pixel.
        bool opaque = BatchOpaque && CurrentDrawingMode == DRAW_MODE_NORMAL;
        // A single vertex with alpha below 255 is enough to need blending, so the search stops at
        // the first one.
        if (opaque && ColorsCount > 0) {
            for (int i = 0; i < ColorsCount && opaque; ++i)
                opaque = VertexColors[i] >> 24 == 0xFF;
        } else if (opaque) {
            opaque = GlobalColor >> 24 == 0xFF;
        }
        // The two are opposites when GL is already right. Equal means a switch: both true is
        // blending on without need, both false is blending off though needed.
        if (opaque == gGLBlendEnabled) {
            opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
            gGLBlendEnabled = !opaque;
        }
        // Only draws to the screen are left out of an unseen frame. The counts are reset either
        // way, so skipped vertices do not leak into the next batch.
        if (!FrameUnseen || LastDrawTarget != 0)
            glDrawArrays(CurrentPrimitive, 0, VertexCount);
        VertexCount = 0;
        ColorsCount = 0;
    }
    CurrentPrimitive = kNoPrimitive;
}

// The qualified name reaches the free function; unqualified, the method would call itself.
void Graphics::FlushGraphics() { Kova::FlushGraphics(); }

// Each change is compared with the cached state and flushes before it takes effect, since
// FlushGraphics reads BatchOpaque, CurrentDrawingMode and NoTextureBound for the vertices already
// held. A null image means drawing with colours alone.
void SetupDraw(Image* image, int drawMode, bool linearFilter)
{
    bool filterChanges = false;
    Image* owner = nullptr;
    if (image) {
        const uint32_t texture = image->mTexture;
        if (NoTextureBound || texture != CurrentTexture) {
            FlushGraphics();
            glBindTexture(GL_TEXTURE_2D, texture);
            NoTextureBound = false;
            CurrentTexture = texture;
        }
        owner = image->FilterOwner();
        filterChanges = owner->mLinearFilter != linearFilter;
    } else if (!NoTextureBound) {
        FlushGraphics();
        glBindTexture(GL_TEXTURE_2D, 0);
        NoTextureBound = true;
    }
    const bool opaque = !owner || owner->mOpaque;
    if (opaque != BatchOpaque) {
        FlushGraphics();
        BatchOpaque = opaque;
    }
    const bool modeChanges = CurrentDrawingMode != drawMode;
    if (modeChanges || filterChanges)
        FlushGraphics();
    if (filterChanges) {
        const GLint filter = linearFilter ? GL_LINEAR : GL_NEAREST;
        // Acts on the bound texture, so it has to follow the bind above.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        owner->mLinearFilter = linearFilter;
        image->mLinearFilter = linearFilter;
    }
    if (modeChanges) {
        // Both modes add the source unscaled, so colours are expected already multiplied by alpha:
        // half-transparent red is (128, 0, 0, 128). Any mode other than additive is blended as
        // normal.
        if (drawMode == DRAW_MODE_ADDITIVE)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        CurrentDrawingMode = drawMode;
    }
}

void InitializeContext()
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_BLEND);
    gGLBlendEnabled = true;
    // The pointers are given to GL once: the arrays are static and do not move, and each batch
    // starts again at index 0.
    glVertexPointer(2, GL_SHORT, sizeof(BatchVertex), &Vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, 4, VertexColors);
    glTexCoordPointer(2, GL_SHORT, sizeof(BatchVertex), &Vertices[0].u);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Undoes the packing of texture coordinates. The translation, though written last, is applied
    // first: -32256 + 32768 = 512, and 512 / 2048 = 0.25. The matrix mode stays at GL_TEXTURE, so
    // code that loads another matrix must select its mode first.
    glScalef(1.0f / 2048.0f, 1.0f / 2048.0f, 1.0f);
    glTranslatef(32768.0f, 32768.0f, 0.0f);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    CurrentDrawingMode = DRAW_MODE_NORMAL;
    NoTextureBound = true;
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    gGLTextureEnabled = false;
}

// The viewport is upright whatever the app's size: for 1024 x 768 it is 768 wide and 1024 high,
// and the world rotation turns the picture into it. The logical size stays 1024 x 768. The main
// framebuffer must be bound already.
void SetupMainRenderTarget()
{
    int w = 0, h = 0;
    GetMainTargetSize(w, h);
    const int s = w < h ? w : h;
    const int l = w < h ? h : w;
    CurrentRenderTargetLogicalWidth = w;
    CurrentRenderTargetLogicalHeight = h;
    glViewport(0, 0, s, l);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is l and top is 0, so y grows downwards from the top left corner.
    glOrthof(0, static_cast<GLfloat>(s), static_cast<GLfloat>(l), 0, 1, -1);
    ApplyWorldRotation();
}

// Applied to a vertex from the last call up: 1/16 units become pixels, the logical centre moves to
// the origin, the picture turns, and the origin moves to the target's centre. For 1024 x 768 at 90
// degrees, corner (0, 0) becomes (-512, -384), then (384, -512), and lands at (768, 0), the top
// right.
void ApplyWorldRotation()
{
    int w = 0, h = 0;
    GetMainTargetSize(w, h);
    const int s = w < h ? w : h;
    const int l = w < h ? h : w;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(static_cast<float>(s / 2), static_cast<float>(l / 2), 0);
    glRotatef(WorldRotation, 0, 0, 1);
    glTranslatef(-static_cast<float>(w / 2), -static_cast<float>(h / 2), 0);
    glScalef(1.0f / 16.0f, 1.0f / 16.0f, 1.0f);
}

// Makes no GL call, so it needs no current context; the next BeginFrame loads the matrix.
void SetWorldRotation(float degrees)
{
    WorldRotation = degrees;
    NeedToSetWorldRotation = true;
}

void Graphics::SetupDestContext()
{
    MemoryImage* dest = mDestImage;
    const int id = dest ? dest->mTargetId : 0;
    if (id == LastDrawTarget)
        return;
    // What is held was meant for the old target, so it is drawn before the framebuffer changes.
    Graphics::FlushGraphics();
    glFlush();
    NoTextureBound = true;
    if (id != 0) {
        platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, dest->mFrameBuffer);
        const int tw = dest->mTextureWidth;
        const int th = dest->mTextureHeight;
        CurrentRenderTargetLogicalWidth = tw;
        CurrentRenderTargetLogicalHeight = th;
        glViewport(0, 0, tw, th);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Bottom is 0 here, unlike on the screen: y = 0 falls on the first row of the texture, so
        // images keep their rows in order. The world rotation is not applied either.
        glOrthof(0, static_cast<GLfloat>(tw), 0, static_cast<GLfloat>(th), 1, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glScalef(1.0f / 16.0f, 1.0f / 16.0f, 1.0f);
    } else {
        BindMainFramebuffer();
        SetupMainRenderTarget();
    }
    // Set only after the flush, which uses LastDrawTarget to tell whether it draws to the screen.
    LastDrawTarget = id;
}

void SwitchToMainContext()
{
    AutoCrit lock(GraphicsCritSect);
    if (LastDrawTarget == 0)
        return;
    FlushGraphics();
    glFlush();
    NoTextureBound = true;
    BindMainFramebuffer();
    SetupMainRenderTarget();
    LastDrawTarget = 0;
}

// Needs the main context current. The graphics lock is taken again by SwitchToMainContext and
// DeletePendingTextures, so it has to be re-entrant.
void InitGraphics()
{
    AutoCrit lock(GraphicsCritSect);
    SwitchToMainContext();
    SetupMainRenderTarget();
    InitializeContext();
    DeletePendingTextures();
}

void BeginFrame(bool seen)
{
    AutoCrit lock(GraphicsCritSect);
    DeletePendingTextures();
    if (NeedToSetWorldRotation) {
        ApplyWorldRotation();
        NeedToSetWorldRotation = false;
    }
    FrameUnseen = !seen;
    if (seen) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    NoTextureBound = true;
}

// Draws what is still held; showing the frame is left to the caller's buffer swap.
void EndFrame()
{
    AutoCrit lock(GraphicsCritSect);
    FlushGraphics();
}

// A power of two is returned unchanged: 5 gives 8, 8 gives 8, and 0 or less gives 1. n must not be
// above 2^30, the largest power an int holds.
int GetClosestPowerOf2Above(int n)
{
    if (n <= 1)
        return 1;
    int p = 2;
    while (p < n)
        p *= 2;
    return p;
}

bool IsGLExtensionSupported(const char* name)
{
    // A name with a space could match across two neighbouring entries of the list, so it is
    // refused.
    if (!name || !*name || std::strchr(name, ' '))
        return false;
    const char* all = gExtensionsOverride
                          ? gExtensionsOverride
                          : reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all)
        return false;
    const size_t len = std::strlen(name);
    const char* start = all;
    for (;;) {
        const char* found = std::strstr(start, name);
        if (!found)
            return false;
        const char* end = found + len;
        // Only a whole word counts: a name that is merely the start of a longer one is followed by
        // another character, and the search goes on behind it. found[-1] is read only when the
        // match is not at the very start.
        if ((found == all || found[-1] == ' ') && (*end == ' ' || *end == '\0'))
            return true;
        start = end;
    }
}

bool IsFullScreenClip(const TRect<int>* rect)
{
    return rect->mWidth == CurrentRenderTargetLogicalWidth &&
           rect->mHeight == CurrentRenderTargetLogicalHeight && rect->mX == 0 && rect->mY == 0;
}

void DeleteTexture(uint32_t texture)
{
    AutoCrit lock(GraphicsCritSect);
    // A texture name means nothing without a context of its share group; one made on a
    // worker context is deleted by the next thread that has one.
    if (platform::IsGLContextCurrent()) {
        if (texture == CurrentTexture) {
            // Pending vertices still sample it; they belong to the main context only.
            if (!NoTextureBound && IsMainGLContextCurrent())
                FlushGraphics();
            // GL may hand the same name out again for a new texture; without this SetupDraw would
            // take that one for already bound.
            NoTextureBound = true;
        }
        glDeleteTextures(1, &texture);
    } else {
        gPendingTextureDeletes.push_back(texture);
    }
}

void DeletePendingTextures()
{
    AutoCrit lock(GraphicsCritSect);
    // Without a context the list is kept, so the names wait for a later call.
    if (gPendingTextureDeletes.empty() || !platform::IsGLContextCurrent())
        return;
    for (uint32_t texture : gPendingTextureDeletes) {
        glDeleteTextures(1, &texture);
        if (texture == CurrentTexture)
            NoTextureBound = true;
    }
    gPendingTextureDeletes.clear();
}

bool IsMainGLContextCurrent()
{
    platform::Host* host = platform::CurrentHost();
    return !host || host->IsContextCurrent();
}

float GetWorldRotation() { return WorldRotation; }
unsigned int GetCurrentPrimitive() { return CurrentPrimitive; }
bool IsNoTextureBound() { return NoTextureBound; }
void GetCurrentRenderTargetSize(int& width, int& height)
{
    width = CurrentRenderTargetLogicalWidth;
    height = CurrentRenderTargetLogicalHeight;
}
// Keeps the pointer, not a copy, so the text must live as long as the override is in use.
void SetGLExtensionsOverride(const char* extensions) { gExtensionsOverride = extensions; }

} // namespace Kova
