/*
 * Keeps the size of the picture, and the SDL window and OpenGL ES context it is shown with. The
 * constructor stores the configured size first, because `Open` creates the window from `width_`
 * and `height_`; headless it stops there and leaves `Open` to a later caller. From then on
 * `Update` lets the real window decide the size. `context_` is the sign that everything is up:
 * `Open` and `Close` both test it.
 */
#include "engine/render/screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/device/application.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void CheckResolution(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        throw Error("the screen cannot be {} x {}: each side is from 1 to {}", width, height, Texture::kMaxSize);
    }
}

struct ScreenSetting {
    int width = 450, height = 800;

    /// Checked here, so that the error names the setting.
    void Describe(Fields& fields) {
        fields("width", width)("height", height);
        CheckResolution(width, height);
    }
};

}  // namespace

Screen::Screen(bool headless) : headless_(headless) {
    const auto size = Application::Get().Setting("screen", ScreenSetting());
    SetResolution(size.width, size.height, false);
    if (!headless) Open();
}

Screen::~Screen() { Close(); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Checked before anything is stored, so a bad size leaves the current one in force.
    CheckResolution(width, height);
    Screen& screen = Get();
    screen.width_ = width;
    screen.height_ = height;
    // Headless there is no window to resize, and the stored numbers are the whole effect. With
    // one, they hold until `Update` reads back what the window really got: in full screen at
    // desktop resolution that may be another size.
    if (SDL_Window* window = screen.Window()) {
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        SDL_SetWindowSize(window, width, height);
    }
}

void Screen::Update() {
    if (!Window()) return;
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // Keeps the sides in the range `CheckResolution` demands: a drawable of 0 x 0 counts as 1 x 1.
    width_ = std::clamp(width_, 1, Texture::kMaxSize);
    height_ = std::clamp(height_, 1, Texture::kMaxSize);

    const bool neverSleep = Application::Get().neverSleep;
    // `std::exchange` stores the new wish while comparing it with the old, so SDL is called on a
    // change and not on every frame. `keptAwake_` starts as false, which agrees with the hint in
    // `Open` that allows the screen saver.
    if (neverSleep != std::exchange(keptAwake_, neverSleep))
        neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Screen::Open() {
    if (context_) return;
    // SDL reads these hints while it starts its video, so they come before `SDL_InitSubSystem`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The override priority wins even over a driver named in the environment.
    if (headless_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no video driver: {}", SDL_GetError());

    // Warns when SDL fell back to this driver by itself, not when someone asked for it through the
    // hint.
    if (!headless_ && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        LogWarning("the display cannot be reached, so no window will be seen");
    }

    // The attributes shape the window as well as the context, so they have to be set before either
    // is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Headless pictures are drawn into textures: that window is only there to carry the context.
    window_ = SDL_CreateWindow("Mirelake", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, headless_ ? 1 : width_,
                               headless_ ? 1 : height_, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied first, since the clean-up calls below may replace SDL's error text. The clean-up
        // is done here because a constructor that throws runs no destructor, and `Close` does
        // nothing without a context.
        const std::string reason = SDL_GetError();
        if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("there is no window with OpenGL ES 3: {}", reason);
    }
    // The runtime paces the frames.
    SDL_GL_SetSwapInterval(0);
}

void Screen::Present() { SDL_GL_SwapWindow(window_); }

void Screen::Close() {
    if (!context_) return;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
