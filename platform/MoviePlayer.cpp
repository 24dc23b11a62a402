// Movie playback: pacing on the process clock, the run loop's overlay, and the full-screen draw.
#include "platform/MoviePlayer.h"

#include <GLES/gl.h>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/GLExtensions.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/MovieDecoder.h"
#include "platform/MovieSound.h"
#include "platform/RunLoop.h"

namespace platform {
namespace {

// A picture due within this much of a frame's reading is shown in that frame: the host's frame
// length and the movie's time base rarely divide evenly.
constexpr int64_t kDueSlackNanos = 1000000;

// The renderer's GL state around the movie's draw, put back as it was: the view's renderer
// keeps state from one frame to the next.
class SavedGLState {
public:
    // Reads what Draw is about to change, then pushes each matrix stack and leaves identity on
    // top. Each stack needs one free entry, and the destructor must run in the same context to pop
    // it.
    SavedGLState()
    {
        glGetIntegerv(GL_VIEWPORT, mViewport);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &mFramebuffer);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &mTexture);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &mArrayBuffer);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mEnvMode);
        for (int i = 0; i < kCaps; ++i)
            mCapOn[i] = glIsEnabled(Caps()[i]);
        for (int i = 0; i < kArrays; ++i)
            mArrayOn[i] = glIsEnabled(Arrays()[i]);
        glGetFloatv(GL_CURRENT_COLOR, mColor);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, mClear);
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &mVertexPtr);
        glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &mTexPtr);
        glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &mVSize);
        glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &mVType);
        glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &mVStride);
        glGetIntegerv(GL_TEXTURE_COORD_ARRAY_SIZE, &mTSize);
        glGetIntegerv(GL_TEXTURE_COORD_ARRAY_TYPE, &mTType);
        glGetIntegerv(GL_TEXTURE_COORD_ARRAY_STRIDE, &mTStride);
        for (GLenum mode : {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
            glMatrixMode(mode);
            glPushMatrix();
            glLoadIdentity();
        }
    }
    // Undoes the constructor at the end of Draw's scope. The popped matrices are the renderer's
    // own, untouched by the movie's projection.
    ~SavedGLState()
    {
        for (GLenum mode : {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
            glMatrixMode(mode);
            glPopMatrix();
        }
        glVertexPointer(mVSize, GLenum(mVType), mVStride, mVertexPtr);
        glTexCoordPointer(mTSize, GLenum(mTType), mTStride, mTexPtr);
        for (int i = 0; i < kArrays; ++i)
            mArrayOn[i] ? glEnableClientState(Arrays()[i]) : glDisableClientState(Arrays()[i]);
        for (int i = 0; i < kCaps; ++i)
            mCapOn[i] ? glEnable(Caps()[i]) : glDisable(Caps()[i]);
        glColor4f(mColor[0], mColor[1], mColor[2], mColor[3]);
        glClearColor(mClear[0], mClear[1], mClear[2], mClear[3]);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mEnvMode);
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(mArrayBuffer));
        glBindTexture(GL_TEXTURE_2D, GLuint(mTexture));
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(mFramebuffer));
        glViewport(mViewport[0], mViewport[1], mViewport[2], mViewport[3]);
    }

private:
    static constexpr int kCaps = 5, kArrays = 3;
    // The order here is the index into mCapOn, and kCaps must equal the length; a capability Draw
    // starts to change has to be added to both.
    static const GLenum* Caps()
    {
        static const GLenum caps[kCaps] = {GL_BLEND, GL_SCISSOR_TEST, GL_TEXTURE_2D, GL_ALPHA_TEST,
                                           GL_DEPTH_TEST};
        return caps;
    }
    static const GLenum* Arrays()
    {
        static const GLenum arrays[kArrays] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY,
                                               GL_COLOR_ARRAY};
        return arrays;
    }
    GLint mViewport[4];
    GLint mFramebuffer = 0, mTexture = 0, mArrayBuffer = 0, mEnvMode = GL_MODULATE;
    GLboolean mCapOn[kCaps];
    GLboolean mArrayOn[kArrays];
    GLfloat mColor[4], mClear[4];
    // These starting values are GL's own defaults for the array pointers.
    GLvoid* mVertexPtr = nullptr;
    GLvoid* mTexPtr = nullptr;
    GLint mVSize = 4, mVType = GL_FLOAT, mVStride = 0, mTSize = 4, mTType = GL_FLOAT, mTStride = 0;
};

} // namespace

MoviePlayer::MoviePlayer(std::string path)
    : mPath(std::move(path))
{
}

// The overlay holds a bare `this`, so it must be gone before the object is. An ended movie leaves
// the slot alone, since it may hold another movie's overlay by then.
MoviePlayer::~MoviePlayer()
{
    if (mPresented && !mEnded)
        RunLoop::Main().SetOverlay(nullptr);
    EndSound();
    ReleaseTexture();
}

void MoviePlayer::SetScalingMode(int mode)
{
    if (mode == mScalingMode)
        return;
    mScalingMode = mode;
    // The callback is copied into the task, so the task does not touch the player, which may be
    // gone when it runs.
    std::function<void()> changed = mScalingChanged;
    PerformOnMainThread([changed] {
        if (changed)
            changed();
    });
}

void MoviePlayer::SetVolume(float volume)
{
    // Kept even without a sound, since Present applies it to the one it opens.
    mVolume = volume;
    if (mSound)
        mSound->SetVolume(volume);
}

// Works once per player. It opens the picture, then the sound, and installs the overlay last; the
// clock is left to the first ShowFrame, so time spent opening files is not counted as played.
void MoviePlayer::Present()
{
    if (mPresented)
        return;
    mPresented = true;
    std::function<void(bool)> preloaded = mPreloaded;
    auto decoder = std::make_unique<MovieDecoder>();
    std::string error;
    if (!decoder->Open(mPath, &error)) {
        Log(LogLevel::Warning, "movie: cannot play it: %s", error.c_str());
        // True tells the listener that loading failed. It is handed over before End hands over the
        // finished callback, so a movie that cannot play still reports both.
        PerformOnMainThread([preloaded] {
            if (preloaded)
                preloaded(true);
        });
        End();
        return;
    }
    mDecoder = std::move(decoder);
    // A movie without a sound track, or with one that does not decode, plays silent.
    auto sound = std::make_unique<MovieSound>();
    // The first picture's time on the file's clock lets the sound be placed against the pictures,
    // which count from zero.
    if (sound->Open(mPath, mDecoder->FirstPictureTime(), &error)) {
        sound->SetVolume(mVolume);
        mSound = std::move(sound);
    } else {
        Log(LogLevel::Info, "movie: plays without sound: %s", error.c_str());
    }
    mPlaying = true;
    PerformOnMainThread([preloaded] {
        if (preloaded)
            preloaded(false);
    });
    RunLoop::Main().SetOverlay([this] { ShowFrame(); });
}

// Resuming only sets the flag; the next ShowFrame takes a new clock base and starts the sound.
void MoviePlayer::Play()
{
    if (!mPresented)
        Present();
    else if (!mEnded)
        mPlaying = true;
}

// Banks the time since the clock base in mPlayed. Started at 10 s and paused at 12 s, it holds 2
// s; resumed at 20 s, a frame at 21 s gets 2 + 1 = 3 s, so the pause is not counted. A second
// Pause adds nothing, as mPlaying is already false.
void MoviePlayer::Pause()
{
    if (mPlaying && mClockStarted)
        mPlayed += ClockNanos() - mClockBase;
    mPlaying = false;
    mClockStarted = false;
    if (mSound)
        mSound->Pause();
}

// Unlike End, this hands over no finished callback. The overlay is checked before mEnded is set,
// because that flag would skip its removal.
void MoviePlayer::Stop()
{
    Pause();
    if (mPresented && !mEnded)
        RunLoop::Main().SetOverlay(nullptr);
    mEnded = true; // a stopped movie reports nothing more
    EndSound();
}

// A tap ends the movie as its last picture would, finished callback included; in other control
// modes it does nothing.
void MoviePlayer::Tapped()
{
    if (mControlMode == ControlDefault && mDecoder && !mEnded)
        End();
}

// The overlay's work for one frame: find the time played, step the decoder to the picture due, let
// the sound follow and draw. While paused, the time stays at mPlayed and the same picture is drawn
// again.
void MoviePlayer::ShowFrame()
{
    if (!mDecoder || mEnded)
        return;
    int64_t played = mPlayed;
    if (mPlaying) {
        const int64_t now = ClockNanos();
        if (!mClockStarted) {
            mClockBase = now;
            mClockStarted = true;
            // The sound starts, and resumes, with the picture's clock.
            if (mSound)
                mSound->Start();
        }
        played += now - mClockBase;
    }
    // Pictures whose time has passed unseen are decoded, never converted.
    while (!mDecoder->AtLastFrame() && mDecoder->NextFrameTime() <= played + kDueSlackNanos)
        mDecoder->Advance();
    // Past the last picture's time the movie is over, and its last picture shown or not.
    if (mDecoder->AtLastFrame() && mDecoder->NextFrameTime() <= played + kDueSlackNanos) {
        End();
        return;
    }
    mPictureShown = mDecoder->FrameIndex();
    // Only a running movie corrects the sound's position, but decoding ahead goes on while paused.
    if (mSound) {
        if (mPlaying)
            mSound->Follow(played, mDecoder->FrameLength());
        mSound->DecodeAhead();
    }
    Draw();
}

void MoviePlayer::End()
{
    if (mEnded)
        return;
    // Set first, so that a later tap, Stop or frame cannot end the movie twice and report it
    // again.
    mEnded = true;
    mPlaying = false;
    RunLoop::Main().SetOverlay(nullptr);
    EndSound();
    std::function<void()> finished = mFinished;
    PerformOnMainThread([finished] {
        if (finished)
            finished();
    });
}

// Stops the sound before its totals are read for the log, and drops it last. mPictureShown is an
// index from 0, so 89 is logged as 90.
void MoviePlayer::EndSound()
{
    if (!mSound)
        return;
    mSound->Stop();
    Log(LogLevel::Info, "movie: %d pictures shown, its sound played for %.2f s (peak %.2f)",
        mPictureShown + 1, mSound->SecondsPlayed(), double(mSound->Peak()));
    mSound.reset();
}

// A texture can be deleted only with a GL context current. The name is forgotten either way, so it
// is not used again.
void MoviePlayer::ReleaseTexture()
{
    if (mTexture != 0 && IsGLContextCurrent()) {
        GLuint t = mTexture;
        glDeleteTextures(1, &t);
    }
    mTexture = 0;
}

// Lays the movie out on the screen as held, then turns the corners into the portrait framebuffer.
// Without a host, a current context or a decoder it returns before any GL state is touched.
void MoviePlayer::Draw()
{
    Host* host = CurrentHost();
    if (!host || !host->IsContextCurrent() || !mDecoder)
        return;
    const float scale = host->ScreenScale();
    // The view's framebuffer is portrait; the movie is drawn upright as the view is held.
    const float pw = float(host->ScreenWidthPoints()) * scale;
    const float ph = float(host->ScreenHeightPoints()) * scale;
    const bool landscape = mOrientation == 3 || mOrientation == 4;
    const float sw = landscape ? ph : pw, sh = landscape ? pw : ph; // screen as held, pixels
    const int mw = mDecoder->Width(), mh = mDecoder->Height();

    // Without a scaling mode, one movie pixel covers one point. On a 480 x 320 screen a 480 x 272
    // movie has ratios 1 and 1.18: fit takes 1 and leaves bars of 24 above and below, fill takes
    // 1.18 and loses about 42 on each side.
    float w = float(mw) * scale, h = float(mh) * scale;
    if (mScalingMode == ScaleAspectFit || mScalingMode == ScaleAspectFill) {
        const float fx = sw / float(mw), fy = sh / float(mh);
        const float f = mScalingMode == ScaleAspectFit ? std::min(fx, fy) : std::max(fx, fy);
        w = float(mw) * f, h = float(mh) * f;
    } else if (mScalingMode == ScaleFill) {
        w = sw, h = sh;
    }
    const float left = (sw - w) / 2, top = (sh - h) / 2;

    SavedGLState saved;
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, host->Framebuffer());
    glViewport(0, 0, GLsizei(pw), GLsizei(ph));
    glDisable(GL_BLEND);
    // The scissor would limit the clear as well, leaving old pixels in the bars around the movie.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glClearColor(mColor[0], mColor[1], mColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (mTexture == 0) {
        mTextureWidth = mw;
        mTextureHeight = mh;
        mTexture = CreatePowerOfTwoTexture(mTextureWidth, mTextureHeight);
        // No picture has index -1, so a new texture gets its upload below.
        mUploaded = -1;
    }
    glBindTexture(GL_TEXTURE_2D, mTexture);
    // A picture held over several frames is converted and uploaded once; later frames draw the
    // texture as it is.
    if (mUploaded != mDecoder->FrameIndex()) {
        const std::vector<uint8_t>& rgba = mDecoder->Rgba();
        ++mPicturesConverted;
        GLint alignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        // The rows are packed at mw x 4 bytes. A leftover alignment of 8 would make GL expect
        // padding after rows of odd width.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, mw, mh, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        mUploaded = mDecoder->FrameIndex();
    }

    // Corners of the movie as held (x right, y down) in the portrait framebuffer (y up).
    auto toView = [&](float x, float y, GLfloat* out) {
        float px = x, py = y; // portrait held upright
        if (mOrientation == 4) {
            px = y, py = ph - x;
        } else if (mOrientation == 3) {
            px = pw - y, py = x;
        } else if (mOrientation == 2) {
            px = pw - x, py = ph - y;
        }
        out[0] = px;
        out[1] = ph - py;
    };
    // Top left, top right, bottom left, bottom right: the order a strip needs for its two
    // triangles, and the order of the texels.
    GLfloat quad[8];
    toView(left, top, quad + 0);
    toView(left + w, top, quad + 2);
    toView(left, top + h, quad + 4);
    toView(left + w, top + h, quad + 6);
    // The picture fills only a corner of the texture. In one of 512 x 512, a 480 x 272 picture
    // ends at 0.9375 and 0.53125.
    const GLfloat s = GLfloat(mw) / GLfloat(mTextureWidth);
    const GLfloat t = GLfloat(mh) / GLfloat(mTextureHeight);
    const GLfloat texels[] = {0, 0, s, 0, 0, t, s, t};

    glMatrixMode(GL_PROJECTION);
    // Multiplies the identity that SavedGLState left, so the corners can be given in framebuffer
    // pixels.
    glOrthof(0, pw, 0, ph, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    // Shows the texture's own colours; the renderer's current colour would otherwise tint them.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // With a buffer bound, GL would read the two pointers below as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, quad);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Shown while the movie's state is still set; `saved` restores the renderer's when the scope
    // ends.
    host->Present();
}

} // namespace platform
