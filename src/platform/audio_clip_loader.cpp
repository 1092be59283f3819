/*
 * Decodes a whole sound file into interleaved float samples with libsndfile and closes it again
 * before handing the clip back.
 */
#include <sndfile.h>

#include "platform/audio_backend.hpp"
#include "platform/log.hpp"

namespace velkaro {

std::shared_ptr<const AudioClipData> load_audio_clip(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!sound) {
        // No handle exists after a failed open, so the null argument asks libsndfile for the error
        // of that open.
        log_line("audio clip " + file.string() + " cannot be read: " + sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClipData>();
    clip->name = file.stem().string();
    clip->channels = info.channels;
    clip->sample_rate = info.samplerate;
    // A frame holds one sample per channel: 100 stereo frames need 200 floats.
    clip->samples.resize(size_t(info.frames) * size_t(info.channels));
    // A file cut short keeps the frames that are there.
    sf_count_t frames_read = sf_readf_float(sound, clip->samples.data(), info.frames);
    clip->samples.resize(size_t(frames_read) * size_t(info.channels));
    sf_close(sound);
    return clip;
}

}  // namespace velkaro
