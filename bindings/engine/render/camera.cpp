/*
 * Gives scripts control over what is drawn: the screen, the cameras that draw into it or into a
 * texture, the lights, and the scene-wide lighting settings. Cameras and lights are components set
 * through plain fields, while the lighting settings live in the engine's single `Lighting` object
 * and are bound one by one through a small template.
 */
#include "engine/render/camera.h"

#include "bindings/bindings.h"
#include "engine/render/lighting.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

// The member is a template argument, so each setting gets its own pair of lambdas that capture
// nothing; the type of the value is deduced from the member. The binder is passed by value, and
// the copies made for successive settings all have to lead to the same script table.
template <auto member>
void BindSetting(ClassBinder<void> lighting, const char* name, Doc doc) {
    using Type = std::remove_reference_t<decltype(Lighting::Get().*member)>;
    // The setter stores the value as it comes and checks no range. Where a text says that a number
    // is "taken as" some range, the limit is applied later, where it is used, and a script reads
    // back what it wrote.
    lighting.StaticProperty(
        name, [] { return Lighting::Get().*member; }, [](Type value) { Lighting::Get().*member = value; }, doc);
}

}  // namespace

BINDINGS(lua) {
    // `drawCalls` counts a capture as well as a frame, so a script that measures frames should not
    // read it right after `Capture`. A capture is drawn during the call, not at the end of the
    // frame, and so shows changes made just before it.
    lua.Static("Screen", "The window, or the picture drawn without one; sizes in pixels.")
        .StaticProperty("width", &Screen::Width, "Its width, in pixels.")
        .StaticProperty("height", &Screen::Height, "Its height, in pixels.")
        .StaticProperty(
            "drawCalls", [] { return RenderSystem::Get().DrawCalls(); },
            "How many draw calls the last frame or capture took; for measuring.")
        .Function(
            "SetResolution", &Screen::SetResolution, {"width", "height", {"fullScreen", false}},
            "Sets the size in pixels, and whether the window fills the screen; a side outside 1 to 8192 is an error.")
        .Function(
            "Capture", [] { return RenderSystem::Get().CaptureScreen(); }, {},
            "Draws the whole screen as things are now and returns the picture, an opaque `Texture` of the screen's "
            "size.");

    // This matters when cameras share a target. A second camera at a higher `depth` with `Depth`
    // keeps the first one's picture and draws over it; with `SolidColor` it would wipe that
    // picture out.
    lua.Enum<ClearFlags>(
        "ClearFlags",
        "What a camera clears before it draws: `SolidColor` (colour and depth), `Depth` (depth only) or `Nothing`.");
    // The default `orthographicSize` of 5 shows 10 units from bottom to top and, at an aspect of
    // 1.6, 16 across; `aspect` is read-only because it follows from the target. Layers 0 and 5
    // alone make a `cullingMask` of 1 + 32 = 33. On a target 800 pixels wide, viewport x 0.5 is
    // screen x 400. For conversions into the world, z must be given as a distance in front of the
    // camera: with perspective, z = 0 puts every point at the camera itself. `targetTexture` has
    // to be set before `Render` is called.
    lua.Class<Camera, Component>("Camera",
                                 "Looks along its object's z axis and draws every frame while it is enabled. Screen "
                                 "points are pixels from the bottom left and viewport points 0 to 1; in both, z is the "
                                 "distance in front of the camera in world units.")
        .StaticProperty("main", &Camera::Main,
                        "The first enabled camera whose object is tagged \"MainCamera\", or nil.")
        .Field("orthographic", &Camera::orthographic, "Whether it sees without perspective; false by default.")
        .Field("fieldOfView", &Camera::fieldOfView,
               "The angle it sees from bottom to top, in degrees, with perspective; 60 by default.")
        .Field("orthographicSize", &Camera::orthographicSize,
               "Half the height it sees without perspective, in world units; 5 by default.")
        .Field("nearClipPlane", &Camera::nearClipPlane,
               "The nearest distance it draws, in world units; 0.3 by default.")
        .Field("farClipPlane", &Camera::farClipPlane,
               "The farthest distance it draws, in world units; 1000 by default.")
        .Field("clearFlags", &Camera::clearFlags,
               "What it clears before it draws, a `ClearFlags`; `SolidColor` by default.")
        .Field("backgroundColor", &Camera::backgroundColor, "The colour it clears to; opaque black by default.")
        .Field("cullingMask", &Camera::cullingMask,
               "A bit for each object layer it draws (bit 0 for layer 0); -1, every layer, by default.")
        .Field("depth", &Camera::depth,
               "Cameras draw from the lowest depth to the highest, so a higher one draws over; 0 by default.")
        .Field("targetTexture", &Camera::targetTexture,
               "A `RenderTexture` it draws into in place of the screen, or nil.")
        .Property("aspect", &Camera::Aspect, "Width over height of its target, or of the screen.")
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, {"point"},
                "A world point in screen pixels, z being its distance in front.")
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint, {"point"},
                "A world point in viewport coordinates (0 to 1 across what it sees), z being its distance in front.")
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, {"point"},
                "The world point at screen pixels x, y and distance z in front.")
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint, {"point"},
                "Screen pixels as viewport coordinates; z is kept.")
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint, {"point"},
                "The world point at viewport x, y and distance z in front.")
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint, {"point"},
                "Viewport coordinates as screen pixels; z is kept.")
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay, {"point"},
                "The ray through a screen point, from the near plane away from the camera.")
        .Method("Render", &Camera::Render, {},
                "Draws into `targetTexture` now, enabled or not; without a target it is an error.");

    // A light's position does not matter, just the way its object is turned. Intensity scales the
    // colour, so (1, 0.5, 0) at intensity 2 shines as (2, 1, 0).
    lua.Class<Light, Component>(
           "Light",
           "A light that shines along its object's z axis, from afar, while it is enabled. There are no "
           "point or spot lights, and no shadows.")
        .Field("color", &Light::color, "Its colour; white by default.")
        .Field("intensity", &Light::intensity, "How bright it is, multiplying its colour; 1 by default.");

    lua.Enum<AmbientMode>(
        "AmbientMode",
        "Where the scene's ambient light comes from: `Gradient` (sky, equator and ground colours) or `Flat` "
        "(`ambientLight`). There is no sky box: `Skybox` lights like `Gradient`, and `Custom` like `Flat`.");
    // The binder is kept in a variable because the settings below are added through separate calls
    // to the template and not in one chain.
    const auto lighting = lua.Static("Lighting", "The scene's light and the quality settings.");
    // The mode decides which of the colours below count: `Flat` and `Custom` use `ambientLight`,
    // while `Gradient` and `Skybox` use the sky, equator and ground colours. Setting a colour does
    // not change the mode.
    BindSetting<&Lighting::ambientMode>(
        lighting, "ambientMode",
        "Where ambient light comes from, an `AmbientMode`: `Skybox` (lit as `Gradient`) until the game's start "
        "sets `Flat`.");
    // While the mode is a gradient, a value set here is stored but not seen until the mode becomes
    // `Flat` or `Custom`.
    BindSetting<&Lighting::ambientLight>(lighting, "ambientLight",
                                         "The flat ambient colour; (0.2, 0.2, 0.2) by default.");
    // The three gradient colours are separate settings, so a script that changes the mood of a
    // scene has to set all three; one left out keeps its old value.
    BindSetting<&Lighting::ambientSkyColor>(
        lighting, "ambientSkyColor", "The ambient colour from above, for a gradient; (0.21, 0.23, 0.26) by default.");
    BindSetting<&Lighting::ambientEquatorColor>(
        lighting, "ambientEquatorColor",
        "The ambient colour from the side, for a gradient; (0.11, 0.13, 0.13) by default.");
    BindSetting<&Lighting::ambientGroundColor>(
        lighting, "ambientGroundColor",
        "The ambient colour from below, for a gradient; (0.05, 0.04, 0.04) by default.");
    // With 6 lights enabled and the default of 4, the 2 dimmest add nothing. A value of 9 counts
    // as 4 and -1 as 0, though it reads back as written.
    BindSetting<&Lighting::pixelLightCount>(lighting, "pixelLightCount",
                                            "How many of the brightest lights shine, taken as 0 to 4; 4 by default.");
    // Fewer bones make skinning cheaper and joints stiffer. There is no way to switch skinning off
    // here, as 0 counts as 1.
    BindSetting<&Lighting::skinWeights>(lighting, "skinWeights",
                                        "Bones to a skinned vertex, taken as 1 to 4; 4 by default.");
}
