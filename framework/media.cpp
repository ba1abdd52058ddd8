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
#include <functional>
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
    // The sound's own stream on the audio output, from its first play on.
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
// How often a sound whose stream was lost tries to open a new one.
constexpr int kReopenMs = 500;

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
// play, silence otherwise. Once a play's samples and a tail of silence long enough
// for them to have sounded (the output buffer and a margin) have gone out, it
// calls its `quiet` handler, once, so that the stream can rest until the next play.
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
    std::function<void()> quiet;

    // The next read starts the samples afresh.
    void Restart() {
        position_ = 0;
        silenceSent_ = 0;
        started_ = false;
    }
    // Drops what is left of the latest play (on a stream that has just opened, a
    // play cut short by the loss of the last one): silence, then the stream may
    // rest.
    void Silence() {
        position_ = kNothingToPlay;
        silenceSent_ = 0;
    }
    // Whether the samples of the latest play have gone to the audio output.
    bool Started() const { return started_; }
    // Whether the latest play and its tail have gone out.
    bool Quiet() const { return silenceSent_ >= tail_; }

    // The audio output's own thread asks these while this one reads: they read
    // nothing that a read changes. The feed never ends.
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
        const bool wasQuiet = Quiet();
        silenceSent_ += maxSize - n;
        if (!wasQuiet && Quiet() && quiet) quiet();
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray samples_;
    char silence_;
    qint64 chunk_;
    qint64 tail_;
    static constexpr qint64 kNothingToPlay = std::numeric_limits<qint64>::max();
    qint64 position_ = kNothingToPlay;
    qint64 silenceSent_ = 0;
    bool started_ = false;
};

// A sound's stream on the audio output. It opens at the sound's first play and
// stays open: on a sound server, opening a stream for every play, or stopping
// one and starting another, leaves plays in quick succession unheard. Between
// plays it rests, paused (corked) on the server, so that neither the program nor
// the server works for it and the device can sleep; a play resumes it. A stream
// that the server drops (the server stopped) is replaced as soon as the audio
// output can open one again, before the next play; plays until then are silent.
class SoundChannel : public QObject {
  public:
    SoundChannel(const QAudioFormat& format, const QByteArray& samples)
        : QObject(QCoreApplication::instance()),
          format_(format),
          feed_(new SoundFeed(samples, format, this)) {
        all.push_back(this);
        feed_->quiet = [this] {
            // Not from within the player's read.
            QMetaObject::invokeMethod(this, &SoundChannel::Rest, Qt::QueuedConnection);
        };
        reopen_.setInterval(kReopenMs);
        connect(&reopen_, &QTimer::timeout, this, &SoundChannel::Open);
    }
    // Freeing a player runs pending events: none may reach this channel then.
    ~SoundChannel() override {
        reopen_.stop();
        feed_->quiet = nullptr;
        Close();
        all.erase(std::find(all.begin(), all.end(), this));
    }

    // Every sound's stream, to be released while the application still exists.
    static inline std::vector<SoundChannel*> all;

    void Play() {
        if (!player_ && !Open()) return;
        feed_->Restart();
        if (resting_) {
            // The audio output's own thread can report a stream that runs dry as
            // it is paused, and its player then takes the paused stream for an
            // idle one: it is paused once more, so that it resumes. A paused
            // stream that the server dropped within the last moment, before its
            // player could say so, cannot be told apart here.
            if (player_->state() != QAudio::SuspendedState) player_->suspend();
            player_->resume();
            resting_ = false;
        }
    }
    bool PlayedOnDevice() const { return player_ && feed_->Started(); }

  private:
    bool Open() {
        auto* player = new QAudioSink(QMediaDevices::defaultAudioOutput(), format_, this);
        player->setBufferSize(format_.bytesForDuration(kOutputBufferUs));
        feed_->Silence();
        player->start(feed_);
        if (player->state() == QAudio::StoppedState) {
            // No server to play on (yet): silent until one is there. Freeing a
            // player runs pending events, which must not happen within a Play.
            player->stop();
            player->deleteLater();
            reopen_.start();
            return false;
        }
        player_ = player;
        resting_ = false;
        connect(player_, &QAudioSink::stateChanged, this, &SoundChannel::StateChanged);
        reopen_.stop();
        return true;
    }

    void Close() {
        QAudioSink* player = std::exchange(player_, nullptr);
        if (!player) return;
        player->disconnect(this);
        StopAndFree(player);
    }

    // A player stops by itself only when its stream is lost.
    void StateChanged(QAudio::State state) {
        if (state != QAudio::StoppedState || !player_) return;
        player_->disconnect(this);
        player_->deleteLater();  // it is still reporting the change
        player_ = nullptr;
        reopen_.start();
    }

    void Rest() {
        // A play may have come since the feed asked. The audio output cannot pause
        // a stream that the server has dropped: one dropped a moment ago, whose
        // player has not said so yet, reports no room.
        if (!player_ || !feed_->Quiet() || player_->bytesFree() < 0) return;
        const QAudio::State state = player_->state();
        if (state != QAudio::ActiveState && state != QAudio::IdleState) return;
        player_->suspend();
        resting_ = true;
    }

    QAudioFormat format_;
    SoundFeed* feed_;
    QAudioSink* player_ = nullptr;
    bool resting_ = false;  // player_ is paused
    QTimer reopen_;
};

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Sound::~Sound() {
    delete impl_->channel;
}

void Sound::Play() {
    if (HasAudioOutput()) {
        if (!impl_->channel) impl_->channel = new SoundChannel(impl_->format, impl_->samples);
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
