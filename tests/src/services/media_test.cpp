#include "engine/device/settings.h"
#include "engine/scene/scene_object.h"
#include "src/resources/resource_manager.h"
#include "src/services/media/sound_manager.h"
#include "src/services/media/video_manager.h"
#include "tests/harness/host_test.h"
#include "tests/harness/media_files.h"

namespace GameHost {
namespace {

using engine::AudioSource;
using engine::Settings;

std::string BundleOf(const std::string& file) { return BundleNames::BundleOf(file.substr(0, file.rfind('.'))); }

struct MediaServices : harness::HostTest {
    void SetUp() override {
        Start();
        Step();
        Lua("sound, resources = SoundManager.GetInstance(), ResourceManager.GetInstance()");
        const std::vector<AudioSource*> sources = SoundManager::Instance->GetObject().GetComponents<AudioSource>();
        ASSERT_EQ(sources.size(), 3u);
        music = sources[0], first = sources[1], second = sources[2];
    }

    /// Ships a file such as "Audio/a.mp3" in its bundle.
    void Ship(const std::string& file, const std::string& content) {
        harness::WriteBundle(game / ("StreamingAssets/" + BundleOf(file)), {{"Assets/NewRes/" + file, content}});
    }
    /// As if it had been fetched already. A failed load is only answered for a bundle that the manifest lists.
    void ShipOnDemand(const std::string& file, const std::string& content) {
        const std::string bundle = BundleOf(file);
        harness::WriteBundle(data / ("gamehost/" + bundle), {{"Assets/Editor/AssetsBundle/Self_Net/" + file, content}});
        ResourceManager::Instance->m_dicNetABPath[bundle] = "ab_1";
        Settings::Get().SetString(bundle, "1");
    }
    void ShipTones(std::initializer_list<std::string> names) {
        const std::string tone = harness::MakeMedia("sine=d=6", ".mp3");
        for (const std::string& name : names) Ship("Audio/" + name + ".mp3", tone);
    }
    /// Clips that are cached play at once, so that the test can count frames.
    void CacheTones(std::initializer_list<std::string> names) {
        ShipTones(names);
        for (const std::string& name : names) ASSERT_TRUE(SoundManager::Instance->LoadAudioClip(name));
    }
    void Expect(const std::string& condition) { EXPECT_NO_THROW(Lua("assert(" + condition + ")")) << condition; }
    /// The name of its clip, or "-" while it is silent.
    static std::string Heard(const AudioSource* source) { return source->IsPlaying() ? source->Clip()->name : "-"; }

    AudioSource *music = nullptr, *first = nullptr, *second = nullptr;
};

TEST_F(MediaServices, SwitchesAndVolumesAreStoredAndApplied) {
    CacheTones({"a"});
    Expect("sound:GetTriggerMusic() and sound:GetSoundEffectTrigger() and sound:GetMusicVolume() == 1");
    for (const auto& [given, stored] : {std::pair{"1.5", 1.f}, {"0.25", 0.25f}, {"-0.2", 0.f}}) {
        Lua(fmt::format("sound:SetMusicVolume({0}) sound:SetSoundEffectVolume({0})", given));
        for (const char* key : {"MUSIC", "SOUNDEFFECT"}) EXPECT_EQ(Settings::Get().GetFloat(key, 9), stored) << given;
        for (const AudioSource* source : {music, first, second}) EXPECT_EQ(source->Volume(), stored) << given;
    }

    Lua("sound:PlayMusic(1, 'a') sound:PlaySoundEffect('a') sound:TriggerMusic(false) sound:TriggerSoundEffect(false)");
    for (const char* key : {"mMusicAudio", "mSoundEffectAudio"}) EXPECT_EQ(Settings::Get().GetInt(key, 9), 2);
    Lua("sound:PlaySoundEffect('a')");
    EXPECT_EQ(Heard(music) + Heard(first) + Heard(second), "---");
    Lua("sound:TriggerMusic(true) sound:TriggerSoundEffect(true)");
    EXPECT_EQ(Heard(music) + Heard(first) + Heard(second), "a--");

    Lua("Settings.SetInt('mMusicAudio', 0) sound:PlayMusic(1, 'a')");
    EXPECT_EQ(Heard(music), "-");
}

TEST_F(MediaServices, EffectsTakeTurnsAndLeaveOtherSourcesAsTheyAre) {
    ShipTones({"a", "b", "c"});
    Lua("sound:PlaySoundEffect('a') sound:PlaySoundEffect('b')");
    StepUntil([&] { return Heard(first) + Heard(second) == "ab"; });
    Lua("sound:PlaySoundEffect('c')");
    StepUntil([&] { return Heard(first) == "c"; });
    EXPECT_FALSE(first->loop);

    Lua("own = SceneObject('own'):AddComponent('AudioSource') own.loop = true sound:TriggerSoundEffect(false)"
        "sound:PlaySound_Other(own, 'a') sound:Play(own.clip, Vec3(1, 2, 3))");
    Expect("own.isPlaying and own.loop and SceneObject.Find('Sound'):GetComponent('AudioSource').isPlaying");

    ShipTones({"late"});
    Lua("sound:PlaySound_Other(own, 'late') assert(not own.isPlaying) SceneObject.Destroy(own.object)");
    StepUntil([&] { return SoundManager::Instance->Get("late"); });
}

TEST_F(MediaServices, MusicContinuesAtItsLengthLessWhereItStopped) {
    CacheTones({"a", "b"});
    Lua("sound:PlayMusic(1, 'a')");
    Step(50);
    Lua("sound:PlayMusic(1, 'a')");
    EXPECT_NEAR(music->Position(), 1, 0.05) << "music that is playing goes on";
    Lua("sound:PlayMusic(3, 'b')");
    EXPECT_EQ(music->Position(), 0);
    Lua("sound:PlayMusic(3, 'a')");
    EXPECT_NEAR(music->Position(), music->Clip()->Length() - 1, 0.05);
    Step(100);
    EXPECT_EQ(Heard(music), "a") << "it loops";
    Lua("sound:StopMusic()");
    EXPECT_EQ(Heard(music), "-");
    Lua("sound:PlayMusicLoop('a')");
    EXPECT_EQ(Heard(music), "a");
}

TEST(Sound, AClipWithoutLengthStopsAtZero) {
    Sound record{0, 1};
    record.SetEndTime(5);
    EXPECT_EQ(record.GetEndTime(), 0);
}

TEST_F(MediaServices, MusicFadesOutAndInOverThreeSecondsEach) {
    CacheTones({"a", "b"});
    Lua("sound:SetMusicVolume(0.5) sound:PlayMusic(2, 'a')");
    const auto expectAfter = [&](int frames, const char* name, float least, float most) {
        Step(frames);
        EXPECT_EQ(Heard(music), name);
        EXPECT_TRUE(music->Volume() >= least && music->Volume() <= most) << name << " at " << music->Volume();
    };
    expectAfter(2, "a", 0, 0.05f);
    expectAfter(150, "a", 0.5f, 0.5f);
    Lua("sound:PlayMusic(2, 'b')");
    expectAfter(145, "a", 0, 0.05f);
    expectAfter(10, "b", 0, 0.05f);
    expectAfter(150, "b", 0.5f, 0.5f);

    Lua("sound:FadeMusicVolume(0.25, 0.2)");
    expectAfter(5, "b", 0.26f, 0.49f);
    expectAfter(7, "b", 0.25f, 0.25f);
    Expect("sound:GetMusicVolume() == 0.25");
}

TEST_F(MediaServices, PendingAndFailedLoadsAnswerNullAtOnce) {
    ShipTones({"a", "quiet"});
    ShipOnDemand("Audio/bad.mp3", "no sound");
    Lua(R"(heard = ""
        function Ask(name) sound:LoadAudioClip_Async(name, function(c) heard = heard .. (c and c.name or "-") end) end
        Ask("a") Ask("a") assert(heard == "-") sound:LoadAudioClip_Async("quiet", nil))");
    StepUntilLua("heard == '-a'");
    StepUntil([&] { return SoundManager::Instance->Get("quiet"); });

    Lua("Ask('bad')");
    StepUntilLua("heard == '-a-'");
    EXPECT_EQ(TakeLog("AsyncLoadAudioClip 加载音频失败:bad"), 1);
    EXPECT_GT(TakeLog("bad.mp3"), 0);
    Lua("for _ = 1, 2 do resources:UnloadRes_Single('Audio/bad') end");
    ShipOnDemand("Audio/bad.mp3", harness::MakeMedia("sine=d=1", ".mp3"));
    Lua("Ask('bad') sound:LoadAudioClip('bad') Ask('bad')");
    Expect("heard == '-a--bad' and sound:LoadAudioClip('nowhere') == nil");
    EXPECT_EQ(TakeLog("没有名字为nowhere的音效资源"), 1);
}

TEST_F(MediaServices, AClipWhoseBundleWasReleasedIsLoadedAgain) {
    CacheTones({"a"});
    Lua("sound:PlayMusic(1, 'a') resources:UnloadRes_Single('Audio/a')");
    EXPECT_EQ(Heard(music), "-");
    Lua("sound:PlayMusic(1, 'a')");
    StepUntil([&] { return Heard(music) == "a"; });
}

TEST_F(MediaServices, TheSoundManagerAddsTheSourcesThatItLacks) {
    Lua("SceneObject('bare'):AddComponent('SoundManager')");
    Step();
    EXPECT_EQ(engine::SceneObject::Find("bare")->GetComponents<AudioSource>().size(), 3u);
}

TEST_F(MediaServices, VideosAreLoadedByExtensionAndPlayedByName) {
    const std::string film = harness::MakeMedia("color=s=32x16:r=10:d=1", ".avi");
    for (const std::string name : {"intro", "intro2", "end"}) Ship("Video/" + name + ".avi", film);
    ShipOnDemand("Video/new.mp4", harness::MakeMedia("color=s=16x16:r=10:d=1", ".mp4"));
    Lua("resources:LoadVideoClip_Async('new', function(clip) width = clip.width end)"
        "resources:AsyncLoadVideoClip('new', function(clip) absent = clip == nil end)");
    StepUntilLua("width == 16 and absent");
    EXPECT_EQ(TakeLog("AsyncLoadAudioClip 加载视频失败:new"), 1);

    engine::SceneObject& object = engine::SceneObject::Create("screen");
    auto& player = object.AddComponent<engine::VideoPlayer>();
    auto& videos = object.AddComponent<VideoManager>();
    Step();
    EXPECT_EQ(VideoManager::GetInstance()->mAudio.Get(), &player);
    videos.PlayVideo(player, "intro");
    StepUntil([&] { return player.IsPlaying(); });
    videos.StopSound(player);
    ASSERT_TRUE(videos.LoadVideoClip("intro2") && videos.LoadVideoClip("end"));
    videos.PlayVideo(player, "intro2");
    EXPECT_FALSE(player.IsPlaying()) << "the name holds that of the player's clip";
    videos.PlayVideo(player, "end");
    EXPECT_TRUE(player.IsPlaying() && player.Clip()->name == "end");
    EXPECT_FALSE(videos.LoadVideoClip("nowhere"));
    EXPECT_EQ(TakeLog("没有名字为nowhere的视频资源"), 1);
}

}  // namespace
}  // namespace GameHost
