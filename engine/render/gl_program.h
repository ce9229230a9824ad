// A linked GLSL program and its uniforms by name. Needs a current context; the sources
// start after the dialect's version line (shaderPreamble), which the build puts first.
#pragma once
#include <cstddef>
#include <string>

#include "engine/render/gl_dialect.h"

namespace lompat {

// Points attribute `location` of the bound vertex array at `count` floats per vertex of
// the bound buffer, `offset` bytes into each `stride`-byte record.
inline void floatAttribute(GLuint location, GLint count, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's words in error.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace lompat
