// Prints the colour of chosen pixels of a PNG file, one "R G B" line per X Y pair, so the
// whole-program test can check what its screenshots show.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s FILE X Y [X Y]...\n", argv[0]);
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const long x = std::strtol(argv[i], nullptr, 10), y = std::strtol(argv[i + 1], nullptr, 10);
        if (x < 0 || y < 0 || x >= long(image.width) || y >= long(image.height)) {
            std::fprintf(stderr, "%s: %ld %ld is outside the %ux%u picture\n", argv[1], x, y,
                         image.width, image.height);
            return 1;
        }
        const unsigned char* p = &rgb[(size_t(y) * image.width + size_t(x)) * 3];
        std::printf("%d %d %d\n", p[0], p[1], p[2]);
    }
    return 0;
}
