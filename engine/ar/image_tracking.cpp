/*
 * Searches the feed for all pictures at once, one search at a time. `Step` opens or closes the
 * feed, moves it on and starts a search when something has changed; `Finish` copies the results to
 * the targets, and `PlaceTargets` then moves, shows or hides their objects from the last known
 * sightings. What a worker touches is confined to `Search`, which shares the patterns but not the
 * targets.
 */
#include "engine/ar/image_tracking.h"

#include <algorithm>

#include "engine/ar/camera_feed.h"
#include "engine/base/module.h"
#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

/// One frame searched for every picture. It holds no handle, so that it can go to a worker.
struct ImageTracking::Search {
    struct Quarry {
        std::shared_ptr<ImageTarget::Pattern> pattern;
        std::optional<Sighting> sighting;
    };

    GreyImage frame;
    int feedVersion = 0;
    float focalLength = 0;
    std::vector<Quarry> quarries;

    void Run() {
        const Matcher& matcher = LoadModule<Matcher>();
        const std::unique_ptr<Features> seen = matcher.Detect(frame);
        for (auto& [pattern, sighting] : quarries) {
            // Done in the pattern's first search only. Later searches reuse the features, so the
            // pixels can go.
            if (!pattern->features) {
                pattern->features = matcher.Detect(pattern->image);
                pattern->image = {};
                if (!pattern->features->IsDistinctive()) LogError("the image target {} is too plain", pattern->name);
            }
            sighting = pattern->features->FindIn(*seen, focalLength);
        }
    }
};

ImageTracking::ImageTracking(bool lockstep) : lockstep_(lockstep) {}

ImageTracking::~ImageTracking() = default;

void ImageTracking::Add(ImageTarget& target) {
    if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.emplace_back(&target);
    // The feed may show a still picture, so a new target cannot rely on a new frame to start the
    // search.
    outdated_ = true;
}

void ImageTracking::Step() {
    std::erase_if(targets_, [](const auto& target) { return !target; });
    if (targets_.empty()) return feed_.reset();

    const Device& device = Device::Get();
    if (!feed_ || feedVersion_ != device.CameraFeedVersion()) {
        feedVersion_ = device.CameraFeedVersion();
        feed_ = std::make_unique<CameraFeed>(device.CameraFeed());
        // Sightings from the former feed mean nothing in the new one, so the objects hide until
        // they are found again.
        for (const auto& target : targets_) target->sighting_.reset();
    }
    if (feed_->Advance(Time::unscaledDeltaTime)) outdated_ = true;

    const Camera* camera = Camera::Main();
    if (camera && feed_->Frame() && !searching_) {
        // The feed is taken to have the lens of the camera that it is shown behind: then the two line up on the screen.
        const float focalLength = 1 / feed_->SizeAt(*camera, 1).y;
        // The focal length counts heights of the frame: one that is 2 units high at distance 1
        // gives 1 / 2 = 0.5. While a search runs `outdated_` stays set, so the frame current at
        // its end is searched next and those between are skipped.
        if (outdated_ || focalLength != focalLength_) StartSearch(focalLength);
    }
    PlaceTargets();
}

void ImageTracking::StartSearch(float focalLength) {
    // Cleared first, so that a frame or target arriving during the search asks for another.
    outdated_ = false;
    focalLength_ = focalLength;
    const auto search = std::make_shared<Search>(Search{{}, feedVersion_, focalLength});
    for (const auto& target : targets_) {
        if (target->pattern_) search->quarries.push_back({target->pattern_});
    }
    if (search->quarries.empty()) return;
    search->frame = ToGrey(*feed_->Frame());

    // After a failure that `Guarded` catches, `Finish` still runs, and the pictures not yet
    // reached count as not seen.
    const auto run = [search] { Guarded("image tracking", [&] { search->Run(); }); };
    if (lockstep_) {
        run();
        return Finish(*search);
    }
    searching_ = true;
    WorkerPool::Get().Run([run, done = Completion<>([this, search] { Finish(*search); })] {
        run();
        done();
    });
}

void ImageTracking::Finish(const Search& search) {
    // Cleared before the version check, or a result from a replaced feed would block all later
    // searches.
    searching_ = false;
    if (search.feedVersion != feedVersion_) return;
    for (const auto& [pattern, sighting] : search.quarries) {
        for (const auto& target : targets_) {
            if (target && target->pattern_ == pattern) target->sighting_ = sighting;
        }
    }
}

void ImageTracking::PlaceTargets() {
    // Showing or hiding an object runs scripts, which may add and destroy targets and cameras.
    for (const Handle<ImageTarget>& target : std::vector(targets_)) {
        if (!target) continue;
        const Camera* camera = Camera::Main();
        const bool tracked = camera && target->sighting_ && target->IsEnabled() && feed_->Frame();
        if (tracked) {
            const Transform& eye = camera->GetTransform();
            const float scale = target->pattern_->scale;
            Transform& transform = target->GetTransform();
            // Sightings are in widths of the picture: with a scale of 0.2, a position of (0, 0, 3)
            // lies 0.6 units before the camera.
            transform.SetPosition(eye.Position() + eye.Rotation() * target->sighting_->position * scale);
            transform.SetRotation(eye.Rotation() * target->sighting_->rotation);
            transform.SetLocalScale(Vec3(scale));
        }
        // Comparing with the object's own state too overrules a script that has shown or hidden
        // it.
        if (tracked != target->GetObject().ActiveSelf() || tracked != target->tracked_) target->SetTracked(tracked);
    }
}

}  // namespace engine
