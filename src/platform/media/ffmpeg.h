// The FFmpeg functions that we call. With all that they depend on, its libraries add a tenth of a second and 20 MB
// to the start of a program, and most runs play no video: so they are loaded on first use instead of being linked,
// and unloaded again once nothing uses them.
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// clang-format off
#define FFMPEG_FUNCTIONS(X) \
    X(av_log_set_level) X(av_frame_alloc) X(av_frame_free) X(av_packet_alloc) X(av_packet_free) \
    X(avformat_open_input) X(avformat_close_input) X(avformat_find_stream_info) X(av_find_best_stream) \
    X(av_guess_frame_rate) X(av_read_frame) \
    X(avcodec_alloc_context3) X(avcodec_free_context) X(avcodec_parameters_to_context) X(avcodec_open2) \
    X(avcodec_send_packet) X(avcodec_receive_frame) \
    X(swr_alloc_set_opts2) X(swr_init) X(swr_free) X(swr_get_out_samples) X(swr_convert) \
    X(sws_getCachedContext) X(sws_freeContext) X(sws_scale)
// clang-format on

struct Ffmpeg {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name being declared, not an expression.
#define FFMPEG_DECLARE(name) decltype(&::name) name = nullptr;
    FFMPEG_FUNCTIONS(FFMPEG_DECLARE)
#undef FFMPEG_DECLARE
};

/// Loads the libraries, or shares them while they are loaded; they are unloaded when the last holder lets go. Null
/// when they are not installed in the version that we were built for.
std::shared_ptr<const Ffmpeg> LoadFfmpeg();
