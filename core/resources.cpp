// The sounds and pictures of the resource folder, each loaded on first use.
#include "core/resources.h"

#include <chrono>
#include <string>
#include <thread>

#include "framework/errors.h"
#include "framework/files.h"
#include "framework/media.h"
#include "framework/runtime.h"

namespace {

// A sound is looked for once per run, whatever comes of it.
struct SoundCache {
    bool loaded = false;
    std::shared_ptr<fw::Sound> permaSound;
};

// A picture is looked for at every request until it has loaded.
struct PictureCache {
    bool used = false;
    std::shared_ptr<fw::Picture> pic;
};

// The file of that name in the resource folder, or empty when there is no folder.
// A folder that cannot give the item raises NilObjectException.
std::shared_ptr<fw::FolderItem> ResourceFile(const char* fileName) {
    const std::shared_ptr<fw::FolderItem> folder = fw::GetApplicationBundleResources();
    if (!folder) return nullptr;
    std::shared_ptr<fw::FolderItem> file = folder->Child(fileName);
    if (!file) throw fw::NilObjectException(std::string("no folder item ") + fileName);
    return file;
}

std::shared_ptr<fw::Sound> LoadOnce(SoundCache& cache, const char* fileName) {
    if (!cache.loaded) {
        // Set before the search, so a failed attempt is never repeated.
        cache.loaded = true;
        if (const auto file = ResourceFile(fileName)) cache.permaSound = file->OpenAsSound();
    }
    return cache.permaSound;
}

std::shared_ptr<fw::Picture> LoadUntilFound(PictureCache& cache, const char* fileName) {
    if (!cache.used) {
        cache.used = true;
        cache.pic = nullptr;
    }
    if (!cache.pic) {
        if (const auto file = ResourceFile(fileName)) cache.pic = file->OpenAsPicture();
    }
    return cache.pic;
}

// The caches live until the process ends and are never destroyed with the other
// statics: a sound must be released while the framework's media support still
// exists, which ReleaseSounds does after the event loop.
struct Caches {
    // Sounds, in the order in which they are released.
    SoundCache answerSelect, chime, correctAnswer, myBeep, answerSelect2, wrongAnswer;
    PictureCache quorvaneLogo, pAwardStarPrint, leftBorder, rightBorder, blueGradient, resultsBak,
        yellowGradient, greenGradient;
};

Caches& Cache() {
    static Caches* caches = new Caches;
    return *caches;
}

}  // namespace

std::shared_ptr<fw::Sound> AnswerSelect() {
    return LoadOnce(Cache().answerSelect, "AnswerSelect.wav");
}
std::shared_ptr<fw::Sound> chime() {
    return LoadOnce(Cache().chime, "chime.wav");
}
std::shared_ptr<fw::Sound> CorrectAnswer() {
    return LoadOnce(Cache().correctAnswer, "CorrectAnswer.wav");
}
std::shared_ptr<fw::Sound> myBeep() {
    return LoadOnce(Cache().myBeep, "myBeep.wav");
}
std::shared_ptr<fw::Sound> AnswerSelect2() {
    return LoadOnce(Cache().answerSelect2, "AnswerSelect2.wav");
}
std::shared_ptr<fw::Sound> WrongAnswer() {
    return LoadOnce(Cache().wrongAnswer, "WrongAnswer.wav");
}

std::shared_ptr<fw::Picture> quorvaneLogo() {
    return LoadUntilFound(Cache().quorvaneLogo, "quorvaneLogo.bmp");
}
std::shared_ptr<fw::Picture> pAwardStarPrint() {
    return LoadUntilFound(Cache().pAwardStarPrint, "pAwardStarPrint.bmp");
}
std::shared_ptr<fw::Picture> leftBorder() {
    return LoadUntilFound(Cache().leftBorder, "leftBorder.pict");
}
std::shared_ptr<fw::Picture> rightBorder() {
    return LoadUntilFound(Cache().rightBorder, "rightBorder.pict");
}
std::shared_ptr<fw::Picture> blueGradient() {
    return LoadUntilFound(Cache().blueGradient, "blueGradient.pict");
}
std::shared_ptr<fw::Picture> resultsBak() {
    return LoadUntilFound(Cache().resultsBak, "resultsBak.pict");
}
std::shared_ptr<fw::Picture> yellowGradient() {
    return LoadUntilFound(Cache().yellowGradient, "yellowGradient.pict");
}
std::shared_ptr<fw::Picture> greenGradient() {
    return LoadUntilFound(Cache().greenGradient, "greenGradient.pict");
}

void Play(const std::shared_ptr<fw::Sound>& sound) {
    if (sound) sound->Play();
}

bool IsPlaying(const std::shared_ptr<fw::Sound>& sound) {
    return sound && sound->IsPlaying();
}

void WaitWhilePlaying(const std::shared_ptr<fw::Sound>& sound) {
    while (IsPlaying(sound)) {
        fw::RuntimeBackgroundTask();
        // A short pause between passes, so that waiting does not keep a core busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ReleaseSounds() {
    Caches& c = Cache();
    for (SoundCache* cache : {&c.answerSelect, &c.chime, &c.correctAnswer, &c.myBeep,
                              &c.answerSelect2, &c.wrongAnswer}) {
        cache->permaSound = nullptr;
    }
}

namespace resources_testing {

void ForgetAll() {
    Cache() = Caches{};
}

}  // namespace resources_testing
