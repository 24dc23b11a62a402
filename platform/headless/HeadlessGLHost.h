// The GL half of a host on the display-less EGL layer: the view's context and framebuffer and
// the worker contexts. The headless back end and the tests' GL harness build on it.
#pragma once

#include <memory>

#include "platform/Host.h"
#include "platform/headless/HeadlessGL.h"

namespace platform {

class HeadlessGLHost : public Host {
public:
    HeadlessGLHost()
        : mGL(std::make_unique<HeadlessGL>())
    {
    }

    HeadlessGL& GL() { return *mGL; }

    // Makes the context on first use; later calls make it current on the calling thread.
    bool CreateContext() override;
    bool MakeContextCurrent() override { return mGL->MakeContextCurrent(); }
    void ClearCurrentContext() override { mGL->ClearCurrentContext(); }
    bool IsContextCurrent() override { return mGL->IsContextCurrent(); }
    bool CreateSurface(int w, int h) override { return mGL->CreateSurface(w, h); }
    unsigned Framebuffer() override { return mGL->Framebuffer(); }
    void Present() override { mGL->Present(); }
    bool ReadFramebuffer(std::vector<unsigned char>& rgba, int& w, int& h) override
    {
        return mGL->ReadFramebuffer(rgba, w, h);
    }
    void* CreateWorkerContext() override { return mGL->CreateWorkerContext(); }
    void DestroyWorkerContext(void* c) override { mGL->DestroyWorkerContext(c); }
    void ParkWorkerContext(void* c) override { mGL->ParkWorkerContext(c); }
    bool MakeWorkerContextCurrent(void* c) override { return mGL->MakeWorkerContextCurrent(c); }

protected:
    std::unique_ptr<HeadlessGL> mGL;
};

} // namespace platform
