#include "engine/render/camera.h"

#include "bindings/bindings.h"
#include "engine/render/lighting.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

template <auto member>
void BindSetting(ClassBinder<void> lighting, const char* name) {
    using Type = std::remove_reference_t<decltype(Lighting::Get().*member)>;
    lighting.StaticProperty(
        name, [] { return Lighting::Get().*member; }, [](Type value) { Lighting::Get().*member = value; });
}

}  // namespace

BINDINGS(lua) {
    lua.Static("Screen")
        .StaticProperty("width", &Screen::Width)
        .StaticProperty("height", &Screen::Height)
        .StaticProperty("drawCalls", [] { return RenderSystem::Get().DrawCalls(); })
        .Function("SetResolution", &Screen::SetResolution, {"width", "height", {"fullScreen", false}})
        .Function("Capture", [] { return RenderSystem::Get().CaptureScreen(); });

    lua.Enum<ClearFlags>("ClearFlags");
    lua.Class<Camera, Component>("Camera")
        .StaticProperty("main", &Camera::Main)
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture)
        .Property("aspect", &Camera::Aspect)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, {"point"})
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint, {"point"})
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, {"point"})
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint, {"point"})
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint, {"point"})
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint, {"point"})
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay, {"point"})
        .Method("Render", &Camera::Render);

    lua.Class<Light, Component>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);

    lua.Enum<AmbientMode>("AmbientMode");
    const auto lighting = lua.Static("Lighting");
    BindSetting<&Lighting::ambientMode>(lighting, "ambientMode");
    BindSetting<&Lighting::ambientLight>(lighting, "ambientLight");
    BindSetting<&Lighting::ambientSkyColor>(lighting, "ambientSkyColor");
    BindSetting<&Lighting::ambientEquatorColor>(lighting, "ambientEquatorColor");
    BindSetting<&Lighting::ambientGroundColor>(lighting, "ambientGroundColor");
    BindSetting<&Lighting::pixelLightCount>(lighting, "pixelLightCount");
    BindSetting<&Lighting::skinWeights>(lighting, "skinWeights");
}
