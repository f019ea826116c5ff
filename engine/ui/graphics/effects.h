#pragma once

#include "engine/ui/graphics/graphic.h"

// Both effects draw the graphic with a shader of their own, in place of its material, and can be on it together. They
// are not for distance-field labels. Call `SetGraphicDirty` after a change of their fields.

namespace engine {

enum class ToneMode { None, Grayscale, Sepia, Negative };
ENGINE_ENUM(ToneMode, None, Grayscale, Sepia, Negative)

class ToneEffect final : public MeshModifier {
public:
    ToneMode toneMode = ToneMode::None;
    float toneLevel = 1;
    /// Leaves the graphic its own material, whose shader is then to do the toning.
    bool customEffect = false;

    void ModifyMesh(VertexList& mesh) override;
    void Describe(Fields& fields) override {
        fields("toneMode", toneMode)("toneLevel", toneLevel)("customEffect", customEffect);
    }
};

/// A band of light that crosses the graphic again and again, for as long as this is enabled.
class ShineEffect final : public MeshModifier {
public:
    float width = 0.25f;  ///< As a part of the way across.
    float brightness = 0.6f;
    float duration = 1, interval = 0;

    void ModifyMesh(VertexList& mesh) override;
    void Describe(Fields& fields) override {
        fields("width", width)("brightness", brightness)("duration", duration)("interval", interval);
    }
};

}  // namespace engine
