// FFmpeg's libraries, loaded the first time a movie is played rather than at every start: the game
// plays its one movie from the credits of a finished adventure, and the libraries with all they
// pull in would otherwise be loaded and relocated by every start. The functions the movie player
// calls are looked up into a table; where a library or a function is missing the movie cannot be
// played, as a damaged one cannot. The headers give the types and the libraries' names (the major
// versions they were written for), so the table matches the libraries it is built against.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Each function the player calls, with the library it is in.
#define KOVA_MOVIE_FUNCTIONS(X)                                                                    \
    X(avutil, av_strerror)                                                                         \
    X(avutil, av_log_set_level)                                                                    \
    X(avutil, av_dict_set)                                                                         \
    X(avutil, av_dict_free)                                                                        \
    X(avutil, av_rescale)                                                                          \
    X(avutil, av_rescale_q)                                                                        \
    X(avutil, av_frame_alloc)                                                                      \
    X(avutil, av_frame_free)                                                                       \
    X(avutil, av_frame_unref)                                                                      \
    X(avutil, av_channel_layout_compare)                                                           \
    X(avutil, av_channel_layout_copy)                                                              \
    X(avutil, av_channel_layout_uninit)                                                            \
    X(avutil, av_get_bytes_per_sample)                                                             \
    X(avutil, av_sample_fmt_is_planar)                                                             \
    X(swresample, swr_alloc_set_opts2)                                                             \
    X(swresample, swr_init)                                                                        \
    X(swresample, swr_free)                                                                        \
    X(swresample, swr_get_out_samples)                                                             \
    X(swresample, swr_convert)                                                                     \
    X(swscale, sws_getCachedContext)                                                               \
    X(swscale, sws_scale)                                                                          \
    X(swscale, sws_freeContext)                                                                    \
    X(avcodec, avcodec_alloc_context3)                                                             \
    X(avcodec, avcodec_free_context)                                                               \
    X(avcodec, avcodec_parameters_to_context)                                                      \
    X(avcodec, avcodec_open2)                                                                      \
    X(avcodec, avcodec_send_packet)                                                                \
    X(avcodec, avcodec_receive_frame)                                                              \
    X(avcodec, av_packet_alloc)                                                                    \
    X(avcodec, av_packet_free)                                                                     \
    X(avcodec, av_packet_unref)                                                                    \
    X(avformat, avformat_open_input)                                                               \
    X(avformat, avformat_find_stream_info)                                                         \
    X(avformat, avformat_close_input)                                                              \
    X(avformat, av_find_best_stream)                                                               \
    X(avformat, av_read_frame)

struct MovieLibrary {
#define KOVA_MOVIE_MEMBER(library, name) decltype(&::name) name = nullptr;
    KOVA_MOVIE_FUNCTIONS(KOVA_MOVIE_MEMBER)
#undef KOVA_MOVIE_MEMBER
};

// Times in a movie are nanoseconds.
inline constexpr int64_t kMovieNanos = 1000000000;
// A stream's time more than this after the one before it (the longest a picture may last), or
// before it, is taken for a jump in the stream's times, as where two recordings were cut
// together: what follows keeps its pace and the time between is left out.
inline constexpr int64_t kMovieJumpNanos = kMovieNanos;

struct MovieLibrary;

// A stream's time `pts` in nanoseconds; none when it has none, or one that does not fit.
std::optional<int64_t> MovieNanos(const MovieLibrary& av, int64_t pts, AVRational timeBase);

// The environment variable that names a folder to load the libraries from; unset or empty, the
// dynamic loader's own search finds them.
inline constexpr char kMovieLibraryDirVariable[] = "KOVA_MOVIE_LIBRARY_DIR";

// The libraries' file names, in the order they are loaded (each after those it needs).
std::vector<std::string> MovieLibraryNames();

// Loads the libraries from `dir` (empty: the loader's search) and looks every function up; false
// with the reason when one is missing. Libraries once loaded stay for the process's life.
bool LoadMovieLibrary(const std::string& dir, MovieLibrary* out, std::string* error);

// Opens `path`, a file and never a network address or one of FFmpeg's pseudo-protocols, and a
// decoder of one thread for its best stream of `type`, every other stream discarded. False with
// the reason; what was opened stays in *format and *codec for the caller to free either way.
bool OpenMovieStream(const MovieLibrary& av, const std::string& path, AVMediaType type,
                     AVFormatContext** format, AVCodecContext** codec, int* stream,
                     std::string* error);

// The process's table, loaded at the first call from the folder the environment names and kept;
// null with the reason (the same at every call) when it cannot be.
const MovieLibrary* LoadedMovieLibrary(std::string* error);

} // namespace platform
