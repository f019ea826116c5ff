#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"

struct SDL_Window;

namespace engine {

/// The window and its graphics context. Headless they are made when the first picture is drawn, which may be never.
class Screen : public Service<Screen> {
public:
    /// Throws `Error` for a bad size in the application's settings, and when a window is wanted and cannot be had.
    explicit Screen(bool headless);
    ~Screen();

    // In pixels. The origin is at the bottom left.
    static int Width() { return Get().width_; }
    static int Height() { return Get().height_; }
    static Vec2 Size() { return {Width(), Height()}; }
    /// Throws `Error` for a side outside 1 to `Texture::kMaxSize`.
    static void SetResolution(int width, int height, bool fullScreen);

    bool IsHeadless() const { return headless_; }
    /// Null when headless. Otherwise SDL's video and events are running.
    SDL_Window* Window() const { return headless_ ? nullptr : window_; }

    /// At the top of the frame: follows the window's size and `neverSleep`.
    void Update();
    /// Makes window and context if need be. Throws `Error` when that fails.
    void Open();
    void Present();

private:
    void Close();

    bool headless_, keptAwake_ = false;
    int width_ = 1, height_ = 1;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
