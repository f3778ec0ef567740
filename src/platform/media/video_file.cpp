/*
 * Reads a video through FFmpeg and hands out scaled pictures one by one, while its sound goes to
 * the mixer. `DecodeFrame` drives everything: it reads packets ahead, keeps those of the picture
 * in a queue and has those of the sound decoded at once. The decoded samples wait in the sound
 * track's own queue, which the mixer's thread empties at its own pace. That queue is the only
 * state the two threads share here, and the mixer's lock guards it.
 */
#include "platform/media/video_file.h"

#include <deque>
#include <memory>
#include <utility>

#include "platform/files.h"
#include "platform/media/ffmpeg.h"
#include "platform/media/mixer.h"

namespace {

/// The file is read this far ahead of the picture, so that its sound outlasts a slow frame.
constexpr double kReadAheadSeconds = 1;

/// Only called while a video holds the libraries, so this shares the ones that it holds.
const Ffmpeg& Av()
{
    return *LoadFfmpeg();
}

// Most of FFmpeg's release functions take the address of a pointer in order to clear it. Here they
// clear just the parameter, which is enough because the owner is letting go of it anyway.
struct Release {
    void operator()(AVFormatContext* file) const { Av().avformat_close_input(&file); }
    void operator()(AVCodecContext* decoder) const { Av().avcodec_free_context(&decoder); }
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
    void operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// The file's best stream of one kind, with its decoder.
struct Stream {
    bool Open(AVFormatContext& file, AVMediaType kind)
    {
        const AVCodec* codec = nullptr;
        // The two -1 values ask for no particular stream and no related one. A negative result
        // covers both a missing kind of stream and one without a decoder, so `codec` is set from
        // here on.
        index = Av().av_find_best_stream(&file, kind, -1, -1, &codec, 0);
        if (index < 0)
            return false;
        decoder.reset(Av().avcodec_alloc_context3(codec));
        return decoder && frame &&
               Av().avcodec_parameters_to_context(decoder.get(), file.streams[index]->codecpar) >= 0 &&
               Av().avcodec_open2(decoder.get(), codec, nullptr) >= 0;
    }

    /// Null says that no more will come. A damaged packet is simply lost.
    void Send(const AVPacket* packet) const { Av().avcodec_send_packet(decoder.get(), packet); }
    // False when the decoder wants another packet, when it has ended and when it fails. Callers
    // don't tell these apart.
    bool Receive() const { return Av().avcodec_receive_frame(decoder.get(), frame.get()) >= 0; }

    int index = -1;
    Owned<AVCodecContext> decoder;
    // Made along with the stream, so the libraries must be loaded before a `Stream` is
    // constructed. `Open` checks it for null.
    Owned<AVFrame> frame{Av().av_frame_alloc()};
};

// Turns the packets of one audio stream into stereo samples at the mixer's rate and plays them in
// order. It is attached from construction on, which does no harm before `Open` succeeds, as an
// empty queue adds nothing.
class SoundTrack : private SoundSource {
public:
    explicit SoundTrack(Mixer& mixer) : mixer_(mixer) { mixer_.Attach(*this); }
    // Detaching comes before the members are destroyed, so the mixer can't reach a queue that is
    // gone.
    ~SoundTrack() override { mixer_.Detach(*this); }

    bool Open(AVFormatContext& file)
    {
        if (!stream_.Open(file, AVMEDIA_TYPE_AUDIO))
            return false;
        // Converting to the mixer's own rate and layout here lets `AddTo` add sample for sample.
        AVChannelLayout stereo{.order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = 2, .u = {AV_CH_LAYOUT_STEREO}};
        AVCodecContext& from = *stream_.decoder;
        SwrContext* resampler = nullptr;
        Av().swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, Mixer::kRate, &from.ch_layout, from.sample_fmt,
                                 from.sample_rate, 0, nullptr);
        // Owned before the checks, so that it is freed even when `swr_init` fails.
        resampler_.reset(resampler);
        format_ = from.sample_fmt;
        channels_ = from.ch_layout.nb_channels;
        return resampler_ && Av().swr_init(resampler) >= 0;
    }

    void Decode(const AVPacket& packet)
    {
        if (packet.stream_index != stream_.index)
            return;
        stream_.Send(&packet);
        // One packet may give several frames or none. All are taken out now, since a decoder with
        // frames waiting can refuse the next packet.
        while (stream_.Receive()) {
            // The resampler would misread a stream that changes its form halfway.
            if (stream_.frame->format == format_ && stream_.frame->ch_layout.nb_channels == channels_)
                Queue(*stream_.frame);
        }
    }

private:
    void Queue(const AVFrame& frame)
    {
        // An upper bound that counts samples still held inside the resampler. The true number
        // comes from the conversion, and a negative one, an error, queues nothing.
        const int room = std::max(Av().swr_get_out_samples(resampler_.get(), frame.nb_samples), 0);
        std::vector<std::int16_t> samples(std::size_t{2} * room);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
        const int frames = Av().swr_convert(resampler_.get(), &out, room,
                                            const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        samples.resize(std::size_t{2} * std::max(frames, 0));
        // Locked only for the append, so the device's thread does not wait for the conversion.
        const auto lock = mixer_.Lock();
        queue_.insert(queue_.end(), samples.begin(), samples.end());
    }

    void AddTo(std::span<float> stereo) override
    {
        // When the queue runs dry, the rest of `stereo` keeps what other sources added.
        for (std::size_t i = 0; i < stereo.size() && !queue_.empty(); ++i, queue_.pop_front())
            stereo[i] += queue_.front();
    }

    Mixer& mixer_;
    Stream stream_;
    Owned<SwrContext> resampler_;
    int format_ = 0;
    int channels_ = 0;
    std::deque<std::int16_t> queue_;
};

class FfmpegVideo : public VideoFile {
public:
    FfmpegVideo(std::shared_ptr<const Ffmpeg> libraries, Size size) : libraries_(std::move(libraries)), size_(size) {}

    bool Load(const std::string& path, Mixer* mixer)
    {
        AVFormatContext* file = nullptr;
        // The "file:" prefix stops FFmpeg from reading a name with a colon in it as a protocol.
        if (Av().avformat_open_input(&file, ("file:" + path).c_str(), nullptr, nullptr) < 0)
            return false;
        file_.reset(file);
        if (Av().avformat_find_stream_info(file, nullptr) < 0 || !picture_.Open(*file, AVMEDIA_TYPE_VIDEO))
            return false;
        framesPerSecond_ = av_q2d(Av().av_guess_frame_rate(file, file->streams[picture_.index], nullptr));
        if (mixer)
            sound_ = std::make_unique<SoundTrack>(*mixer);
        // A video without usable sound still opens; it is just mute.
        if (sound_ && !sound_->Open(*file))
            sound_.reset();
        // An unknown rate comes out as 0 and is refused. `ReadAhead` depends on this, as it would
        // read nothing at such a rate.
        return framesPerSecond_ > 0;
    }

    double FramesPerSecond() const override { return framesPerSecond_; }

    bool DecodeFrame(Pixel* pixels) override
    {
        // A decoder may need several packets before its first picture, and may then hold pictures
        // back. Each pass feeds it one more packet, until a picture comes out.
        while (!picture_.Receive()) {
            ReadAhead();
            if (packets_.empty()) {
                // The file has no more packets, so the decoder is told to give up the pictures
                // that it still holds. Later calls get the rest one at a time, and false follows
                // when none is left.
                picture_.Send(nullptr);
                return picture_.Receive() && Convert(*picture_.frame, pixels);
            }
            picture_.Send(packets_.front().get());
            packets_.pop_front();
        }
        return Convert(*picture_.frame, pixels);
    }

private:
    void ReadAhead()
    {
        // Only picture packets count: at 25 frames a second it reads until 25 are queued, and
        // decodes the sound that lies between them on the way. The end of the file and a read
        // error both stop it.
        while (static_cast<double>(packets_.size()) < framesPerSecond_ * kReadAheadSeconds) {
            Owned<AVPacket> packet(Av().av_packet_alloc());
            if (!packet || Av().av_read_frame(file_.get(), packet.get()) < 0)
                return;
            if (packet->stream_index == picture_.index)
                packets_.push_back(std::move(packet));
            else if (sound_)
                sound_->Decode(*packet);
        }
    }

    bool Convert(const AVFrame& frame, Pixel* pixels)
    {
        // The call either reuses the old scaler or frees it and makes another, so ownership is
        // released to it first. This also copes with a stream whose picture size or format changes
        // midway.
        scaler_.reset(Av().sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                                static_cast<AVPixelFormat>(frame.format), size_.width, size_.height,
                                                AV_PIX_FMT_RGB555, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_)
            return false;
        // The scaler's vector code may write a little past the end of the last row.
        const std::size_t count = std::size_t{1} * size_.width * size_.height;
        converted_.resize(count + AV_INPUT_BUFFER_PADDING_SIZE);
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(converted_.data())};
        const int pitches[4] = {size_.width * static_cast<int>(sizeof(Pixel))};
        Av().sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, pitches);
        std::copy_n(converted_.begin(), count, pixels);
        return true;
    }

    /// First, so that the libraries are unloaded only after everything that came from them is freed.
    std::shared_ptr<const Ffmpeg> libraries_;
    Size size_;
    Owned<AVFormatContext> file_;
    Stream picture_;
    double framesPerSecond_ = 0;
    std::deque<Owned<AVPacket>> packets_;
    Owned<SwsContext> scaler_;
    std::vector<Pixel> converted_;
    // Declared last and so destroyed first: the mixer lets go of the sound before the file and the
    // libraries go.
    std::unique_ptr<SoundTrack> sound_;
};

} // namespace

std::unique_ptr<VideoFile> VideoFile::Open(std::string_view path, Size size, Mixer* mixer)
{
    // The libraries are loaded only for a file that exists.
    std::shared_ptr<const Ffmpeg> libraries = FileExists(path) ? LoadFfmpeg() : nullptr;
    if (!libraries)
        return nullptr;
    auto video = std::make_unique<FfmpegVideo>(std::move(libraries), size);
    return video->Load(ResolvePath(path), mixer) ? std::move(video) : nullptr;
}
