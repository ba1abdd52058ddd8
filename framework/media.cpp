// Sounds (WAV files) and pictures.
#include "framework/media.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMediaDevices>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>

#include "framework/files.h"
#include "framework/internal.h"

namespace fw {

using Clock = std::chrono::steady_clock;

struct Sound::Impl {
    int durationMs = 0;
    Clock::time_point playingUntil{};
    QAudioFormat format;
    QByteArray samples;  // the whole sample frames of the data chunk, in `format`
    // The player of the latest play, until it is done. Every play has a fresh one
    // that plays the samples once.
    QPointer<QAudioSink> player;
    bool playedOnDevice = false;  // that player has started playing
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
// The same from the event loop, as freeing it runs those events, and any others,
// there and then.
void StopAndFreeLater(QAudioSink* player) {
    if (!player) return;
    player->stop();
    player->deleteLater();
}

// Frees a player once it has played all its samples. It turns idle when it has
// handed the last of them to the device, which then still plays what its buffer
// holds.
void FreeWhenPlayed(QAudioSink* player, const QBuffer* samples) {
    QObject::connect(
        player, &QAudioSink::stateChanged, player, [player, samples](QAudio::State state) {
            if (state != QAudio::IdleState || !samples->atEnd()) return;
            const qint64 heldUs =
                player->format().durationForBytes(static_cast<qint32>(player->bufferSize()));
            QTimer::singleShot(static_cast<int>(heldUs / 1000) + 1000, player,
                               [player] { StopAndFreeLater(player); });
        });
}

}  // namespace

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Sound::~Sound() {
    StopAndFree(impl_->player);
}

void Sound::Play() {
    if (HasAudioOutput()) {
        StopAndFreeLater(impl_->player);  // the same sound played again starts afresh
        impl_->playedOnDevice = false;
        auto* player = new QAudioSink(QMediaDevices::defaultAudioOutput(), impl_->format,
                                      QCoreApplication::instance());
        auto* samples = new QBuffer(player);
        samples->setData(impl_->samples);
        samples->open(QIODevice::ReadOnly);
        impl_->player = player;
        Impl* impl = impl_.get();
        QObject::connect(player, &QAudioSink::stateChanged, player, [impl](QAudio::State state) {
            if (state == QAudio::ActiveState) impl->playedOnDevice = true;
        });
        FreeWhenPlayed(player, samples);
        player->start(samples);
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
    return sound.impl().playedOnDevice;
}

void ReleaseSoundPlayers() {
    // Every player is a child of the application: those of the sounds' latest
    // plays and those stopped and not yet freed.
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
