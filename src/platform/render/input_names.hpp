// The names the window gives keys and gamepad buttons, for checking what a
// script or a stored binding asks for.
#pragma once
#include <string>

namespace velkaro::render {

// A key's name as the window reports it ("Return", "Left Shift", "A"),
// any case; false for a name no keyboard has.
bool is_key_name(const std::string& name);
// A gamepad button ("a", "start", "dpup", "leftshoulder").
bool is_pad_button_name(const std::string& name);
// A gamepad axis ("leftx", "righttrigger").
bool is_pad_axis_name(const std::string& name);

}  // namespace velkaro::render
