// On a label written in English in the scene: each time the label is shown,
// and whenever the language changes while it is, it shows the translation of
// that English text in the stored language. The
// English text is captured the first time, so every later translation starts
// from it. With no language manager the label keeps its text.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Langauge_Changer_UI_Text final : public Component {
public:
    std::string temp;  // the English text
    bool save_orignal_word = false;

    void on_enable() override { refresh_text(); }
    void refresh_text();

    static void describe(Description<Langauge_Changer_UI_Text>& d) {
        d.field("temp", &Langauge_Changer_UI_Text::temp)
            .field("save_orignal_word", &Langauge_Changer_UI_Text::save_orignal_word);
        d.operation("refresh_text", &Langauge_Changer_UI_Text::refresh_text);
    }
};

}  // namespace velkaro
