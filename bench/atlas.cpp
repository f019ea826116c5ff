// Finding a sprite in a large atlas, against a small one.

#include "bench/ratio.h"
#include "src/resources/resource_manager.h"
#include "tests/harness/test_host.h"

// Writes one bundle of 100 sprites and one of 10,000, all sharing a 1x1 PNG, then starts the host
// and times the lookups in each atlas. Both sizes get 10,000 lookups a round, so the ratio of the
// best rounds shows how the cost of one lookup grows with the atlas.
int main() {
    harness::TestHost host;
    const std::string png = engine::New<engine::Texture>(1, 1)->EncodeToPng();
    for (int count : {100, 10'000}) {
        std::map<std::string, std::string> entries;
        std::string images;
        for (int i = 0; i < count; ++i) {
            entries[fmt::format("sprite{:05}.png", i)] = png;
            images += fmt::format("{}\"sprite{:05}.png\"", i ? "," : "", i);
        }
        entries[fmt::format("Assets/NewRes/{}.spriteatlas", count)] = "{\"images\": [" + images + "]}";
        harness::WriteBundle(host.game / fmt::format("StreamingAssets/ab_{}", count), entries);
    }
    host.Start();

    GameHost::ResourceManager& resources = *GameHost::ResourceManager::Instance;
    const auto bestAmong = [&](int count) {
        std::vector<std::string> paths;
        // 7919 shares no factor with 100 or 10,000, so every sprite is reached, out of order: 0,
        // 7919, 5838 of 10,000, or 0, 19, 38 of 100.
        for (int i = 0; i < 10'000; ++i) paths.push_back(fmt::format("UI/sprite{:05}", i * 7919 % count));
        resources.AddSpriteAtla(std::to_string(count));
        double best = 1e300;
        for (int round = 0; round < 100; ++round) {
            best = std::min(best, bench::Seconds([&] {
                                for (const std::string& path : paths) {
                                    // A failed lookup ends the run, or quick misses would pass for
                                    // speed.
                                    if (!resources.LoadSprite(path)) throw engine::Error("{} was not found", path);
                                }
                            }));
        }
        resources.UnloadRes();
        return best;
    };
    const double small = bestAmong(100);
    bench::Report("a sprite among 10,000 against one among 100", bestAmong(10'000), small, "2");
}
