// Loading FFmpeg's libraries with the dynamic loader.
#include "platform/MovieLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

// Binds FFmpeg at run time and opens a movie's stream through it. The first LoadedMovieLibrary
// call reads the folder from the environment and has LoadMovieLibrary open the libraries and fill
// a table of function pointers; later calls give the same table or the same failure.
// OpenMovieStream and MovieNanos call FFmpeg only through the table they are handed, so a
// successful load must come first. The enum's order is the load order and also the index into
// kNames and the handles.
enum MovieLibraryIndex { avutil, swresample, swscale, avcodec, avformat, kMovieLibraries };

// The names the libraries' headers stand for: their major versions are their ABI.
const char* const kNames[kMovieLibraries] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

} // namespace

std::optional<int64_t> MovieNanos(const MovieLibrary& av, int64_t pts, AVRational timeBase)
{
    // Tested before rescaling, which would treat the marker as an ordinary number. A real time of
    // 3003 in a 1/90000 base becomes 33366667 ns.
    if (pts == AV_NOPTS_VALUE)
        return std::nullopt;
    // The rescaling's answer where the result would overflow.
    const int64_t nanos = av.av_rescale_q(pts, timeBase, AVRational{1, int(kMovieNanos)});
    if (nanos == INT64_MIN)
        return std::nullopt;
    return nanos;
}

std::vector<std::string> MovieLibraryNames() { return {std::begin(kNames), std::end(kNames)}; }

// *out is written only once every function is found, so a failed load leaves the caller's table as
// it was.
bool LoadMovieLibrary(const std::string& dir, MovieLibrary* out, std::string* error)
{
    void* handles[kMovieLibraries] = {};
    for (int i = 0; i < kMovieLibraries; ++i) {
        const std::string path = dir.empty() ? kNames[i] : dir + "/" + kNames[i];
        handles[i] = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handles[i]) {
            if (error) {
                // dlerror describes the latest failure and is cleared by reading it, so it is read
                // once, before any other loader call.
                const char* why = dlerror();
                *error = "the movie libraries are missing: " + std::string(why ? why : path);
            }
            return false;
        }
    }
    MovieLibrary table;
    std::string missing;
// Only the first missing function is kept for the message; the lookups after it still run.
#define KOVA_MOVIE_LOOKUP(library, name)                                                           \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(handles[library], #name));           \
    if (!table.name && missing.empty())                                                            \
        missing = std::string(kNames[library]) + " has no " #name;
    KOVA_MOVIE_FUNCTIONS(KOVA_MOVIE_LOOKUP)
#undef KOVA_MOVIE_LOOKUP
    if (!missing.empty()) {
        if (error)
            *error = "the movie libraries are not the ones expected: " + missing;
        return false;
    }
    *out = table;
    return true;
}

bool OpenMovieStream(const MovieLibrary& av, const std::string& path, AVMediaType type,
                     AVFormatContext** format, AVCodecContext** codec, int* stream,
                     std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = path + ": " + why;
        return false;
    };
    auto avError = [&](int code) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {0};
        av.av_strerror(code, text, sizeof text);
        return fail(text);
    };
    AVDictionary* options = nullptr;
    // With only the file protocol allowed, a path naming another protocol fails to open here.
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    int rc = av.avformat_open_input(format, path.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av.av_dict_free(&options);
    if (rc < 0)
        return avError(rc);
    rc = av.avformat_find_stream_info(*format, nullptr);
    if (rc < 0)
        return avError(rc);
    const AVCodec* decoder = nullptr;
    *stream = av.av_find_best_stream(*format, type, -1, -1, &decoder, 0);
    if (*stream < 0 || decoder == nullptr)
        return fail(type == AVMEDIA_TYPE_VIDEO ? "no video stream" : "no sound stream");
    // Packets of discarded streams are dropped by the demuxer, sparing the caller's read loop.
    for (unsigned i = 0; i < (*format)->nb_streams; ++i)
        if (int(i) != *stream)
            (*format)->streams[i]->discard = AVDISCARD_ALL;
    *codec = av.avcodec_alloc_context3(decoder);
    if (!*codec ||
        av.avcodec_parameters_to_context(*codec, (*format)->streams[*stream]->codecpar) < 0)
        return fail("cannot set up the decoder");
    (*codec)->thread_count = 1;
    // Without it a decoder that drops a sound track's encoder delay leaves the first frame's time
    // where the dropped samples began.
    (*codec)->pkt_timebase = (*format)->streams[*stream]->time_base;
    rc = av.avcodec_open2(*codec, decoder, nullptr);
    if (rc < 0)
        return avError(rc);
    return true;
}

const MovieLibrary* LoadedMovieLibrary(std::string* error)
{
    // The lock makes a second thread wait for the first load to finish. After that the table never
    // changes, so the returned pointer can be used without the lock.
    static std::mutex mutex;
    static bool tried = false, loaded = false;
    static MovieLibrary table;
    static std::string why;
    std::lock_guard lock(mutex);
    if (!tried) {
        // Set before the attempt, so a failure is remembered too and the loader is not asked
        // again.
        tried = true;
        const char* dir = std::getenv(kMovieLibraryDirVariable);
        loaded = LoadMovieLibrary(dir ? dir : "", &table, &why);
    }
    if (!loaded && error)
        *error = why;
    return loaded ? &table : nullptr;
}

} // namespace platform
