// Encoding and muxing with libavcodec and libavformat.
#include "tools/writers/MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <vector>

namespace Writers {
namespace {

std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

// What an encoding holds; freed in reverse order whatever the outcome.
struct Encoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    AVStream* stream = nullptr;

    ~Encoding()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends a picture (null: the end) and writes every packet the encoder gives back.
    int Send(AVFrame* picture)
    {
        int rc = avcodec_send_frame(codec, picture);
        while (rc >= 0) {
            rc = avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return 0;
            if (rc < 0)
                break;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            rc = av_interleaved_write_frame(format, packet);
        }
        return rc;
    }
};

} // namespace

bool WriteMovie(const std::string& path, const MovieFormat& f, const DrawMoviePicture& draw,
                std::string* error)
{
    // The encoder's statistics are no news; its errors still show.
    av_log_set_level(AV_LOG_ERROR);
    const std::string temporary = path + ".tmp";
    auto fail = [&](const std::string& why) {
        std::remove(temporary.c_str());
        if (error)
            *error = path + ": " + why;
        return false;
    };
    if (f.width <= 0 || f.height <= 0 || f.width % 2 || f.height % 2 || f.framesPerSecond <= 0 ||
        f.frames <= 0)
        return fail("bad movie format");
    bool written = false;
    {
        Encoding e;
        if (avformat_alloc_output_context2(&e.format, nullptr, "mp4", temporary.c_str()) < 0)
            return fail("no MP4 muxer");
        e.format->flags |= AVFMT_FLAG_BITEXACT; // no library version in the file
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        const bool h264 = codec != nullptr;
        if (!codec)
            codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec)
            return fail("no H.264 or MPEG-4 encoder");
        e.stream = avformat_new_stream(e.format, nullptr);
        e.codec = avcodec_alloc_context3(codec);
        e.frame = av_frame_alloc();
        e.packet = av_packet_alloc();
        if (!e.stream || !e.codec || !e.frame || !e.packet)
            return fail("out of memory");
        AVCodecContext* c = e.codec;
        c->width = f.width;
        c->height = f.height;
        c->time_base = AVRational{1, f.framesPerSecond};
        c->framerate = AVRational{f.framesPerSecond, 1};
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->gop_size = f.framesPerSecond * 2;
        c->max_b_frames = 0;
        c->thread_count = 1;
        c->flags |= AV_CODEC_FLAG_BITEXACT;
        if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (h264) {
            av_opt_set(c->priv_data, "preset", "medium", 0);
            av_opt_set(c->priv_data, "crf", "28", 0);
            av_opt_set(c->priv_data, "x264-params", "threads=1:lookahead-threads=1", 0);
        } else {
            c->flags |= AV_CODEC_FLAG_QSCALE;
            c->global_quality = FF_QP2LAMBDA * 6;
        }
        int rc = avcodec_open2(c, codec, nullptr);
        if (rc < 0)
            return fail(std::string("cannot open the encoder: ") + AvError(rc));
        if (avcodec_parameters_from_context(e.stream->codecpar, c) < 0)
            return fail("cannot describe the stream");
        e.stream->time_base = c->time_base;
        rc = avio_open(&e.format->pb, temporary.c_str(), AVIO_FLAG_WRITE);
        if (rc < 0)
            return fail(AvError(rc));
        rc = avformat_write_header(e.format, nullptr);
        if (rc < 0)
            return fail(AvError(rc));

        e.frame->format = c->pix_fmt;
        e.frame->width = c->width;
        e.frame->height = c->height;
        if (av_frame_get_buffer(e.frame, 0) < 0)
            return fail("out of memory");
        // Bit-exact, accurate rounding: the same pixels on every processor.
        e.scaler = sws_getContext(f.width, f.height, AV_PIX_FMT_BGRA, f.width, f.height, c->pix_fmt,
                                  SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr,
                                  nullptr);
        if (!e.scaler)
            return fail("no colour conversion");
        const int stride = f.width * 4;
        std::vector<uint8_t> pixels(size_t(stride) * f.height);
        for (int i = 0; i < f.frames; ++i) {
            std::fill(pixels.begin(), pixels.end(), 0);
            draw(i, pixels.data(), stride);
            if (av_frame_make_writable(e.frame) < 0)
                return fail("out of memory");
            const uint8_t* src[4] = {pixels.data(), nullptr, nullptr, nullptr};
            const int srcStride[4] = {stride, 0, 0, 0};
            sws_scale(e.scaler, src, srcStride, 0, f.height, e.frame->data, e.frame->linesize);
            e.frame->pts = i;
            rc = e.Send(e.frame);
            if (rc < 0)
                return fail(AvError(rc));
        }
        rc = e.Send(nullptr);
        if (rc < 0)
            return fail(AvError(rc));
        rc = av_write_trailer(e.format);
        if (rc < 0)
            return fail(AvError(rc));
        written = avio_closep(&e.format->pb) >= 0;
    }
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return fail("cannot write the file");
    }
    return true;
}

} // namespace Writers
