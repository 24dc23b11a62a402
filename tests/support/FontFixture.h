// Base of font tests: the headless renderer, an application object whose bundle is a fresh
// folder, and helpers that write glyph images and font files into that bundle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"
#include "tools/writers/FontWriter.h"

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
    // A font of one layer "MAIN" whose 'a' is a white block w x h with its top on the ascent line,
    // and whose space draws nothing; both advance by `advance`. Writes "<name>.png" and the
    // script "<name>.txt", after `edit` (when given) changed the description; returns the
    // script's path.
    std::string WriteBlockFont(const std::string& name, int w, int h, int advance,
                               const std::function<void(Writers::FontDesc&)>& edit = {});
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
