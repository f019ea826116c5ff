/*
 * Changes the look of UI graphics through their materials. UIGray puts one shared grey material on
 * the graphics on and below its object and takes it off again. UIEffect_Shiny_Pro gives its image
 * a material of its own in Awake, measures where the sprite lies in its texture, and then copies
 * its fields into the material at Start and at every Update, so a changed field needs no further
 * call.
 */
#include "src/ui/graphics/material_effects.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/label.h"
#include "src/resources/resource_manager.h"

namespace GameHost {
namespace {

// Used both to register the shader and to find it, so the two names cannot differ.
constexpr const char* kFlowingLight = "UI/Hidden/UI-Effect-Shiny_Pro";

const engine::BuiltInShader kShaders[] = {{"UI/Gray", "src/ui/shaders/gray.shader"},
                                          {kFlowingLight, "src/ui/shaders/flowing_light.shader"}};

}  // namespace

ENGINE_COMPONENT(UIGray);
ENGINE_COMPONENT(UIEffect_Shiny_Pro);

template <class Kind>
void UIGray::Paint(bool isGray) {
    // Loaded at the first greying and kept in a static member, so later calls on any UIGray reuse
    // it.
    if (isGray && !_defaultGrayMaterial) _defaultGrayMaterial = ResourceManager::Instance->LoadMaterial("Atrs/UIGray");
    // Ungreying sets null; it does not bring back a material that the graphic had before.
    for (Kind* graphic : GetObject().GetComponentsInChildren<Kind>())
        graphic->material = isGray ? _defaultGrayMaterial : nullptr;
}

void UIGray::SetGray(bool isGray) {
    Paint<engine::Image>(isGray);
    if (_isSetText) SetTextGray(isGray);
}

void UIGray::SetTextGray(bool isGray) { Paint<engine::Text>(isGray); }

void UIGray::SetIsGray(bool isGray) {
    // The flag is stored first, so an override of SetGray already sees the new value. Setting the
    // same value again does nothing.
    if (std::exchange(_isGray, isGray) != isGray) SetGray(isGray);
}

void UIGray::SetIsSetText(bool isSetText) {
    if (std::exchange(_isSetText, isSetText) != isSetText) SetTextGray(isSetText);
}

void UIEffect_Shiny_Pro::Describe(engine::Fields& fields) {
    fields("widthRate", widthRate)("heightRate", heightRate)("xOffsetRate", xOffsetRate)("yOffsetRate", yOffsetRate);
    fields("flowTex", flowTex)("tintCol", tintCol)("speed", speed)("tiling", tiling);
    fields("amScale", amScale)("width", width);
}

void UIEffect_Shiny_Pro::Awake() {
    if (auto* image = GetComponent<engine::Image>()) {
        // A new material for this image, so the values that SetShader writes do not reach other
        // graphics.
        image->material = engine::New<engine::Material>(engine::Shader::Find(kFlowingLight));
        if (const engine::Sprite* sprite = image->GetSprite(); sprite && sprite->GetTexture()) {
            const engine::Vec4 uv = sprite->OuterUv();
            // The sprite spans (x, y) to (z, w): 0.25, 0.5, 0.75, 1 gives rates of 0.5 and 0.5 and
            // offsets of 0.25 and 0.5. These replace the loaded values; without a texture those
            // stay.
            widthRate = uv.z - uv.x;
            heightRate = uv.w - uv.y;
            xOffsetRate = uv.x;
            yOffsetRate = uv.y;
        }
    }
    engine::LogInfo(" widthRate{0}, heightRate{1}， xOffsetRate{2}， yOffsetRate{3}", widthRate, heightRate,
                    xOffsetRate, yOffsetRate);
}

void UIEffect_Shiny_Pro::SetShader() {
    const auto* graphic = GetComponent<engine::Graphic>();
    // Awake makes a material only for an Image, so another kind of graphic may have none here.
    if (!graphic || !graphic->material) return;
    engine::Material& material = *graphic->material;
    material.SetTexture("_FlowTex", flowTex);
    material.SetColor("_FlowlightColor", tintCol);
    material.SetFloat("_MoveSpeed", speed);
    material.SetVector("_Tiling", {tiling, 0, 0});
    material.SetFloat("_AmScale", amScale);
    material.SetFloat("_WidthRate", widthRate);
    material.SetFloat("_HeightRate", heightRate);
    material.SetFloat("_XOffset", xOffsetRate);
    material.SetFloat("_YOffset", yOffsetRate);
    material.SetFloat("_ClipSoftX", 10);
    material.SetFloat("_ClipSoftY", 10);
    material.SetFloat("_Width", width);
}

}  // namespace GameHost
