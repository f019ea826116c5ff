/*
 * Adds ray casts, pointer tests, particles, skeleton animation, shared materials, lines, sprites
 * and ambient light to the script class `GameHost.Util`, and describes the record that carries ray
 * hits. `Ray_PosToPos` writes into one static record and returns that same record, so its result
 * is shared state that lasts until the next cast. The material setters all find their material
 * through `SharedMaterialAt` and then set one property by name. The other entries act on the
 * object or component passed in, or on global state such as the lighting.
 */
#include "bindings/bindings.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "src/services/util/animation.h"
#include "src/services/util/ray_casts.h"
#include "src/services/util/renderers.h"

using namespace engine;
using namespace GameHost;

// `GetAnimationClipsLen` and `GetAnimationLength` do the same work with their two arguments the
// other way round, and the lambda swaps them back. `SetAmbientMode` takes the enum's own numbers,
// which skip 2. `Ray_ToHit` reports a miss as an empty hit rather than nil, so a script has to
// test the collider to tell whether anything was struck.
BINDINGS(lua) {
    // `hits` keeps its length of 20 and `count` alone marks what is current. After a cast with 7
    // hits and then one with 2, `count` is 2, indexes 1 and 2 are new, and 3 to 7 still show hits
    // of the first cast. A cast that finds nothing sets `count` to 0 but may leave old hits in the
    // list, so a loop must stop at `count`, not at the length. With 25 objects on the ray, 20 are
    // kept in no order, so the nearest need not be the first.
    lua.Class<PhysicsRayHitData>("GameHost.PhysicsRayHitData",
                                 "The hits of one ray cast, as `Util.Ray_PosToPos` fills them.")
        .Constructor<>({}, "A record of 20 empty hits, with `count` 0.")
        .Field("hits", &PhysicsRayHitData::hits,
               "A host list of 20 hits (index 1 first), in no order; only the first `count` are from the last cast, "
               "the rest left over from earlier ones.")
        .Field("count", &PhysicsRayHitData::count, "How many of `hits` the last cast filled, 0 to 20.");

    using Name = std::string_view;
    using Util::SharedMaterialAt;
    // `ScaleParticleSystem` multiplies the particle values but assigns the object's scale, so
    // calling it twice with 2 makes the start size 4 times as large while the local scale stays
    // (2, 2, 1). `GetSpineBoneLocalPos` turns a bone at (0.5, 1.2) into (50, 120, 0); a result of
    // (0, 0, 0) can also mean that no bone was found. `SetLineRenererPosition` given A, B, C makes
    // C point 0 and A point 2; a vector's 0.125 becomes 0.13, and the text "(1, 2.5)" becomes (1,
    // 2.5, 0). `PlaySpine` called twice before a completion leaves two callbacks waiting.
    lua.Static("GameHost.Util")
        .StaticField("s_PhysicsRayHitData", &Util::s_PhysicsRayHitData,
                     "The record that every `Ray_PosToPos` overwrites, its hits in place; copy what is needed before "
                     "the next cast. A script may replace it.")
        .Function("Ray_PosToPos", &Util::Ray_PosToPos, {"startPos", "endPos"},
                  "Casts a ray from `startPos` to `endPos` against every layer but the one that ignores ray casts, and "
                  "returns `s_PhysicsRayHitData` holding at most 20 of the hits; none when the two points are the "
                  "same. Hits that a script has taken out of its list are made good first.")
        .Function("Ray_ToHit", &Util::Ray_ToHit, {"camera_trans"},
                  "The nearest hit of the ray through the mouse position from the camera on `camera_trans`, at any "
                  "distance; an empty hit (no collider, distance 0) when there is none. A transform without a camera "
                  "is an error.")
        .Function("IsTouchUGUIObj", &Util::IsTouchUGUIObj, {"touchPos"},
                  "Whether a UI element that takes pointers is at the screen point (`touchPos.x`, `touchPos.y`), in "
                  "pixels; z is not used.")
        .Function("IsRaycastUI", &Util::IsRaycastUI, {},
                  "Whether the pointer is over a UI element; false when there is no event system.")
        .Function("SetSpineColliderSize", &Util::SetSpineColliderSize, {"trs"},
                  "Fits the object's box collider to the bounds of its mesh: a 3D box gets their size and centre, "
                  "else a 2D box their x and y. Nothing without a mesh or a box collider.")

        .Function("ScaleParticleSystem", &Util::ScaleParticleSystem, {"gameObj", "scale"},
                  "Multiplies the start size, speed and rotation of every particle system on and below the object, "
                  "active or not, by `scale`; if there is any, the object's local scale becomes (`scale`, `scale`, "
                  "1).")
        .Function("ParticleSystemSort", &Util::ParticleSystemSort, {"gameObj", "layerName"},
                  "Puts every renderer on and below the object, particles or not, active or not, in the sorting layer "
                  "`layerName`.")
        .Function("PlayParticleSystem", &Util::PlayParticleSystem, {"gameObj"},
                  "Starts every particle system on and below the object, active or not, over from the beginning.")
        .Function("StopParticleSystem", &Util::StopParticleSystem, {"gameObj"},
                  "Stops every particle system on and below the object from emitting; live particles finish their "
                  "lives.")
        .Function("SetParticleSystemSpeed", &Util::SetParticleSystemSpeed, {"gameObj", "speed"},
                  "Sets the start speed of every particle system on and below the object to `speed`; -1 changes "
                  "nothing.")
        .Function(
            "SetParticle_RateOverTime", [](ParticleSystem& ps, int v) { ps.rateOverTime = float(v); }, {"ps", "v"},
            "Sets the system's emission to `v` particles a second.")
        .Function("GetSpineBoneLocalPos", &Util::GetSpineBoneLocalPos, {"name", "gObj"},
                  "The local position of the bone `name` of the object's `SkeletonGraphic`, times 100 (in the UI's "
                  "units), with z 0; (0, 0, 0) for a nil name, no such bone or no `SkeletonGraphic`.")
        .Function("PlaySpine", &Util::PlaySpine, {"spineObj", "func"},
                  "Calls `func()` once, when the next animation of the `SkeletonGraphic` completes on any track. Each "
                  "call waits on its own.")
        .Function("GetAnimationLength", &Util::GetAnimationLength, {"name", "ani"},
                  "The length in seconds of the first clip of the animator's controller named exactly `name`; 0 when "
                  "there is none.")
        .Function(
            "GetAnimationClipsLen", [](Animator& ani, Name name) { return Util::GetAnimationLength(name, ani); },
            {"animator", "name"}, "The same as `GetAnimationLength(name, animator)`.")
        .Function(
            "GetAnimationStateLength", [](Animator*, Name) { return 0.f; }, {"ani", "state_name"},
            "Always 0, as scripts have always had from it.")

        .Function(
            "SetMaterial_Texture",
            [](Renderer& r, int i, Name attr, Texture* v) { SharedMaterialAt(r, i).SetTexture(attr, v); },
            {"r", "index", "attr", "texture"},
            "Sets the texture property `attr` of the renderer's shared material at `index` (0 first), which "
            "every renderer using that material sees. An index with no material is an error.")
        .Function(
            "SetMaterial_Float",
            [](Renderer& r, int i, Name attr, float v) { SharedMaterialAt(r, i).SetFloat(attr, v); },
            {"r", "index", "attr", "v"}, "As `SetMaterial_Texture`, for a number property.")
        .Function(
            "SetMaterial_Int", [](Renderer& r, int i, Name attr, int v) { SharedMaterialAt(r, i).SetInt(attr, v); },
            {"r", "index", "attr", "v"}, "As `SetMaterial_Texture`, for a whole-number property.")
        .Function(
            "SetMaterial_Color",
            [](Renderer& r, int i, Name attr, Color v) { SharedMaterialAt(r, i).SetColor(attr, v); },
            {"r", "index", "attr", "v"}, "As `SetMaterial_Texture`, for a colour property.")
        .Function(
            "SetMaterial_Vector",
            [](Renderer& r, int i, Name attr, Vec3 v) {
                // Scripts pass three numbers while the material property holds four, so the fourth
                // is filled with 0: (1, 2, 3) is stored as (1, 2, 3, 0). A script cannot set the
                // fourth part through this entry, and any value it had before is overwritten.
                SharedMaterialAt(r, i).SetVector(attr, {v, 0});
            },
            {"r", "index", "attr", "v"}, "As `SetMaterial_Texture`, for a vector property, as (x, y, z, 0).")
        .Function("SetLineRenererPosition", &Util::SetLineRenererPosition, {"trans", "v3"},
                  "Gives the line renderer on `trans` the points of the array `v3`, in reverse: its last element "
                  "becomes point 0. An element is a vector, rounded to two decimals as `tostring` writes it (a tie "
                  "away from zero), a number (the x), or a text such as \"(1, 2.5, 3)\" whose missing parts are 0. An "
                  "element that is "
                  "no point is an error, and leaves the line as it was.")
        .Function("SetLineRenererPosition_0", &Util::SetLineRenererPosition_0, {"trans", "x", "y", "z"},
                  "Sets point 0 of the line renderer on `trans` to (`x`, `y`, `z`).")
        .Function(
            "GetSpriteColor", [](SpriteRenderer& render) { return render.color; }, {"render"},
            "The sprite renderer's colour.")
        .Function(
            "SetSpriteColor", [](SpriteRenderer& render, Color color) { render.color = color; }, {"render", "color"},
            "Sets the sprite renderer's colour.")
        .Function(
            "SetAmbientMode", [](AmbientMode value) { Lighting::Get().ambientMode = value; }, {"value"},
            "Sets where the scene's ambient light comes from: 0 the sky, 1 a three-colour gradient, 3 a flat colour, "
            "4 custom.");
}
