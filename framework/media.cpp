// Sounds (WAV files) and pictures.
#include "framework/media.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QImageReader>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <set>

#include "framework/files.h"
#include "framework/internal.h"

namespace fw {

using Clock = std::chrono::steady_clock;

struct Sound::Impl {
    std::string path;
    int durationMs = 0;
    Clock::time_point playingUntil{};
    QPointer<QSoundEffect> effect;
    bool playedOnDevice = false;  // the effect has loaded and started playing
};

struct Picture::Impl {
    QImage image;
};

namespace {

// Never destroyed: sounds cached by the program may outlive every other static.
std::set<Sound::Impl*>& LiveSounds() {
    static auto* sounds = new std::set<Sound::Impl*>;
    return *sounds;
}

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The playing time of a sound file that the audio output can play safely, or
// nothing. Such a file is a RIFF WAVE file whose first format chunk describes PCM
// samples (1 or 2 channels, 8 to 32 bits a sample, 8,000 to 192,000 samples a
// second) and whose data chunk comes after it and lies wholly inside the file.
// Anything else counts as no sound: the desktop's audio player waits for ever for
// the missing bytes of a cut data chunk (and so does whoever then releases a
// player), and fails on sample rates far below the usual ones.
std::optional<int> PlayableWavDurationMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), 12)) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // Bytes a second as a player reads them: the sample rate times the size of
    // one sample frame. The header's own byte-rate and block-size fields repeat
    // that and are not trusted, so a wrong one cannot make a short sound "play"
    // for hours.
    std::uint64_t byteRate = 0;
    for (;;) {
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), 8)) return std::nullopt;
        const std::uint32_t size = LittleEndian(header.data() + 4, 4);
        const auto start = static_cast<std::uint64_t>(in.tellg());
        if (start + size > fileSize) return std::nullopt;
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && byteRate == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), 16)) return std::nullopt;
            const std::uint32_t format = LittleEndian(fmt.data(), 2);
            const std::uint32_t channels = LittleEndian(fmt.data() + 2, 2);
            const std::uint32_t rate = LittleEndian(fmt.data() + 4, 4);
            const std::uint32_t bits = LittleEndian(fmt.data() + 14, 2);
            constexpr std::uint32_t kPcm = 1;
            if (format != kPcm || channels < 1 || channels > 2 || bits < 8 || bits > 32 ||
                rate < 8000 || rate > 192000)
                return std::nullopt;
            byteRate = std::uint64_t{rate} * channels * ((bits + 7) / 8);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<int>(std::uint64_t{size} * 1000 / byteRate);
        }
        in.seekg(static_cast<std::streamoff>(start + size + (size & 1)));
    }
}

// Whether a sound goes to the audio output as well. Tests keep sounds off it
// unless they ask for it.
bool HasAudioOutput() {
    return (!internal::InTestMode() || internal::Tests().audioOutput) &&
           internal::AudioDeviceExists();
}

}  // namespace

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    LiveSounds().insert(impl_.get());
}

Sound::~Sound() {
    LiveSounds().erase(impl_.get());
    delete impl_->effect.data();
}

void Sound::Play() {
    if (HasAudioOutput()) {
        if (!impl_->effect) {
            impl_->effect = new QSoundEffect(QCoreApplication::instance());
            QSoundEffect* effect = impl_->effect;
            Impl* impl = impl_.get();
            QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect, impl] {
                if (effect->isPlaying()) impl->playedOnDevice = true;
            });
            effect->setSource(QUrl::fromLocalFile(internal::ToQ(impl_->path)));
        }
        impl_->effect->stop();
        impl_->effect->play();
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
    auto duration = PlayableWavDurationMs(Path());
    if (!duration) return nullptr;
    auto impl = std::make_unique<Sound::Impl>();
    impl->path = Path();
    impl->durationMs = *duration;
    return std::make_shared<Sound>(std::move(impl));
}

std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
    QImageReader reader(internal::ToQ(Path()));
    reader.setDecideFormatFromContent(true);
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
    return impl.effect && impl.effect->status() == QSoundEffect::Ready && impl.playedOnDevice;
}

void ReleaseSoundPlayers() {
    for (Sound::Impl* sound : LiveSounds())
        delete sound->effect.data();
}

}  // namespace internal
}  // namespace fw
