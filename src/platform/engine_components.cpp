// Registration of the engine's header-only components.
#include "platform/camera.hpp"
#include "platform/mesh_renderer.hpp"

namespace velkaro {

// The first call swaps the shared material for a private copy (a default one if null), so edits
// here leave other renderers untouched.
Material& MeshRenderer::own_material() {
    if (!owns_material_) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        owns_material_ = true;
    }
    return *material;
}

VELKARO_COMPONENT(Camera);
VELKARO_COMPONENT(MeshRenderer);

}  // namespace velkaro
