#include <malloc.h>

#include <filesystem>

#include "tests/harness/host_test.h"
#include "tests/harness/media_files.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using Releasing = harness::HostTest;

double HeapBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return double(__sanitizer_get_current_allocated_bytes());
#else
    // Small blocks in the allocator's cache count as in use. Filled to the brim, it always counts the same.
    for (size_t size = 16; size <= 1024; size += 16) std::vector(16, std::vector<char>(size)).clear();
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
#endif
}

auto OpenFiles() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

TEST_F(Releasing, AThousandLoadsLeaveMemoryAndOpenFilesLevel) {
    Start();
    const std::string path = "Assets/NewRes/Audio/All";
    harness::WriteBundle(game / "StreamingAssets/ab_audio_all",
                         {{path + ".prefab", R"({"components": [{"type": "SpriteRenderer", "sprite": "Audio/All.png"},
                                                                {"type": "AudioSource", "clip": "Audio/All.mp3"}]})"},
                          {path + ".png", Lua("return Testing.Png(16, 16, Color.red)").As<std::string>()},
                          {path + ".mp3", harness::MakeMedia("sine=d=0.2", ".mp3")}});
    // The compiler's traces are no growth: they are flushed before each count.
    Lua(R"(local resources = ResourceManager.GetInstance()
        function Cycle()
            local copy = resources:LoadGameObject("Audio/All")
            local texture, clip = resources:LoadTexture("Audio/All", ".png"), resources:LoadAudioClip("All")
            assert(texture.width == 16 and clip.length > 0 and copy:GetComponent("AudioSource").isPlaying)
            for _ = 1, 3 do resources:UnloadRes_Single("Audio/All") end
            assert(IsNull(texture) and IsNull(clip))
            SceneObject.Destroy(copy)
        end)");
    const auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Lua("Cycle() collectgarbage()");
            Step();
        }
        return Lua("jit.flush() collectgarbage() return collectgarbage('count') * 1024").As<double>();
    };

    const double scriptBytes = cycle(50), heapBytes = HeapBytes();
    const auto files = OpenFiles();
    // Losing the smallest block there is in each cycle would come to twice this.
    constexpr double kSlack = 16'000;
    EXPECT_LT(cycle(1000) - scriptBytes, kSlack);
    EXPECT_LT(HeapBytes() - heapBytes, kSlack);
    EXPECT_EQ(OpenFiles(), files);
}

}  // namespace
