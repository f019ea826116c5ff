/*
 * Owns the engine's systems and steps them in a fixed order, frame after frame. Run measures or
 * fixes the time of a frame, hands it to Frame and sleeps until the next is due. Frame takes input
 * first, then moves the game on, draws it, and destroys and frees objects last. The order of the
 * fields in Systems decides what exists while another system is made or destroyed.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/animation/animated.h"
#include "engine/ar/image_tracking.h"
#include "engine/assets/asset_library.h"
#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/java.h"
#include "engine/device/settings.h"
#include "engine/http/http_client.h"
#include "engine/input/input.h"
#include "engine/media/mixer.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// After a pause in a debugger or a long load, the game must not leap.
constexpr double kLongestFrame = 1.0 / 3;

/// Frees what the systems below it in `Systems` leave behind, while those above it are still there.
struct Sweeper {
    // The queue is emptied first, so that whatever is retired by dropping its work is still freed
    // by the second call.
    ~Sweeper() {
        MainQueue::Clear();
        Object::FreeRetired();
    }
};

// A relative path counts from the game folder: "certs/ca.pem" in "/data/game" becomes
// "/data/game/certs/ca.pem". An empty or absolute path is returned as it is.
std::string ExtraCaFile(const Application& application) {
    const auto file = application.Setting<std::string>("caFile", "");
    return file.empty() || file.starts_with('/') ? file : application.GameFolder() + '/' + file;
}

}  // namespace

/// Made from top to bottom, and destroyed from bottom to top. None does any work until it is used.
struct Runtime::Systems {
    explicit Systems(const RuntimeOptions& options)
        : application(options.gameFolder, options.persistentFolder),
          screen(options.headless),
          imageTracking(options.step.has_value()) {}

    // Must stay above the settings, assets and HTTP client, whose initializers read it, just as
    // `screen` must stay above the mixer.
    Application application;
    Settings settings{application.PersistentDataPath() + "/settings.sqlite"};
    Java java;
    Device device;
    Screen screen;

    Sweeper sweeper;

    RenderSystem render;
    Lighting lighting;
    Input input;
    Fonts fonts;
    UISystem ui;
    EventSystem pointerEvents;
    Scheduler scheduler;
    Tweens tweens;
    Animations animations;
    Physics physics;
    Mixer mixer{screen.IsHeadless()};
    ImageTracking imageTracking;
    World world;
    AssetLibrary assets{application.GameFolder()};
    WorkerPool workers;
    HttpClient http{ExtraCaFile(application)};
};

Runtime::Runtime(const RuntimeOptions& options) : options_(options), systems_(std::make_unique<Systems>(options)) {
    HttpClient& http = systems_->http;
    http.lowSpeedBytes = systems_->application.Setting<int64_t>("lowSpeedBytes", http.lowSpeedBytes);
    http.lowSpeedSeconds = systems_->application.Setting<int64_t>("lowSpeedSeconds", http.lowSpeedSeconds);
    // Time is static and outlasts a runtime, so a new one must not go on from the old one's clock.
    Time::Reset();
}

Runtime::~Runtime() {
    // Components wind down, and the VM closes, while every system is still there.
    systems_->world.Clear();
    // Frees what clearing the world has retired before the members are destroyed, which would take
    // the HTTP client, workers and assets first.
    Object::FreeRetired();
}

void Runtime::Frame(double seconds) {
    Systems& s = *systems_;
    const int fixedSteps = Time::Advance(seconds);

    MainQueue::Drain();

    if (!s.input.Update()) s.application.Quit(0);
    s.screen.Update();
    Guarded("pointer events", [&] { s.pointerEvents.Update(); });

    s.world.StartNewComponents();

    // Code that reads `deltaTime` during the fixed steps gets the fixed step's length. The frame's
    // own value is put back before Update.
    const float deltaTime = std::exchange(Time::deltaTime, float(Time::kFixedStep));
    for (int step = 0; step < fixedSteps; ++step) {
        s.world.FixedUpdate();
        s.physics.Step();
    }
    Time::deltaTime = deltaTime;

    s.imageTracking.Step();

    s.world.Update();

    s.scheduler.Resume(Wait::Phase::AfterUpdate);
    s.tweens.Step();

    s.animations.Step();

    // Comes after routines, tweens and animations have moved things, so that what follows an
    // object sees where it ended up in this frame.
    s.world.LateUpdate();
    s.mixer.Step();

    s.ui.Rebuild();
    s.render.DrawFrame();

    // The frame is drawn, but objects due for destruction are still there for the routines that
    // resume here.
    s.scheduler.Resume(Wait::Phase::EndOfFrame);

    s.world.DestroyDue();
    // Freeing waits until the frame's steps have returned, since one of them may still be using an
    // object that it destroyed.
    Object::FreeRetired();
}

void Runtime::Run(const std::function<bool()>& stop) {
    using Clock = std::chrono::steady_clock;
    const Application& application = systems_->application;
    // Worked out anew for each paced frame, so a changed `targetFrameRate` takes effect at once.
    // Zero or less means 60, about 16.7 ms.
    const auto period = [&] {
        const int rate = application.targetFrameRate > 0 ? application.targetFrameRate : 60;
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    };

    // Starting one period back makes the first frame count as about one period instead of zero
    // seconds.
    Clock::time_point due = Clock::now(), previous = due - period();
    while (true) {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(previous, now);
        Frame(options_.step.value_or(std::min(passed.count(), kLongestFrame)));
        if (application.ExitCode() || stop()) return;
        if (options_.step) continue;
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + period(), Clock::now());
        // Waiting for a point in time takes the frame's own work into account. With a period of
        // 16.7 ms, a frame that ends 40 ms after the last due time moves `due` to now, so there is
        // no wait, and the next is due 16.7 ms later.
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
