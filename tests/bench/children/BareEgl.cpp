// The program benchmark's anchor, a program of its own: it links EGL, GL and zlib and nothing
// else, so a library the game links (and pays for at every start) shows in the ratio instead
// of being paid by both sides. With no argument it makes a context and a framebuffer and clears
// one frame; with "--textures LIST" it also reads, inflates and uploads the texture files listed
// one a line, as the game's loader leaves them, and keeps them to its end.
#include <GLES/gl.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/HeadlessGL.h"

namespace {

// One texture file made a texture at the file's own size, with its pixels in one call.
bool UploadTextureFile(const std::string& path, std::vector<uint8_t>& file,
                       std::vector<uint8_t>& pixels)
{
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (file.size() < 8)
        return false;
    const int width = file[2] | file[3] << 8, height = file[4] | file[5] << 8, format = file[6];
    static const GLenum kFormats[] = {0, GL_RGBA, GL_RGBA, GL_RGBA, GL_RGB};
    static const GLenum kTypes[] = {0, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT_4_4_4_4,
                                    GL_UNSIGNED_SHORT_5_5_5_1, GL_UNSIGNED_SHORT_5_6_5};
    if (format < 1 || format > 4)
        return false;
    uLongf size = uLongf(width) * uLongf(height) * (format == 1 ? 4 : 2);
    pixels.resize(size);
    if (uncompress(pixels.data(), &size, file.data() + 8, uLong(file.size() - 8)) != Z_OK)
        return false;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(kFormats[format]), width, height, 0, kFormats[format],
                 kTypes[format], pixels.data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace

int main(int argc, char** argv)
{
    const bool textures = argc > 2 && std::strcmp(argv[1], "--textures") == 0;
    if (argc > 1 && !textures) {
        std::fprintf(stderr, "usage: %s [--textures LIST]\n", argv[0]);
        return 2;
    }
    platform::HeadlessGL gl;
    if (!gl.CreateContext() || !gl.CreateSurface(320, 480)) {
        std::fprintf(stderr, "bare EGL: %s\n", gl.LastError().c_str());
        return 1;
    }
    if (textures) {
        std::ifstream list(argv[2]);
        if (!list) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
        std::vector<uint8_t> file, pixels;
        for (std::string path; std::getline(list, path);)
            if (!UploadTextureFile(path, file, pixels)) {
                std::fprintf(stderr, "cannot upload %s\n", path.c_str());
                return 1;
            }
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gl.Present();
    return 0;
}
