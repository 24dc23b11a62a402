// The recorder: the queue of events the player's decisions become, delivered one a frame (a
// tap's down and up in one frame in fast motion), each one delivered kept for the touch script
// that main writes, which `turv --headless --script` replays frame for frame.
#include <algorithm>
#include <cmath>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "platform/Screen.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

void Autoplayer::Push(ScriptEventKind kind, int pixelX, int pixelY, const std::string& text)
{
    ScriptEvent e;
    e.kind = kind;
    e.text = text;
    // Screen pixels to the script's logical landscape points (the same at the default size).
    const int w = std::max(platform::ScreenWidth(), platform::ScreenHeight());
    const int h = std::min(platform::ScreenWidth(), platform::ScreenHeight());
    const float f = float(w) / float(std::max({1, gTurvApp->mWidth, gTurvApp->mHeight}));
    e.x = std::clamp(std::round(float(pixelX) * f), 0.0f, float(w));
    e.y = std::clamp(std::round(float(pixelY) * f), 0.0f, float(h));
    mSteps.push_back(Step{e});
}

void Autoplayer::Tap(int pixelX, int pixelY)
{
    Push(ScriptEventKind::TouchDown, pixelX, pixelY);
    Push(ScriptEventKind::TouchUp, pixelX, pixelY);
    // In fast motion a frame is many steps of the game: a tap takes one frame, as a player's
    // quick tap takes a moment of the game's time.
    if (gFastMo && mPlan.fastMotion) {
        mSteps.back().joined = true;
        return;
    }
    Wait(1);
}

void Autoplayer::PressButton(int pixelX, int pixelY)
{
    Push(ScriptEventKind::TouchDown, pixelX, pixelY);
    Push(ScriptEventKind::TouchUp, pixelX, pixelY);
    Wait(1);
}

void Autoplayer::Drag(int fromX, int fromY, int toX, int toY)
{
    constexpr int kSteps = 8;
    Push(ScriptEventKind::TouchDown, fromX, fromY);
    for (int i = 1; i <= kSteps; ++i)
        Push(ScriptEventKind::TouchMove, fromX + (toX - fromX) * i / kSteps,
             fromY + (toY - fromY) * i / kSteps);
    Push(ScriptEventKind::TouchUp, toX, toY);
    Wait(1);
}

void Autoplayer::Wait(int frames)
{
    for (int i = 0; i < frames; ++i)
        mSteps.push_back(Step{});
}

void Autoplayer::Shot(const std::string& file) { Push(ScriptEventKind::Screenshot, 0, 0, file); }

void Autoplayer::Fail(const std::string& why)
{
    if (mFailure.empty())
        mFailure = "frame " + std::to_string(mFrame) + ": " + why;
    mSteps.clear();
    Shot("failed.png");
    Push(ScriptEventKind::Quit);
    mDone = true;
}

Kova::TPoint<int> Autoplayer::BoardToScreen(int x, int y)
{
    const Kova::TPoint<int> origin = gTurvApp->mBoard->GetAbsPos();
    return Kova::TPoint<int>(origin.mX + x, origin.mY + y);
}

void Autoplayer::OnFrame(int frame, std::vector<ScriptEvent>& next)
{
    mFrame = frame;
    if (mSteps.empty() && !mDone)
        Decide(frame);
    if (mSteps.empty())
        return;
    Step step = mSteps.front();
    mSteps.pop_front();
    if (!step.event)
        return;
    step.event->frame = frame + 1;
    mRecorded.push_back(*step.event);
    next.push_back(*step.event);
    for (; !mSteps.empty() && mSteps.front().joined && mSteps.front().event; mSteps.pop_front()) {
        ScriptEvent e = *mSteps.front().event;
        e.frame = frame + 1;
        mRecorded.push_back(e);
        next.push_back(e);
    }
    // A screenshot takes no frame of its own: the touch queued behind it goes with it.
    if (step.event->kind == ScriptEventKind::Screenshot && !mSteps.empty() &&
        mSteps.front().event && mSteps.front().event->kind != ScriptEventKind::Screenshot) {
        ScriptEvent e = *mSteps.front().event;
        mSteps.pop_front();
        e.frame = frame + 1;
        mRecorded.push_back(e);
        next.push_back(e);
    }
}

// The run's good end: the game sent to the background (which saves) and quit.
void Autoplayer::Finish()
{
    Wait(10);
    Push(ScriptEventKind::Background);
    Wait(10);
    Push(ScriptEventKind::Quit);
    mWon = true;
    mDone = true;
}

} // namespace Autoplay
