/*
 * Uploads a mesh once into buffers the object owns, then draws it from its vertex array alone.
 * Construction, drawing and destruction all call OpenGL, so the context must be current for each,
 * while a move only hands the names over.
 */
#include "platform/render/gpu_mesh.hpp"

#include <cstddef>
#include <utility>

namespace velkaro::render {

GpuMesh::GpuMesh(const MeshData& data) : index_count_(GLsizei(data.indices.size())) {
    glGenVertexArrays(1, &vertex_array_);
    // Bound before the rest because the vertex array records the attribute layout and the index
    // buffer bound while it is current.
    glBindVertexArray(vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &index_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto attribute = [](GLuint slot, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        // With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is read as a byte offset
        // into it.
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    // Unbound so that a later index buffer binding does not replace the one recorded here.
    glBindVertexArray(0);
}

// The source is left with zeros, so its destructor returns early and the buffers are deleted once,
// by the new owner.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vertex_array_(std::exchange(other.vertex_array_, 0)),
      vertex_buffer_(std::exchange(other.vertex_buffer_, 0)),
      index_buffer_(std::exchange(other.index_buffer_, 0)),
      index_count_(std::exchange(other.index_count_, 0)) {}

GpuMesh::~GpuMesh() {
    if (!vertex_array_) return;
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &index_buffer_);
}

void GpuMesh::draw() const {
    glBindVertexArray(vertex_array_);
    glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace velkaro::render
