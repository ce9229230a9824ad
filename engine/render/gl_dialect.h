// The one place the two GL dialects differ: desktop OpenGL 3.3 core (entry points through
// libepoxy) and OpenGL ES 3.0, which is WebGL 2 in a browser. Draw code includes this for
// its GL names and asks it for the few things that are not the same.
#pragma once
#include <string>

#if defined(__EMSCRIPTEN__) || defined(LOMPAT_GLES)
#include <GLES3/gl3.h>
#define LOMPAT_GL_ES_ONLY 1
#else
#include <epoxy/gl.h>
#endif

namespace lompat {

enum class GlDialect { Core33, Es30 };

// The dialect of the context the window made. A desktop build can run either (Mesa offers
// an ES 3.0 context too, which is how the browser's dialect is checked on a desktop);
// a GLES-only build has Es30 and nothing else.
GlDialect glDialect();
void setGlDialect(GlDialect dialect);
// Es30 when LOMPAT_GL=es is in the environment or the build is GLES-only.
GlDialect preferredGlDialect();

// True where the window sits on a desktop display server (x11, wayland); a browser's
// canvas has no choice of video driver.
#ifdef LOMPAT_GL_ES_ONLY
inline constexpr bool kDesktopDisplay = false;
#else
inline constexpr bool kDesktopDisplay = true;
#endif

// Goes before every shader's own text: the version line, and for ES the precisions it
// has no defaults for.
const char* shaderPreamble();

// The data type of an empty DEPTH_COMPONENT24 texture: ES (and WebGL) take only unsigned
// ints for it, and desktop GL takes them as well.
inline constexpr GLenum kDepthTextureType = GL_UNSIGNED_INT;

// The bound framebuffer draws depth only.
void drawNoColour();

// False with the reason when the current context is older than the dialect needs.
bool contextSufficient(std::string& error);

}  // namespace lompat
