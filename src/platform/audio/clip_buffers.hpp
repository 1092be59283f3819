// The OpenAL buffers of the clips that voices hold: one per clip, however many
// cars play it, uploaded on first use and freed when the last voice lets go.
#pragma once
#include <cstddef>
#include <unordered_map>

#include <AL/al.h>

#include "platform/audio_backend.hpp"

namespace velkaro {

class ClipBuffers {
public:
    // The buffer of this clip for one more voice; 0 (with a log line) when the
    // clip cannot be uploaded. Clips of more than two channels are mixed to mono.
    ALuint acquire(const AudioClipData& clip);
    // One voice no longer holds the clip.
    void release(const AudioClipData& clip);
    // Frees every buffer; no source may hold one any more.
    void release_all();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        ALuint buffer = 0;
        int users = 0;
    };
    // Keyed by address: a voice keeps its clip alive, so an address in here
    // always names the clip it was uploaded from.
    std::unordered_map<const AudioClipData*, Entry> entries_;
};

}  // namespace velkaro
