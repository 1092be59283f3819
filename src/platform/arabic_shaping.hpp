// Arabic text in its display form: each letter in the presentation form its
// neighbours call for, ligatures joined, and the line put in the order in
// which it is drawn from left to right. Text with no Arabic comes back as it
// was, apart from that order for any right-to-left run.
#pragma once
#include <string>
#include <string_view>

namespace velkaro {

std::string shape_arabic(std::string_view utf8);

}  // namespace velkaro
