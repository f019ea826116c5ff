/*
 * Keeps a copy of each opened lightmap's pixels and runs one endless routine that scales the open
 * ones towards a target brightness. `SetIntensity` only stores the target; `Fade` picks it up on a
 * later frame, and `Apply` has a worker scale the pixels, then uploads them and sets the
 * materials. `InitLightMap` must come before `OpenLightMap`, as it makes the slots. A target of -1
 * means that no fade is running.
 */
#include "src/world/materials/light_map_manager.h"

#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace GameHost {
namespace {

/// Into the scene's lightmap at `index`, unless that has been replaced by one of another size.
void Upload(int index, const std::vector<engine::Color>& pixels) {
    const std::vector<engine::LightmapSlot>& slots = engine::Lighting::Get().lightmaps;
    engine::Texture* texture = size_t(index) < slots.size() ? slots[size_t(index)].color.Get() : nullptr;
    if (texture && size_t(texture->Width()) * size_t(texture->Height()) == pixels.size()) texture->SetPixels(pixels);
}

}  // namespace

ENGINE_COMPONENT(LightMapManager);
ENGINE_COMPONENT(LightObjMaterial);
ENGINE_COMPONENT(TerrainLightMap);

void LightMapManager::AddMaterial(engine::Material& mat, const std::string& strProperty, float min) {
    for (RealTime_Materail& record : m_dicMaterail) {
        if (record.mat == &mat) return void(++record.count);
    }
    m_dicMaterail.push_back({&mat, strProperty, mat.GetFloat(strProperty), min, 1});
}

void LightMapManager::DelMaterial(engine::Material* mat) {
    for (RealTime_Materail& record : m_dicMaterail) record.count -= record.mat == mat;
    std::erase_if(m_dicMaterail, [](const RealTime_Materail& record) { return record.count == 0 || !record.mat; });
}

void LightMapManager::InitLightMap(int count) {
    if (count < 0 || count > kMaxSlots) throw engine::Error("{} is not between 0 and {}", count, kMaxSlots);
    m_arrLightMapData.assign(size_t(count), {});
    engine::Lighting::Get().lightmaps = m_arrLightMapData;
}

void LightMapManager::OpenLightMap(int index, engine::Texture& light, engine::Texture* dir) {
    if (size_t(index) >= m_arrLightMapData.size()) {
        throw engine::Error("there is no lightmap {}; InitLightMap has made {}", index, m_arrLightMapData.size());
    }
    // Each step scales this copy, not the texture's present pixels, so steps do not compound: 0.5
    // followed by 0.8 shows 0.8 of the source, not 0.4.
    m_dic_ChangeData[index] = {true, std::make_shared<const Pixels>(light.GetPixels())};
    m_arrLightMapData[size_t(index)] = {&light, dir};
    engine::Lighting::Get().lightmaps = m_arrLightMapData;
}

void LightMapManager::CloseLightMap(int index) {
    if (auto found = m_dic_ChangeData.find(index); found != m_dic_ChangeData.end()) found->second.open = false;
}

void LightMapManager::ResetLightMap() {
    for (const auto& [index, change] : m_dic_ChangeData) {
        if (change.open) Upload(index, *change.src);
    }
    SetMaterials(1);
}

void LightMapManager::SetMaterials(float light) {
    for (const RealTime_Materail& record : m_dicMaterail) {
        if (!record.mat) continue;
        // A minimum of 0.2 and a first value of 1 give 0.6 at a `light` of 0.5.
        record.mat->SetFloat(record.m_strProperty, std::lerp(record.m_fsrcIntensityMin, record.m_fsrcIntensity, light));
    }
}

void LightMapManager::SetIntensity(float dest, float time, float checkTime) {
    m_fDestLight = dest;
    m_fAllTime = time;
    m_fCheckTimeMax = checkTime;
    // Zero lets `Fade` take its first step without waiting out the old interval. Starting from
    // `m_fCurLight` avoids a jump when a fade is cut short.
    m_fUseTime = m_fCheckTime = 0;
    m_fInitValue = m_fCurLight;
}

engine::Routine LightMapManager::PassFrame() {
    co_await engine::EndOfFrame();
    // `Apply` waits through here too, so the time that scaling and uploading take counts towards
    // the fade.
    if (!IsChangeEnd()) m_fUseTime += engine::Time::deltaTime;
}

engine::Routine LightMapManager::Fade() {
    while (true) {
        co_await PassFrame();
        m_fCheckTime -= engine::Time::deltaTime;
        if (m_fCheckTime > 0 || m_fDestLight <= 0) continue;

        // A `time` of 0 ends up here, which keeps the other branch from dividing by 0. The target
        // turns to -1 before `Apply` runs, so `IsChangeEnd` is already true while the last step is
        // uploaded.
        if (m_fUseTime >= m_fAllTime) {
            m_fCurLight = std::exchange(m_fDestLight, -1);
        } else {
            m_fCurLight = std::lerp(m_fInitValue, m_fDestLight, m_fUseTime / m_fAllTime);
        }
        // Set before `Apply`, which spans several frames: a `SetIntensity` during it sets 0, and
        // an assignment afterwards would overwrite that.
        m_fCheckTime = m_fCheckTimeMax;
        co_await Apply(m_fCurLight);
    }
}

// A worker scales the pixels, and a frame uploads only one lightmap, so that a fade never holds a frame up.
engine::Routine LightMapManager::Apply(float light) {
    std::map<int, std::shared_ptr<const Pixels>> sources;
    for (const auto& [index, change] : m_dic_ChangeData) {
        if (change.open) sources[index] = change.src;
    }

    using Scaled = std::map<int, Pixels>;
    // Empty until the worker is done. The `optional` tells that apart from a result without
    // lightmaps, and the shared pointer keeps the place alive for whichever side ends last.
    const auto cur = std::make_shared<std::optional<Scaled>>();
    engine::WorkerPool::Get().Run(
        [sources, light, done = engine::Completion<Scaled>([cur](Scaled scaled) { *cur = std::move(scaled); })] {
            Scaled scaled;
            for (const auto& [index, source] : sources) {
                for (engine::Color& pixel : scaled[index] = *source)
                    pixel = engine::Color::FromVec4(pixel.ToVec4() * light);
            }
            done(std::move(scaled));
        });
    while (!*cur) co_await PassFrame();

    for (const auto& entry : **cur) {
        const LightMap_ChangeData& change = m_dic_ChangeData[entry.first];
        // Frames have passed since the sources were collected. If the lightmap has been closed or
        // opened anew in the meantime, its scaled pixels are outdated and are left out.
        if (change.open && change.src == sources[entry.first]) Upload(entry.first, entry.second);
        co_await PassFrame();
    }
    SetMaterials(light);
}

void LightObjMaterial::Start() {
    engine::Material* material = Require<engine::Renderer>()->SharedMaterial();
    // `Instance` is set in the manager's `Awake`, which has to have run by now.
    if (material) LightMapManager::Instance->AddMaterial(*material, IntensityProperty, Intensity_Min);
}

void TerrainLightMap::Start() {
    int& index = Require<engine::Renderer>()->lightmapIndex;
    index = engine::ToInt(index + 10.0);
}

}  // namespace GameHost
