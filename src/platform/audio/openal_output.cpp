/*
 * Maps voice ids to OpenAL sources and drives them in one of two modes, a real playback device or
 * a loopback device that mixes only when asked; the render function pointer tells the two apart.
 * Time enters through advance or, on a loopback device, also through render; it moves the clock
 * that speeds are measured against and steps the fades. Play attaches a shared, counted buffer to
 * a source, and stop or destruction detaches it again. Another output may have its own context, so
 * public calls on voices make this one current before they touch a source, and detach_clip relies
 * on that.
 */
#include "platform/audio/openal_output.hpp"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "platform/log.hpp"

namespace velkaro {
namespace {

// A car is heard full within this many units; rolloff 1 leaves a twentieth of
// it at 100 units.
constexpr float reference_distance = 5.f;
// From 5 units on, the gain is 5 / (5 + 1 * (distance - 5)): 1/2 at 10 units, 1/20 at 100.
constexpr float rolloff = 1.f;
// OpenAL refuses a pitch of 0 or less; a stalled engine crawls at this instead.
constexpr float lowest_pitch = 0.01f;
constexpr int discard_chunk_frames = 4096;
// Metres a second; a car put back on the road jumps, and is not heard as
// moving faster than this.
constexpr float speed_of_sound = 343.3f;
constexpr float fastest_heard = 120.f;
// A speed is taken over at least this much of the output's clock.
constexpr double shortest_move = 1.0 / 240.0;

template <typename Function>
Function alc_function(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::open_default() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr)) {
            // The constructor is private, which rules out make_unique. The null render function
            // marks this output as a real device.
            return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, nullptr, 0));
        }
        alcCloseDevice(device);
    }
    log_line("sound: no playback device, mixing into a loopback device instead");
    return open_loopback();
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::open_loopback(int sample_rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log_line("sound: OpenAL has no loopback device, the game stays silent");
        return nullptr;
    }
    auto open_device = alc_function<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto format_supported = alc_function<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    auto render_samples = alc_function<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    ALCdevice* device = open_device(nullptr);
    if (!device) {
        log_line("sound: the loopback device cannot be opened, the game stays silent");
        return nullptr;
    }
    if (!format_supported(device, sample_rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        log_line("sound: the loopback device cannot mix stereo at " + std::to_string(sample_rate) +
                 " Hz, the game stays silent");
        alcCloseDevice(device);
        return nullptr;
    }
    // Key and value pairs closed by a 0. The format must be the one that mix and the recorder
    // expect: two floats a frame.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        log_line("sound: the loopback device gives no context, the game stays silent");
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, render_samples, sample_rate));
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render_samples,
                           int sample_rate)
    : device_(device), context_(context), render_samples_(render_samples), sample_rate_(sample_rate) {
    make_current();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alSpeedOfSound(speed_of_sound);
    alDopplerFactor(1.f);
}

// Takes things down in the order they depend on each other: sources before the buffers they hold,
// since OpenAL will not delete a buffer in use, then the context, then its device.
OpenAlOutput::~OpenAlOutput() {
    make_current();
    alGetError();
    // A deleted source stops and lets go of its buffer.
    for (auto& [id, voice] : voices_) alDeleteSources(1, &voice.source);
    voices_.clear();
    buffers_.release_all();
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        log_line("sound: OpenAL error " + std::to_string(error) + " while shutting down");
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    if (!alcCloseDevice(device_)) log_line("sound: the device did not close cleanly");
}

// Another output (a test beside the game's) may have taken the context.
void OpenAlOutput::make_current() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// The pointer stays good while other voices come and go, since an unordered_map does not move its
// elements; it ends with its own voice. Unknown ids, 0 among them, give null, which the callers
// take as nothing to do.
OpenAlOutput::VoiceState* OpenAlOutput::find(Voice v) {
    auto found = voices_.find(v);
    return found == voices_.end() ? nullptr : &found->second;
}

const OpenAlOutput::VoiceState* OpenAlOutput::find(Voice v) const {
    auto found = voices_.find(v);
    return found == voices_.end() ? nullptr : &found->second;
}

void OpenAlOutput::render(float* out, int frames) {
    if (frames <= 0) return;
    if (!is_loopback()) {
        log_line("sound: only a loopback device renders on request");
        std::fill(out, out + 2 * size_t(frames), 0.f);
        return;
    }
    mix(out, frames);
}

// A loopback device's time is the sound it has mixed.
void OpenAlOutput::mix(float* out, int frames) {
    render_samples_(device_, out, frames);
    recorder_.write(out, frames);
    const float seconds = float(frames) / float(sample_rate_);
    // The block is mixed before the clock and the fades move, so a fade's new gain is first heard
    // in the next block.
    clock_ += seconds;
    step_fades(seconds);
}

void OpenAlOutput::advance(float real_seconds) {
    if (!(real_seconds > 0.f)) return;
    if (!is_loopback()) {
        // A sound card plays by itself; only the clock and the fades need moving on.
        clock_ += real_seconds;
        step_fades(real_seconds);
        return;
    }
    // Frames are whole, time is not: 1/144 of a second at 44100 Hz is about 306.25 frames, so 306
    // are mixed and the quarter is carried over, which makes about every fourth call mix 307.
    // Without the carry the sound would fall behind the game.
    frames_owed_ += double(real_seconds) * sample_rate_;
    auto frames = long(frames_owed_);
    frames_owed_ -= double(frames);
    discarded_.resize(2 * size_t(std::min<long>(frames, discard_chunk_frames)));
    while (frames > 0) {
        int chunk = int(std::min<long>(frames, discard_chunk_frames));
        mix(discarded_.data(), chunk);
        frames -= chunk;
    }
}

bool OpenAlOutput::record(const std::filesystem::path& file, float seconds, std::string& error) {
    if (!is_loopback()) {
        error = "recording needs the loopback output; this game plays to a sound card";
        return false;
    }
    return recorder_.start(file, seconds, sample_rate_, error);
}

void OpenAlOutput::fade_out(Voice v, float seconds) {
    VoiceState* voice = find(v);
    if (!voice) return;
    if (!(seconds > 0.f)) {
        destroy_voice(v);
        return;
    }
    make_current();
    ALfloat gain = 0.f;
    // The fade starts from the gain the source has now, so a voice halfway through an earlier fade
    // goes on from there; the old entry is removed to keep one fade a voice.
    alGetSourcef(voice->source, AL_GAIN, &gain);
    std::erase_if(fades_, [v](const Fade& f) { return f.voice == v; });
    fades_.push_back(Fade{v, gain, seconds, seconds});
}

void OpenAlOutput::step_fades(float seconds) {
    if (fades_.empty()) return;
    make_current();
    for (Fade& fade : fades_) {
        fade.left -= seconds;
        // The gain falls in a straight line: from 0.8 over 2 seconds, with 1.5 left, it is 0.8 *
        // 1.5 / 2 = 0.6. It is worked out from the starting gain each time, so a set_gain made
        // meanwhile is overwritten.
        if (const VoiceState* voice = find(fade.voice); voice && fade.left > 0.f)
            alSourcef(voice->source, AL_GAIN, fade.from_gain * fade.left / fade.seconds);
    }
    for (const Fade& fade : fades_)
        if (fade.left <= 0.f) destroy_voice(fade.voice);
    std::erase_if(fades_, [](const Fade& f) { return f.left <= 0.f; });
}

// Speed is distance over clock time since the last measured place: 1 unit in 1/60 second gives 60
// units a second. Above 120 the move counts as a jump and the speed is 0, not 120: 3 units in the
// same time would be 180.
glm::vec3 OpenAlOutput::moved(Motion& motion, const glm::vec3& position) const {
    const double since = clock_ - motion.at;
    if (motion.at < 0.0) {
        motion.at = clock_;
    } else if (since >= shortest_move) {
        glm::vec3 velocity = (position - motion.position) / float(since);
        const float speed = glm::length(velocity);
        motion.velocity = speed > fastest_heard ? glm::vec3(0.f) : velocity;
        motion.at = clock_;
    } else {
        // Place and time are left alone, so the next measurement covers this move as well.
        return motion.velocity;  // moved twice in one frame: the next frame measures it
    }
    motion.position = position;
    return motion.velocity;
}

AudioBackend::Voice OpenAlOutput::create_voice() {
    make_current();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        log_line("sound: no voice left, " + std::to_string(voices_.size()) + " already in use");
        return 0;
    }
    // Flat until given a position: music, menu clicks, voice lines.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_REFERENCE_DISTANCE, reference_distance);
    alSourcef(source, AL_ROLLOFF_FACTOR, rolloff);
    // Ids come from a counter rather than from the source name, which OpenAL may hand out again
    // after a deletion; an id kept too long then finds no voice instead of a stranger's.
    Voice id = next_voice_++;
    voices_[id] = VoiceState{source, nullptr, Motion{}};
    return id;
}

void OpenAlOutput::destroy_voice(Voice v) {
    VoiceState* voice = find(v);
    if (!voice) return;
    std::erase_if(fades_, [v](const Fade& f) { return f.voice == v; });
    make_current();
    alSourceStop(voice->source);
    detach_clip(*voice);
    alDeleteSources(1, &voice->source);
    voices_.erase(v);
}

// The source must be stopped: OpenAL keeps a playing source's buffer.
void OpenAlOutput::detach_clip(VoiceState& voice) {
    if (!voice.clip) return;
    // The source lets go first, because the release may free the buffer. The clip pointer goes
    // last: the buffer table is keyed by the clip's address, and this may be the last owner.
    alSourcei(voice.source, AL_BUFFER, 0);
    buffers_.release(*voice.clip);
    voice.clip.reset();
}

void OpenAlOutput::play(Voice v, const std::shared_ptr<const AudioClipData>& clip) {
    VoiceState* voice = find(v);
    if (!voice) return;
    make_current();
    // Stopping first does two jobs: the buffer of a playing or paused source cannot be changed,
    // and playing a paused source would resume it rather than start from the beginning.
    alSourceStop(voice->source);
    if (voice->clip != clip) {
        detach_clip(*voice);
        if (!clip) return;
        ALuint buffer = buffers_.acquire(*clip);
        if (buffer == 0) return;
        alSourcei(voice->source, AL_BUFFER, ALint(buffer));
        voice->clip = clip;
    }
    if (voice->clip) alSourcePlay(voice->source);
}

void OpenAlOutput::stop(Voice v) {
    VoiceState* voice = find(v);
    if (!voice) return;
    make_current();
    alSourceStop(voice->source);
    detach_clip(*voice);
}

bool OpenAlOutput::is_playing(Voice v) const {
    const VoiceState* voice = find(v);
    if (!voice) return false;
    make_current();
    ALint state = AL_STOPPED;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    // Only the game's pause pauses a source.
    return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlOutput::set_gain(Voice v, float gain) {
    VoiceState* voice = find(v);
    if (!voice) return;
    make_current();
    alSourcef(voice->source, AL_GAIN, gain > 0.f ? gain : 0.f);
}

void OpenAlOutput::set_pitch(Voice v, float pitch) {
    VoiceState* voice = find(v);
    if (!voice) return;
    make_current();
    alSourcef(voice->source, AL_PITCH, pitch > lowest_pitch ? pitch : lowest_pitch);
}

void OpenAlOutput::set_loop(Voice v, bool loop) {
    VoiceState* voice = find(v);
    if (!voice) return;
    make_current();
    alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::set_position(Voice v, const glm::vec3& position) {
    VoiceState* voice = find(v);
    if (!voice) return;
    make_current();
    alSourcei(voice->source, AL_SOURCE_RELATIVE, AL_FALSE);
    // OpenAL Soft places stereo clips too once asked to; a car's stereo engine
    // loop is then heard from the car rather than flat.
    alSourcei(voice->source, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
    alSource3f(voice->source, AL_POSITION, position.x, position.y, position.z);
    const glm::vec3 velocity = moved(voice->motion, position);
    alSource3f(voice->source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
}

void OpenAlOutput::set_listener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    make_current();
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
    const glm::vec3 velocity = moved(listener_, position);
    alListener3f(AL_VELOCITY, velocity.x, velocity.y, velocity.z);
}

void OpenAlOutput::set_paused(bool paused) {
    make_current();
    // One call for all sources, so a car's engine and skid stop on the same sample.
    const ALint affected = paused ? AL_PLAYING : AL_PAUSED;
    std::vector<ALuint> sources;
    for (const auto& [id, voice] : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // Sources in other states are left out: on resuming, alSourcePlayv would start a stopped
        // one from its beginning and restart a click already playing during the pause.
        if (state == affected) sources.push_back(voice.source);
    }
    if (sources.empty()) return;
    if (paused) {
        alSourcePausev(ALsizei(sources.size()), sources.data());
    } else {
        alSourcePlayv(ALsizei(sources.size()), sources.data());
    }
}

}  // namespace velkaro
