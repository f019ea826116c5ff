/*
 * Turns a skeleton's JSON and its atlas text into the setup pose, image corners and clips that
 * players share. Decoding runs from DecodeSkeleton through SkeletonAtlas to the SkeletonData
 * constructor, which parses the entry structs and swaps names for indices. Images, bones and slots
 * are numbered first, because MakeClip can look up just the names already added. Unknown names
 * therefore throw while loading, and SkeletonClip::Apply later indexes the pose without checks.
 */
#include "engine/animation/skeleton/skeleton_data.h"

#include <algorithm>
#include <sstream>

#include "engine/base/strings.h"

namespace engine {
namespace {

// The skeleton file as it is written, with names where the loaded form has indices.

struct BoneEntry : BonePlacement {
    std::string name, parent;

    void Describe(Fields& fields) { BonePlacement::Describe(fields("name", name)("parent", parent)); }
};

struct SlotEntry {
    std::string name, bone, image;
    Color color;

    void Describe(Fields& fields) { fields("name", name)("bone", bone)("image", image)("color", color); }
};

struct BoneKeysEntry : SkeletonClip::BoneKeys {
    void Describe(Fields& fields) { fields("x", x)("y", y)("rotation", rotation)("scaleX", scaleX)("scaleY", scaleY); }
};

struct FrameEntry {
    float time = 0;
    std::string image;

    void Describe(Fields& fields) { fields("time", time)("image", image); }
};

struct SlotKeysEntry {
    std::array<Curve, 4> color;
    std::vector<FrameEntry> frames;

    void Describe(Fields& fields) {
        fields("r", color[0])("g", color[1])("b", color[2])("a", color[3])("frames", frames);
    }
};

struct ClipEntry {
    // Without it, the time of the last key counts, as MakeClip works out.
    std::optional<float> duration;
    std::map<std::string, BoneKeysEntry> bones;
    std::map<std::string, SlotKeysEntry> slots;

    void Describe(Fields& fields) { fields("duration", duration)("bones", bones)("slots", slots); }
};

struct SkeletonFile {
    std::vector<BoneEntry> bones;
    std::vector<SlotEntry> slots;
    std::map<std::string, BonePlacement> images;
    std::map<std::string, ClipEntry> animations;

    void Describe(Fields& fields) {
        fields("bones", bones)("slots", slots)("images", images)("animations", animations);
    }
};

/// Numbers the things of one kind in the order they are added.
class NameIndex {
public:
    explicit NameIndex(const char* kind) : kind_(kind) {}

    void Add(const std::string& name) {
        // The size is taken before the insertion, so the first name gets 0 and the numbers match
        // positions in a vector filled in step.
        if (!indices_.emplace(name, indices_.size()).second) throw Error("the {} \"{}\" is there twice", kind_, name);
    }
    size_t Of(const std::string& name) const {
        const auto found = indices_.find(name);
        if (found == indices_.end()) throw Error("there is no {} \"{}\"", kind_, name);
        return found->second;
    }
    /// -1 for an empty name.
    int OfOptional(const std::string& name) const { return name.empty() ? -1 : int(Of(name)); }

private:
    const char* kind_;
    std::map<std::string, size_t> indices_;
};

struct Names {
    NameIndex bones{"bone"}, slots{"slot"}, images{"image"};
};

// The corners lie around the image's centre, so the placement turns and scales it about its
// middle. The scale to units comes after the matrix and so covers the placement's x and y too. A
// region of 40 by 20 pixels with a default placement and a scale of 0.01 has its lower left corner
// at (-0.2, -0.1).
SkeletonData::Image PlaceImage(const Rect& region, Vec2 textureSize, const BonePlacement& placement, float scale) {
    const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Mat4 matrix = placement.Matrix();
    SkeletonData::Image image;
    for (size_t i = 0; i < image.size(); ++i) {
        image[i].position = TransformPoint(matrix, Vec3((corners[i] - 0.5f) * region.Size(), 0)) * scale;
        image[i].uv = (region.Min() + corners[i] * region.Size()) / textureSize;
    }
    return image;
}

Ref<SkeletonClip> MakeClip(const std::string& name, const ClipEntry& entry, const Names& names, float scale) {
    Ref<SkeletonClip> clip = New<SkeletonClip>();
    clip->name = name;
    clip->scale = scale;
    float end = 0;
    for (const auto& [bone, keys] : entry.bones) {
        // Copies just the BoneKeys part of the entry, then fills in the index; a bone that the
        // skeleton lacks throws.
        clip->bones.emplace_back(keys).bone = names.bones.Of(bone);
        for (const Curve* curve : {&keys.x, &keys.y, &keys.rotation, &keys.scaleX, &keys.scaleY}) {
            end = std::max(end, curve->EndTime());
        }
    }
    for (const auto& [slot, keys] : entry.slots) {
        clip->slots.push_back({names.slots.Of(slot), keys.color, {}});
        for (const Curve& curve : keys.color) end = std::max(end, curve.EndTime());
        for (const FrameEntry& frame : keys.frames) {
            // An empty name becomes -1, which hides the slot from that time on. Of two frames at
            // the same time, the one listed later stays.
            clip->slots.back().images[frame.time] = names.images.OfOptional(frame.image);
            end = std::max(end, frame.time);
        }
    }
    clip->duration = entry.duration.value_or(end);
    if (clip->duration < 0) throw Error("the animation \"{}\" has a negative duration", name);
    return clip;
}

Ref<Asset> DecodeSkeleton(AssetSource& source) {
    Ref<TextAsset> skeleton, atlas;
    Ref<Texture> texture;
    Ref<Material> material;
    // 100 pixels make a unit unless the file says otherwise.
    float scale = 0.01f;
    Fields::Load(source.Json(), &source, [&](Fields& fields) {
        fields("skeleton", skeleton)("atlas", atlas)("texture", texture)("material", material)("scale", scale);
    });
    if (!skeleton || !atlas) throw Error("skeleton data needs a \"skeleton\" and an \"atlas\"");
    return New<SkeletonData>(skeleton->Text(), SkeletonAtlas(atlas->Text(), texture, material), scale);
}

const AssetDecoder kDecoder = AssetDecoder::For<SkeletonData>({".asset"}, &DecodeSkeleton);

}  // namespace

SkeletonAtlas::SkeletonAtlas(std::string_view text, Ref<Texture> page, Ref<Material> pageMaterial)
    : texture(std::move(page)), material(std::move(pageMaterial)) {
    if (!texture) throw Error("a skeleton's atlas needs a texture");
    for (const std::string& untrimmed : Split(text, "\n")) {
        const std::string line(Trim(untrimmed));
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string name;
        Rect region;
        words >> name >> region.x >> region.y >> region.width >> region.height;
        // Trimming leaves nothing after the last number, so reading it hits the end of the line. A
        // missing or malformed number sets fail, and a sixth word leaves eof unset.
        if (words.fail() || !words.eof()) throw Error("the atlas line \"{}\" is not NAME X Y WIDTH HEIGHT", line);
        // A name that comes again replaces the earlier region, so the image index is never given
        // the same name twice.
        regions[name] = region;
    }
}

Mat4 BonePlacement::Matrix() const { return Compose({x, y, 0}, AngleAxis(rotation, {0, 0, 1}), {scaleX, scaleY, 1}); }

void SkeletonClip::Apply(float time, SkeletonPose& pose) const {
    const auto drive = [time](float& value, const Curve& curve, float factor = 1) {
        if (!curve.IsEmpty()) value = curve.Evaluate(time) * factor;
    };
    for (const BoneKeys& keys : bones) {
        Bone& bone = pose.bones[keys.bone];
        drive(bone.x, keys.x, scale);
        drive(bone.y, keys.y, scale);
        drive(bone.rotation, keys.rotation);
        drive(bone.scaleX, keys.scaleX);
        drive(bone.scaleY, keys.scaleY);
    }
    for (const SlotKeys& keys : slots) {
        SkeletonSlot& slot = pose.slots[keys.slot];
        Vec4 color = slot.color.ToVec4();
        for (int i = 0; i < 4; ++i) drive(color[i], keys.color[size_t(i)]);
        slot.color = Color::FromVec4(color);
        // The last frame at or before the time counts. With frames at 0.2 and 0.5, a time of 0.5
        // shows the second, and 0.1 leaves the slot's image as it was.
        const auto next = keys.images.upper_bound(time);
        if (next != keys.images.begin()) slot.image = std::prev(next)->second;
    }
}

SkeletonData::SkeletonData(std::string_view json, const SkeletonAtlas& atlas, float scale)
    : texture_(atlas.texture), material_(atlas.material) {
    auto file = ParseJson(json).As<SkeletonFile>();
    Names names;
    for (const auto& [image, region] : atlas.regions) {
        names.images.Add(image);
        // The operator[] adds a default placement for an image that the file doesn't place.
        // Numbers and positions in images_ agree because both grow here together.
        images_.push_back(PlaceImage(region, texture_->Size(), file.images[image], scale));
    }
    for (const auto& image : file.images) names.images.Of(image.first);  // Refuses one that the atlas lacks.
    for (BoneEntry& entry : file.bones) {
        entry.x *= scale;
        entry.y *= scale;
        // The parent is looked up before the bone adds its own name, so a bone that is listed
        // ahead of its parent, or names itself, throws. PlaceBones needs this order.
        setup_.bones.push_back({entry, entry.name, names.bones.OfOptional(entry.parent)});
        names.bones.Add(entry.name);
    }
    for (const SlotEntry& entry : file.slots) {
        setup_.slots.push_back({names.bones.Of(entry.bone), names.images.OfOptional(entry.image), entry.color});
        names.slots.Add(entry.name);
    }
    for (const auto& [clip, entry] : file.animations) animations_[clip] = MakeClip(clip, entry, names, scale);
}

SkeletonClip* SkeletonData::FindAnimation(const std::string& animation) const {
    const auto found = animations_.find(animation);
    return found == animations_.end() ? nullptr : found->second.Get();
}

}  // namespace engine
