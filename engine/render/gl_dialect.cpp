// Dialect choice and the differences it implies.
#include "engine/render/gl_dialect.h"

#include <cstdlib>
#include <cstring>

namespace lompat {

namespace {
#ifdef LOMPAT_GL_ES_ONLY
// Holds one program-wide dialect value that both the shader preamble and the context check branch
// on. It starts at the build's default and changes only through setGlDialect, which does nothing
// in a GLES-only build. A desktop program that wants ES therefore has to set it before it compiles
// shaders or checks the context.
GlDialect current = GlDialect::Es30;
#else
GlDialect current = GlDialect::Core33;
#endif
}  // namespace

GlDialect glDialect() { return current; }

void setGlDialect(GlDialect dialect) {
#ifdef LOMPAT_GL_ES_ONLY
    (void)dialect;
#else
    current = dialect;
#endif
}

GlDialect preferredGlDialect() {
#ifdef LOMPAT_GL_ES_ONLY
    return GlDialect::Es30;
#else
    const char* v = std::getenv("LOMPAT_GL");
    return v && std::strcmp(v, "es") == 0 ? GlDialect::Es30 : GlDialect::Core33;
#endif
}

const char* shaderPreamble() {
    if (current == GlDialect::Es30)
        return "#version 300 es\n"
               "precision highp float;\n"
               "precision highp int;\n"
               "precision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

void drawNoColour() {
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

bool contextSufficient(std::string& error) {
#ifdef LOMPAT_GL_ES_ONLY
    (void)error;
    return true;  // the browser gave WebGL 2 or no context at all
#else
    // libepoxy gives the version as major times ten plus minor, so 3.1 arrives as 31 and the
    // message below splits it again.
    const int have = epoxy_gl_version(), need = current == GlDialect::Es30 ? 30 : 33;
    // The kind of context must match as well as the number: desktop 4.6 is refused while Es30 is
    // chosen.
    if (have >= need && epoxy_is_desktop_gl() == (current == GlDialect::Core33)) return true;
    error = std::string(current == GlDialect::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3") + " is needed; this display offers " +
            (epoxy_is_desktop_gl() ? "" : "ES ") + std::to_string(have / 10) + "." + std::to_string(have % 10);
    return false;
#endif
}

}  // namespace lompat
