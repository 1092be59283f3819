// Writes what a loopback output mixes to a stereo 16-bit WAV file, for a
// given length of sound: a race can be listened to, and checked, without a
// sound card.
#pragma once
#include <filesystem>
#include <string>

#include <sndfile.h>

namespace velkaro {

class MixRecorder {
public:
    MixRecorder() = default;
    ~MixRecorder();
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    // Starts a file of `seconds` at this rate, ending any recording under way.
    // False with the reason in `error` when the file cannot be written.
    bool start(const std::filesystem::path& file, float seconds, int sample_rate, std::string& error);
    // Takes `frames` interleaved stereo frames; the file is closed once it holds
    // all it was asked for.
    void write(const float* stereo, long frames);
    bool active() const { return file_ != nullptr; }
    void finish();

private:
    SNDFILE* file_ = nullptr;
    long frames_left_ = 0;
};

}  // namespace velkaro
