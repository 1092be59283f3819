/*
 * Streams interleaved stereo floats through libsndfile into a WAV file until the frame budget set
 * at the start is spent. The open handle doubles as the recording flag, and a new start, a failed
 * write, a spent budget and destruction all end in finish, which does nothing when no file is
 * open.
 */
#include "platform/audio/mix_recorder.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"

namespace velkaro {

MixRecorder::~MixRecorder() { finish(); }

bool MixRecorder::start(const std::filesystem::path& file, float seconds, int sample_rate, std::string& error) {
    finish();
    if (!(seconds > 0.f) || !std::isfinite(seconds)) {
        error = "a recording lasts more than 0 seconds";
        return false;
    }
    SF_INFO info{};
    info.samplerate = sample_rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_ = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!file_) {
        error = "cannot write " + file.string() + ": " + sf_strerror(nullptr);
        return false;
    }
    // A mix that runs over full scale is clipped in the file rather than wrapped.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // At least one frame, so that write can count down to exactly 0 and close the file; 0.5
    // seconds at 44100 Hz gives 22050.
    frames_left_ = std::max(1L, std::lround(double(seconds) * sample_rate));
    return true;
}

void MixRecorder::write(const float* stereo, long frames) {
    if (!file_ || frames <= 0) return;
    const long taken = std::min(frames, frames_left_);
    if (sf_writef_float(file_, stereo, taken) != taken) {
        log_line(std::string("sound: the recording stopped early: ") + sf_strerror(file_));
        finish();
        return;
    }
    frames_left_ -= taken;
    if (frames_left_ == 0) finish();
}

void MixRecorder::finish() {
    if (!file_) return;
    sf_close(file_);
    file_ = nullptr;
    frames_left_ = 0;
}

}  // namespace velkaro
