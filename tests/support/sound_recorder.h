// What a sound server's null sink plays, as a listener hears it: parec records the
// sink's monitor into a file of the test's own, and the recording is cut into
// bursts of sound between pauses.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test_support {

// Raw mono 16-bit samples, this many a second.
inline constexpr int kRecordedRate = 8000;

class SoundRecorder {
  public:
    // Starts parec on the null sink's monitor, writing to `file`; it stops by itself
    // after limitSeconds, should the test never stop it. Started() tells whether
    // the recording runs.
    SoundRecorder(std::filesystem::path file, int limitSeconds) : file_(std::move(file)) {
        const std::string limit = std::to_string(limitSeconds);
        const std::string rate = "--rate=" + std::to_string(kRecordedRate);
        const std::string path = file_.string();
        std::vector<std::string> args = {
            "timeout",        limit,          "parec", "--device=null.monitor", "--raw",
            "--format=s16le", "--channels=1", rate,    "--latency-msec=20",     path};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "timeout", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
        // The monitor delivers samples, silence too, as soon as the recording runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (pid_ != 0 && std::chrono::steady_clock::now() < deadline) {
            if (Exited()) break;
            std::error_code ec;
            if (std::filesystem::file_size(file_, ec) > 0 && !ec) {
                started_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~SoundRecorder() { Stop(); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    bool Started() const { return started_; }

    // Stops the recording and returns its samples.
    std::vector<std::int16_t> Stop() {
        if (pid_ != 0 && !Exited()) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = 0;
        std::ifstream in(file_, std::ios::binary);
        std::vector<std::int16_t> samples;
        unsigned char pair[2];
        while (in.read(reinterpret_cast<char*>(pair), 2))
            samples.push_back(static_cast<std::int16_t>(pair[0] | (pair[1] << 8)));
        return samples;
    }

  private:
    bool Exited() {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = 0;
        return true;
    }

    std::filesystem::path file_;
    pid_t pid_ = 0;
    bool started_ = false;
};

// Where a burst of sound begins and ends, in milliseconds from the recording's start.
struct Burst {
    int startMs, endMs;
};

// The bursts in a recording: stretches of 10 ms windows whose loudest sample
// reaches `threshold`, with quiet shorter than minPauseMs counted as part of the
// burst around it.
inline std::vector<Burst> Bursts(const std::vector<std::int16_t>& samples, int threshold,
                                 int minPauseMs) {
    constexpr int kWindowMs = 10;
    constexpr std::size_t kWindow = kRecordedRate / 1000 * kWindowMs;
    std::vector<Burst> bursts;
    for (std::size_t begin = 0; begin + kWindow <= samples.size(); begin += kWindow) {
        int loudest = 0;
        for (std::size_t i = begin; i < begin + kWindow; ++i)
            loudest = std::max(loudest, std::abs(int{samples[i]}));
        if (loudest < threshold) continue;
        const int ms = static_cast<int>(begin / kWindow) * kWindowMs;
        if (!bursts.empty() && ms - bursts.back().endMs < minPauseMs)
            bursts.back().endMs = ms + kWindowMs;
        else
            bursts.push_back({ms, ms + kWindowMs});
    }
    return bursts;
}

}  // namespace test_support
