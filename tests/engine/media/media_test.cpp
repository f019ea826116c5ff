/*
 * Generates short sounds and films, plays them through scene components, and judges the result by
 * peaks in the mix and by pixels of the picture. Frames are stepped by hand, 0.02 seconds each, so
 * a count of frames gives the position in a clip: 10 frames are 0.2 seconds. The last test leaves
 * the frames out and lets the audio device pull the sound in real time.
 */
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "tests/harness/host_test.h"
#include "tests/harness/media_files.h"

using namespace engine;
using harness::MakeMedia;

namespace {

/// One second of a tone that peaks at 0.2 in the first half and at 0.4 in the second.
std::string Tone() { return MakeMedia("aevalsrc='sin(2*PI*500*t)*if(lt(t,0.5),0.2,0.4)':d=1:s=44100", ".mp3"); }

/// Ten pictures in one second, with sound. The upper half of picture n has a red of 25 n; the lower half is blue.
std::string Film(const std::string& extension) {
    // N is the number of the picture, so its red value tells which one is on show: 75 is picture
    // 3.
    return MakeMedia(
        "color=s=50x32:r=10:d=1,format=rgb24,geq=r='25*N*lt(Y,16)':g=0:b='255*gte(Y,16)',format=yuv420p;sine=d=1",
        extension);
}

class Media : public harness::HostTest {
protected:
    void SetUp() override { Start(); }

    template <class Player, class Clip>
    Player& Playing(const Ref<Clip>& clip) {
        auto& player = SceneObject::Create("player").AddComponent<Player>();
        player.SetClip(clip);
        player.Play();
        return player;
    }

    /// The peaks on the left and on the right in the last of some frames.
    Vec2 PeaksAfter(int frames) {
        Step(frames);
        Vec2 peaks(0);
        const std::span<const float> mix = Mixer::Get().LastMix();
        // Samples of the two sides alternate, left at even places and right at odd ones.
        for (size_t i = 0; i < mix.size(); ++i) peaks[int(i % 2)] = std::max(peaks[int(i % 2)], std::abs(mix[i]));
        return peaks;
    }
};

TEST_F(Media, SourcesAreMixedWithVolumeLoopAndStart) {
    const auto clip = New<AudioClip>(Tone());
    // MP3 holds whole blocks of samples, so the clip may come out a little longer than a second.
    EXPECT_NEAR(clip->Length(), 1, 0.06);
    auto& source = Playing<AudioSource>(clip);
    source.loop = true;
    EXPECT_NEAR(PeaksAfter(10).x, 0.2, 0.02);
    source.SetVolume(0.5f);
    // Now 0.7 seconds in, in the loud half: 0.4 * 0.5 = 0.2. After 25 more frames the loop is back
    // at 0.2 seconds, in the quiet half: 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(PeaksAfter(25).y, 0.2, 0.02);
    EXPECT_NEAR(PeaksAfter(25).x, 0.1, 0.02);
    EXPECT_NEAR(source.Position(), 0.2, 0.002) << "a loop has no gap";

    source.SetPosition(0.52f);
    // Both sources start at the same place, so their waves line up and the peaks add: 0.4 * 0.5 +
    // 0.4 = 0.6.
    Playing<AudioSource>(clip).SetPosition(0.52f);
    EXPECT_NEAR(PeaksAfter(1).x, 0.6, 0.04);

    source.loop = false;
    EXPECT_EQ(PeaksAfter(30), Vec2(0));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Media, APlacedSoundIsHeardFromItsSideAndCleansUp) {
    const auto clip = New<AudioClip>(Tone());
    // Four units to the right of the camera leave the left side silent and the right at a quarter:
    // 0.2 / 4 = 0.05.
    AudioSource::PlayAt(*clip, Camera::Main()->GetTransform().Position() + Vec3(4, 0, 0));
    const Vec2 peaks = PeaksAfter(10);
    EXPECT_NEAR(peaks.x, 0, 0.001);
    EXPECT_NEAR(peaks.y, 0.05, 0.005);
    // 55 frames in all are 1.1 seconds, past the end of the tone, when the object made for it must
    // be gone.
    Step(45);
    EXPECT_FALSE(SceneObject::Find("Sound"));
}

TEST_F(Media, PlayersShowThePictureThatIsDue) {
    for (const char* extension : {".avi", ".mp4"}) {
        SCOPED_TRACE(extension);
        const auto clip = New<VideoClip>(Film(extension));
        auto& player = Playing<VideoPlayer>(clip);
        // Rows count from the bottom, so row 28 lies in the red upper half and row 3 in the blue
        // one. Rounding absorbs the small losses of the video codec.
        const auto picture = [&] { return std::lround(player.GetTexture().GetPixel(49, 28).r * 255 / 25); };
        player.loop = true;
        EXPECT_GT(player.GetTexture().GetPixel(49, 3).b, 0.9);
        // 17 frames are 0.34 seconds, which at ten pictures a second is picture 3.
        EXPECT_NEAR(PeaksAfter(17).x, 0.125, 0.03);
        EXPECT_EQ(picture(), 3);
        player.SetPosition(0.85);
        EXPECT_EQ(picture(), 8);
        // 0.85 + 0.3 passes the end and loops round to 0.15, picture 1.
        Step(15);
        EXPECT_EQ(picture(), 1);
        player.loop = false;
        Step(60);
        // Without the loop the last picture stays on show after playing has ended.
        EXPECT_EQ(picture(), 9);
        EXPECT_FALSE(player.IsPlaying());

        int count = 0;
        // Decoders may hold pictures back, so the count also covers those given out after the
        // input has ended.
        for (const auto decoder = clip->OpenVideo(); decoder->NextFrame();) ++count;
        EXPECT_EQ(count, 10);
    }
}

TEST_F(Media, BadFilesLoadAsAbsentAndReleasedClipsFallSilent) {
    const std::string tone = Tone(), film = Film(".avi");
    // A film cut short still loads and plays. Refused are an empty file, plain text, a film
    // without pictures, and a playlist that points to another file.
    harness::WriteBundle(data / "clips", {{"tone.mp3", tone},
                                          {"cut.avi", film.substr(0, film.size() * 3 / 4)},
                                          {"empty.mp3", ""},
                                          {"text.mp3", "no sound"},
                                          {"sound.avi", tone},
                                          {"list.mp4", "ffconcat version 1.0\nfile film.avi\n"}});
    const auto bundle = AssetBundle::Open(data / "clips");
    for (const char* name : {"empty.mp3", "text.mp3", "sound.avi", "list.mp4"}) {
        const ObjectType& type =
            std::string_view(name).ends_with("3") ? ObjectType::Of<AudioClip>() : ObjectType::Of<VideoClip>();
        EXPECT_FALSE(bundle->Load(name, type));
        EXPECT_EQ(TakeLog(name), 1) << name;
    }

    auto& source = Playing<AudioSource>(bundle->Load<AudioClip>("tone.mp3"));
    auto& player = Playing<VideoPlayer>(bundle->Load<VideoClip>("cut.avi"));
    source.loop = player.loop = true;
    EXPECT_GT(PeaksAfter(60).x, 0);
    bundle->Unload();
    // The components outlive their clips here and have to stop by themselves.
    EXPECT_EQ(PeaksAfter(2), Vec2(0));
    EXPECT_FALSE(source.IsPlaying() || player.IsPlaying());
}

TEST(Mixer, TheCardPlaysAVoiceWithoutAnyFrame) {
    // SDL reads this when audio is opened, so it must be set before the mixer exists.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(false);
    // Starting at 0.9 leaves a tenth of a second to play. The voice is shared with the mixer, so
    // the test can watch it until it ends.
    const auto voice = std::make_shared<Voice>(AudioClip(Tone()).OpenAudio(), 0.9);
    mixer.Play(voice);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!voice->ended && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_NEAR(voice->Position(), 1, 0.01);
}

}  // namespace
