// The program benchmark's subject: turv's own entry, linked as turv is (the game and the
// framework, nothing of the tests or the tools), so a run pays for exactly the libraries the
// game links. Its own options come first, the rest are turv's:
// - "--until-loaded": the run quits at the first frame drawn after the loading thread has
//   finished and writes "FRAME RENDERER_SECONDS" (the software renderer's threads' CPU seconds)
//   to start-report.txt in its working folder.
// - "--held-textures FILE": writes to FILE what the game holds at the measured moment, for the
//   anchor to hold the same: the textures of the image cache (every picture read from the
//   bundle: the groups' images and atlases, the fonts' pages, the animations' pictures), one
//   "texture FORMAT WIDTH HEIGHT FILE GROUP" line each (FORMAT a texture file's, the texture's
//   own size; FILE the ".txz" or ".tex" file it was read from, "-" when another reader decoded
//   it; GROUP the resource group of the image or atlas read from it, "-" for none), and one
//   "names COUNT" line, the texture names the GL holds then (the game's own drawings too). The
//   moment is the fully loaded title with "--until-loaded", else the frame at which the peak
//   resident memory was last raised once loading had finished. Each texture line ends with the
//   texture's GL name. With "--until-loaded" the file also holds what the game put on the
//   screen before the title was fully loaded, for the anchor to draw the same: a "frame" line
//   at each clear of the screen, then one "draw NAME FORMAT WIDTH HEIGHT SRC DST R G B A MODE
//   COUNT" line a draw call (NAME 0 untextured, else the texture's GL name, format and size;
//   SRC DST the blend factors, 0 0 for no blending; the colour 0..255) followed by its COUNT
//   vertices "X Y S T", X and Y in the screen's pixels, S and T in the texture's units.
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/DDImage.h"
#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Common.h"
#include "framework/util/CritSect.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/headless/HeadlessHost.h"

namespace {

// Seconds on a CPU so far of this process's threads whose name begins with prefix.
double ThreadsCpuSeconds(const char* prefix)
{
    double nanos = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.compare(0, std::strlen(prefix), prefix) != 0)
            continue;
        double onCpu = 0; // the first field of schedstat, in nanoseconds
        if (std::ifstream(task.path() / "schedstat") >> onCpu)
            nanos += onCpu;
    }
    return nanos / 1e9;
}

// The image cache's key of a bundle path: the path without its extension, in upper case.
std::string CacheKey(const std::string& path)
{
    return Kova::StringToUpper(Kova::GetFileDir(path, true) + Kova::GetFileName(path, true));
}

// The bundle's texture files by the image cache's key: the cache keeps no other name of the
// file it read.
std::map<std::string, std::string> TextureFilesByCacheKey()
{
    std::map<std::string, std::string> files;
    std::error_code error;
    const std::string root = Kova::GetResourceDir();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        const std::string path = entry.path().string();
        const std::string ext = entry.path().extension().string();
        if (ext != ".txz" && ext != ".tex")
            continue;
        std::string& file = files[CacheKey(path)];
        // The reader tries ".txz" first.
        if (file.empty() || ext == ".txz")
            file = path;
    }
    return files;
}

// "FORMAT WIDTH HEIGHT" of an image's texture as it was made: blocks the GL lacks are decoded to
// 8888 pixels; a padded texture is larger than its picture.
std::string TextureShape(const Kova::DDImage& image)
{
    const bool blocks =
        image.mPixelFormat == PixelFormat_PVRTC4 || image.mPixelFormat == PixelFormat_PVRTC4Alpha;
    const int width = int(std::lround(image.mWidth / (image.mMaxU > 0 ? image.mMaxU : 1)));
    const int height = int(std::lround(image.mHeight / (image.mMaxV > 0 ? image.mMaxV : 1)));
    return std::to_string(blocks ? PixelFormat_RGBA8888 : image.mPixelFormat) + " " +
           std::to_string(width) + " " + std::to_string(height);
}

// The lines of "--held-textures" for what the game holds now; on the main thread, with no
// loading thread running.
std::vector<std::string> HeldTextures()
{
    // Every texture name the GL holds, the ones the game drew into itself too.
    constexpr GLuint kMaxTextureName = 8192;
    int names = 0;
    for (GLuint name = 1; name <= kMaxTextureName; ++name)
        names += glIsTexture(name) ? 1 : 0;
    static const std::map<std::string, std::string> files = TextureFilesByCacheKey();
    Kova::KovaAppBase& app = *Kova::gKovaAppBase;
    std::map<std::string, std::string> groups; // by cache key, of the images and atlases
    for (auto* map : {&app.mResourceManager->mImageMap, &app.mResourceManager->mAtlasMap})
        for (const auto& [id, res] : *map)
            groups.emplace(CacheKey(Kova::GetResourceDir() + res->mPath), res->mGroup);
    std::vector<std::string> lines = {"names " + std::to_string(names)};
    Kova::AutoCrit lock(Kova::GraphicsCritSect);
    for (const auto& [key, shared] : app.mSharedImageMap) {
        const Kova::DDImage* image = shared.mImage;
        if (!image || image->mIsSubImage || image->mTexture == 0xFFFFFFFFu || !image->mOwnsTexture)
            continue;
        const auto file = files.find(key.first);
        const auto group = groups.find(key.first);
        lines.push_back(
            "texture " + TextureShape(*image) + " " +
            (file == files.end() ? std::string("-") : file->second) + " " +
            (group == groups.end() || group->second.empty() ? std::string("-") : group->second) +
            " " + std::to_string(image->mTexture));
    }
    return lines;
}

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the game puts on the screen while gRecordScreen is set, from the main thread: the draw
// calls into the screen's framebuffer (drawings into textures are not replayed).
bool gRecordScreen = false;
std::thread::id gMainThread;
std::vector<std::string> gScreenDraws;
std::string gHeldTexturesPath;
std::vector<std::string> gHeldTextures;
int gHeldFrame = 0;
long gHeldPeakKiB = 0;

void WriteHeldTextures()
{
    if (gHeldTexturesPath.empty())
        return;
    std::ofstream out(gHeldTexturesPath);
    // Whether the moment was the run's peak: the peak then, and at the run's end.
    out << "moment " << gHeldFrame << " " << gHeldPeakKiB << " " << PeakResidentKiB() << "\n";
    for (const std::string& line : gHeldTextures)
        out << line << "\n";
    for (const std::string& line : gScreenDraws)
        out << line << "\n";
}

bool RecordingScreen()
{
    if (!gRecordScreen || std::this_thread::get_id() != gMainThread)
        return false;
    platform::Host* host = platform::CurrentHost();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &framebuffer);
    return host && GLuint(framebuffer) == host->Framebuffer();
}

// The picture bound for a draw: "NAME FORMAT WIDTH HEIGHT", the texture's size as it was made.
std::string BoundTexture()
{
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    if (!glIsEnabled(GL_TEXTURE_2D) || name == 0)
        return "0 0 0 0";
    Kova::AutoCrit lock(Kova::GraphicsCritSect);
    for (const auto& [key, shared] : Kova::gKovaAppBase->mSharedImageMap) {
        const Kova::DDImage* image = shared.mImage;
        if (!image || image->mIsSubImage || image->mTexture != GLuint(name))
            continue;
        return std::to_string(name) + " " + TextureShape(*image);
    }
    return std::to_string(name) + " 1 1 1"; // a texture the game drew into: not held
}

// M (column-major 4x4) times (x, y, 0, 1).
void Transform(const GLfloat* m, float x, float y, float out[4])
{
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * x + m[4 + row] * y + m[12 + row];
}

float ArrayValue(GLenum type, const void* at)
{
    return type == GL_FLOAT ? *static_cast<const GLfloat*>(at)
                            : float(*static_cast<const GLshort*>(at));
}

void RecordDraw(GLenum mode, GLint first, GLsizei count)
{
    GLint viewport[4] = {}, vertexType = 0, vertexStride = 0, coordType = 0, coordStride = 0;
    GLint src = 0, dst = 0;
    GLfloat modelview[16], projection[16], textureMatrix[16], colour[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_TEXTURE_MATRIX, textureMatrix);
    glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &vertexType);
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &vertexStride);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_TYPE, &coordType);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_STRIDE, &coordStride);
    void *vertices = nullptr, *coords = nullptr, *colours = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertices);
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &coords);
    glGetPointerv(GL_COLOR_ARRAY_POINTER, &colours);
    if (glIsEnabled(GL_COLOR_ARRAY) && colours) { // the batch's colours are one RGBA a vertex
        const auto* rgba = static_cast<const GLubyte*>(colours) + 4 * first;
        for (int k = 0; k < 4; ++k)
            colour[k] = rgba[k] / 255.0f;
    } else {
        glGetFloatv(GL_CURRENT_COLOR, colour);
    }
    const bool blend = glIsEnabled(GL_BLEND);
    if (blend) {
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
    }
    const std::string texture = BoundTexture();
    const bool textured = texture.compare(0, 2, "0 ") != 0 && coords;
    std::ostringstream line;
    line << "draw " << texture << " " << src << " " << dst;
    for (GLfloat c : colour)
        line << " " << std::lround(c * 255);
    line << " " << mode << " " << count;
    GLfloat mvp[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            mvp[c * 4 + r] = 0;
            for (int k = 0; k < 4; ++k)
                mvp[c * 4 + r] += projection[k * 4 + r] * modelview[c * 4 + k];
        }
    const int vertexSize = vertexType == GL_FLOAT ? 4 : 2;
    const int coordSize = coordType == GL_FLOAT ? 4 : 2;
    for (GLsizei i = first; i < first + count; ++i) {
        const auto* v =
            static_cast<const char*>(vertices) + i * (vertexStride ? vertexStride : 2 * vertexSize);
        float clip[4];
        Transform(mvp, ArrayValue(GLenum(vertexType), v),
                  ArrayValue(GLenum(vertexType), v + vertexSize), clip);
        const float x = viewport[0] + (clip[0] / clip[3] + 1) / 2 * viewport[2];
        const float y = viewport[1] + (clip[1] / clip[3] + 1) / 2 * viewport[3];
        float st[4] = {0, 0, 0, 1};
        if (textured) {
            const auto* t =
                static_cast<const char*>(coords) + i * (coordStride ? coordStride : 2 * coordSize);
            Transform(textureMatrix, ArrayValue(GLenum(coordType), t),
                      ArrayValue(GLenum(coordType), t + coordSize), st);
        }
        line << " " << x << " " << y << " " << st[0] / st[3] << " " << st[1] / st[3];
    }
    gScreenDraws.push_back(line.str());
}

} // namespace

// The subject is linked with these in place of the GL's own (-Wl,--wrap), so that a run can
// list what the game drew on the screen; they cost a test of one flag otherwise.
extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
extern "C" void __real_glClear(GLbitfield mask);

extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (count > 0 && RecordingScreen())
        RecordDraw(mode, first, count);
    __real_glDrawArrays(mode, first, count);
}

extern "C" void __wrap_glClear(GLbitfield mask)
{
    if ((mask & GL_COLOR_BUFFER_BIT) && RecordingScreen())
        gScreenDraws.push_back("frame");
    __real_glClear(mask);
}

int main(int argc, char** argv)
{
    bool untilLoaded = false;
    for (;;) {
        if (argc > 1 && std::strcmp(argv[1], "--until-loaded") == 0) {
            untilLoaded = true;
            argv[1] = argv[0];
            --argc;
            ++argv;
        } else if (argc > 2 && std::strcmp(argv[1], "--held-textures") == 0) {
            gHeldTexturesPath = argv[2];
            argv[2] = argv[0];
            argc -= 2;
            argv += 2;
        } else {
            break;
        }
    }
    gMainThread = std::this_thread::get_id();
    gRecordScreen = untilLoaded && !gHeldTexturesPath.empty();
    if (untilLoaded) {
        platform::HeadlessHost::SetFrameObserver(
            [](int frame, std::vector<platform::ScriptEvent>& next) {
                if (Kova::gKovaAppBase && Kova::gKovaAppBase->mLoadingThreadCompleted) {
                    std::ofstream("start-report.txt")
                        << frame << " " << ThreadsCpuSeconds("llvmpipe") << "\n";
                    if (!gHeldTexturesPath.empty()) {
                        gRecordScreen = false;
                        gHeldTextures = HeldTextures();
                        gHeldFrame = frame;
                        gHeldPeakKiB = PeakResidentKiB();
                    }
                    platform::ScriptEvent quit;
                    quit.frame = frame + 1;
                    quit.kind = platform::ScriptEventKind::Quit;
                    next.push_back(quit);
                }
            });
    } else if (!gHeldTexturesPath.empty()) {
        platform::HeadlessHost::SetFrameObserver(
            [](int frame, std::vector<platform::ScriptEvent>&) {
                if (!Kova::gKovaAppBase || !Kova::gKovaAppBase->mLoadingThreadCompleted)
                    return;
                if (const long now = PeakResidentKiB(); now > gHeldPeakKiB) {
                    gHeldTextures = HeldTextures();
                    gHeldFrame = frame;
                    gHeldPeakKiB = now;
                }
            });
    }
    void* pool = Kova::CreateAutoReleasePool();
    int result = 0;
    {
        Kova::AppController delegate;
        result = platform::ApplicationMain(argc, argv, &delegate);
    }
    Kova::DestroyAutoReleasePool(pool);
    WriteHeldTextures();
    return result;
}
