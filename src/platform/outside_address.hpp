// Which addresses may leave the game for a browser, store or mailer, and how
// a refused one is shown in the log. An address is refused whole when it
// holds anything a browser or mailer reads as its end, or that shows it
// other than it is: controls, spaces, line breaks, and the invisible format
// characters, the direction marks and overrides among them.
#pragma once
#include <string>
#include <string_view>

namespace velkaro {

// Longer than any link the game holds; a longer one is not ours.
inline constexpr size_t max_address_length = 2048;

// Web and store addresses, and mail addresses with no more than a subject,
// a body and receivers, in well-formed UTF-8 with none of the characters above.
bool plain_outside_address(std::string_view address);

// The address as a log line shows it: cut short, on one line, with every
// character the check refuses (and every broken byte) shown as '?'.
std::string address_for_log(std::string_view address);

}  // namespace velkaro
