// The words of every voice clip, in English as the voices speak them, for
// the captions; the language files carry them in the other languages.
#pragma once

namespace velkaro {

void register_voice_line_words();

}  // namespace velkaro
