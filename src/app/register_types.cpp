/*
 * Calls one registration function per module, the platform's four first and then the game's own,
 * from state to frontend.
 */
#include "app/register_types.hpp"

#include "ads/register_types.hpp"
#include "audio/register_types.hpp"
#include "frontend/register_types.hpp"
#include "hud/register_types.hpp"
#include "platform/cars/register_types.hpp"
#include "platform/collision/register_types.hpp"
#include "platform/register_types.hpp"
#include "platform/services/register_types.hpp"
#include "presentation/register_types.hpp"
#include "racing/register_types.hpp"
#include "scene/register_types.hpp"
#include "state/register_types.hpp"
#include "taxi/register_types.hpp"

namespace velkaro {

// A module that gains a registration function needs both its include and a call in this list;
// nothing here finds modules by itself.
void register_game_types() {
    register_engine_types();
    register_collision_types();
    register_cars_types();
    register_services_types();
    register_state_types();
    register_audio_types();
    register_presentation_types();
    register_ads_types();
    register_scene_types();
    register_hud_types();
    register_racing_types();
    register_taxi_types();
    register_frontend_types();
}

}  // namespace velkaro
