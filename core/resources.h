// The program's sounds and pictures, each loaded from the resource folder on first
// use and kept for the run. A sound is looked for once; a picture that is missing
// is looked for again at each request.
#pragma once

#include <memory>

namespace fw {
class Sound;
class Picture;
}  // namespace fw

// Sounds; empty when the file could not be loaded.
std::shared_ptr<fw::Sound> AnswerSelect();
std::shared_ptr<fw::Sound> chime();
std::shared_ptr<fw::Sound> CorrectAnswer();
std::shared_ptr<fw::Sound> myBeep();
std::shared_ptr<fw::Sound> AnswerSelect2();
std::shared_ptr<fw::Sound> WrongAnswer();

// Pictures; empty while the file is missing.
std::shared_ptr<fw::Picture> quorvaneLogo();
std::shared_ptr<fw::Picture> pAwardStarPrint();
std::shared_ptr<fw::Picture> leftBorder();
std::shared_ptr<fw::Picture> rightBorder();
std::shared_ptr<fw::Picture> blueGradient();
std::shared_ptr<fw::Picture> resultsBak();
std::shared_ptr<fw::Picture> yellowGradient();
std::shared_ptr<fw::Picture> greenGradient();

// Playing and polling a sound. A sound that could not be loaded plays nothing and
// is never playing, so a missing file never stops the handler that uses it.
void Play(const std::shared_ptr<fw::Sound>& sound);
bool IsPlaying(const std::shared_ptr<fw::Sound>& sound);
// Waits while the sound plays, yielding to the event loop on each pass.
void WaitWhilePlaying(const std::shared_ptr<fw::Sound>& sound);

// Releases the six sounds, in the order AnswerSelect, chime, CorrectAnswer, myBeep,
// AnswerSelect2, WrongAnswer. The application calls it once its event loop has
// ended; the sounds are not loaded again afterwards.
void ReleaseSounds();

namespace resources_testing {
// Forgets every loaded sound and picture and every first-use flag, as at start.
void ForgetAll();
}  // namespace resources_testing
