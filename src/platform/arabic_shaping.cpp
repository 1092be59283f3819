#include "platform/arabic_shaping.hpp"

#include <vector>

#include <fribidi.h>

namespace velkaro {
namespace {
constexpr FriBidiChar zero_width_filler = 0xFEFF;
}  // namespace

std::string shape_arabic(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::vector<FriBidiChar> logical(utf8.size() + 1);
    const FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(), FriBidiStrIndex(utf8.size()), logical.data());
    std::vector<FriBidiChar> visual(size_t(length) + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;  // the line's first strong letter sets its direction
    // Reorders the line and shapes its Arabic (presentation forms and ligatures).
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr))
        return std::string(utf8);
    // A ligature leaves a zero-width filler where its second letter stood.
    std::vector<FriBidiChar> drawn;
    drawn.reserve(size_t(length));
    for (FriBidiStrIndex i = 0; i < length; ++i)
        if (visual[size_t(i)] != zero_width_filler) drawn.push_back(visual[size_t(i)]);
    std::vector<char> out(drawn.size() * 4 + 1);
    const FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, drawn.data(), FriBidiStrIndex(drawn.size()), out.data());
    return std::string(out.data(), size_t(bytes));
}

}  // namespace velkaro
