/*
 * Turns a pair of GLSL sources into a linked program and feeds its uniforms. Building either
 * yields a complete program or logs the first line of the driver's complaint and returns null,
 * leaving no GL objects behind. The setters find their location through a cache that is filled on
 * first use. They write to whichever program is current, so use() has to come before them.
 */
#include "platform/render/shader_program.hpp"

#include <glm/gtc/type_ptr.hpp>

#include "platform/log.hpp"

namespace velkaro::render {
namespace {

std::string first_line(const std::string& text) {
    const auto end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

// Returns 0 on failure, after deleting the shader, so the caller has nothing to free for that
// stage.
GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char complaint[1024] = {};
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    log_line("renderer: shader " + name + " does not compile: " + first_line(complaint));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& name, const std::string& vertex_source,
                                                    const std::string& fragment_source) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, name);
    // Both stages are compiled before this test, so one run logs the complaints of both.
    // glDeleteShader ignores the 0 of a failed stage.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char complaint[1024] = {};
        glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
        log_line("renderer: shader " + name + " does not link: " + first_line(complaint));
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

// Needs the GL context to be current still, as do all calls here.
ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLint ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // A name the program lacks or does not use gives -1, which is cached too; glUniform calls
    // silently ignore that location, so setting such a name does nothing.
    const GLint location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

void ShaderProgram::set(const char* name, const glm::vec2& v) { glUniform2fv(uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* name, const glm::vec3& v) { glUniform3fv(uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* name, const glm::vec4& v) { glUniform4fv(uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* name, const glm::mat3& m) {
    // GL_FALSE means no transpose: glm already stores matrices column by column, as GL expects.
    glUniformMatrix3fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace velkaro::render
