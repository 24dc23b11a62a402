// Demuxing, decoding and colour conversion of a movie's video stream.
#include "platform/MovieDecoder.h"

#include "platform/MovieLibrary.h"

#include <algorithm>

namespace platform {
namespace {

// Pictures larger than this on a side are refused: no screen of the game is near it, and a
// damaged header must not make us allocate gigabytes.
constexpr int kMaxSide = 4096;
// Bounds of one picture's length, for a stream that states none or a silly one.
constexpr int64_t kDefaultFrameNanos = kMovieNanos / 30;
constexpr int64_t kMinFrameNanos = kMovieNanos / 1000;
constexpr int64_t kMaxFrameNanos = kMovieJumpNanos;

} // namespace

struct MovieDecoder::Impl {
    explicit Impl(const MovieLibrary& library)
        : av(library)
    {
    }
    const MovieLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* current = nullptr;
    AVFrame* next = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    int width = 0, height = 0;
    AVRational timeBase{1, 1};
    int64_t firstPts = 0;
    std::optional<int64_t> firstNanos; // the first picture's time on the file's clock
    int64_t frameNanos = kDefaultFrameNanos;
    int64_t skipped = 0; // the stream's time left out at its jumps
    int64_t currentTime = 0, nextTime = 0;
    bool haveNext = false;
    bool flushed = false; // the decoder has been told the stream ended
    int index = 0;
    std::vector<uint8_t> rgba;
    bool rgbaFresh = false;

    ~Impl()
    {
        av.sws_freeContext(scaler);
        av.av_frame_free(&current);
        av.av_frame_free(&next);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }

    // The decoder's next picture into `out`; false at the end of the stream or on an error
    // that ends it (a damaged stream plays up to its damage).
    bool Decode(AVFrame* out)
    {
        for (;;) {
            const int got = av.avcodec_receive_frame(codec, out);
            if (got == 0)
                return true;
            if (got != AVERROR(EAGAIN) || flushed)
                return false;
            const int read = av.av_read_frame(format, packet);
            if (read < 0) {
                flushed = true;
                av.avcodec_send_packet(codec, nullptr);
                continue;
            }
            // A packet the decoder refuses is skipped; the pictures around it may still decode.
            if (packet->stream_index == stream)
                av.avcodec_send_packet(codec, packet);
            av.av_packet_unref(packet);
        }
    }

    int64_t TimeOf(const AVFrame* f, int64_t previous)
    {
        const int64_t pts = f->best_effort_timestamp;
        const int64_t paced = previous + frameNanos;
        // A time that does not fit in nanoseconds is none: the picture follows at the pace.
        int64_t since = 0, t = 0;
        if (pts == AV_NOPTS_VALUE || __builtin_sub_overflow(pts, firstPts, &since))
            return paced;
        const std::optional<int64_t> nanos = MovieNanos(av, since, timeBase);
        if (!nanos || __builtin_sub_overflow(*nanos, skipped, &t))
            return paced;
        // A picture more than the longest a picture may last after the one before, or more than
        // a picture before it, is taken for a jump in the stream's times (a still to hold would
        // be the one, a cut the other): it follows as a picture without a time would, and the
        // pictures after it keep their spacing from it.
        if (t > previous + kMaxFrameNanos || t < previous - frameNanos) {
            int64_t jump = 0, sum = 0;
            if (!__builtin_sub_overflow(t, paced, &jump) &&
                !__builtin_add_overflow(skipped, jump, &sum))
                skipped = sum;
            return paced;
        }
        // Pictures come in presentation order; a stream that says otherwise is put in order.
        return std::max(t, previous + 1);
    }

    bool Valid(const AVFrame* f) const
    {
        return f->width > 0 && f->height > 0 && f->width <= kMaxSide && f->height <= kMaxSide;
    }

    void ReadAhead()
    {
        haveNext = Decode(next) && Valid(next);
        if (haveNext)
            nextTime = TimeOf(next, currentTime);
    }
};

MovieDecoder::MovieDecoder() = default;
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Open(const std::string& path, std::string* error)
{
    mImpl.reset();
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.empty())
        return fail("no movie file");
    std::string missing;
    const MovieLibrary* library = LoadedMovieLibrary(&missing);
    if (!library)
        return fail(missing);
    const MovieLibrary& av = *library;
    // Our own message says what failed; FFmpeg's lines would repeat it on standard error.
    av.av_log_set_level(AV_LOG_QUIET);
    auto impl = std::make_unique<Impl>(av);
    std::string why;
    if (!OpenMovieStream(av, path, AVMEDIA_TYPE_VIDEO, &impl->format, &impl->codec, &impl->stream,
                         &why))
        return fail(why);
    AVStream* stream = impl->format->streams[impl->stream];
    impl->timeBase = stream->time_base;
    if (impl->timeBase.num <= 0 || impl->timeBase.den <= 0)
        impl->timeBase = AVRational{1, 90000};
    // The stream's base rate; the average is skewed by the last picture's missing length.
    AVRational rate = stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->avg_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        impl->frameNanos = std::clamp(av.av_rescale(kMovieNanos, rate.den, rate.num),
                                      kMinFrameNanos, kMaxFrameNanos);
    impl->packet = av.av_packet_alloc();
    impl->current = av.av_frame_alloc();
    impl->next = av.av_frame_alloc();
    if (!impl->packet || !impl->current || !impl->next)
        return fail("out of memory");
    if (!impl->Decode(impl->current) || !impl->Valid(impl->current))
        return fail(path + ": no picture can be decoded");
    impl->width = impl->current->width;
    impl->height = impl->current->height;
    const int64_t pts = impl->current->best_effort_timestamp;
    impl->firstPts = pts == AV_NOPTS_VALUE ? 0 : pts;
    impl->firstNanos = MovieNanos(av, pts, impl->timeBase);
    impl->currentTime = 0;
    impl->ReadAhead();
    mImpl = std::move(impl);
    return true;
}

int MovieDecoder::Width() const { return mImpl ? mImpl->width : 0; }
int MovieDecoder::Height() const { return mImpl ? mImpl->height : 0; }
int MovieDecoder::FrameIndex() const { return mImpl ? mImpl->index : 0; }
bool MovieDecoder::AtLastFrame() const { return !mImpl || !mImpl->haveNext; }

std::optional<int64_t> MovieDecoder::FirstPictureTime() const
{
    return mImpl ? mImpl->firstNanos : std::nullopt;
}

int64_t MovieDecoder::FrameLength() const { return mImpl ? mImpl->frameNanos : kDefaultFrameNanos; }

int64_t MovieDecoder::NextFrameTime() const
{
    if (!mImpl)
        return 0;
    return mImpl->haveNext ? mImpl->nextTime : mImpl->currentTime + mImpl->frameNanos;
}

bool MovieDecoder::Advance()
{
    if (!mImpl || !mImpl->haveNext)
        return false;
    std::swap(mImpl->current, mImpl->next);
    mImpl->currentTime = mImpl->nextTime;
    ++mImpl->index;
    mImpl->rgbaFresh = false;
    mImpl->ReadAhead();
    return true;
}

const std::vector<uint8_t>& MovieDecoder::Rgba()
{
    static const std::vector<uint8_t> none;
    if (!mImpl)
        return none;
    Impl& m = *mImpl;
    if (m.rgbaFresh)
        return m.rgba;
    const MovieLibrary& av = m.av;
    const AVFrame* f = m.current;
    m.scaler = av.sws_getCachedContext(
        m.scaler, f->width, f->height, AVPixelFormat(f->format), m.width, m.height, AV_PIX_FMT_RGBA,
        SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    m.rgba.assign(size_t(m.width) * m.height * 4, 0);
    if (m.scaler) {
        uint8_t* dst[4] = {m.rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {m.width * 4, 0, 0, 0};
        av.sws_scale(m.scaler, f->data, f->linesize, 0, f->height, dst, stride);
    }
    for (size_t i = 3; i < m.rgba.size(); i += 4)
        m.rgba[i] = 255;
    m.rgbaFresh = true;
    return m.rgba;
}

} // namespace platform
