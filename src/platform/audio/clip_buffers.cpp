/*
 * Shares one OpenAL buffer among all users of a clip. The first acquire() uploads the samples,
 * later ones only add a user, and the release() that takes the last user away deletes the buffer.
 * Entries are keyed by the clip's address, so a clip must stay alive and in place until then.
 */
#include "platform/audio/clip_buffers.hpp"

#include <string>
#include <vector>

#include <AL/alext.h>

#include "platform/log.hpp"

namespace velkaro {
namespace {

std::vector<std::int16_t> mixed_to_mono(const std::vector<std::int16_t>& samples, int channels) {
    std::vector<std::int16_t> mono(samples.size() / size_t(channels));
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[frame * size_t(channels) + size_t(c)];
        // The mean of the frame, summed in an int so that 16-bit samples do not overflow: 100,
        // 200, 300 and 400 give 250.
        mono[frame] = std::int16_t(sum / channels);
    }
    return mono;
}

ALuint upload(const AudioClipData& clip) {
    if (clip.channels <= 0 || clip.sample_rate <= 0) {
        log_line("sound: clip " + clip.name + " has " + std::to_string(clip.channels) + " channels at " +
                 std::to_string(clip.sample_rate) + " Hz and cannot play");
        return 0;
    }
    const bool stereo = clip.channels == 2;
    std::vector<std::int16_t> mono;
    if (clip.channels > 2) mono = mixed_to_mono(clip.samples, clip.channels);
    const std::vector<std::int16_t>& samples = clip.channels > 2 ? mono : clip.samples;
    // A trailing partial frame would make OpenAL refuse the whole clip.
    const size_t channels = stereo ? 2 : 1;
    // Whole frames only: 7 stereo samples count as 6, which is 12 bytes.
    const size_t bytes = samples.size() / channels * channels * sizeof(std::int16_t);

    // Clears any older error, so the check below speaks for this upload alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(), ALsizei(bytes),
                 clip.sample_rate);
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        log_line("sound: clip " + clip.name + " cannot be uploaded (OpenAL error " + std::to_string(error) + ")");
        if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

}  // namespace

ALuint ClipBuffers::acquire(const AudioClipData& clip) {
    if (auto found = entries_.find(&clip); found != entries_.end()) {
        ++found->second.users;
        return found->second.buffer;
    }
    ALuint buffer = upload(clip);
    // A failed upload is not entered, so a release() for it finds nothing and does nothing.
    if (buffer != 0) entries_[&clip] = Entry{buffer, 1};
    return buffer;
}

void ClipBuffers::release(const AudioClipData& clip) {
    // OpenAL does not delete a buffer still attached to a source, so sources must let go of it
    // before the last release.
    auto found = entries_.find(&clip);
    if (found == entries_.end() || --found->second.users > 0) return;
    alDeleteBuffers(1, &found->second.buffer);
    entries_.erase(found);
}

void ClipBuffers::release_all() {
    for (auto& [clip, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
    entries_.clear();
}

}  // namespace velkaro
