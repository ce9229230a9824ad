// Frame step 11 of windowed play: the 3D view, then the UI over it, into the current
// GL framebuffer. Reads component state only; changes nothing of the world.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_kit.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen_mapping.h"
#include "engine/render/ui_renderer.h"

namespace lompat {

class World;

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Reads content/meshes.json and the font; needs a current context of either GL dialect.
    bool init(const std::string& contentDir, std::string& error);
    void render(World& world, const ScreenMapping& mapping);
    const RenderStats& stats() const { return stats_; }
    const MeshKit& kit() const { return kit_; }
    // The pixels last drawn, rows bottom first (RGBA).
    void readPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;

private:
    // Frames are drawn off screen (with a depth buffer of our own, whatever the window's
    // visual has), then copied to the window.
    void target(int width, int height);
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int fboWidth_ = 0, fboHeight_ = 0;
    MeshKit kit_;
    SceneRenderer scene_;
    UiRenderer ui_;
    RenderStats stats_;
};

}  // namespace lompat
