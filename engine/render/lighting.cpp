/*
 * Keeps a list of the enabled lights, which each light joins and leaves by itself, and picks the
 * brightest few from a copy of it.
 */
#include "engine/render/lighting.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Light);

void Light::OnEnable() { Lighting::Get().lights_.push_back(this); }

void Light::OnDisable() { std::erase(Lighting::Get().lights_, this); }

std::vector<const Light*> Lighting::ShiningLights() const {
    std::vector<const Light*> lights = lights_;
    // Written with `!` so that a NaN intensity goes too, which would upset the sort.
    std::erase_if(lights, [](const Light* light) { return !(light->intensity > 0); });
    std::stable_sort(lights.begin(), lights.end(),
                     [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
    lights.resize(std::min(lights.size(), size_t(std::clamp(pixelLightCount, 0, kMaxLights))));
    return lights;
}

}  // namespace engine
