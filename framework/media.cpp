// Sounds (WAV files) and pictures.
#include "framework/media.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMediaDevices>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>

#include "framework/files.h"
#include "framework/internal.h"

namespace fw {

using Clock = std::chrono::steady_clock;

class SoundStream;

struct Sound::Impl {
    int durationMs = 0;
    Clock::time_point playingUntil{};
    QAudioFormat format;
    QByteArray samples;  // the whole sample frames of the data chunk, in `format`
    // The sound's own stream on the audio output, from its first play on. It
    // plays silence between plays and is never stopped while the program runs.
    QPointer<QAudioSink> player;
    QPointer<SoundStream> stream;  // what the player plays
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
// play, silence otherwise. A stream on a sound server is opened once and then
// fed for good: opening a fresh stream for every play, or stopping and starting
// one, leaves plays that come in quick succession unheard.
class SoundStream : public QIODevice {
  public:
    SoundStream(const QByteArray& samples, char silence, qint64 chunk, QObject* parent)
        : QIODevice(parent), samples_(samples), silence_(silence), chunk_(chunk) {
        open(QIODevice::ReadOnly);
    }
    void Restart() { position_ = 0; }
    // Whether the samples of a play have gone to the audio output.
    bool Started() const { return started_; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (1 << 20) + QIODevice::bytesAvailable(); }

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
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray samples_;
    char silence_;
    qint64 chunk_;
    qint64 position_ = 0;
    bool started_ = false;
};

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Sound::~Sound() {
    StopAndFree(impl_->player);
}

void Sound::Play() {
    if (HasAudioOutput()) {
        if (!impl_->player) {
            const char silence =
                impl_->format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
            impl_->player = new QAudioSink(QMediaDevices::defaultAudioOutput(), impl_->format,
                                           QCoreApplication::instance());
            impl_->stream = new SoundStream(
                impl_->samples, silence, impl_->format.bytesForDuration(kChunkUs), impl_->player);
            impl_->player->setBufferSize(impl_->format.bytesForDuration(kOutputBufferUs));
            impl_->player->start(impl_->stream);
        }
        impl_->stream->Restart();  // the same sound played again starts afresh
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
    return impl.player && impl.stream && impl.stream->Started() &&
           impl.player->state() == QAudio::ActiveState;
}

void ReleaseSoundPlayers() {
    // Every player is a child of the application.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QList<QPointer<QAudioSink>> players;
    for (QAudioSink* player : app->findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly))
        players.append(player);
    for (const QPointer<QAudioSink>& player : players)
        StopAndFree(player);  // freeing one can free another
}

}  // namespace internal
}  // namespace fw
