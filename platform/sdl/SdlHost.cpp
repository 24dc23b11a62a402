// Desktop window host on SDL2 with an OpenGL ES 1 context on EGL.
#include "platform/sdl/SdlHost.h"

#include <EGL/egl.h>
#include <GLES/gl.h>

#include <cstdio>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/EglWorkers.h"
#include "platform/GLExtensions.h"
#include "platform/Log.h"
#include "platform/RunLoop.h"
#include "platform/StopSignals.h"
#include "platform/TextField.h"
#include "platform/audio/SoundOutput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRumble.h"

namespace platform {
namespace {

// Shows the game in an SDL window and feeds the window's events to mEvents. Open has to succeed
// before the rest is used: it loads SDL, makes the window and the context, then releases the
// context for another thread to take. CreateSurface makes the offscreen portrait target, which
// Present draws turned onto the window and ReadFramebuffer copies out. Run is the main loop: it
// drains events, runs pending work, fires the clock when a frame is due and sleeps until the next
// one.
constexpr int64_t kFrameNanos = 1000000000LL / 30;

// In this namespace SDL_GL_GetProcAddress is a pointer variable that LoadSdl fills. This function
// has a fixed address to hand to SetGLProcLoader and reads the pointer at each call, so it must
// not run before LoadSdl has succeeded.
void* SdlLoader(const char* name) { return SDL_GL_GetProcAddress(name); }

} // namespace

SdlHost::SdlHost(const Options& options)
    : mOptions(options)
    , mEvents(*this, options.screenWidth, options.screenHeight, options.orientation)
{
}

// Also cleans up after an Open that failed half way, so each part is tested before it is released.
SdlHost::~SdlHost()
{
    // The context goes before the window it was made for.
    if (mContext)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    // Sound and rumble are released by hand because members are otherwise destroyed after this
    // body, when the video subsystem has already been shut down.
    mSound.reset();
    mRumble.reset();
    // Without a loaded library the SDL function pointers may be null, and calling one would crash.
    if (SdlLoaded())
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlHost::Vibrate()
{
    // Made on the first vibration and then kept, since the object remembers the outcome of its
    // device search.
    if (!mRumble)
        mRumble = std::make_unique<SdlRumble>();
    return mRumble->Rumble();
}

// The screen is 320 points across its short side, which is the window's height: 640 pixels give
// 640 / 320 = 2, and 320 pixels give 1.
float SdlHost::ScreenScale() const { return mOptions.screenHeight >= 640 ? 2.0f : 1.0f; }

bool SdlHost::Open(std::string& error)
{
    // Must come before any other SDL call, SDL_GetError included, because they all go through
    // pointers that this fills. That is why the message here comes from LoadSdl.
    if (!LoadSdl(&error)) {
        error = "cannot open a window: " + error;
        return false;
    }
    // EGL underneath, so that worker threads can share the window's context without a surface.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Stops SDL from making finger events out of mouse events; otherwise one click would reach
    // HandleEvent both as a button and as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window receives only Present's single flat quad, which needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A 480 x 320 device is small on a desktop screen: show it at twice its size.
    const int zoom = mOptions.screenWidth < 960 ? 2 : 1;
    // A 480 x 320 screen gets a 960 x 640 window, and a 960 x 640 screen gets the same size
    // unzoomed. Resizing needs no handling here: Present and HandleEvent ask for the current size
    // each time.
    mWindow = SDL_CreateWindow("Turv", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               mOptions.screenWidth * zoom, mOptions.screenHeight * zoom,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!mWindow) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        error = std::string("cannot make an OpenGL ES 1 context: ") + SDL_GetError();
        return false;
    }
    SetGLProcLoader(&SdlLoader);
    SDL_GL_SetSwapInterval(0); // the frame clock paces the frames
    // SDL_GL_CreateContext leaves the new context current, so these calls return the handles SDL
    // itself uses. They are null if SDL did not make the context through EGL.
    mEglDisplay = eglGetCurrentDisplay();
    mEglContext = eglGetCurrentContext();
    EGLint configId = 0;
    if (mEglDisplay && mEglContext &&
        eglQueryContext(mEglDisplay, mEglContext, EGL_CONFIG_ID, &configId)) {
        // The context tells only the number of its config. Choosing by EGL_CONFIG_ID ignores other
        // attributes and matches at most one config, which yields the handle that worker contexts
        // are made with.
        const EGLint want[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (eglChooseConfig(mEglDisplay, want, &config, 1, &count) && count == 1)
            mEglConfig = config;
    }
    std::string soundMessage;
    // A missing sound card does not fail Open: Run then moves the sound forward itself, one
    // frame's length at a time.
    mSound = SoundOutput::Open(true, &soundMessage);
    if (!mSound->UsesSoundCard())
        Log(LogLevel::Info, "sound: %s", soundMessage.c_str());

    // The start-up thread makes the context its own; release it here.
    SDL_GL_MakeCurrent(mWindow, nullptr);
    return true;
}

// The context has existed since Open; this only takes it over for the calling thread. A context
// can be current on one thread at a time, so it depends on Open having released it.
bool SdlHost::CreateContext() { return MakeContextCurrent(); }

bool SdlHost::MakeContextCurrent()
{
    return SDL_GL_MakeCurrent(mWindow, static_cast<SDL_GLContext>(mContext)) == 0;
}

void SdlHost::ClearCurrentContext() { SDL_GL_MakeCurrent(mWindow, nullptr); }

// The answer is for the calling thread. Testing mContext first keeps two nulls from comparing
// equal and avoids calling SDL before Open.
bool SdlHost::IsContextCurrent() { return mContext && SDL_GL_GetCurrentContext() == mContext; }

bool SdlHost::CreateSurface(int width, int height)
{
    // The context is made current before the extension check and the GL calls below, which need
    // one; it stays current even when this returns false.
    if (!MakeContextCurrent() || !HasFramebufferObjects() || width <= 0 || height <= 0)
        return false;
    GLint prevFramebuffer = 0, prevTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &prevFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    if (mFramebuffer) {
        glDeleteFramebuffersOES(1, &mFramebuffer);
        glDeleteTextures(1, &mColorTexture);
        mFramebuffer = mColorTexture = 0;
    }
    // The colour target is a texture so that Present can turn it onto the window.
    mTextureWidth = width;
    mTextureHeight = height;
    mColorTexture = CreatePowerOfTwoTexture(mTextureWidth, mTextureHeight);
    glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));
    glGenFramebuffersOES(1, &mFramebuffer);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, mFramebuffer);
    glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                              mColorTexture, 0);
    if (glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_COMPLETE_OES) {
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(prevFramebuffer));
        return false;
    }
    // Surface size and texture size are kept apart because the picture may fill only part of the
    // texture; Present uses their ratio.
    mSurfaceWidth = width;
    mSurfaceHeight = height;
    // The first surface stays bound, with viewport and scissor covering it, much as GL sets both
    // when a context first becomes current. Later calls give the caller's framebuffer binding
    // back.
    if (!mHasBeenCurrent) {
        glViewport(0, 0, width, height);
        glScissor(0, 0, width, height);
        mHasBeenCurrent = true;
    } else {
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(prevFramebuffer));
    }
    return true;
}

// Copies the colour texture to the window as one textured quad and swaps. The renderer shares this
// context, so the state the quad needs is read before it is changed.
void SdlHost::Present()
{
    if (!mFramebuffer || !IsContextCurrent())
        return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint texture = 0, arrayBuffer = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    const GLenum caps[] = {GL_BLEND, GL_SCISSOR_TEST, GL_TEXTURE_2D, GL_ALPHA_TEST};
    GLboolean capOn[4];
    for (int i = 0; i < 4; ++i)
        capOn[i] = glIsEnabled(caps[i]);
    const GLenum arrays[] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY};
    GLboolean arrayOn[3];
    for (int i = 0; i < 3; ++i)
        arrayOn[i] = glIsEnabled(arrays[i]);
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);

    int dw = 0, dh = 0;
    // Asked for at each frame because the user can resize the window; the picture is stretched to
    // fill it.
    SDL_GL_GetDrawableSize(mWindow, &dw, &dh);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    glViewport(0, 0, dw, dh);
    glDisable(GL_BLEND);
    // The renderer's scissor box is in surface pixels and would cut off part of the window.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mColorTexture);
    // With a buffer bound, GL would take the quad and texture pointers below as offsets into that
    // buffer instead of memory addresses.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Identity matrices on all three stacks let the quad's corners of -1 and 1 land exactly on the
    // window's edges.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Under the default modulating texture environment, white leaves the texels unchanged. The
    // colour array is turned off below so that this colour applies.
    glColor4f(1, 1, 1, 1);

    // Window corners TL, TR, BL, BR and the portrait texels each one shows.
    const GLfloat s = GLfloat(mSurfaceWidth) / mTextureWidth;
    // The used share of the texture: a 320 x 480 picture in a 512 x 512 texture would give s =
    // 0.625 and t = 0.9375, which keeps the unused rest off the window.
    const GLfloat t = GLfloat(mSurfaceHeight) / mTextureHeight;
    const GLfloat quad[] = {-1, 1, 1, 1, -1, -1, 1, -1};
    // Texture row 0 is the picture's bottom. Here the window's top left shows (s, t), the
    // portrait's top right corner, and the bottom left shows (0, t), so the portrait's top lies
    // along the window's left edge.
    const GLfloat left3[] = {s, t, s, 0, 0, t, 0, 0};
    // The same picture half a turn round: both right-hand corners have t, so the portrait's top
    // lies along the right edge.
    const GLfloat right4[] = {0, 0, 0, t, s, 0, s, t};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    GLvoid* vertexPtr = nullptr;
    GLvoid* texPtr = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertexPtr);
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &texPtr);
    GLint vSize, vType, vStride, tSize, tType, tStride;
    glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &vSize);
    glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &vType);
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &vStride);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_SIZE, &tSize);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_TYPE, &tType);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_STRIDE, &tStride);
    glVertexPointer(2, GL_FLOAT, 0, quad);
    glTexCoordPointer(2, GL_FLOAT, 0,
                      mEvents.CurrentOrientation() == Orientation::LandscapeLeft ? right4 : left3);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(mWindow);

    // Leave the renderer's state as it was.
    glVertexPointer(vSize, GLenum(vType), vStride, vertexPtr);
    glTexCoordPointer(tSize, GLenum(tType), tStride, texPtr);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    for (int i = 0; i < 3; ++i)
        arrayOn[i] ? glEnableClientState(arrays[i]) : glDisableClientState(arrays[i]);
    for (int i = 0; i < 4; ++i)
        capOn[i] ? glEnable(caps[i]) : glDisable(caps[i]);
    glColor4f(color[0], color[1], color[2], color[3]);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
    glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    // Binds the offscreen target whatever was bound before, so that the next frame's drawing does
    // not go to the window.
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, mFramebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Gives the portrait picture as rendered, not the turned window, as RGBA with the top row first.
// On false the outputs are left untouched.
bool SdlHost::ReadFramebuffer(std::vector<unsigned char>& rgba, int& width, int& height)
{
    if (!mFramebuffer || !IsContextCurrent())
        return false;
    GLint prev = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &prev);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, mFramebuffer);
    std::vector<unsigned char> rows(size_t(mSurfaceWidth) * mSurfaceHeight * 4);
    glReadPixels(0, 0, mSurfaceWidth, mSurfaceHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(prev));
    rgba.resize(rows.size());
    const size_t stride = size_t(mSurfaceWidth) * 4;
    // With a height of 480, output row 0 is copied from row 479 and output row 479 from row 0.
    for (int y = 0; y < mSurfaceHeight; ++y) // GL's rows run bottom up
        std::copy_n(&rows[size_t(mSurfaceHeight - 1 - y) * stride], stride, &rgba[y * stride]);
    width = mSurfaceWidth;
    height = mSurfaceHeight;
    return true;
}

// Relies on the EGL handles that Open recorded; until then all three are null.
void* SdlHost::CreateWorkerContext()
{
    return CreateSharedEglContext(mEglDisplay, mEglConfig, mEglContext);
}

void SdlHost::DestroyWorkerContext(void* context) { DestroyEglContext(mEglDisplay, context); }

void SdlHost::ParkWorkerContext(void* context) { ParkEglWorker(mEglDisplay, context); }

bool SdlHost::MakeWorkerContextCurrent(void* context)
{
    return MakeEglWorkerCurrent(mEglDisplay, context);
}

void SdlHost::Touch(TouchPhase phase, float x, float y)
{
    // Scales to the device's pixels, whatever the window's size: a click at x = 240 in a 960 wide
    // window is 0.25, which is 120 on a 480 wide screen.
    mEvents.Touch(phase, x * float(mOptions.screenWidth), y * float(mOptions.screenHeight));
}

namespace {

// The name HostEvents knows a key by that types no character, or null.
const char* NamedKey(SDL_Keycode sym)
{
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "return";
    case SDLK_BACKSPACE:
        return "backspace";
    case SDLK_TAB:
        return "tab";
    case SDLK_ESCAPE:
        return "escape";
    case SDLK_LEFT:
        return "left";
    case SDLK_UP:
        return "up";
    case SDLK_RIGHT:
        return "right";
    case SDLK_DOWN:
        return "down";
    case SDLK_DELETE:
        return "delete";
    default:
        return nullptr;
    }
}

} // namespace

void SdlHost::HandleEvent(const void* raw)
{
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    // Starting from 1 keeps the divisions below valid should SDL leave the sizes unset. Mouse
    // positions are in window units, hence the window's size and not the drawable's.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(mWindow, &ww, &wh);
    switch (e.type) {
    case SDL_QUIT:
        mEvents.Closed();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events from touches; those are dropped here because the finger
        // events below already report them.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            Touch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                  float(e.button.x) / ww, float(e.button.y) / wh);
        break;
    case SDL_MOUSEMOTION:
        // Movement counts only while the left button is held, as a hovering mouse touches nothing.
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
            Touch(TouchPhase::Moved, float(e.motion.x) / ww, float(e.motion.y) / wh);
        break;
    case SDL_FINGERDOWN:
        // SDL gives finger positions already in 0..1, so they are not divided by the window's
        // size.
        Touch(TouchPhase::Began, e.tfinger.x, e.tfinger.y);
        break;
    case SDL_FINGERMOTION:
        Touch(TouchPhase::Moved, e.tfinger.x, e.tfinger.y);
        break;
    case SDL_FINGERUP:
        Touch(TouchPhase::Ended, e.tfinger.x, e.tfinger.y);
        break;
    case SDL_TEXTINPUT: // what the keyboard or an input method committed, at once
        mEvents.Paste(e.text.text);
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_r && (e.key.keysym.mod & KMOD_CTRL))
            mEvents.Turn();
        else if (const char* name = NamedKey(e.key.keysym.sym))
            mEvents.Key(name); // keys that type a character arrive as text input
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            mEvents.FocusLost();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            mEvents.FocusGained();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            mEvents.Minimised();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            mEvents.Restored();
            break;
        }
        break;
    }
}

// The window has no text renderer of its own: while the shared text field is up, its text is
// shown in the window's title.
void SdlHost::ShowTextField()
{
    const TextField& field = TextField::Shared();
    std::string title = "Turv";
    if (field.IsVisible())
        title += " \xE2\x80\x94 typing: " + field.TextUtf8() + "_";
    // Run calls this on every pass, so the window is told only when the title really changes.
    if (title != mTitle) {
        mTitle = title;
        SDL_SetWindowTitle(mWindow, title.c_str());
    }
}

int SdlHost::Run(ApplicationDelegate& delegate)
{
    RunLoop& loop = RunLoop::Main();
    mEvents.Launch(delegate);
    int64_t nextFrame = SystemClockNanos();
    while (!loop.QuitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            HandleEvent(&e);
        // Runs after the events, so work they queued is done in the same pass.
        loop.RunPending();
        // Leaves the loop but not the function: Terminate below still runs, as it does after a
        // quit request.
        if (StopSignalled()) {
            mEvents.StopSignalled();
            break;
        }
        ShowTextField();
        const int64_t now = SystemClockNanos();
        if (loop.Ticking() && now >= nextFrame) {
            loop.FireClock();
            if (mSound && !mSound->UsesSoundCard())
                mSound->Advance(double(kFrameNanos) / 1e9);
            // Stepping from the due time, not from now, keeps small delays from adding up: a frame
            // 10 ms late is still followed by one 33.3 ms after its due time.
            nextFrame += kFrameNanos;
            // When 100 ms late, the next due time of 33 ms is already past, so it becomes 133 ms
            // and the missed frames are dropped. The same holds when ticking resumes after a
            // pause.
            if (nextFrame < now)
                nextFrame = now + kFrameNanos; // fell behind: don't race
        }
        // Whole milliseconds, rounded down: with 0.9 ms left the loop goes round without sleeping.
        // While nothing ticks, 20 ms bounds how long a stop signal or new pending work waits to be
        // noticed.
        const int64_t wait = loop.Ticking() ? (nextFrame - SystemClockNanos()) / 1000000 : 20;
        // Passing null leaves the event that ends the wait in the queue, for SDL_PollEvent to
        // fetch on the next pass.
        if (wait > 0 && !loop.HasPending())
            SDL_WaitEventTimeout(nullptr, int(wait));
    }
    mEvents.Terminate();
    return 0;
}

} // namespace platform
