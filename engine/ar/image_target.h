#pragma once

#include <memory>
#include <string>

#include "engine/ar/matcher.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class ImageSourceKind { ImageFile, TargetDataFile, Target };
ENGINE_ENUM(ImageSourceKind, ImageFile, TargetDataFile, Target)

/// What a source's path begins at.
enum class ImagePathType { Absolute, StreamingAssets };
ENGINE_ENUM(ImagePathType, Absolute, StreamingAssets)

struct ImageFileSource {
    ImagePathType PathType = ImagePathType::StreamingAssets;
    std::string Path, Name;
    float Scale = 1;  ///< The width of the real picture, in units of the world.

    void Describe(Fields& fields) { fields("PathType", PathType)("Path", Path)("Name", Name)("Scale", Scale); }
};

/// A .target file, with its image beside it.
struct TargetDataFileSource {
    ImagePathType PathType = ImagePathType::StreamingAssets;
    std::string Path;

    void Describe(Fields& fields) { fields("PathType", PathType)("Path", Path); }
};

/// A picture that is ready to be tracked: a .target file as an asset.
class TargetData final : public Asset {
public:
    Ref<Texture> image;
    float scale = 1;

    void Describe(Fields& fields) { fields("image", image)("scale", scale); }
};

/// Shows its object on a picture for as long as the camera sees that picture, and hides it otherwise. The object lies
/// at the picture's centre with z into it, scaled so that the picture is one unit wide.
///
/// It looks for nothing until one of the loads is called. A load that fails leaves the picture that it had.
class ImageTarget : public Component {
public:
    using SourceKind = ImageSourceKind;

    SourceKind SourceType = SourceKind::ImageFile;
    engine::ImageFileSource ImageFileSource;
    engine::TargetDataFileSource TargetDataFileSource;
    Ref<TargetData> TargetSource;

    bool IsLoaded() const { return pattern_ != nullptr; }

    /// Takes a PNG or JPEG file's bytes in the next frame, unless another load comes first. A failure is logged.
    void LoadImageBuffer(std::string bytes, engine::ImageFileSource source);
    /// These throw `Error`.
    void LoadTargetDataFile(const engine::TargetDataFileSource& source);
    void LoadTarget(const TargetData& target);

    void Describe(Fields& fields) override;

private:
    friend class ImageTracking;

    /// Shared with the one search that may be under way, which alone touches `features`.
    struct Pattern {
        std::string name;
        GreyImage image;
        float scale = 1;
        std::unique_ptr<Features> features;
    };

    void Start() override;
    bool IsOnePerObject() const override { return true; }

    Routine DecodeLater(std::string bytes, engine::ImageFileSource source);
    void Track(const std::string& name, const Texture& image, float scale);
    void SetTracked(bool tracked);

    std::shared_ptr<Pattern> pattern_;
    Ref<RoutineRun> loading_;
    std::optional<Sighting> sighting_;
    bool tracked_ = false;
};

}  // namespace engine
