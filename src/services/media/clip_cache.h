#pragma once

#include <map>
#include <string>

#include "engine/base/callback.h"

namespace GameHost {

/// Clips by the names they were asked for. An entry without a clip marks a load that is pending or has failed.
template <class Clip>
class ClipCache {
public:
    using Delivery = engine::Callback<void(Clip*)>;

    Clip* Get(const std::string& key) const {
        auto found = clips_.find(key);
        return found == clips_.end() ? nullptr : found->second.Get();
    }
    /// Never replaces a clip.
    void Add(const std::string& key, Clip* value) {
        if (value && !Get(key)) clips_[key] = value;
    }

protected:
    /// `kind` is the word for it in the error about a missing one.
    Clip* Load(const std::string& path, const char* kind, const std::function<engine::Ref<Clip>()>& load) {
        if (!Get(path)) Add(path, load().Get());
        if (!Get(path)) engine::LogError("没有名字为{}的{}资源", path, kind);
        return Get(path);
    }

    /// A name that has an entry is answered at once, with null if that has no clip. `owner` holds this cache.
    void LoadAsync(engine::Object* owner, const std::string& path, Delivery callBack,
                   const std::function<void(Delivery)>& load) {
        // A clip whose bundle was released is as good as never asked for.
        if (auto found = clips_.find(path); found != clips_.end() && !found->second.Expired())
            return callBack(Get(path));
        clips_[path] = nullptr;
        load({owner, [=, this](Clip* clip) {
                  clips_[path] = clip;
                  callBack(clip);
              }});
    }

private:
    std::map<std::string, engine::Ref<Clip>> clips_;
};

}  // namespace GameHost
