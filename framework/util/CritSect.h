// Recursive mutex of the framework, its scoped lock, and the one graphics lock shared by
// the main thread and the loading thread.
#pragma once

#include <pthread.h>

namespace Kova {

class CritSect {
public:
    CritSect();
    ~CritSect();
    CritSect(const CritSect&) = delete;
    CritSect& operator=(const CritSect&) = delete;

    // Each returns the pthread result (0 on success); every Lock needs its own Unlock.
    int Lock() { return pthread_mutex_lock(&mCriticalSection); }
    int Unlock() { return pthread_mutex_unlock(&mCriticalSection); }

    // Public so that the platform bridge can lock it directly.
    pthread_mutex_t mCriticalSection;
};

// Holds a CritSect for the lifetime of the object.
class AutoCrit {
public:
    explicit AutoCrit(CritSect& crit)
        : mCrit(crit)
    {
        mCrit.Lock();
    }
    ~AutoCrit() { mCrit.Unlock(); }
    AutoCrit(const AutoCrit&) = delete;
    AutoCrit& operator=(const AutoCrit&) = delete;

private:
    CritSect& mCrit;
};

// Taken around every use of the graphics library, on every thread; always the first lock taken.
extern CritSect GraphicsCritSect;

} // namespace Kova
