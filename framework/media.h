// Sounds and pictures.
#pragma once

#include <memory>
#include <string>

namespace fw {

// A WAV sound. Play starts it and returns at once. IsPlaying is true from Play
// until the sound's own length has passed, with an audio output or without one,
// whatever the audio device does: its player reports the end late (on a sound
// server by a second or two), and a wait for a sound lasts that sound's length.
class Sound {
  public:
    ~Sound();
    void Play();
    bool IsPlaying() const;
    int DurationMs() const;

    struct Impl;
    explicit Sound(std::unique_ptr<Impl> impl);
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// A decoded picture.
class Picture {
  public:
    ~Picture();
    int Width() const;
    int Height() const;

    struct Impl;
    explicit Picture(std::unique_ptr<Impl> impl);
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fw
