#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace GameHost {

/// Drives the ripples of a water surface, whose mesh is 10 units square at scale 1. See the shader "World/Water".
class Water_Rippling final : public engine::Component, public engine::SingleInstance<Water_Rippling> {
public:
    static constexpr int MaxRippling = 10;

    // In world units; `Speed` is the growth in one physics step.
    float Width = 0.25f, MaxDistance = 3, Speed = 0.01f;

    void Describe(engine::Fields& fields) override {
        fields("Width", Width)("MaxDistance", MaxDistance)("Speed", Speed);
    }

    /// Starts a ripple, in place of the oldest if all are busy. A point above the surface starts none.
    void AddPosition(engine::Vec3 v3);

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void FixedUpdate() override;

    /// Centre x and y, radius and growth, in the surface's texture space; all zero when idle.
    static inline std::array<engine::Vec4, MaxRippling> m_ripplingData{};

    float textureUnitsPerUnit_ = 1;
    int ripplingIndex = 0;
    engine::Ref<engine::Material> m_Material;
};

/// Tells a grass material where the player is, every second frame. See the shader "World/Grass".
class GrassObstructManager final : public engine::Component {
public:
    static inline engine::Handle<engine::SceneObject> s_PlayerTrans;

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Material> grassmat;
    int checkTime = 0;
};

/// Feeds an animated value into a dissolve material. See the shader "World/Dissolve".
class ShaderAnim final : public engine::Component {
public:
    engine::Ref<engine::Material> yourMate;
    float animSet1 = 0;

    void Describe(engine::Fields& fields) override { fields("yourMate", yourMate)("animSet1", animSet1); }

private:
    void Update() override;
};

}  // namespace GameHost
