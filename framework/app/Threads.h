// The program's threads, what each may touch, and the order their locks are taken in. Comments
// only: this file declares nothing.
//
// Threads
// - Main thread (the host's run loop): every host event, the frame clock's tick (update and
//   draw), the widget tree, the text field, dialogs, the application object's state, the
//   preferences. Owns the view's GL context after start-up. Work for it from any other thread
//   goes through platform::PerformOnMainThread.
// - Start-up thread (AppController::loadGame, detached, one per run): makes the view
//   controller, the view and the view's GL context, calls the game's AppMain (which builds the
//   application object and starts the loading thread), makes the framebuffer, releases the
//   context and hands back to the main thread. The main thread touches none of this until the
//   hand-back; only the atomics mAppFinishedLoading and mAppBackgroundLoading are shared.
// - Loading thread (KovaAppBase::StartLoadingThread, detached, once): runs the game's
//   LoadingThreadProc in a worker GL context of its own that shares textures with the view's.
//   It touches the resource manager, images and fonts it loads, and the progress counters
//   (atomics); it takes the graphics lock around GL calls that the main thread's frame could
//   see half done. The application's destructor waits for it to end before freeing anything.
// - Launch counting threads (KovaTracker, detached, short): read and write the tracker's
//   counters under its own lock and synchronise the preferences; KovaTracker::waitForCounting
//   waits for all of them.
// - Audio render thread (the sound card's callback, or none: a headless run renders the mixer
//   on the main thread with the fake clock): runs the mixer and the sound back end's render
//   step; reaches the main thread only through atomics and the per-channel spin locks.
// - Audio queue threads (one per platform::AudioQueue, owned and joined by the queue): run the
//   music buffer callback and the is-running listener.
//
// Lock order: a thread holding one of these locks takes only locks further down the list.
//  1. Kova::GraphicsCritSect (KovaAppBridge_GraphicsLock around every drawn frame, the
//     shared-image cache, the loading thread's GL work).
//  2. Kova::gRenderCritSec (a font's glyph lists while a string is drawn).
//  3. Leaf locks, each held only for its own short work and never while taking another: the
//     audio spin locks and mutexes in platform/audio, the effect allocators' table and entries,
//     the hesitation trace, the tracker's count lock, Game Center's lock, the preferences' mutex,
//     the run loop's queue, the log.
// The graphics lock is always taken first: no code holding a lower lock calls anything that may
// take a higher one.
#pragma once
