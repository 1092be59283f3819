// A mesh on the graphics card: one vertex array with its buffers.
#pragma once
#include <epoxy/gl.h>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&&) = delete;
    GpuMesh(const GpuMesh&) = delete;

    void draw() const;
    int triangle_count() const { return index_count_ / 3; }

private:
    GLuint vertex_array_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
    GLsizei index_count_ = 0;
};

}  // namespace velkaro::render
