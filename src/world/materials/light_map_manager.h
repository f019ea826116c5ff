#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace GameHost {

/// Swaps the scene's lightmaps, and fades them together with the brightness of the materials registered here.
class LightMapManager final : public engine::Component, public engine::SingleInstance<LightMapManager> {
public:
    static constexpr int kMaxSlots = 1024;

    /// Registrations are counted; the first one's property and values stay.
    void AddMaterial(engine::Material& mat, const std::string& strProperty, float min);
    void DelMaterial(engine::Material* mat);
    void ClearMaterial() { m_dicMaterail.clear(); }

    void InitLightMap(int count);
    /// Throws `Error` for an index beyond the slots of `InitLightMap`.
    void OpenLightMap(int index, engine::Texture& light, engine::Texture* dir);
    /// The lightmap stays as it is, and takes no more part in fades.
    void CloseLightMap(int index);
    /// Gives the open lightmaps and the materials their first brightness back.
    void ResetLightMap();

    /// Fades to the brightness `dest`, above 0, over `time` seconds, in steps `checkTime` apart.
    void SetIntensity(float dest, float time, float checkTime);
    bool IsChangeEnd() const { return m_fDestLight < 0; }

    void SetLateUpdate(engine::Callback<void()> func) { func_LateUpdate = std::move(func); }

private:
    using Pixels = std::vector<engine::Color>;

    struct RealTime_Materail {
        engine::Ref<engine::Material> mat;
        std::string m_strProperty;
        float m_fsrcIntensity, m_fsrcIntensityMin;
        int count;
    };

    struct LightMap_ChangeData {
        bool open = false;
        std::shared_ptr<const Pixels> src;  ///< Shared with the worker that scales it.
    };

    void Awake() override { Instance = this; }
    void Start() override { StartRoutine(Fade()); }
    void LateUpdate() override { func_LateUpdate(); }
    void OnDestroy() override { ResetLightMap(); }

    engine::Routine Fade();
    engine::Routine Apply(float light);
    engine::Routine PassFrame();
    void SetMaterials(float light);

    std::vector<RealTime_Materail> m_dicMaterail;
    std::map<int, LightMap_ChangeData> m_dic_ChangeData;
    std::vector<engine::LightmapSlot> m_arrLightMapData;
    float m_fDestLight = -1, m_fAllTime = 0, m_fUseTime = 0, m_fInitValue = 0.005f, m_fCurLight = 1;
    float m_fCheckTimeMax = 5, m_fCheckTime = 0;
    engine::Callback<void()> func_LateUpdate;
};

/// Registers its renderer's shared material with the lightmap manager, for good.
class LightObjMaterial final : public engine::Component {
public:
    std::string IntensityProperty;
    float Intensity_Min = 0;

    void Describe(engine::Fields& fields) override {
        fields("IntensityProperty", IntensityProperty)("Intensity_Min", Intensity_Min);
    }

private:
    void Start() override;
};

/// Makes its renderer read the lightmap ten slots further on.
class TerrainLightMap final : public engine::Component {
    void Start() override;
};

}  // namespace GameHost
