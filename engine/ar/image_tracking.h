#pragma once

#include <memory>
#include <vector>

#include "engine/ar/image_target.h"
#include "engine/base/service.h"

namespace engine {

class CameraFeed;

/// Looks for the pictures of the `ImageTarget`s in the camera's feed, and places their objects before the main camera.
/// The feed is open, and shown, only while there is a target.
class ImageTracking : public Service<ImageTracking> {
public:
    /// A search takes longer than a frame, so it runs on a worker. With `lockstep` the frame waits for it instead,
    /// which makes a run with a fixed step repeatable.
    explicit ImageTracking(bool lockstep);
    ~ImageTracking();

    /// Keeps it until it is destroyed, and searches anew.
    void Add(ImageTarget& target);

    /// The frame's step, before `Update`.
    void Step();

private:
    struct Search;

    void StartSearch(float focalLength);
    void Finish(const Search& search);
    void PlaceTargets();

    bool lockstep_;
    std::vector<Handle<ImageTarget>> targets_;
    std::unique_ptr<CameraFeed> feed_;
    int feedVersion_ = 0;
    float focalLength_ = 0;  ///< Of the last search.
    bool outdated_ = false, searching_ = false;
};

}  // namespace engine
