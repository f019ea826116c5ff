// What scripts pay for the functions of Util that they call every frame.

#include <cstdlib>

#include "bench/ratio.h"
#include "src/services/util/ray_casts.h"
#include "tests/harness/test_host.h"

namespace {

// One count for each thread, so what other threads allocate meanwhile does not show in a report.
thread_local size_t allocations = 0;

// The first call is not counted: it lets buffers that are kept for reuse grow to their size, so
// the thousand calls after it show the steady cost.
void ReportAllocations(std::string_view what, const std::function<void()>& call) {
    call();
    const size_t before = allocations;
    for (int i = 0; i < 1000; ++i) call();
    fmt::print("{}: {} allocations in 1,000 calls (goal 0)\n", what, allocations - before);
}

}  // namespace

// Replaces the allocator of the whole program, so that allocations inside the engine count as well
// as those made here.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Must match the operator new above: what malloc gave has to go back through free, in the sized
// form too.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main() {
    harness::TestHost host;
    host.Start();

    // The object is made once, outside the returned function, so a run times only a million rounds
    // of the statement. The baseline statement pays for the same loop.
    const auto loop = [&](const std::string& statement) {
        return host
            .Lua(
                "local lpeg, Util, object = require 'lpeg', Util, SceneObject('moved')\n"
                "local transform = object.transform\n"
                "return function() for i = 1, 1e6 do " +
                statement + " end end")
            .As<engine::Callback<void()>>();
    };
    for (const char* call : {"Util.SetLocalPosition(transform, i, 2, 3)", "Util.SetLocalPosition(object, i, 2, 3)",
                             "Util.GetPosition(transform)", "Util.GetPosition(object)"}) {
        bench::Compare(call, loop(call), loop("lpeg.type(1)"), "3");
    }

    // The boxes stand on the z axis from 2 to 60, all in the path of the ray from 0 to 100.
    host.Lua(R"(
        for z = 1, 30 do
            SceneObject('box'):AddComponent('BoxCollider').transform.position = Vec3(0, 0, 2 * z)
            SceneObject('image'):AddComponent('Image').transform:SetParent(SceneObject.Find('CanvasBase').transform, false)
        end)");
    host.Step(2);
    ReportAllocations("Ray_PosToPos", [] { GameHost::Util::Ray_PosToPos({0, 0, 0}, {0, 0, 100}); });
    ReportAllocations("IsTouchUGUIObj", [] { GameHost::Util::IsTouchUGUIObj({225, 400, 0}); });
}
