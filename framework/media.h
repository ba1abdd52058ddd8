// Sounds and pictures.
#pragma once

#include <memory>
#include <string>

namespace fw {

// A WAV sound. Play starts it and returns at once. Without an audio output the
// sound still "plays" for its own length: IsPlaying is true from Play until the
// sound's duration has passed, whatever the audio device does.
class Sound {
  public:
    ~Sound();
    void Play();
    bool IsPlaying() const;
    int DurationMs() const;

    struct Impl;
    explicit Sound(std::unique_ptr<Impl> impl);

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
