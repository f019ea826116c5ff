// What a script pays to call the host, against a bare C function; and what idle objects cost a frame.

#include "bench/ratio.h"
#include "bindings/bindings.h"
#include "engine/scene/scene_object.h"
#include "tests/harness/test_host.h"

namespace {

// Its methods do next to nothing, so what the cases below measure is the crossing from Lua to C++
// and back.
struct Probe : engine::Component {
    float value = 1;

    // Without this the compiler could drop the unused number, and with it part of the call's cost.
    static void Take(double number) { benchmark::DoNotOptimize(number); }
    float Get() const { return value; }
    void Set(float number) { value = number; }
};

ENGINE_COMPONENT(Probe);

}  // namespace

BINDINGS(lua) {
    lua.Class<Probe, engine::Component>("Probe")
        .Field("value", &Probe::value)
        .Function("Take", &Probe::Take, {"number"})
        .Method("Get", &Probe::Get)
        .Method("Set", &Probe::Set, {"number"});
}

int main() {
    harness::TestHost host;
    host.Start();

    // Builds a Lua function that runs the statement a million times and returns by how many KiB
    // the Lua heap grew. The setup runs once, outside the function, and its locals spare the loop
    // global lookups. The statement is pasted in as source, so it adds no call of its own.
    const auto loop = [&](const std::string& statement) {
        return host
            .Lua(
                "local lpeg, Probe, probe = require 'lpeg', Probe, SceneObject('probe'):AddComponent('Probe')\n"
                "local object = probe.object\n"
                "local transform, position = object.transform, Vec3(1, 2, 3)\n"
                "local image, kept = SceneObject('image'):AddComponent('Image'), {}\n"
                "return function()\n"
                "    local before = collectgarbage('count')\n"
                "    for i = 1, 1e6 do " +
                statement +
                " end\n"
                "    return collectgarbage('count') - before\n"
                "end")
            .As<engine::Callback<double()>>();
    };
    // The baseline goes through the same loop, so the loop's own cost is on both sides of each
    // ratio.
    const auto bare = loop("lpeg.type(1)");
    // Label, statement and goal for the ratio to the bare call; "-" sets no goal. In the case that
    // keeps its vectors, i % 8 + 1 stays within slots 1 to 8, so older vectors become garbage.
    const char* cases[][3] = {{"class-wide call with a number", "Probe.Take(1)", "1.3"},
                              {"field read", "local _ = probe.value", "1.5"},
                              {"method without arguments", "probe:Get()", "1.5"},
                              {"method with one argument", "probe:Set(1)", "1.8"},
                              {"SceneObject:SetActive(true), already active", "object:SetActive(true)", "1.6"},
                              {"Transform.localPosition read", "local _ = transform.localPosition", "3.5"},
                              {"Transform.localPosition write", "transform.localPosition = position", "2.5"},
                              {"Image.color read", "local _ = image.color", "-"},
                              {"a script's own Vec3(i, 2, 3), kept", "kept[i % 8 + 1] = Vec3(i, 2, 3)", "-"},
                              {"SceneObject:GetComponent(\"Probe\")", "object:GetComponent('Probe')", "3"},
                              {"SceneObject:GetComponent(Probe)", "object:GetComponent(Probe)", "3"}};
    for (const auto& [what, statement, goal] : cases) {
        const auto bound = loop(statement);
        bench::Compare(what, bound, bare, goal);
        // One more run, outside the timing, for its return value. The figure is net growth: memory
        // collected during the loop is not counted.
        fmt::print("    allocated by a million: {} KiB\n", bound());
    }

    const auto bestFrames = [&] {
        double best = 1e300;
        for (int round = 0; round < 30; ++round) best = std::min(best, bench::Seconds([&] { host.Step(10'000); }));
        return best;
    };
    // Must come before the 10,000 objects are made, as nothing here removes them again.
    const double empty = bestFrames();
    for (int i = 0; i < 10'000; ++i) engine::SceneObject::Create("idle").AddComponent<Probe>();
    bench::Report("a frame with 10,000 idle objects", bestFrames(), empty, "1.2");
}
