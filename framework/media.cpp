// Sounds (WAV files) and pictures.
#include "framework/media.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "framework/files.h"
#include "framework/internal.h"

namespace fw {

using Clock = std::chrono::steady_clock;

class SoundChannel;

struct Sound::Impl {
    int durationMs = 0;
    Clock::time_point playingUntil{};
    QAudioFormat format;
    QByteArray samples;  // the whole sample frames of the data chunk, in `format`
    // The sound's own channel to the audio output, from its first play on.
    QPointer<SoundChannel> channel;
};

struct Picture::Impl {
    QImage image;
};

namespace {

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// How much a sound's stream holds ahead of the device: the most by which a play
// comes late.
constexpr qint64 kOutputBufferUs = 100'000;
// How much of a sound, or of the silence between plays, one read hands over.
constexpr qint64 kChunkUs = 20'000;
// The silence after a play before its stream rests: the output buffer and a margin.
constexpr qint64 kRestTailUs = 200'000;

// A sound file that the audio output can play safely: its playing time and its
// samples.
struct PlayableWav {
    int durationMs = 0;
    QAudioFormat format;
    QByteArray samples;
};

// The samples of a data chunk as the audio output takes them: whole sample frames,
// and samples of three bytes widened to four (low byte zero).
QByteArray OutputSamples(const char* data, std::uint64_t size, std::uint32_t channels,
                         std::uint32_t bytesPerSample) {
    const std::uint64_t frameSize = std::uint64_t{channels} * bytesPerSample;
    const auto whole = static_cast<qsizetype>(size - size % frameSize);
    if (bytesPerSample != 3) return QByteArray(data, whole);
    QByteArray widened(whole / 3 * 4, '\0');
    for (qsizetype in = 0, out = 0; in < whole; in += 3, out += 4)
        std::memcpy(widened.data() + out + 1, data + in, 3);
    return widened;
}

// The sound in a file's bytes, or nothing. A sound is a RIFF WAVE file whose first
// format chunk describes PCM samples (1 or 2 channels, 8 to 32 bits a sample,
// 8,000 to 192,000 samples a second) and whose data chunk comes after it and lies
// wholly inside the file. Anything else counts as no sound: a cut data chunk is a
// damaged file, and sample rates far below the usual ones fail on the audio output.
std::optional<PlayableWav> ReadPlayableWav(const std::string& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const std::uint64_t fileSize = file.size();
    if (fileSize < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // Bytes a second as a player reads them: the sample rate times the size of
    // one sample frame. The header's own byte-rate and block-size fields repeat
    // that and are not trusted, so a wrong one cannot make a short sound "play"
    // for hours.
    std::uint64_t byteRate = 0;
    std::uint32_t channels = 0, rate = 0, bytesPerSample = 0;
    for (std::uint64_t pos = 12;;) {
        if (pos + 8 > fileSize) return std::nullopt;
        const unsigned char* header = bytes + pos;
        const std::uint32_t size = LittleEndian(header + 4, 4);
        const std::uint64_t start = pos + 8;
        if (start + size > fileSize) return std::nullopt;
        if (std::memcmp(header, "fmt ", 4) == 0 && byteRate == 0) {
            if (size < 16) return std::nullopt;
            const unsigned char* fmt = bytes + start;
            const std::uint32_t format = LittleEndian(fmt, 2);
            channels = LittleEndian(fmt + 2, 2);
            rate = LittleEndian(fmt + 4, 4);
            const std::uint32_t bits = LittleEndian(fmt + 14, 2);
            constexpr std::uint32_t kPcm = 1;
            if (format != kPcm || channels < 1 || channels > 2 || bits < 8 || bits > 32 ||
                rate < 8000 || rate > 192000)
                return std::nullopt;
            bytesPerSample = (bits + 7) / 8;
            byteRate = std::uint64_t{rate} * channels * bytesPerSample;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            PlayableWav wav;
            wav.durationMs = static_cast<int>(std::uint64_t{size} * 1000 / byteRate);
            wav.format.setSampleRate(static_cast<int>(rate));
            wav.format.setChannelCount(static_cast<int>(channels));
            wav.format.setSampleFormat(bytesPerSample == 1   ? QAudioFormat::UInt8
                                       : bytesPerSample == 2 ? QAudioFormat::Int16
                                                             : QAudioFormat::Int32);
            wav.samples = OutputSamples(file.data() + start, size, channels, bytesPerSample);
            return wav;
        }
        pos = start + size + (size & 1);
    }
}

// Whether a sound goes to the audio output as well. Tests keep sounds off it
// unless they ask for it.
bool HasAudioOutput() {
    return (!internal::InTestMode() || internal::Tests().audioOutput) &&
           internal::AudioDeviceExists();
}

// The output that the sound server takes for its default now.
QAudioDevice DefaultOutput() {
    const std::string name = internal::DefaultSoundOutputName();
    for (const QAudioDevice& device : QMediaDevices::audioOutputs())
        if (device.id().toStdString() == name) return device;
    return QMediaDevices::defaultAudioOutput();
}

// A player is stopped before it is freed: freeing it lets the events still queued
// for it run, and on a sound server one of them has a player that is not stopped
// write to its closed stream, which aborts the program.
void StopAndFree(QAudioSink* player) {
    if (!player) return;
    player->stop();
    delete player;
}

}  // namespace

// What a sound's player reads: the sound's samples from the start after each
// play, silence otherwise.
class SoundFeed : public QIODevice {
  public:
    SoundFeed(const QByteArray& samples, const QAudioFormat& format, QObject* parent)
        : QIODevice(parent),
          samples_(samples),
          silence_(format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0'),
          chunk_(format.bytesForDuration(kChunkUs)),
          tail_(format.bytesForDuration(kRestTailUs)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // The next read starts the samples afresh.
    void Restart() {
        position_ = 0;
        silenceSent_ = 0;
        started_ = false;
    }
    // Whether the first chunk of the latest play has been read.
    bool Started() const { return started_; }
    // Whether the latest play and a tail of silence long enough for it to have
    // sounded (the output buffer and a margin) have been read.
    bool Quiet() const { return silenceSent_ >= tail_; }

    // The audio output's own thread asks whether the feed is at its end while this
    // one reads: the answer reads nothing that a read changes. The feed never ends.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }
    bool atEnd() const override { return false; }

  protected:
    // At most a chunk a read: the player queues all it reads, so a large read
    // would put a play far behind its Play.
    qint64 readData(char* data, qint64 maxSize) override {
        maxSize = std::min(maxSize, chunk_);
        const qint64 left = samples_.size() - position_;
        const qint64 n = std::clamp<qint64>(left, 0, maxSize);
        if (n > 0) {
            std::memcpy(data, samples_.constData() + position_, static_cast<std::size_t>(n));
            position_ += n;
            started_ = true;
        }
        std::memset(data + n, silence_, static_cast<std::size_t>(maxSize - n));
        silenceSent_ += maxSize - n;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray samples_;
    char silence_;
    qint64 chunk_;
    qint64 tail_;
    qint64 position_ = std::numeric_limits<qint64>::max();  // nothing to play
    qint64 silenceSent_ = 0;
    bool started_ = false;
};

// A sound's channel to the audio output: a succession of streams, a new one for
// each play that finds none running (none at all, a resting one, or one that the
// server has ended). A stream stays open for the plays that follow within a short
// tail: on a sound server, a stream opened or stopped for every play leaves plays
// in quick succession unheard. Once a play and its tail have sounded, the stream
// rests, paused (corked) on the server, so that neither the program nor the
// server works for it and the device can sleep.
//
// The server can end a stream at any time (its device went away with nowhere to
// move it, or it was killed), and the player does not notice: a running stream
// then reports -1 free bytes (where 0 is the normal full buffer), a resting one
// gives no sign at all, and waking a paused stream that has ended aborts the
// program. So a resting stream is never woken: a play after a rest opens a new
// stream and only then lets the resting one go, as it does with a running one
// that reports -1. Opened while the resting one still holds the output's short
// latency, the new one starts as soon as a resumed one would; a device that
// cannot take back what it has queued would otherwise play a fresh stream only
// after a long block of silence. A new stream goes to the output that the server
// takes for its default then. Without a server, a play is silent.
class SoundChannel : public QObject {
  public:
    SoundChannel(const QAudioFormat& format, const QByteArray& samples, int durationMs)
        : QObject(QCoreApplication::instance()),
          format_(format),
          feed_(new SoundFeed(samples, format, this)),
          restAfterMs_(durationMs + static_cast<int>(kRestTailUs / 1000)) {
        all.push_back(this);
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, &SoundChannel::Rest);
    }
    // Freeing the player runs pending events. The two ways by which one of them
    // could call into this channel, the rest timer and the player's state
    // changes, are cut off first; an event sent to the channel itself would still
    // reach it, but it handles none of its own.
    ~SoundChannel() override {
        rest_.stop();
        if (player_) player_->disconnect(this);
        StopAndFree(std::exchange(player_, nullptr));
        all.erase(std::find(all.begin(), all.end(), this));
    }

    // Every sound's channel, whose streams are to be released while the
    // application still exists.
    static inline std::vector<SoundChannel*> all;

    void Play() {
        feed_->Restart();
        if (!player_ || resting_ || player_->bytesFree() < 0) {
            QAudioSink* old = std::exchange(player_, nullptr);
            Open();
            LetGo(old);
        }
        if (player_) rest_.start(restAfterMs_);
    }
    bool PlayedOnDevice() const { return feed_->Started(); }

  private:
    // Opens a stream on the server's default output, fed from the feed's current
    // place.
    void Open() {
        auto* player = new QAudioSink(DefaultOutput(), format_, this);
        player->setBufferSize(format_.bytesForDuration(kOutputBufferUs));
        player->start(feed_);
        if (player->state() == QAudio::StoppedState) {
            LetGo(player);  // no server to play on
            return;
        }
        player_ = player;
        resting_ = false;
        connect(player_, &QAudioSink::stateChanged, this, &SoundChannel::StateChanged);
    }

    // Stops a player and frees it later: freeing one runs pending events, which
    // must not happen within a Play or a timer's call.
    void LetGo(QAudioSink* player) {
        if (!player) return;
        player->disconnect(this);
        player->stop();
        player->deleteLater();
    }

    // A player stops by itself only when the connection to the server is lost.
    void StateChanged(QAudio::State state) {
        if (state == QAudio::StoppedState) LetGo(std::exchange(player_, nullptr));
    }

    // Rests the stream once the latest play and its tail have gone out; until then
    // it looks again a little later. A stream that the server has ended (it
    // reports -1 free bytes) reads nothing more and is let go at once.
    void Rest() {
        if (!player_) return;
        if (player_->bytesFree() < 0) {
            LetGo(std::exchange(player_, nullptr));
        } else if (!feed_->Quiet()) {
            rest_.start(static_cast<int>(kChunkUs / 1000));
        } else {
            player_->suspend();
            resting_ = true;
        }
    }

    QAudioFormat format_;
    SoundFeed* feed_;
    QAudioSink* player_ = nullptr;
    bool resting_ = false;  // player_ is paused
    int restAfterMs_;       // from a play until its stream may rest
    QTimer rest_;
};

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Sound::~Sound() {
    delete impl_->channel;
}

void Sound::Play() {
    if (HasAudioOutput()) {
        if (!impl_->channel)
            impl_->channel = new SoundChannel(impl_->format, impl_->samples, impl_->durationMs);
        impl_->channel->Play();
    }
    impl_->playingUntil = Clock::now() + std::chrono::milliseconds(impl_->durationMs);
}

bool Sound::IsPlaying() const {
    return Clock::now() < impl_->playingUntil;
}

int Sound::DurationMs() const {
    return impl_->durationMs;
}

Picture::Picture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Picture::~Picture() = default;
int Picture::Width() const {
    return impl_->image.width();
}
int Picture::Height() const {
    return impl_->image.height();
}

std::shared_ptr<Sound> FolderItem::OpenAsSound() const {
    const auto file = internal::ReadRegularFile(Path());
    if (!file) return nullptr;
    auto wav = ReadPlayableWav(*file);
    if (!wav) return nullptr;
    auto impl = std::make_unique<Sound::Impl>();
    impl->durationMs = wav->durationMs;
    impl->format = wav->format;
    impl->samples = std::move(wav->samples);
    return std::make_shared<Sound>(std::move(impl));
}

std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
    const auto file = internal::ReadRegularFile(Path());
    if (!file) return nullptr;
    QByteArray bytes(file->data(), static_cast<qsizetype>(file->size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);  // decides the format from the content
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    auto impl = std::make_unique<Picture::Impl>();
    impl->image = std::move(image);
    return std::make_shared<Picture>(std::move(impl));
}

namespace internal {

const QImage& ImageOf(const Picture& picture) {
    return picture.impl().image;
}

bool AudioDeviceExists() {
    return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty();
}

bool PlayedOnDevice(const Sound& sound) {
    const Sound::Impl& impl = sound.impl();
    return impl.channel && impl.channel->PlayedOnDevice();
}

void ReleaseSoundPlayers() {
    while (!SoundChannel::all.empty())
        delete SoundChannel::all.back();  // it leaves the list
}

}  // namespace internal
}  // namespace fw
