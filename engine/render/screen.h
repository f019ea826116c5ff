#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/service.h"

struct SDL_Window;

namespace engine {

/// The window and its graphics context. Both are made when the first picture is drawn, which headless may be never.
class Screen : public Service<Screen> {
public:
    /// Throws `Error` for a bad size in the application's settings.
    explicit Screen(bool headless);
    ~Screen();

    // In pixels. The origin is at the bottom left.
    static int Width() { return Get().width_; }
    static int Height() { return Get().height_; }
    static Vec2 Size() { return {Width(), Height()}; }
    /// Throws `Error` for a side outside 1 to `Texture::kMaxSize`.
    static void SetResolution(int width, int height, bool fullScreen);

    bool IsHeadless() const { return headless_; }
    /// Null while there is none to be seen. From then on SDL's video and events are running.
    SDL_Window* Window() const { return headless_ ? nullptr : window_; }

    /// At the top of the frame: opens a window that is to be seen, and follows its size and `neverSleep`.
    void Update();
    /// Makes window and context if need be. Throws `Error` when that fails.
    void Open();
    void Present();

private:
    void Close();

    bool headless_, fullScreen_ = false, keptAwake_ = false;
    int width_ = 450, height_ = 800;
    std::string title_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
