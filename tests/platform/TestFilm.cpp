// Encoding and muxing of the test films.
#include "tests/platform/TestFilm.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace testfilm {
namespace {

// Holds what one film needs while it is muxed. Each pointer starts null, so the destructor can
// clean up after a failure at whatever step. Both WritePictures and WriteSound reuse the one frame
// and the one packet.
struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::string error;

    // The output file is closed before the format context that points to it goes; freeing that
    // context frees the streams too.
    ~Writer()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format && format->pb)
            avio_closep(&format->pb);
        avformat_free_context(format);
    }

    // Returns false in every case, so a caller can record the reason and leave in one statement.
    bool Fail(const std::string& why)
    {
        error = why;
        return false;
    }

    // Allocates an encoder and its stream but does not open it: Run still has to set size, rate
    // and format. A null stream can come back beside a valid context, so the caller checks both
    // and the destructor frees the context.
    AVCodecContext* OpenEncoder(AVCodecID id, AVStream** stream)
    {
        const AVCodec* codec = avcodec_find_encoder(id);
        if (!codec)
            return nullptr;
        AVCodecContext* c = avcodec_alloc_context3(codec);
        *stream = avformat_new_stream(format, nullptr);
        if (!c || !*stream)
            return c;
        c->thread_count = 1;
        c->flags |= AV_CODEC_FLAG_BITEXACT;
        // Such containers keep the codec's headers once, apart from the packets. The flag has to
        // be set before avcodec_open2, which produces those headers.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return c;
    }

    // Sends `f` (null: the end) to `c` and writes what comes out, the pictures at the film's
    // times when it gives them.
    bool Encode(AVCodecContext* c, AVStream* s, const AVFrame* f, const Film& film)
    {
        // A null frame starts the flush, after which the encoder takes no more frames, so it is
        // sent once, at the end.
        if (avcodec_send_frame(c, f) < 0)
            return Fail("the encoder refused a frame");
        for (;;) {
            const int got = avcodec_receive_packet(c, packet);
            // One frame may yield no packet or several. EAGAIN asks for more input and EOF ends a
            // flush; neither is a failure.
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0)
                return Fail("the encoder failed");
            // Packet time 3 picks entry 3, so a list that is not empty needs an entry for each
            // picture.
            if (c == video && !film.pictureMillis.empty()) {
                // Without B-pictures a packet's time in the encoder's base is its picture's index.
                const int64_t at = film.pictureMillis[size_t(packet->pts)];
                // A time of 700 ms becomes 63000 in a stream base of 1/90000. Decoding and display
                // times are equal, so the list has to rise for the muxer to accept it.
                packet->pts = packet->dts = av_rescale_q(at, AVRational{1, 1000}, s->time_base);
                // Zero means unknown: one frame's length at the nominal rate would not fit freely
                // chosen times.
                packet->duration = 0;
            } else {
                // The muxer may have replaced the stream's time base when the header was written.
                // Picture 3 at 10 per second becomes 300 in a base of 1/1000.
                av_packet_rescale_ts(packet, c->time_base, s->time_base);
            }
            packet->stream_index = s->index;
            // Takes over the packet's data and leaves it blank for the next receive. It also
            // queues packets to interleave the streams by time, needed because all pictures are
            // sent before any sound.
            if (av_interleaved_write_frame(format, packet) < 0)
                return Fail("the muxer refused a packet");
        }
    }

    bool WritePictures(const Film& film)
    {
        for (int i = 0; i < film.pictures; ++i) {
            // Lets go of the previous picture's buffers, which the encoder may still hold. This
            // also resets the frame's fields, hence the format and size set again each time.
            av_frame_unref(frame);
            frame->format = AV_PIX_FMT_YUV420P;
            frame->width = film.width;
            frame->height = film.height;
            if (av_frame_get_buffer(frame, 0) < 0)
                return Fail("out of memory");
            for (int p = 0; p < 3; ++p) {
                // In 4:2:0 the two colour planes have half the rows: 24 each for a height of 48.
                const int rows = p == 0 ? film.height : film.height / 2;
                // Fills whole lines, padding included. With 10 pictures the brightness goes 16,
                // 36, 56 up to 196; 128 in the colour planes means grey.
                for (int y = 0; y < rows; ++y)
                    std::fill_n(
                        frame->data[p] + y * frame->linesize[p], frame->linesize[p],
                        uint8_t(p == 0 ? 16 + (200 * i) / std::max(1, film.pictures) : 128));
            }
            frame->pts = i;
            if (!Encode(video, videoStream, frame, film))
                return false;
        }
        return Encode(video, videoStream, nullptr, film);
    }

    bool WriteSound(const Film& film)
    {
        const Sound& sound = *film.sound;
        const int channels = sound.layout.nb_channels;
        // An encoder with a fixed frame size reports it once opened. MP2 takes 1152 samples, so
        // 44100 samples make 38 full frames and a last one of 324.
        const int length = audio->frame_size > 0 ? audio->frame_size : sound.packetSamples;
        const int64_t total = std::llround(sound.seconds * sound.rate);
        const int64_t start = std::llround(sound.start * sound.rate);
        const AVSampleFormat format = audio->sample_fmt;
        const bool planar = av_sample_fmt_is_planar(format);
        for (int64_t done = 0; done < total; done += length) {
            av_frame_unref(frame);
            frame->format = format;
            frame->sample_rate = sound.rate;
            frame->nb_samples = int(std::min<int64_t>(length, total - done));
            av_channel_layout_copy(&frame->ch_layout, &sound.layout);
            if (av_frame_get_buffer(frame, 0) < 0)
                return Fail("out of memory");
            for (int i = 0; i < frame->nb_samples; ++i) {
                // Time runs from the start of the sound, across frame borders, so the tone has no
                // jump between packets.
                const double t = double(done + i) / sound.rate;
                double tone = kToneLevel * std::sin(2 * M_PI * kToneHz * t);
                // Odd frames are counted from the start of the whole sound, not of the packet; a
                // later entry for the same frame wins.
                for (const Sound::Odd& odd : sound.oddFrames)
                    if (odd.frame == done + i)
                        tone = odd.value;
                for (int ch = 0; ch < channels; ++ch) {
                    // Bit 0 is the first channel: a mask of 2 in stereo leaves the left silent and
                    // puts the tone on the right.
                    const double v = (sound.toneChannels >> ch) & 1 ? tone : 0.0;
                    // Interleaved stereo puts frame 3 of channel 1 at index 7; a planar format
                    // puts it at index 3 of plane 1.
                    const int at = planar ? i : i * channels + ch;
                    uint8_t* plane = frame->extended_data[planar ? ch : 0];
                    // Asking for the packed form lets a planar format and its interleaved twin
                    // share a case.
                    switch (av_get_packed_sample_fmt(format)) {
                    case AV_SAMPLE_FMT_FLT:
                        reinterpret_cast<float*>(plane)[at] = float(v);
                        break;
                    case AV_SAMPLE_FMT_S16:
                        reinterpret_cast<int16_t*>(plane)[at] = int16_t(std::lround(v * 32767));
                        break;
                    case AV_SAMPLE_FMT_S32:
                        reinterpret_cast<int32_t*>(plane)[at] =
                            int32_t(std::lround(v * 2147483647.0));
                        break;
                    default:
                        return Fail("the sound encoder's sample format is not written here");
                    }
                }
            }
            // Counted in samples, as the encoder's time base is one over the rate; a start of 0.5
            // s at 44100 adds 22050.
            frame->pts = start + done;
            if (!Encode(audio, audioStream, frame, film))
                return false;
        }
        return Encode(audio, audioStream, nullptr, film);
    }

    // The order matters: encoders are set up, then opened, then their parameters copied to the
    // streams; the header needs all streams, packets need the header, and the trailer comes last.
    bool Run(const std::string& path, const Film& film)
    {
        if (avformat_alloc_output_context2(&format, nullptr, film.container, path.c_str()) < 0)
            return Fail("no muxer for " + std::string(film.container));
        format->flags |= AVFMT_FLAG_BITEXACT;
        video = OpenEncoder(AV_CODEC_ID_MPEG2VIDEO, &videoStream);
        if (!video || !videoStream)
            return Fail("no picture encoder");
        video->width = film.width;
        video->height = film.height;
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->time_base = AVRational{1, film.framesPerSecond};
        video->framerate = AVRational{film.framesPerSecond, 1};
        video->gop_size = 5;
        // Keeps packets in display order, which Encode relies on to use a packet's time as a
        // picture index.
        video->max_b_frames = 0;
        videoStream->time_base = video->time_base;
        if (avcodec_open2(video, video->codec, nullptr) < 0 ||
            avcodec_parameters_from_context(videoStream->codecpar, video) < 0)
            return Fail("the picture encoder does not open");
        if (film.sound) {
            const Sound& sound = *film.sound;
            audio = OpenEncoder(sound.codec, &audioStream);
            if (!audio || !audioStream)
                return Fail("no sound encoder");
            // Takes the first format the encoder lists, or 16-bit when it lists none; WriteSound
            // then fills whichever was chosen or fails.
            audio->sample_fmt =
                audio->codec->sample_fmts ? audio->codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
            audio->sample_rate = sound.rate;
            av_channel_layout_copy(&audio->ch_layout, &sound.layout);
            audio->time_base = AVRational{1, sound.rate};
            audio->bit_rate = 128000;
            audioStream->time_base = audio->time_base;
            if (avcodec_open2(audio, audio->codec, nullptr) < 0 ||
                avcodec_parameters_from_context(audioStream->codecpar, audio) < 0)
                return Fail("the sound encoder does not open");
        }
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !packet)
            return Fail("out of memory");
        // Opened only after the encoders are ready, so a failure in their setup leaves the path
        // untouched.
        if (avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
            return Fail("cannot write " + path);
        if (avformat_write_header(format, nullptr) < 0)
            return Fail("the muxer refused the streams");
        if (!WritePictures(film) || (film.sound && !WriteSound(film)))
            return false;
        // Also writes out packets still queued for interleaving, so it has to run before the
        // destructor closes the file.
        if (av_write_trailer(format) < 0)
            return Fail("the muxer failed at the end");
        return true;
    }
};

} // namespace

// The file is closed by the writer's destructor on return, so a caller can read it at once.
// `error` may be null.
bool Write(const std::string& path, const Film& film, std::string* error)
{
    // This level is global to the process and stays set after the call.
    av_log_set_level(AV_LOG_ERROR); // the encoders' statistics
    Writer writer;
    if (writer.Run(path, film))
        return true;
    if (error)
        *error = path + ": " + writer.error;
    return false;
}

bool WriteEndToEnd(const std::string& path, const std::vector<Film>& films, std::string* error)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (size_t i = 0; i < films.size(); ++i) {
        const std::string part = path + ".part" + std::to_string(i);
        if (!Write(part, films[i], error))
            return false;
        std::ifstream in(part, std::ios::binary);
        // Copying no bytes sets the stream's fail bit, so an unreadable or empty part makes the
        // final check fail.
        out << in.rdbuf();
        std::remove(part.c_str());
    }
    // Closing first flushes the buffer, so a late write error still counts in the result.
    out.close();
    if (!out && error)
        *error = path + ": cannot be written";
    return bool(out);
}

} // namespace testfilm
