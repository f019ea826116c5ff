#pragma once

#include <string>

#include "engine/ui/ui_rect.h"

namespace GameHost {

/// Keeps a copy of `TextType`, on the overlay canvas tagged "canvas", at its own object's place on the screen.
class UGUIFllowSprite2D final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> TextType;

    void Describe(engine::Fields& fields) override { fields("TextType", TextType); }

private:
    void Start() override;
    void Update() override;

    engine::Handle<engine::SceneObject> go;
};

/// Multiplies its object's scale, once, so that it covers the screen or the panel "PanelRoot/gamePanel".
class SpineAdaptive final : public engine::Component {
public:
    /// Any other number counts as `Prefect`, the larger of `Width` and `High`.
    enum class FitMode { Prefect = 1, Width, High, HighWidth };
    friend ENGINE_OPEN_ENUM(FitMode, Prefect, Width, High, HighWidth);

    FitMode _fitMode = FitMode::HighWidth;
    float bestWidth = 1080, bestHigh = 1920;  ///< `HighWidth` always takes these defaults.

    void FitScreen();

    void Describe(engine::Fields& fields) override {
        fields("_fitMode", _fitMode)("bestWidth", bestWidth)("bestHigh", bestHigh);
    }

private:
    void Start() override;

    engine::Handle<engine::UIRect> trans_GamePanel;
};

/// Starts an animation of its object's world skeleton each time it is enabled.
class SpineTool final : public engine::Component {
public:
    std::string _animationName;

    void Describe(engine::Fields& fields) override { fields("_animationName", _animationName); }

private:
    void OnEnable() override;
};

}  // namespace GameHost
