#include "platform/captions.hpp"

#include <algorithm>
#include <map>

#include "platform/accessibility.hpp"

namespace velkaro {
namespace {

// A word like "Go!" stays up long enough to be read.
constexpr float shortest_caption = 1.5f;
constexpr float caption_lingers = 0.4f;

struct CaptionBoard {
    std::map<std::string, std::string> words;
    std::function<std::string(const std::string&)> translate;
    std::string english;
    double until = -1.0;
};

CaptionBoard& board() {
    static CaptionBoard b;
    return b;
}

}  // namespace

void set_voice_line_words(const std::string& clip, const std::string& english) { board().words[clip] = english; }

void set_caption_translation(std::function<std::string(const std::string&)> translate) {
    board().translate = std::move(translate);
}

void voice_clip_started(const std::string& clip, float length, double now) {
    CaptionBoard& b = board();
    auto it = b.words.find(clip);
    // A voice spoken in the player's language ("three.es") has the words of its English line.
    if (it == b.words.end()) it = b.words.find(clip.substr(0, clip.find('.')));
    if (it == b.words.end()) return;
    b.english = it->second;
    b.until = now + std::max(double(length) + caption_lingers, double(shortest_caption));
}

std::optional<std::string> caption_at(double now) {
    const CaptionBoard& b = board();
    if (!accessibility().captions || b.english.empty() || now > b.until) return std::nullopt;
    return b.translate ? b.translate(b.english) : b.english;
}

void clear_caption() {
    board().english.clear();
    board().until = -1.0;
}

}  // namespace velkaro
