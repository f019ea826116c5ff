#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace GameHost {

/// Holds named strengths, and keeps the property of each name at that strength in every registered material.
class WeatherManager final : public engine::Component, public engine::SingleInstance<WeatherManager> {
public:
    /// Registrations are counted.
    void AddMaterial(engine::Material& m);
    void DelMaterial(engine::Material* m);
    void SetWeather(float strength, const std::string& strengthName);

private:
    void Awake() override { Instance = this; }

    /// A material stands here once for each registration.
    std::vector<engine::Ref<engine::Material>> dic_Material;
    std::map<std::string, float> dic_Attribute{{"_Rain_Strength", 0}, {"_Snow_Strength", 0}};
};

/// Keeps its mesh renderer's first shared material registered with the weather manager.
class WeatherObject final : public engine::Component {
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::Material> m;
};

}  // namespace GameHost
