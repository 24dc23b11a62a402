// Demuxing, decoding and conversion of a movie's sound stream, and its mixing.
#include "platform/MovieSound.h"

#include "platform/MovieLibrary.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/FiniteSample.h"
#include "platform/audio/SpinLock.h"

namespace platform {
namespace {

// Input frames converted at a time: a decoded frame may hold minutes of sound (PCM in large
// packets), and its conversion is made as the ring needs it.
constexpr int kPieceFrames = 4096;
// A piece of sound this close to where the one before ended follows it: times are rounded.
constexpr int64_t kSlackNanos = kMovieNanos / 50;

} // namespace

struct MovieSound::Impl {
    explicit Impl(const MovieLibrary& library)
        : av(library)
    {
    }
    const MovieLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwrContext* converter = nullptr;
    // What the converter was set up for; a frame unlike it sets it up again.
    AVChannelLayout inLayout{};
    int inFormat = -1, inRate = 0;
    int stream = -1;
    int rate = int(kAudioOutputSampleRate);
    AVRational timeBase{1, 1};
    std::optional<int64_t> origin; // the first picture's time, nanoseconds on the file's clock
    bool flushed = false;          // the decoder has been told the stream ended
    bool drained = false;          // and the converter has given up what it held
    bool converting = false;       // `frame` holds input not converted yet
    bool placed = false;           // and its time has been taken
    bool refusedLogged = false;
    int consumed = 0; // of `frame`'s input frames
    // The sound's times are in device frames from the first picture, the stream's jumps left out.
    bool started = false;
    int64_t skipped = 0;        // what the jumps left out
    int64_t nextAt = 0;         // where the next converted frame goes
    std::vector<float> pending; // converted, not yet in the ring
    int64_t pendingAt = 0;

    // The ring the render thread reads, interleaved stereo, guarded by `lock`: it holds the
    // sound from `ringAt` on, and the device is at `position`.
    SpinLock lock;
    std::vector<float> ring;
    size_t head = 0, count = 0; // in sample frames
    int64_t ringAt = 0, position = 0;
    uint32_t cycle = 0; // the device's last cycle, in frames
    bool playing = false;
    uint64_t played = 0;
    float peak = 0;
    // Frames the device went through while the main thread held the lock.
    std::atomic<uint32_t> missed{0};

    std::atomic<float> volume{1.0f};
    AudioDevice* device = nullptr;

    ~Impl()
    {
        av.swr_free(&converter);
        av.av_channel_layout_uninit(&inLayout);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }

    size_t Capacity() const { return ring.size() / 2; }
    int64_t Frames(int64_t nanos) const { return av.av_rescale(nanos, rate, kMovieNanos); }

    // Moves what fits of `pending` into the ring, after silence up to it; what the ring has
    // already, or the device has passed, is left out.
    void Store()
    {
        if (pending.empty())
            return;
        lock.Lock();
        if (count == 0)
            ringAt = std::max(pendingAt, position);
        const int64_t end = ringAt + int64_t(count);
        const size_t past =
            size_t(std::clamp<int64_t>(end - pendingAt, 0, int64_t(pending.size() / 2)));
        size_t silence = size_t(std::max<int64_t>(pendingAt + int64_t(past) - end, 0));
        silence = std::min(silence, Capacity() - count);
        auto put = [&](size_t i, float l, float r) {
            const size_t at = (head + count + i) % Capacity();
            ring[2 * at] = l;
            ring[2 * at + 1] = r;
        };
        for (size_t i = 0; i < silence; ++i)
            put(i, 0, 0);
        count += silence;
        size_t frames = 0;
        if (ringAt + int64_t(count) == pendingAt + int64_t(past)) {
            frames = std::min(pending.size() / 2 - past, Capacity() - count);
            for (size_t i = 0; i < frames; ++i)
                put(i, pending[2 * (past + i)], pending[2 * (past + i) + 1]);
            count += frames;
        }
        lock.Unlock();
        pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t((past + frames) * 2));
        pendingAt += int64_t(past + frames);
    }

    // Sets the converter up for `f` unless it is already; false when `f` cannot be converted.
    bool Configure(const AVFrame* f)
    {
        if (converter && f->format == inFormat && f->sample_rate == inRate &&
            av.av_channel_layout_compare(&f->ch_layout, &inLayout) == 0)
            return true;
        if (converter)
            Convert(nullptr, 0); // what the old set-up still holds
        av.swr_free(&converter);
        inFormat = -1;
        if (f->sample_rate < kMinSampleRate || f->sample_rate > kMaxSampleRate)
            return false;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (av.av_channel_layout_copy(&inLayout, &f->ch_layout) < 0 ||
            av.swr_alloc_set_opts2(&converter, &stereo, AV_SAMPLE_FMT_FLT, rate, &inLayout,
                                   AVSampleFormat(f->format), f->sample_rate, 0, nullptr) < 0 ||
            av.swr_init(converter) < 0) {
            av.swr_free(&converter);
            return false;
        }
        inFormat = f->format;
        inRate = f->sample_rate;
        return true;
    }

    // Converts `frames` input frames of `in` (null: what the converter still holds) to the end
    // of `pending`.
    void Convert(const uint8_t* const* in, int frames)
    {
        const int room = av.swr_get_out_samples(converter, frames);
        if (room <= 0)
            return;
        if (pending.empty())
            pendingAt = nextAt;
        const size_t at = pending.size();
        pending.resize(at + size_t(room) * 2);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pending.data() + at)};
        const int got =
            av.swr_convert(converter, out, room, const_cast<const uint8_t**>(in), frames);
        pending.resize(at + size_t(std::max(got, 0)) * 2);
        nextAt += std::max(got, 0);
    }

    // The next piece of `frame` after `consumed`.
    void ConvertPiece()
    {
        const AVSampleFormat sampleFormat = AVSampleFormat(frame->format);
        const bool planar = av.av_sample_fmt_is_planar(sampleFormat);
        const int channels = frame->ch_layout.nb_channels;
        const size_t step =
            size_t(av.av_get_bytes_per_sample(sampleFormat)) * (planar ? 1 : channels);
        std::vector<const uint8_t*> in(planar ? channels : 1);
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = frame->extended_data[i] + step * size_t(consumed);
        const int frames = std::min(frame->nb_samples - consumed, kPieceFrames);
        Convert(in.data(), frames);
        consumed += frames;
    }

    // Where the sound of `pts` belongs; none without a usable time.
    std::optional<int64_t> PlaceOf(int64_t pts)
    {
        const std::optional<int64_t> nanos = MovieNanos(av, pts, timeBase);
        if (!nanos)
            return std::nullopt;
        if (!origin)
            origin = nanos;
        int64_t since = 0, at = 0;
        if (__builtin_sub_overflow(*nanos, *origin, &since))
            return std::nullopt;
        const int64_t frames = Frames(since);
        if (frames == INT64_MIN || __builtin_sub_overflow(frames, skipped, &at))
            return std::nullopt;
        return at;
    }

    // Puts `frame`'s sound at its time: after the sound before it, after a gap of silence, or,
    // at a jump in the stream's times, right after it.
    void Place()
    {
        const std::optional<int64_t> at = PlaceOf(frame->best_effort_timestamp);
        const int64_t jump = Frames(kMovieJumpNanos);
        if (!started) {
            started = true;
            // Before the first picture it is heard from there on; long before, it is a jump.
            nextAt = at.value_or(0);
            if (nextAt < -jump) {
                skipped = nextAt;
                nextAt = 0;
            }
            return;
        }
        int64_t off = 0, sum = 0;
        if (!at || __builtin_sub_overflow(*at, nextAt, &off) ||
            std::llabs(off) <= Frames(kSlackNanos))
            return;
        if (off > 0 && off <= jump)
            nextAt = *at;
        else if (!__builtin_add_overflow(skipped, off, &sum))
            skipped = sum;
    }

    // The next piece of the stream into `pending`; false once it has all been converted, or on
    // an error that ends it (a damaged stream plays up to its damage).
    bool DecodeMore()
    {
        for (;;) {
            if (converting) {
                if (!placed) {
                    placed = true;
                    Place();
                }
                ConvertPiece();
                if (consumed >= frame->nb_samples) {
                    converting = false;
                    av.av_frame_unref(frame);
                }
                return true;
            }
            const int got = av.avcodec_receive_frame(codec, frame);
            if (got == 0) {
                if (frame->nb_samples <= 0 || !Configure(frame)) {
                    // Left out, its time silent: a frame the converter cannot take.
                    if (frame->nb_samples > 0 && !refusedLogged) {
                        refusedLogged = true;
                        Log(LogLevel::Warning,
                            "movie: some of its sound is left out: %d channels at %d Hz",
                            frame->ch_layout.nb_channels, frame->sample_rate);
                    }
                    av.av_frame_unref(frame);
                    continue;
                }
                converting = true;
                placed = false;
                consumed = 0;
                // What an old set-up gave up goes in before the new frame is placed.
                if (!pending.empty())
                    return true;
                continue;
            }
            if (got != AVERROR(EAGAIN) || flushed) {
                if (!drained) {
                    drained = true;
                    if (converter)
                        Convert(nullptr, 0);
                    return true;
                }
                return false;
            }
            const int read = av.av_read_frame(format, packet);
            if (read < 0) {
                flushed = true;
                av.avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream)
                av.avcodec_send_packet(codec, packet);
            av.av_packet_unref(packet);
        }
    }
};

MovieSound::MovieSound() = default;

MovieSound::~MovieSound() { Stop(); }

bool MovieSound::Open(const std::string& path, std::optional<int64_t> origin, std::string* error)
{
    Stop();
    mImpl.reset();
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    std::string why;
    const MovieLibrary* library = LoadedMovieLibrary(&why);
    if (!library)
        return fail(why);
    const MovieLibrary& av = *library;
    auto impl = std::make_unique<Impl>(av);
    impl->rate = int(AudioDevice::Current().SampleRate());
    impl->origin = origin;
    if (!OpenMovieStream(av, path, AVMEDIA_TYPE_AUDIO, &impl->format, &impl->codec, &impl->stream,
                         &why))
        return fail(why);
    impl->timeBase = impl->format->streams[impl->stream]->time_base;
    if (impl->timeBase.num <= 0 || impl->timeBase.den <= 0)
        impl->timeBase = AVRational{1, 90000};
    const int rate = impl->codec->sample_rate;
    if (rate < kMinSampleRate || rate > kMaxSampleRate)
        return fail(path + ": the sound's rate of " + std::to_string(rate) + " Hz is out of range");
    if (impl->codec->ch_layout.nb_channels <= 0)
        return fail(path + ": the sound has no channels");
    impl->packet = av.av_packet_alloc();
    impl->frame = av.av_frame_alloc();
    if (!impl->packet || !impl->frame)
        return fail("out of memory");
    impl->ring.assign(size_t(std::ceil(2 * kLeadSeconds * impl->rate)) * 2, 0.0f);
    mImpl = std::move(impl);
    DecodeAhead();
    return true;
}

void MovieSound::SetVolume(float volume)
{
    if (mImpl)
        mImpl->volume = std::clamp(volume, 0.0f, 1.0f);
}

void MovieSound::DecodeAhead()
{
    if (!mImpl)
        return;
    Impl& m = *mImpl;
    const int64_t lead = int64_t(kLeadSeconds * m.rate);
    for (;;) {
        m.Store();
        m.lock.Lock();
        const int64_t ahead = m.ringAt + int64_t(m.count) - m.position;
        m.lock.Unlock();
        if (ahead >= lead || !m.pending.empty() || !m.DecodeMore())
            return;
    }
}

void MovieSound::Follow(int64_t pictureTime, int64_t frameLength)
{
    if (!mImpl)
        return;
    Impl& m = *mImpl;
    const int64_t target = m.Frames(pictureTime);
    const int64_t slack = m.Frames(frameLength);
    if (target == INT64_MIN || slack == INT64_MIN)
        return;
    m.lock.Lock();
    if (m.playing && std::llabs(m.position - target) > slack + int64_t(m.cycle))
        m.position = target;
    m.lock.Unlock();
}

void MovieSound::Start()
{
    if (!mImpl)
        return;
    mImpl->lock.Lock();
    mImpl->playing = true;
    mImpl->lock.Unlock();
    if (!mImpl->device) {
        mImpl->device = &AudioDevice::Current();
        mImpl->device->Attach(this);
    }
}

void MovieSound::Pause()
{
    if (!mImpl)
        return;
    mImpl->lock.Lock();
    mImpl->playing = false;
    mImpl->lock.Unlock();
}

void MovieSound::Stop()
{
    if (!mImpl)
        return;
    Pause();
    if (mImpl->device)
        mImpl->device->Detach(this);
    mImpl->device = nullptr;
}

double MovieSound::SecondsPlayed() const
{
    if (!mImpl)
        return 0;
    mImpl->lock.Lock();
    const uint64_t played = mImpl->played;
    mImpl->lock.Unlock();
    return double(played) / mImpl->rate;
}

float MovieSound::Peak() const
{
    if (!mImpl)
        return 0;
    mImpl->lock.Lock();
    const float peak = mImpl->peak;
    mImpl->lock.Unlock();
    return peak;
}

void MovieSound::MixInto(float* mix, uint32_t frames, const AudioTimeStamp&)
{
    Impl& m = *mImpl;
    // The main thread holds the lock only to copy a little; a cycle that meets it is silent,
    // and the sound goes on after it as if it had been heard.
    if (!m.lock.Try()) {
        m.missed += frames;
        return;
    }
    const uint32_t missed = m.missed.exchange(0);
    m.cycle = frames;
    if (m.playing) {
        m.position += missed;
        const float volume = m.volume.load();
        const size_t capacity = m.Capacity();
        // The ring's frames at the device's position are heard; before them, and past them,
        // it hears silence.
        const int64_t from = std::max(m.position, m.ringAt);
        const int64_t to = std::min(m.position + int64_t(frames), m.ringAt + int64_t(m.count));
        for (int64_t p = from; p < to; ++p) {
            const size_t at = (m.head + size_t(p - m.ringAt)) % capacity;
            float* out = mix + 2 * (p - m.position);
            for (int ch = 0; ch < 2; ++ch) {
                const float v = FiniteOrSilence(m.ring[2 * at + ch]) * volume;
                out[ch] += v;
                m.peak = std::max(m.peak, std::fabs(v));
            }
        }
        m.played += uint64_t(std::max<int64_t>(to - from, 0));
        m.position += frames;
        const size_t gone = size_t(std::clamp<int64_t>(m.position - m.ringAt, 0, int64_t(m.count)));
        m.head = (m.head + gone) % capacity;
        m.count -= gone;
        m.ringAt += int64_t(gone);
    }
    m.lock.Unlock();
}

} // namespace platform
