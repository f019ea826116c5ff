#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "src/resources/update/fetch.h"
#include "src/resources/version_data.h"

namespace GameHost {

/// Single files from the resource server, or from its local stand-in in the modes 1 and 2. A load that gets no whole
/// 2xx answer is logged, and calls nothing.
class NetworkLoads {
public:
    /// The loads are routines of `owner`.
    NetworkLoads(engine::Component& owner, const BundleCatalog& catalog) : owner_(owner), catalog_(catalog) {}

    /// Hands the bytes back once they are saved; at once if `savePath` is empty. An empty file gives nil, unsaved.
    void LoadRes_NetWork(const std::string& path, const std::string& savePath,
                         engine::Callback<void(std::optional<std::string>)> callBack);

    /// `path` has its extension. Throws `Error` when the script is missing or fails.
    void LoadLua_Local(const std::string& path, const engine::Callback<void()>& callBack) const;
    /// Saves the script in the writable root and runs it. Throws `Error` for a path that leaves that folder, and for a
    /// server that is neither https nor on loopback.
    void LoadLua_NetWork(const std::string& path, engine::Callback<void()> callBack);

    /// `path` is a full address.
    void LoadNet_Text(const std::string& path, engine::Callback<void(const std::string&)> callBack);

private:
    /// Over HTTP, an answer longer than `largest` bytes is refused.
    engine::Ref<Fetch> FetchByMode(const std::string& path, bool isCode, int64_t largest) const;
    /// `use` gets a whole 2xx answer.
    void Load(engine::Ref<Fetch> fetch, const std::string& path, std::function<void(engine::HttpResponse&)> use);

    engine::Component& owner_;
    const BundleCatalog& catalog_;
};

}  // namespace GameHost
