/*
 * Calls one registration function for each of the engine's component types, and does so a single
 * time however often it is asked. A type needs two entries here, its declaration and its call;
 * without the call the program still builds, but nothing here adds the type to the registry.
 */
#include "platform/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT.
void register_Animation_type();
void register_Animator_type();
void register_AudioSource_type();
void register_BeatPulse_type();
void register_Button_type();
void register_Camera_type();
void register_Canvas_type();
void register_DepthOfField_type();
void register_Image_type();
void register_MeshRenderer_type();
void register_ModalPanel_type();
void register_PanelStyle_type();
void register_RawImage_type();
void register_Slider_type();
void register_TextLabel_type();
void register_Toggle_type();
void register_UiRect_type();

void register_engine_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the first registration, so a call made while the types are being added returns at
    // once.
    registered = true;
    register_Animation_type();
    register_Animator_type();
    register_AudioSource_type();
    register_BeatPulse_type();
    register_Button_type();
    register_Camera_type();
    register_Canvas_type();
    register_DepthOfField_type();
    register_Image_type();
    register_MeshRenderer_type();
    register_ModalPanel_type();
    register_PanelStyle_type();
    register_RawImage_type();
    register_Slider_type();
    register_TextLabel_type();
    register_Toggle_type();
    register_UiRect_type();
}

}  // namespace velkaro
