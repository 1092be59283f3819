// A linked GLSL program with its uniform locations looked up once.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace velkaro::render {

class ShaderProgram {
public:
    // Null, with the compiler's complaint in the log, when it does not build.
    static std::unique_ptr<ShaderProgram> build(const std::string& name, const std::string& vertex_source,
                                                const std::string& fragment_source);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name);

    void set(const char* name, int value) { glUniform1i(uniform(name), value); }
    void set(const char* name, float value) { glUniform1f(uniform(name), value); }
    void set(const char* name, const glm::vec2& v);
    void set(const char* name, const glm::vec3& v);
    void set(const char* name, const glm::vec4& v);
    void set(const char* name, const glm::mat3& m);
    void set(const char* name, const glm::mat4& m);

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLuint program_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace velkaro::render
