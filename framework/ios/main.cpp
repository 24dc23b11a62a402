// The process entry: hands control to the platform's run loop with the application delegate.
#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    void* pool = Kova::CreateAutoReleasePool();
    Kova::AppController delegate;
    const int result = platform::ApplicationMain(argc, argv, &delegate);
    Kova::DestroyAutoReleasePool(pool);
    return result;
}
