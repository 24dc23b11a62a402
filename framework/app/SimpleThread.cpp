// Detached worker threads and the scheduling priority of the calling thread.
#include "framework/app/SimpleThread.h"

#include <sched.h>

namespace Kova {

// Starts detached threads and sets the calling thread's priority on a scale anchored at
// sInitialPriority. The -1 in these statics means not read yet; ReadInitialPriority fills them
// from the thread that asks first, and PriorityFor needs them filled. A new thread receives its
// function and argument in a heap StartRecord, which RunRecord takes over.
int CSimpleThread::sInitialPriority = -1;
int CSimpleThread::sMinPriority = -1;
int CSimpleThread::sMaxPriority = -1;
CDetachedThread::CreateFunction CDetachedThread::sCreate = pthread_create;

namespace {
struct StartRecord {
    void (*function)(void*);
    void* argument;
};

void* RunRecord(void* p)
{
    StartRecord record = *static_cast<StartRecord*>(p);
    // Freed before the call, so a function that ends the thread itself leaves no record behind.
    delete static_cast<StartRecord*>(p);
    record.function(record.argument);
    return nullptr;
}
} // namespace

void CSimpleThread::ReadInitialPriority()
{
    if (sInitialPriority >= 0)
        return;
    int policy;
    sched_param param;
    pthread_getschedparam(pthread_self(), &policy, &param);
    sInitialPriority = param.sched_priority;
    sMinPriority = sched_get_priority_min(policy);
    sMaxPriority = sched_get_priority_max(policy);
}

int CSimpleThread::PriorityFor(float p)
{
    float priority;
    if (p < 1.0f) {
        float q = p < 0.0f ? 0.0f : p;
        priority = sMinPriority + (sInitialPriority - sMinPriority) * q;
    } else {
        float q = p - 1.0f;
        if (q > 1.0f)
            q = 1.0f;
        priority = sInitialPriority + (sMaxPriority - sInitialPriority) * q;
    }
    // With minimum 1, initial 20 and maximum 99, a p of 0.5 gives 10.5, cut to 10, and 1.5 gives
    // 59.5, cut to 59.
    return static_cast<int>(priority);
}

void CSimpleThread::SetPriority(float p)
{
    ReadInitialPriority();
    int policy;
    sched_param param;
    pthread_getschedparam(pthread_self(), &policy, &param);
    param.sched_priority = PriorityFor(p);
    pthread_setschedparam(pthread_self(), policy, &param);
}

CDetachedThread::CDetachedThread(void (*function)(void*), void* argument, float)
    : mFunction(function)
    , mArgument(argument)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    CSimpleThread::ReadInitialPriority();
    // The thread gets its own copy of what to run, so this object may go away at once.
    StartRecord* record = new StartRecord{function, argument};
    // After a successful start the record belongs to the new thread, which may already have freed
    // it.
    mStarted = sCreate(&mThread, &attr, RunRecord, record) == 0;
    if (!mStarted)
        delete record;
    pthread_attr_destroy(&attr);
}

} // namespace Kova
