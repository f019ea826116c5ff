/*
 * Passes named strengths on to the materials that have registered for them. A `WeatherObject`
 * registers its renderer's shared material on waking and withdraws it on destruction, while
 * `SetWeather` records a strength before writing it to the registered materials, so that a
 * material arriving later starts from the recorded values.
 */
#include "src/world/materials/weather.h"

#include "engine/render/mesh_renderer.h"

namespace GameHost {

ENGINE_COMPONENT(WeatherManager);
ENGINE_COMPONENT(WeatherObject);

void WeatherManager::AddMaterial(engine::Material& m) {
    dic_Material.emplace_back(&m);
    for (const auto& [name, strength] : dic_Attribute) m.SetFloat(name, strength);
}

void WeatherManager::DelMaterial(engine::Material* m) {
    // Takes out one entry only, so a material shared by two objects stays registered until both
    // are gone.
    auto found = std::find(dic_Material.begin(), dic_Material.end(), m);
    if (found != dic_Material.end()) dic_Material.erase(found);
}

void WeatherManager::SetWeather(float strength, const std::string& strengthName) {
    dic_Attribute[strengthName] = strength;
    std::erase_if(dic_Material, [](const auto& material) { return !material; });
    for (const auto& material : dic_Material) material->SetFloat(strengthName, strength);
}

void WeatherObject::Awake() {
    const auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    WeatherManager::Instance->AddMaterial(*renderer->SharedMaterial());
    // Set only after registering, so that `OnDestroy` withdraws nothing that was not added.
    m = renderer->SharedMaterial();
}

void WeatherObject::OnDestroy() {
    if (m && WeatherManager::Instance) WeatherManager::Instance->DelMaterial(m.Get());
}

}  // namespace GameHost
