// How test scripts look at the screen, and make pictures to put on it.

#include "bindings/bindings.h"
#include "engine/render/render_system.h"
#include "tests/harness/paths.h"

using namespace engine;

namespace {

/// `colors` are bands of equal width, from left to right.
Ref<Texture> Bands(int width, int height, const std::variant<Color, std::vector<Color>>& colors) {
    const auto* list = std::get_if<std::vector<Color>>(&colors);
    Ref<Texture> texture = New<Texture>(width, height);
    for (int x = 0; x < width; ++x) {
        const Color color = list ? list->at(size_t(x) * list->size() / size_t(width)) : std::get<Color>(colors);
        for (int y = 0; y < height; ++y) texture->SetPixel(x, y, color);
    }
    return texture;
}

Ref<Texture> Capture() { return RenderSystem::Get().CaptureScreen(); }

}  // namespace

// Each look draws the screen anew: for many pixels, keep what `Screen.Capture()` gives.
BINDINGS(lua) {
    lua.Static("Testing")
        .Function("Pixel", [](float x, float y) { return Capture()->GetPixel(ToInt(x), ToInt(y)); }, {"x", "y"})
        .Function("Screenshot", [](const std::string& path) { harness::Write(path, Capture()->EncodeToPng()); },
                  {"path"})
        .Function("Texture", &Bands, {"width", "height", "colors"})
        .Function("Png",
                  [](int width, int height, const std::variant<Color, std::vector<Color>>& colors) {
                      return Bands(width, height, colors)->EncodeToPng();
                  },
                  {"width", "height", "colors"});
}
