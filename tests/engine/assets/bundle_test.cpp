/*
 * Packs small archives in memory and loads text assets from them through AssetBundle. One test
 * opens the same bytes by path, from memory and by a request into an apk, then puts each bundle
 * through identical checks. The other cuts or alters the bytes and expects damage to show either
 * on opening or on loading the entry it hit.
 */
#include "engine/assets/asset_store.h"
#include "engine/base/files.h"
#include "tests/harness/host_test.h"

namespace engine {
namespace {

using Bundles = harness::HostTest;

TEST_F(Bundles, OpenFromFileMemoryAndInsideAnArchive) {
    Start();
    const std::string bytes = ZipArchive::Pack({{"Assets/Note.txt", "hello"}});
    harness::Write(data / "plain", bytes);
    harness::WriteBundle(data / "game.apk", {{"assets/inner", bytes}});
    const Ref<BundleRequest> request = BundleRequest::Start("jar:file://" + (data / "game.apk!/assets/inner"));
    StepUntil([&] { return request->IsDone(); });

    for (const auto& bundle :
         {AssetBundle::Open(data / "plain"), AssetBundle::OpenBytes("m", bytes), request->Take()}) {
        const Ref<TextAsset> note = bundle->Load<TextAsset>("assets/NOTE.txt");
        EXPECT_EQ(note->bytes, "hello");
        EXPECT_EQ(note->name, "Note");
        EXPECT_FALSE(bundle->Load<TextAsset>("Assets/Other.txt"));
        bundle->Unload();
        // Unload must empty the references already handed out, the note as well as the bundle
        // itself.
        EXPECT_FALSE(note || bundle);
    }
}

TEST_F(Bundles, DamageIsFound) {
    Start();
    std::string bytes = ZipArchive::Pack({{"good.png", "all is well"}, {"bad.png", "stored as it is"}});
    for (size_t length : {size_t(0), size_t(10), bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_FALSE(AssetBundle::OpenBytes("cut", bytes.substr(0, length))) << length;
    }

    // Finding the text relies on Pack leaving this entry uncompressed. The length stays the same,
    // so the bundle still opens and good.png loads; the changed byte shows up when bad.png is
    // read.
    bytes[bytes.find("stored")] = 'S';
    const Ref<AssetBundle> bundle = AssetBundle::OpenBytes("flipped", bytes);
    EXPECT_TRUE(bundle->Load<TextAsset>("good.png"));
    EXPECT_FALSE(bundle->Load<TextAsset>("bad.png"));
    EXPECT_EQ(TakeLog("bad.png: damaged in bundle flipped"), 1);
}

}  // namespace
}  // namespace engine
