#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "platform/audio_backend.hpp"
#include "platform/log.hpp"

namespace velkaro {

std::int16_t AudioClipData::from_float(float value) {
    return std::int16_t(std::lround(std::clamp(value, -1.f, 1.f) * 32767.f));
}

std::shared_ptr<const AudioClipData> load_audio_clip(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!sound) {
        log_line("audio clip " + file.string() + " cannot be read: " + sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClipData>();
    clip->name = file.stem().string();
    clip->channels = info.channels;
    clip->sample_rate = info.samplerate;
    clip->samples.reserve(size_t(info.frames) * size_t(info.channels));
    // Read a piece at a time, so that no whole track of floats is ever held;
    // a file cut short keeps the frames that are there.
    constexpr sf_count_t piece_frames = 4096;
    std::vector<float> piece(size_t(piece_frames) * size_t(info.channels));
    for (sf_count_t read = 0; (read = sf_readf_float(sound, piece.data(), piece_frames)) > 0;)
        for (size_t i = 0; i < size_t(read) * size_t(info.channels); ++i)
            clip->samples.push_back(AudioClipData::from_float(piece[i]));
    sf_close(sound);
    return clip;
}

}  // namespace velkaro
