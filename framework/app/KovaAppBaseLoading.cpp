// The loading thread: started once, runs the game's loading in a graphics context of its own,
// and reports progress and completion to the main thread.
#include <GLES/gl.h>
#include <malloc.h>

#include "framework/app/KovaAppBase.h"
#include "framework/app/SimpleThread.h"
#include "framework/util/CritSect.h"

namespace Kova {

namespace {
struct ThreadContext {
    void* mContext;
    void* mPool;
};
} // namespace

void KovaAppBase::StartLoadingThread()
{
    if (mLoadingThreadStarted)
        return;
    CSimpleThread::SetPriority(1.5f);
    mLoadingThreadStarted = true;
    CDetachedThread thread(LoadingThreadProcStub, this, 1.0f);
    // Without a thread completion never comes; nothing may wait for it.
    if (!thread.Started())
        mLoadingThreadCreateFailed = true;
}

void KovaAppBase::LoadingThreadProcStub(void* app)
{
    KovaAppBase* self = static_cast<KovaAppBase*>(app);
    void* context = CreateThreadContext();
    self->LoadingThreadProc();
    DestroyThreadContext(context);
    // What the loading freed again (read buffers, parsed manifests, decoding scratch) stays in
    // this thread's heap arena unless it is handed back; the level that follows would run with
    // it on top of its own memory.
    malloc_trim(0);
    self->mLoadingThreadCompleted = true;
}

void* KovaAppBase::CreateThreadContext()
{
    AutoCrit lock(GraphicsCritSect);
    ThreadContext* record = new ThreadContext;
    record->mPool = CreateAutoReleasePool();
    record->mContext = CreateGLContext();
    SetCurrentGLContext(record->mContext);
    return record;
}

void KovaAppBase::DestroyThreadContext(void* context)
{
    AutoCrit lock(GraphicsCritSect);
    ThreadContext* record = static_cast<ThreadContext*>(context);
    // Every texture this thread made is complete before the main context uses it.
    if (record->mContext)
        glFinish();
    DestroyGLContext(record->mContext);
    DestroyAutoReleasePool(record->mPool);
    delete record;
}

double KovaAppBase::GetLoadingThreadProgress()
{
    if (mLoadingCompletedNoticed)
        return 1.0;
    const int32_t total = mNumLoadingThreadTasks;
    if (mLoadingThreadStarted && total != 0) {
        double progress = static_cast<double>(mCompletedLoadingThreadTasks) / total;
        return progress > 1.0 ? 1.0 : progress;
    }
    return 0.0;
}

} // namespace Kova
