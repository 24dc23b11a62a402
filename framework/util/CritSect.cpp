// Recursive POSIX mutex and the global graphics lock.
#include "framework/util/CritSect.h"

namespace Kova {

CritSect::CritSect()
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mCriticalSection, &attr);
    pthread_mutexattr_destroy(&attr);
}

CritSect::~CritSect() { pthread_mutex_destroy(&mCriticalSection); }

CritSect GraphicsCritSect;

} // namespace Kova
