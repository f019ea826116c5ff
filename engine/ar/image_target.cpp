/*
 * Turns each load into a `Pattern` and leaves the looking to `ImageTracking`. Raw bytes, decoded a
 * frame later by a routine, and .target files both end in `Track`, which swaps the pattern,
 * forgets the old sighting and registers the component. From then on `ImageTracking` fills in
 * `sighting_` and calls `SetTracked` to show or hide the object.
 */
#include "engine/ar/image_target.h"

#include "engine/ar/camera_feed.h"
#include "engine/ar/image_tracking.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "engine/device/application.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const AssetDecoder kDecoder = AssetDecoder::ForFields<TargetData>({".target"});

/// Finds the image of a .target file that is in no store.
class ImageBeside final : public ReferenceResolver {
public:
    explicit ImageBeside(std::string_view address) : folder_(ParentFolder(address)) {}

    Object* Resolve(const Value& reference, const ObjectType&) override {
        const auto path = reference.As<std::string>();
        if (!StaysInsideFolder(path)) throw Error("\"{}\" leaves the folder", path);
        image_ = Texture::Decode(ReadAddress(folder_ + '/' + path));
        return image_.Get();
    }

private:
    std::string folder_;
    // Keeps the image alive once `Resolve` has returned, since that hands out only a bare pointer.
    Ref<Texture> image_;
};

}  // namespace

ENGINE_COMPONENT(ImageTarget);

void ImageTarget::Describe(Fields& fields) {
    fields("SourceType", SourceType)("ImageFileSource", ImageFileSource);
    fields("TargetDataFileSource", TargetDataFileSource)("TargetSource", TargetSource);
}

void ImageTarget::Start() {
    ImageTracking::Get().Add(*this);
    SetTracked(tracked_);
}

void ImageTarget::LoadImageBuffer(std::string bytes, engine::ImageFileSource source) {
    // Of two calls within a frame only the later one's bytes are decoded.
    if (loading_) loading_->Stop();
    loading_ = StartRoutine(DecodeLater(std::move(bytes), std::move(source)));
}

Routine ImageTarget::DecodeLater(std::string bytes, engine::ImageFileSource source) {
    co_await NextFrame();
    Guarded("the image target " + source.Name, [&] { Track(source.Name, *Texture::Decode(bytes), source.Scale); });
}

void ImageTarget::LoadTargetDataFile(const engine::TargetDataFileSource& source) {
    const bool packaged = source.PathType == ImagePathType::StreamingAssets;
    const std::string address = packaged ? Application::Get().StreamingAssetsPath() + '/' + source.Path : source.Path;
    try {
        TargetData target;
        target.name = source.Path;
        ImageBeside resolver(address);
        FromValue(ParseJson(ReadAddress(address)), target, &resolver);
        LoadTarget(target);
    } catch (const Error& error) {
        throw Error("{}: {}", address, error.what());
    }
}

void ImageTarget::LoadTarget(const TargetData& target) {
    if (!target.image) throw Error("the image target {} has no image", target.name);
    Track(target.name, *target.image, target.scale);
    // Comes after `Track`, so that a load that throws does not cancel one that is still waiting.
    if (loading_) loading_->Stop();
}

void ImageTarget::Track(const std::string& name, const Texture& image, float scale) {
    // Put as a negation so that NaN is refused along with zero and negative numbers.
    if (!(scale > 0)) throw Error("the scale of an image target cannot be {}", scale);
    if (GetObject().IsTemplate()) throw Error("the template {} cannot be tracked", Name());
    // A new pattern, never a change to the old one, which a worker may be reading. `Finish`
    // compares the pointers, so a search begun for the old picture cannot give this target a
    // sighting.
    pattern_ = std::make_shared<Pattern>(Pattern{name, ToGrey(image), scale});
    sighting_.reset();
    ImageTracking::Get().Add(*this);
}

void ImageTarget::SetTracked(bool tracked) {
    // Set before `SetActive`, which runs scripts.
    tracked_ = tracked;
    GetObject().SetActive(tracked);
}

}  // namespace engine
