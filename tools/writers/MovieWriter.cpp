// Encoding and muxing with libavcodec and libavformat.
#include "tools/writers/MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Writers {
namespace {

// Encodes drawn pictures and an optional sound track into an MP4. WriteMovie checks the format,
// opens the encoders, writes the header, then for each picture draws it, converts it to YUV and
// sends it, followed by the sound up to that point. Encoding owns the FFmpeg objects, and its Send
// moves packets from either encoder to the muxer. Both encoders must be drained before the
// trailer, and the file closed before it is renamed into place.
std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

// One stream's encoder and the frame it is fed through.
struct Track {
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    // Belongs to the format context, which frees it, so the destructor leaves it alone.
    AVStream* stream = nullptr;

    ~Track()
    {
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }
};

// What an encoding holds; freed in reverse order whatever the outcome.
struct Encoding {
    AVFormatContext* format = nullptr;
    Track video, sound;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;

    ~Encoding()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        if (format) {
            // Still set only when WriteMovie left early: its own avio_closep nulls the pointer, so
            // the file is not closed twice.
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends a frame (null: the end) and writes every packet the encoder gives back.
    int Send(Track& track, AVFrame* frame)
    {
        int rc = avcodec_send_frame(track.codec, frame);
        // One frame may yield no packet or several, so the encoder is emptied after each send.
        // EAGAIN means it wants more input and EOF that it is drained; both count as success.
        while (rc >= 0) {
            rc = avcodec_receive_packet(track.codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return 0;
            if (rc < 0)
                break;
            // A picture lasts one tick of the rate unless the next says otherwise: without it
            // the muxer would give the last picture no time, and its reader would drop it.
            if (packet->duration <= 0 && track.codec->codec_type == AVMEDIA_TYPE_VIDEO)
                packet->duration = 1;
            // The encoder counts in its own time base, but the muxer may have picked another for
            // the stream when the header was written. At 30 pictures a second and a stream base of
            // 1/15360, one tick becomes 512. The duration set above is in encoder ticks, so it has
            // to come before this.
            av_packet_rescale_ts(packet, track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, which lets one
            // packet serve every call and both tracks.
            rc = av_interleaved_write_frame(format, packet);
        }
        return rc;
    }
};

// Sample formats the sound encoders take, planar, from interleaved floats.
bool FillSamples(AVFrame* frame, const MovieSoundTrack& sound, size_t first, int count)
{
    const int channels = sound.channels;
    // Counts sample frames, not single values: 2000 stereo frames are 4000 floats.
    const size_t total = sound.samples.size() / size_t(channels);
    for (int ch = 0; ch < channels; ++ch) {
        for (int i = 0; i < frame->nb_samples; ++i) {
            const size_t at = first + size_t(i);
            // Positions past the end of the track become silence. The source is interleaved, so
            // frame 3 of channel 1 in stereo is value 7. Clamping keeps the integer conversions
            // below in range.
            const float v = i < count && at < total
                                ? std::clamp(sound.samples[at * channels + ch], -1.0f, 1.0f)
                                : 0.0f;
            switch (frame->format) {
            case AV_SAMPLE_FMT_FLTP:
                reinterpret_cast<float*>(frame->data[ch])[i] = v;
                break;
            case AV_SAMPLE_FMT_S32P:
                // Full scale gives 2147483392, which still fits below the int32_t maximum of
                // 2147483647.
                reinterpret_cast<int32_t*>(frame->data[ch])[i] =
                    int32_t(std::lrint(v * 2147483392.0));
                break;
            case AV_SAMPLE_FMT_S16P:
                reinterpret_cast<int16_t*>(frame->data[ch])[i] = int16_t(std::lrint(v * 32767.0));
                break;
            default:
                // WriteMovie takes whatever format the encoder lists first, so one not handled
                // here has to stop the movie.
                return false;
            }
        }
    }
    return true;
}

// The sound encoder: the fixed-point AC-3 one, else FFmpeg's own AAC.
const AVCodec* FindSoundEncoder()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("ac3_fixed");
    // The result can still be null; WriteMovie reports that as an error.
    return codec ? codec : avcodec_find_encoder(AV_CODEC_ID_AAC);
}

} // namespace

bool WriteMovie(const std::string& path, const MovieFormat& f, const DrawMoviePicture& draw,
                std::string* error, const MovieSoundTrack* sound)
{
    // The encoder's statistics are no news; its errors still show.
    av_log_set_level(AV_LOG_ERROR);
    const std::string temporary = path + ".tmp";
    // Each early exit goes through here, so the temporary file is removed and the caller gets the
    // path with the reason. The message pointer may be null.
    auto fail = [&](const std::string& why) {
        std::remove(temporary.c_str());
        if (error)
            *error = path + ": " + why;
        return false;
    };
    // The sizes must be even because YUV420P keeps one chroma sample for each 2 by 2 block of
    // pixels.
    if (f.width <= 0 || f.height <= 0 || f.width % 2 || f.height % 2 || f.framesPerSecond <= 0 ||
        f.frames <= 0)
        return fail("bad movie format");
    // Sorted with no equal neighbours means strictly rising: 0, 1, 5 passes, while 0, 2, 2 is
    // refused. There must be one time for each picture, since the loop below indexes the list by
    // picture.
    if (!f.times.empty() &&
        (f.times.size() != size_t(f.frames) || !std::is_sorted(f.times.begin(), f.times.end()) ||
         std::adjacent_find(f.times.begin(), f.times.end()) != f.times.end()))
        return fail("bad picture times");
    if (sound && (sound->sampleRate <= 0 || sound->channels < 1 || sound->channels > 2))
        return fail("bad sound format");
    // Declared outside the block so that the result outlives Encoding, whose destructor has
    // released everything by the time the file is renamed.
    bool written = false;
    {
        Encoding e;
        // The format is named outright because the .tmp ending would tell the muxer nothing.
        if (avformat_alloc_output_context2(&e.format, nullptr, "mp4", temporary.c_str()) < 0)
            return fail("no MP4 muxer");
        e.format->flags |= AVFMT_FLAG_BITEXACT; // no library version in the file
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        const bool h264 = codec != nullptr;
        if (!codec)
            codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec)
            return fail("no H.264 or MPEG-4 encoder");
        e.video.stream = avformat_new_stream(e.format, nullptr);
        e.video.codec = avcodec_alloc_context3(codec);
        e.video.frame = av_frame_alloc();
        e.packet = av_packet_alloc();
        if (!e.video.stream || !e.video.codec || !e.video.frame || !e.packet)
            return fail("out of memory");
        AVCodecContext* c = e.video.codec;
        c->width = f.width;
        c->height = f.height;
        // One tick is one picture, so a picture's number can serve as its time.
        c->time_base = AVRational{1, f.framesPerSecond};
        c->framerate = AVRational{f.framesPerSecond, 1};
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        // Counted in pictures: at 30 a second, a key frame comes at least every 60.
        c->gop_size = f.framesPerSecond * 2;
        // Without B-frames the packets leave the encoder in picture order.
        c->max_b_frames = 0;
        c->thread_count = 1;
        c->flags |= AV_CODEC_FLAG_BITEXACT;
        // MP4 keeps the codec's setup data in the file header rather than in the stream. The
        // encoder has to know this before it is opened.
        if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (h264) {
            // These private options are x264's own, so they are set only when that encoder was
            // found.
            av_opt_set(c->priv_data, "preset", "medium", 0);
            av_opt_set(c->priv_data, "crf", "28", 0);
            av_opt_set(c->priv_data, "x264-params", "threads=1:lookahead-threads=1", 0);
        } else {
            // The flag asks for a fixed quantiser instead of a target bit rate. The quality field
            // is in lambda units, hence the scaling of 6.
            c->flags |= AV_CODEC_FLAG_QSCALE;
            c->global_quality = FF_QP2LAMBDA * 6;
        }
        int rc = avcodec_open2(c, codec, nullptr);
        if (rc < 0)
            return fail(std::string("cannot open the encoder: ") + AvError(rc));
        // Copied after opening, because opening is what produces the setup data the header needs.
        if (avcodec_parameters_from_context(e.video.stream->codecpar, c) < 0)
            return fail("cannot describe the stream");
        e.video.stream->time_base = c->time_base;

        if (sound) {
            const AVCodec* soundCodec = FindSoundEncoder();
            if (!soundCodec || !soundCodec->sample_fmts)
                return fail("no AC-3 or AAC encoder");
            e.sound.stream = avformat_new_stream(e.format, nullptr);
            e.sound.codec = avcodec_alloc_context3(soundCodec);
            e.sound.frame = av_frame_alloc();
            if (!e.sound.stream || !e.sound.codec || !e.sound.frame)
                return fail("out of memory");
            AVCodecContext* a = e.sound.codec;
            a->sample_fmt = soundCodec->sample_fmts[0];
            a->sample_rate = sound->sampleRate;
            av_channel_layout_default(&a->ch_layout, sound->channels);
            a->bit_rate = 96000 * sound->channels;
            // One tick is one sample frame, so the count of frames already sent is the next
            // timestamp.
            a->time_base = AVRational{1, sound->sampleRate};
            a->thread_count = 1;
            a->flags |= AV_CODEC_FLAG_BITEXACT;
            if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
                a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            rc = avcodec_open2(a, soundCodec, nullptr);
            if (rc < 0)
                return fail(std::string("cannot open the sound encoder: ") + AvError(rc));
            if (avcodec_parameters_from_context(e.sound.stream->codecpar, a) < 0)
                return fail("cannot describe the sound stream");
            e.sound.stream->time_base = a->time_base;
            e.sound.frame->format = a->sample_fmt;
            e.sound.frame->sample_rate = a->sample_rate;
            // A frame size of zero means the encoder accepts any length, and 1024 is used then.
            // Format, length and channel layout must all be set before the buffer is allocated.
            e.sound.frame->nb_samples = a->frame_size > 0 ? a->frame_size : 1024;
            if (av_channel_layout_copy(&e.sound.frame->ch_layout, &a->ch_layout) < 0 ||
                av_frame_get_buffer(e.sound.frame, 0) < 0)
                return fail("out of memory");
        }

        rc = avio_open(&e.format->pb, temporary.c_str(), AVIO_FLAG_WRITE);
        if (rc < 0)
            return fail(AvError(rc));
        // This may change the time bases of the streams, so no packet is sent before it.
        rc = avformat_write_header(e.format, nullptr);
        if (rc < 0)
            return fail(AvError(rc));

        e.video.frame->format = c->pix_fmt;
        e.video.frame->width = c->width;
        e.video.frame->height = c->height;
        if (av_frame_get_buffer(e.video.frame, 0) < 0)
            return fail("out of memory");
        // Bit-exact, accurate rounding: the same pixels on every processor.
        e.scaler = sws_getContext(f.width, f.height, AV_PIX_FMT_BGRA, f.width, f.height, c->pix_fmt,
                                  SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr,
                                  nullptr);
        if (!e.scaler)
            return fail("no colour conversion");

        // The sound up to a time, in whole encoder frames; the last one padded with silence.
        const size_t soundFrames = sound ? sound->samples.size() / size_t(sound->channels) : 0;
        size_t soundSent = 0;
        // Sends whole encoder frames until the given sample frame is covered, so it can run past
        // it; the next call then sends less or nothing. With 2000 sample frames and encoder frames
        // of 1536, the second one holds 464 real samples and 1072 of silence.
        auto sendSoundUntil = [&](size_t until) {
            until = std::min(until, soundFrames);
            while (soundSent < until) {
                AVFrame* s = e.sound.frame;
                // The encoder may still hold a reference to the last buffer; in that case the
                // frame gets a new one instead of being overwritten under it.
                if (av_frame_make_writable(s) < 0)
                    return AVERROR(ENOMEM);
                if (!FillSamples(s, *sound, soundSent, s->nb_samples))
                    return AVERROR(EINVAL);
                s->pts = int64_t(soundSent);
                soundSent += size_t(s->nb_samples);
                const int sent = e.Send(e.sound, s);
                if (sent < 0)
                    return sent;
            }
            return 0;
        };

        const int stride = f.width * 4;
        std::vector<uint8_t> pixels(size_t(stride) * f.height);
        for (int i = 0; i < f.frames; ++i) {
            // Cleared each time, so pixels the callback leaves alone are zero and not left over
            // from the picture before.
            std::fill(pixels.begin(), pixels.end(), 0);
            draw(i, pixels.data(), stride);
            if (av_frame_make_writable(e.video.frame) < 0)
                return fail("out of memory");
            // BGRA is a single packed plane, so only the first pointer and stride are used.
            const uint8_t* src[4] = {pixels.data(), nullptr, nullptr, nullptr};
            const int srcStride[4] = {stride, 0, 0, 0};
            sws_scale(e.scaler, src, srcStride, 0, f.height, e.video.frame->data,
                      e.video.frame->linesize);
            const int64_t pts = f.times.empty() ? i : f.times[size_t(i)];
            e.video.frame->pts = pts;
            rc = e.Send(e.video, e.video.frame);
            // At 30 pictures a second and 44100 Hz, picture 0 asks for sound up to 1470 and
            // picture 1 up to 2940. With encoder frames of 1536, each of these calls sends one.
            if (rc >= 0 && sound)
                // The sound that plays while this picture shows, so the streams interleave.
                rc = sendSoundUntil(size_t((pts + 1) * sound->sampleRate / f.framesPerSecond));
            if (rc < 0)
                return fail(AvError(rc));
        }
        // A null frame makes the encoder give up the pictures it still holds.
        rc = e.Send(e.video, nullptr);
        if (rc >= 0 && sound) {
            // Sound longer than the pictures is sent here, before its encoder is drained in turn.
            rc = sendSoundUntil(soundFrames);
            if (rc >= 0)
                rc = e.Send(e.sound, nullptr);
        }
        if (rc < 0)
            return fail(AvError(rc));
        rc = av_write_trailer(e.format);
        if (rc < 0)
            return fail(AvError(rc));
        // Closed here and not left to the destructor, because closing flushes the last bytes and
        // the destructor ignores a failure.
        written = avio_closep(&e.format->pb) >= 0;
    }
    // The target path is touched only now, so a failed encoding leaves a file already there as it
    // was.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return fail("cannot write the file");
    }
    return true;
}

} // namespace Writers
