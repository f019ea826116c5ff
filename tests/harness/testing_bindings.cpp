// What test scripts can do beyond a game's.

#include <chrono>

#include "bindings/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"
#include "tests/harness/process.h"
#include "tests/harness/test_host.h"

using namespace engine;
using namespace harness;

namespace {

SceneObject* BuildFromJson(std::string_view json, Transform* parent) {
    AssetSource source(AssetLibrary::Get().Resources(), "the test's template", "");
    const auto plan = ParseJson(json).As<Blueprint>();
    // `Build` takes a span of blueprints. This one has a single element, so the front of the
    // result is the object built from it.
    return Blueprint::Build({&plan, 1}, World::Get().ActiveScene(), parent, &source).front();
}

/// As unloading a scene or a bundle does, in the midst of a frame.
void DestroyNow(Object& target) {
    // The casts choose by the real type. For an object that is neither a scene object nor an asset
    // both give null, and nothing happens.
    if (auto* object = dynamic_cast<SceneObject*>(&target)) object->DestroyNow();
    if (auto* asset = dynamic_cast<Asset*>(&target)) asset->Destroy();
}

// This clock never goes back and does not follow the host's frames, which count as 0.02 seconds by
// default however long they take. Its zero is arbitrary, so only the difference of two calls means
// something.
double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

BINDINGS(lua) {
    // The picture bindings fill `Testing` too. The functions that need the host look it up when
    // they are called, not here, so binding does not need a `TestHost` to exist yet.
    lua.Static("Testing")
        .StaticProperty("gameFolder", [] { return TestHost::Get().game.Path(); })
        .StaticProperty("python", [] { return kPython; })
        .Function("SourcePath", &SourcePath, {"path"})
        .Function("ReadFile", &ReadFile, {"path"})
        .Function("WriteFile", &Write, {"path", "content"})
        .Function("WriteBundle", &WriteBundle, {"path", "entries"})
        .Function("OpenBundle", [](const std::string& path) { return AssetBundle::Open(path); }, {"path"})
        .Function("BuildFromJson", &BuildFromJson, {"json", "parent"})
        .Function("DestroyNow", &DestroyNow, {"objectOrAsset"})
        .Function("RealSeconds", &RealSeconds)
        .Function("TakeLog", [](std::string_view fragment) { return TestHost::Get().TakeLog(fragment); }, {"fragment"})
        .Function("TakeErrors", [] { return TestHost::Get().TakeErrors(); });

    // Scripts cannot set `mergeErrors`, so a child's standard error goes to that of the tests and
    // not to `ReadLine`.
    lua.Class<Process>("Process")
        .Constructor<std::vector<std::string>>({"command"})
        .Method("ReadLine", &Process::ReadLine)
        .Method("ReadAll", &Process::ReadAll)
        .Method("Signal", &Process::Signal, {{"number", SIGKILL}})
        .Method("Wait", &Process::Wait);
}
