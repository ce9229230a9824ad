// The frame's two passes.
#include "engine/render/renderer.h"

#include <filesystem>

namespace lompat {

// Draws each frame into an off-screen framebuffer, first the scene and then the UI over it, and
// copies the colour to framebuffer 0. init must succeed before render; the scene keeps a pointer
// to kit_, so the kit is loaded first. The framebuffer is made by the first render with a usable
// size, and readPixels reads from it afterwards.
bool Renderer::init(const std::string& contentDir, std::string& error) {
    const std::string kitFile = contentDir + "/meshes.json";
    // A missing mesh file is no error; one that exists but fails to load is.
    if (std::filesystem::exists(kitFile) && !kit_.load(kitFile, error)) return false;
    return scene_.init(kit_, error) && ui_.init(contentDir, LOMPAT_BOLD_FONT_FILE, error);
}

Renderer::~Renderer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void Renderer::target(int width, int height) {
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    // Sizes start at 0 and render turns away sizes below 1, so the first call always allocates
    // storage.
    if (width != fboWidth_ || height != fboHeight_) {
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // Stencil too: soft shadows on the ground count the shadows that cover a pixel.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        fboWidth_ = width;
        fboHeight_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void Renderer::render(World& world, const ScreenMapping& mapping) {
    stats_ = RenderStats{};
    if (mapping.width <= 0 || mapping.height <= 0) return;
    target(mapping.width, mapping.height);
    // The scene's shadow pass binds its own framebuffer, so it needs fbo_ to return to.
    scene_.draw(world, mapping.width, mapping.height, stats_, fbo_);
    ui_.draw(world, mapping, scene_, stats_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, mapping.width, mapping.height, 0, 0, mapping.width, mapping.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::readPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
    // Four bytes a pixel: 3 by 2 pixels take 24.
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace lompat
