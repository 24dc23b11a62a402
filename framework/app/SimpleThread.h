// Detached worker threads and the scheduling priority of the calling thread.
#pragma once

#include <pthread.h>

namespace Kova {

class CSimpleThread {
public:
    // 0.0 is the policy's minimum, 1.0 the priority the first asking thread had, 2.0 and above
    // the policy's maximum; values between are interpolated.
    static void SetPriority(float priority);
    // The priority SetPriority would set for p, from the statics below.
    static int PriorityFor(float priority);
    // Reads the statics from the calling thread when they are not read yet.
    static void ReadInitialPriority();

    static int sInitialPriority;
    static int sMinPriority;
    static int sMaxPriority;
};

class CDetachedThread {
public:
    // Starts function(argument) on a new detached thread; the priority is not used.
    CDetachedThread(void (*function)(void*), void* argument, float priority);
    // False when the thread could not be created.
    bool Started() const { return mStarted; }

    // Creates the thread; replaceable so tests can make creation fail.
    using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static CreateFunction sCreate;

private:
    pthread_t mThread{};
    // Kept with the handle, though the thread runs from its own copy of them.
    [[maybe_unused]] void (*mFunction)(void*);
    [[maybe_unused]] void* mArgument;
    bool mStarted = false;
};

} // namespace Kova
