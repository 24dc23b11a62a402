// The program benchmark's anchor, a program of its own: it links EGL, GL and zlib and nothing
// else (no film library, no picture readers), so a library the game links (and pays for at every
// start) shows in the ratio instead of being paid by both sides. With no argument it makes a
// context and a framebuffer and clears one frame. With "--textures LIST" or "--title LIST" it
// also makes the textures listed, as the game held them at the measured moment (the "texture
// FORMAT WIDTH HEIGHT FILE GROUP NAME" lines the subject's "--held-textures" writes), and keeps
// them to its end: a texture file's is read, inflated and uploaded in one call; one another
// reader decoded (FILE "-") is uploaded at the same size and format from blank pixels, since
// reading those formats is the game's own work. "--textures" then draws each texture once,
// blended and tinted as the game draws its pictures, so that it pays the renderer's shader
// compiler as any program that shows its textures does. "--title" draws instead what the game
// put on the screen before its title was fully loaded (the list's "frame" and "draw" lines): the
// same frames, the same draw calls with the same pictures, vertices, colours and blending.
#include <GLES/gl.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessGL.h"

namespace {

constexpr GLenum kFormats[] = {0, GL_RGBA, GL_RGBA, GL_RGBA, GL_RGB};
constexpr GLenum kTypes[] = {0, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT_4_4_4_4,
                             GL_UNSIGNED_SHORT_5_5_5_1, GL_UNSIGNED_SHORT_5_6_5};
constexpr int kMaxSide = 8192;

std::vector<GLuint> gTextures;
std::map<int, GLuint> gByGameName; // the game's texture names, the anchor's textures

bool Upload(int format, int width, int height, const uint8_t* pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(kFormats[format]), width, height, 0, kFormats[format],
                 kTypes[format], pixels);
    gTextures.push_back(texture);
    return glGetError() == GL_NO_ERROR;
}

// One blended, tinted quad of each texture over the frame.
void DrawTextures(int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, GLfloat(width), GLfloat(height), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const GLfloat w = GLfloat(width), h = GLfloat(height);
    const GLfloat corners[] = {0, 0, w, 0, 0, h, w, h};
    const GLfloat uvs[] = {0, 0, 1, 0, 0, 1, 1, 1};
    const GLubyte tint[] = {255, 255, 255, 200, 255, 255, 255, 200,
                            255, 255, 255, 200, 255, 255, 255, 200};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, uvs);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, tint);
    for (GLuint texture : gTextures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

// A texture file (".txz" zlib, ".tex" raw) made a texture at the file's own size.
bool UploadTextureFile(const std::string& path, std::vector<uint8_t>& file,
                       std::vector<uint8_t>& pixels)
{
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (file.size() < 8)
        return false;
    const int width = file[2] | file[3] << 8, height = file[4] | file[5] << 8, format = file[6];
    if (format < 1 || format > 4)
        return false;
    uLongf size = uLongf(width) * uLongf(height) * (format == 1 ? 4 : 2);
    if (path.ends_with(".tex")) {
        if (file.size() - 8 < size)
            return false;
        return Upload(format, width, height, file.data() + 8);
    }
    pixels.resize(size);
    if (uncompress(pixels.data(), &size, file.data() + 8, uLong(file.size() - 8)) != Z_OK)
        return false;
    return Upload(format, width, height, pixels.data());
}

// One of the game's draw calls on the screen, as the "draw" line lists it.
struct ScreenDraw {
    int texture = 0, format = 0, width = 0, height = 0;
    GLint src = 0, dst = 0;
    GLubyte colour[4] = {};
    GLenum mode = GL_TRIANGLES;
    std::vector<GLfloat> xy, st;
};

// The draw lines and the frames they fall in; false when a line does not read.
bool ReadScreenDraw(std::istringstream& fields, ScreenDraw& draw)
{
    constexpr int kMaxVertices = 1 << 16;
    int colour[4] = {}, mode = 0, count = 0;
    fields >> draw.texture >> draw.format >> draw.width >> draw.height >> draw.src >> draw.dst >>
        colour[0] >> colour[1] >> colour[2] >> colour[3] >> mode >> count;
    if (!fields || count < 1 || count > kMaxVertices || draw.width < 0 || draw.height < 0 ||
        draw.width > kMaxSide || draw.height > kMaxSide ||
        (draw.texture != 0 && (draw.format < 1 || draw.format > 4)))
        return false;
    for (int k = 0; k < 4; ++k)
        draw.colour[k] = GLubyte(colour[k]);
    draw.mode = GLenum(mode);
    for (int i = 0; i < count; ++i) {
        GLfloat x = 0, y = 0, s = 0, t = 0;
        fields >> x >> y >> s >> t;
        draw.xy.insert(draw.xy.end(), {x, y});
        draw.st.insert(draw.st.end(), {s, t});
    }
    return bool(fields);
}

// The game's frames again: each clears the screen, then makes the game's draw calls in window
// coordinates. A texture the game drew with but did not hold at the title is made blank.
void DrawScreenFrames(const std::vector<std::vector<ScreenDraw>>& frames, int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, GLfloat(width), 0, GLfloat(height), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    std::vector<uint8_t> blank;
    for (const std::vector<ScreenDraw>& frame : frames) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        for (const ScreenDraw& draw : frame) {
            if (draw.texture != 0) {
                auto held = gByGameName.find(draw.texture);
                if (held == gByGameName.end()) {
                    blank.assign(size_t(draw.width) * size_t(draw.height) * 4, 0);
                    Upload(draw.format, draw.width, draw.height, blank.data());
                    held = gByGameName.emplace(draw.texture, gTextures.back()).first;
                }
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, held->second);
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                glTexCoordPointer(2, GL_FLOAT, 0, draw.st.data());
            } else {
                glDisable(GL_TEXTURE_2D);
                glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            }
            if (draw.src != 0) {
                glEnable(GL_BLEND);
                glBlendFunc(GLenum(draw.src), GLenum(draw.dst));
            } else {
                glDisable(GL_BLEND);
            }
            glColor4ub(draw.colour[0], draw.colour[1], draw.colour[2], draw.colour[3]);
            glVertexPointer(2, GL_FLOAT, 0, draw.xy.data());
            glDrawArrays(draw.mode, 0, GLsizei(draw.xy.size() / 2));
        }
        glFlush();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool title = argc > 2 && std::strcmp(argv[1], "--title") == 0;
    const bool textures = title || (argc > 2 && std::strcmp(argv[1], "--textures") == 0);
    if (argc > 1 && !textures) {
        std::fprintf(stderr, "usage: %s [--textures LIST | --title LIST]\n", argv[0]);
        return 2;
    }
    platform::HeadlessGL gl;
    if (!gl.CreateContext() || !gl.CreateSurface(320, 480)) {
        std::fprintf(stderr, "bare EGL: %s\n", gl.LastError().c_str());
        return 1;
    }
    std::vector<std::vector<ScreenDraw>> frames; // the game's, with "--title"
    if (textures) {
        std::ifstream list(argv[2]);
        if (!list) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
        std::vector<uint8_t> file, pixels;
        for (std::string line; std::getline(list, line);) {
            std::istringstream fields(line);
            std::string kind, path, group;
            int format = 0, width = 0, height = 0, name = 0;
            if (!(fields >> kind))
                continue;
            if (kind == "frame" && title) {
                frames.emplace_back();
                continue;
            }
            if (kind == "draw" && title) {
                ScreenDraw draw;
                if (frames.empty() || !ReadScreenDraw(fields, draw)) {
                    std::fprintf(stderr, "bad line in %s: %.200s\n", argv[2], line.c_str());
                    return 1;
                }
                frames.back().push_back(std::move(draw));
                continue;
            }
            if (kind != "texture")
                continue;
            fields >> format >> width >> height >> path;
            if (!fields || format < 1 || format > 4 || width < 1 || height < 1 ||
                width > kMaxSide || height > kMaxSide) {
                std::fprintf(stderr, "bad line in %s: %s\n", argv[2], line.c_str());
                return 1;
            }
            bool ok;
            if (path == "-") {
                pixels.assign(size_t(width) * size_t(height) * (format == 1 ? 4 : 2), 0);
                ok = Upload(format, width, height, pixels.data());
            } else {
                ok = UploadTextureFile(path, file, pixels);
            }
            if (!ok) {
                std::fprintf(stderr, "cannot upload %s\n", line.c_str());
                return 1;
            }
            if (fields >> group >> name)
                gByGameName.emplace(name, gTextures.back());
        }
        // The game gives its decode buffers back once loading ends; so does this.
        std::vector<uint8_t>().swap(file);
        std::vector<uint8_t>().swap(pixels);
    }
    if (title) {
        DrawScreenFrames(frames, 320, 480);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (textures)
            DrawTextures(320, 480);
    }
    glFinish();
    gl.Present();
    return 0;
}
