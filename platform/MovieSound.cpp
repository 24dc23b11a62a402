// Demuxing, decoding and conversion of a movie's sound stream, and its mixing.
#include "platform/MovieSound.h"

#include "platform/MovieLibrary.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SpinLock.h"

namespace platform {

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
    int stream = -1;
    int rate = int(kAudioOutputSampleRate);
    bool flushed = false;       // the decoder has been told the stream ended
    bool drained = false;       // and the converter has given up what it held
    std::vector<float> pending; // converted, not yet in the ring

    // The ring the render thread reads, interleaved stereo, guarded by `lock`.
    SpinLock lock;
    std::vector<float> ring;
    size_t head = 0, count = 0; // in sample frames
    bool playing = false;
    uint64_t played = 0;
    float peak = 0;

    std::atomic<float> volume{1.0f};
    AudioDevice* device = nullptr;

    ~Impl()
    {
        av.swr_free(&converter);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }

    size_t Capacity() const { return ring.size() / 2; }

    // Moves what fits of `pending` into the ring.
    void Store()
    {
        lock.Lock();
        const size_t frames = std::min(pending.size() / 2, Capacity() - count);
        for (size_t i = 0; i < frames; ++i) {
            const size_t at = (head + count + i) % Capacity();
            ring[2 * at] = pending[2 * i];
            ring[2 * at + 1] = pending[2 * i + 1];
        }
        count += frames;
        lock.Unlock();
        pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(frames * 2));
    }

    // Converts one decoded frame (null: what the converter still holds) into `pending`.
    void Convert(const AVFrame* f)
    {
        const int room = av.swr_get_out_samples(converter, f ? f->nb_samples : 0);
        if (room <= 0)
            return;
        const size_t at = pending.size();
        pending.resize(at + size_t(room) * 2);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pending.data() + at)};
        const int got = av.swr_convert(converter, out, room,
                                       f ? const_cast<const uint8_t**>(f->extended_data) : nullptr,
                                       f ? f->nb_samples : 0);
        pending.resize(at + size_t(std::max(got, 0)) * 2);
    }

    // The next piece of the stream into `pending`; false once it has all been converted, or on
    // an error that ends it (a damaged stream plays up to its damage).
    bool DecodeMore()
    {
        for (;;) {
            const int got = av.avcodec_receive_frame(codec, frame);
            if (got == 0) {
                Convert(frame);
                av.av_frame_unref(frame);
                return true;
            }
            if (got != AVERROR(EAGAIN) || flushed) {
                if (!drained) {
                    drained = true;
                    Convert(nullptr);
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

bool MovieSound::Open(const std::string& path)
{
    Stop();
    mImpl.reset();
    const MovieLibrary* library = LoadedMovieLibrary(nullptr);
    if (!library)
        return false;
    const MovieLibrary& av = *library;
    auto impl = std::make_unique<Impl>(av);
    impl->rate = int(AudioDevice::Current().SampleRate());
    if (!OpenMovieStream(av, path, AVMEDIA_TYPE_AUDIO, &impl->format, &impl->codec, &impl->stream,
                         nullptr))
        return false;
    if (impl->codec->sample_rate <= 0 || impl->codec->ch_layout.nb_channels <= 0)
        return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (av.swr_alloc_set_opts2(&impl->converter, &stereo, AV_SAMPLE_FMT_FLT, impl->rate,
                               &impl->codec->ch_layout, impl->codec->sample_fmt,
                               impl->codec->sample_rate, 0, nullptr) < 0 ||
        av.swr_init(impl->converter) < 0)
        return false;
    impl->packet = av.av_packet_alloc();
    impl->frame = av.av_frame_alloc();
    if (!impl->packet || !impl->frame)
        return false;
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
    const size_t lead = size_t(kLeadSeconds * m.rate);
    for (;;) {
        m.Store();
        m.lock.Lock();
        const size_t buffered = m.count;
        m.lock.Unlock();
        if (buffered >= lead || !m.pending.empty() || !m.DecodeMore())
            return;
    }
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
    // The main thread holds the lock only to copy a little; a cycle that meets it is silent.
    if (!m.lock.Try())
        return;
    if (m.playing) {
        const float volume = m.volume.load();
        const size_t n = std::min(size_t(frames), m.count);
        const size_t capacity = m.Capacity();
        for (size_t i = 0; i < n; ++i) {
            const size_t at = (m.head + i) % capacity;
            for (int ch = 0; ch < 2; ++ch) {
                const float v = m.ring[2 * at + ch] * volume;
                mix[2 * i + ch] += v;
                m.peak = std::max(m.peak, std::fabs(v));
            }
        }
        m.head = (m.head + n) % capacity;
        m.count -= n;
        m.played += n;
    }
    m.lock.Unlock();
}

} // namespace platform
