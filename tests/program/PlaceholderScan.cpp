// Looks through the screenshots under the folders given for the mark of the bundle's
// placeholder pictures and names each screenshot that shows one, with where. Fails when one
// does, or when it finds no screenshot at all (the runs that take them have not run).
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bundle/PlaceholderMark.h"

namespace {

// 1 when the screenshot shows the mark, 0 when not, -1 when it cannot be read.
int Scan(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), image.message);
        return -1;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), image.message);
        return -1;
    }
    int count = 0, x0 = int(image.width), y0 = int(image.height), x1 = -1, y1 = -1;
    for (int y = 0; y < int(image.height); ++y)
        for (int x = 0; x < int(image.width); ++x) {
            const unsigned char* p = &rgb[(size_t(y) * image.width + size_t(x)) * 3];
            if (!Bundle::IsPlaceholderMark(p[0], p[1], p[2]))
                continue;
            ++count;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    if (count < Bundle::kLeastMarkedPixels)
        return 0;
    std::printf("%s shows a placeholder: %d marked pixels within (%d, %d)-(%d, %d)\n", path.c_str(),
                count, x0, y0, x1, y1);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER|PARENT/PREFIX*...\n", argv[0]);
        return 2;
    }
    // A folder given as "PARENT/PREFIX*" stands for each folder of PARENT named PREFIX...
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder(argv[i]);
        const std::string name = folder.filename().string();
        std::error_code error;
        if (name.empty() || name.back() != '*') {
            folders.push_back(folder);
            continue;
        }
        const std::string prefix = name.substr(0, name.size() - 1);
        for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path(), error))
            if (entry.is_directory() && entry.path().filename().string().rfind(prefix, 0) == 0)
                folders.push_back(entry.path());
    }
    std::vector<std::string> shots;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            if (entry.is_regular_file() && entry.path().extension() == ".png")
                shots.push_back(entry.path().string());
    }
    std::sort(shots.begin(), shots.end());
    if (shots.empty()) {
        std::fprintf(stderr,
                     "no screenshots found: run the gallery and the program's runs first\n");
        return 1;
    }
    int showing = 0, unreadable = 0;
    for (const std::string& shot : shots) {
        const int result = Scan(shot);
        showing += result == 1;
        unreadable += result < 0;
    }
    std::printf("%zu screenshots looked through, %d show a placeholder\n", shots.size(), showing);
    return showing || unreadable ? 1 : 0;
}
