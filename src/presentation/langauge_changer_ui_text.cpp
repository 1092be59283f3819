/*
 * Translates a label from its source text, saved before the first translation overwrites it.
 */
#include "presentation/langauge_changer_ui_text.hpp"

#include "platform/game_object.hpp"
#include "platform/ui.hpp"
#include "presentation/language_changer_manager.hpp"

namespace velkaro {

VELKARO_COMPONENT(Langauge_Changer_UI_Text);

void Langauge_Changer_UI_Text::refresh_text() {
    TextLabel* label = object().get_component<TextLabel>();
    if (!label) return;
    // Saving again would make a translation the key, and the next lookup would miss.
    if (!save_orignal_word) {
        temp = label->text;
        save_orignal_word = true;
    }
    if (Language_Changer_Manager* languages = Language_Changer_Manager::Instance())
        label->text = languages->GetText(temp);
}

}  // namespace velkaro
