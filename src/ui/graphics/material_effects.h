#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace GameHost {

/// Greys the images on and below its object, and if asked their plain labels, with the game's material "Atrs/UIGray";
/// the shader "UI/Gray" is there for that material.
class UIGray : public engine::Component {
public:
    /// These two leave the flags below as they are.
    virtual void SetGray(bool isGray);
    virtual void SetTextGray(bool isGray);

    bool IsGray() const { return _isGray; }
    void SetIsGray(bool isGray);
    bool IsSetText() const { return _isSetText; }
    void SetIsSetText(bool isSetText);

    void Describe(engine::Fields& fields) override { fields("_isGray", _isGray)("_isSetText", _isSetText); }

private:
    template <class Kind>
    void Paint(bool isGray);

    static inline engine::Ref<engine::Material> _defaultGrayMaterial;
    bool _isGray = false, _isSetText = false;
};

/// Lets a pattern of light flow across the image on its object.
class UIEffect_Shiny_Pro final : public engine::Component {
public:
    // Where the sprite lies in its texture, as fractions.
    float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
    engine::Ref<engine::Texture> flowTex;
    engine::Color tintCol;
    float speed = 2, amScale = 0.05f, width = 1;
    engine::Vec2 tiling{1};

    /// Writes the fields into the graphic's material.
    void SetShader();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override { SetShader(); }
    void Update() override { SetShader(); }
};

}  // namespace GameHost
