// Base of font tests: the headless renderer, an application object whose bundle is a fresh
// folder, and helpers that write glyph images and font files into that bundle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"

namespace testsupport {

class FontTest : public RendererTest {
protected:
    // Screen contexts take their size from the application object.
    FontTest()
    {
        mApp.mWidth = 320;
        mApp.mHeight = 480;
    }
    // Path in the bundle (the resource folder).
    std::string Bundle(const std::string& name) const;
    // A width x height image of opaque white glyph cells, transparent elsewhere; each cell is
    // a rectangle x, y, w, h.
    void WriteGlyphImage(const std::string& name, int width, int height,
                         const std::vector<std::vector<int>>& cells);
    void WriteText(const std::string& name, const std::string& text);
    // Runs the function with standard output captured and returns what it printed.
    template<typename F> std::string Printed(F f)
    {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }

    AppEnvironment mEnv;
    TestApp mApp;
};

} // namespace testsupport
