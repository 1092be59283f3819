#include "platform/outside_address.hpp"

#include <cctype>
#include <optional>
#include <utility>

namespace velkaro {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The code point starting at `at`, and moves `at` past it; nothing (and one
// byte on) for a byte that starts no well-formed UTF-8 sequence: overlong
// forms, surrogates and numbers past U+10FFFF included.
std::optional<char32_t> next_code_point(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0, least = 0;
    if ((lead & 0xe0) == 0xc0) more = 1, c = lead & 0x1f, least = 0x80;
    else if ((lead & 0xf0) == 0xe0) more = 2, c = lead & 0x0f, least = 0x800;
    else if ((lead & 0xf8) == 0xf0) more = 3, c = lead & 0x07, least = 0x10000;
    else return std::nullopt;
    if (at + size_t(more) > text.size()) return std::nullopt;
    for (int i = 0; i < more; ++i) {
        if ((byte(at + size_t(i)) & 0xc0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(at + size_t(i)) & 0x3f);
    }
    if (c < least || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return std::nullopt;
    at += size_t(more);
    return c;
}

// Unicode's controls (Cc), spaces and separators (Zs, Zl, Zp) and format
// characters (Cf), which hold the direction marks, embeddings, overrides and
// isolates (U+200E, U+202A..U+202E, U+2066..U+2069) and the invisible joiners.
constexpr std::pair<char32_t, char32_t> refused_ranges[] = {
    {0x0000, 0x0020},   {0x007f, 0x00a0},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
    {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x1680, 0x1680},
    {0x180e, 0x180e},   {0x2000, 0x200f},   {0x2028, 0x202f},   {0x205f, 0x2064},   {0x2066, 0x206f},
    {0x3000, 0x3000},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd},
    {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};

bool refused_character(char32_t c) {
    for (const auto& [first, last] : refused_ranges)
        if (c >= first && c <= last) return true;
    return false;
}

bool plain_characters(std::string_view address) {
    for (size_t at = 0; at < address.size();) {
        const auto c = next_code_point(address, at);
        if (!c || refused_character(*c)) return false;
    }
    return true;
}

// A mail address with at most a subject, a body and more receivers: the
// fields that attach files or set headers are refused. Mailers differ in
// where they take a field to start, so every '?' starts one, as every '&' does.
bool plain_mail(std::string_view address) {
    const auto query = address.find('?');
    if (query == std::string_view::npos) return true;
    std::string_view rest = address.substr(query + 1);
    while (true) {
        const auto end = rest.find_first_of("&?");
        const std::string_view pair = rest.substr(0, end);
        std::string name;
        for (char c : pair.substr(0, pair.find('=')))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != "subject" && name != "body" && name != "cc" && name != "bcc" && name != "to") return false;
        if (end == std::string_view::npos) return true;
        rest = rest.substr(end + 1);
    }
}

}  // namespace

bool plain_outside_address(std::string_view address) {
    if (address.size() > max_address_length || !plain_characters(address)) return false;
    for (std::string_view scheme : {"https://", "http://", "market://", "itms-apps://"})
        if (starts_with(address, scheme)) return address.size() > scheme.size();
    if (starts_with(address, "mailto:")) return plain_mail(address);
    return false;
}

std::string address_for_log(std::string_view address) {
    constexpr size_t shown_length = 120;
    const std::string_view head = address.substr(0, shown_length);
    std::string out;
    for (size_t at = 0; at < head.size();) {
        const size_t start = at;
        const auto c = next_code_point(head, at);
        if (!c || refused_character(*c)) out += '?';
        else out.append(head.substr(start, at - start));
    }
    if (address.size() > shown_length) out += "... (" + std::to_string(address.size()) + " bytes)";
    return out;
}

}  // namespace velkaro
