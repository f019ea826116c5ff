/*
 * Plays clips on numbered tracks and turns the result into bone matrices and quads. Animate
 * advances the track times and swaps in waiting entries, ApplyTracks lays the front clips over a
 * fresh setup pose, and PlaceBones works out the matrices and calls OnPosed, which tells the
 * derived class that Quads has changed. Initialize links the player to its data and empties the
 * tracks. While data_ is null, pose_ may be left over from earlier data, so FindBone and Quads
 * check data_ too.
 */
#include "engine/animation/skeleton/skeleton_player.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace engine {

void SkeletonPlayer::DescribePlayer(Fields& fields) {
    fields("skeletonData", skeletonData)("animationName", animationName)("loop", loop);
    fields("timeScale", timeScale)("unscaledTime", unscaledTime)("skeletonScale", scale_);
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (data_ && !overwrite) return;
    data_ = skeletonData;
    tracks_.clear();
    ApplyTracks();
    // data_ is set by now, so the Initialize(false) within SetAnimation returns at once instead of
    // starting over.
    if (data_ && !animationName.empty()) SetAnimation(0, animationName, loop);
}

SkeletonClip* SkeletonPlayer::ClipToPlay(int track, const std::string& name) {
    if (track < 0) throw Error("there is no track {}", track);
    // Lets a caller play something before Awake. A valid animationName is then on track 0 already,
    // and an animation added there waits behind it.
    Initialize(false);
    SkeletonClip* clip = FindAnimation(name);
    if (!clip) LogWarning("the skeleton \"{}\" has no animation \"{}\"", data_ ? data_->name : "", name);
    return clip;
}

SkeletonClip* SkeletonPlayer::SetAnimation(int track, const std::string& name, bool looping) {
    SkeletonClip* clip = ClipToPlay(track, name);
    if (!clip) return nullptr;
    tracks_[track] = {{Entry{clip, looping}}};
    ApplyTracks();
    return clip;
}

SkeletonClip* SkeletonPlayer::AddAnimation(int track, const std::string& name, bool looping, float delay) {
    SkeletonClip* clip = ClipToPlay(track, name);
    if (!clip) return nullptr;
    if (!tracks_.contains(track)) return SetAnimation(track, name, looping);

    Track& playing = tracks_[track];
    if (playing.entries.size() == 1) {
        const double duration = playing.entries.front().clip->duration;
        const bool inRound = playing.entries.front().looping && duration > 0;
        // A loop hands over at the end of its present round: with a duration of 2 and a time of 5
        // that is (2 + 1) * 2 = 6. One that ended a while ago hands over from the present time, so
        // the delay still runs in full.
        playing.handOver =
            inRound ? (std::floor(playing.time / duration) + 1) * duration : std::max(duration, playing.time);
    }
    playing.entries.push_back({clip, looping, delay > 0 ? delay : 0});
    return clip;
}

void SkeletonPlayer::ClearTrack(int track) {
    if (tracks_.erase(track)) ApplyTracks();
}

SkeletonClip* SkeletonPlayer::CurrentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return data_ && found != tracks_.end() ? found->second.entries.front().clip.Get() : nullptr;
}

void SkeletonPlayer::SetSlotsToSetupPose() {
    if (!data_) return;
    pose_.slots = data_->SetupPose().slots;
    OnPosed();
}

const Bone* SkeletonPlayer::FindBone(std::string_view name) const {
    const auto found =
        std::find_if(pose_.bones.begin(), pose_.bones.end(), [&](auto& bone) { return bone.name == name; });
    return data_ && found != pose_.bones.end() ? &*found : nullptr;
}

void SkeletonPlayer::SetSkeletonScale(Vec2 scale) {
    scale_ = scale;
    PlaceBones();
}

void SkeletonPlayer::Animate(float deltaTime) {
    if (data_.Expired()) Initialize(true);
    const double step = double(unscaledTime ? Time::unscaledDeltaTime : deltaTime) * timeScale;
    // Written this way round, the test also stops a NaN. A timeScale of zero or below holds the
    // pose.
    if (!(step > 0) || !std::isfinite(step)) return;

    std::vector<std::pair<std::string, int>> completed;
    bool moved = false;
    for (auto& [index, track] : tracks_) {
        const Entry& entry = track.entries.front();
        const double duration = entry.clip->duration, before = track.time;
        // A track that ended in an earlier frame holds its last pose, so by itself it calls for no
        // new one.
        moved = moved || !track.ended;
        track.time += step;
        if (entry.looping && duration > 0) {
            // Compares whole rounds, so a long step reports once: from 1.5 to 4.5 with a duration
            // of 2 goes from round 0 to round 2.
            if (std::floor(track.time / duration) > std::floor(before / duration)) {
                completed.emplace_back(entry.clip->name, index);
            }
        } else if (track.time >= duration && !std::exchange(track.ended, true)) {
            completed.emplace_back(entry.clip->name, index);
        }
        if (track.entries.size() > 1 && track.time >= track.handOver + track.entries[1].delay) {
            track.entries.pop_front();
            // The time left over counts for the new entry: handing over at 6 with a delay of 0.5,
            // a time of 6.75 becomes 0.25.
            track.time -= track.handOver + track.entries.front().delay;
            track.handOver = track.entries.front().clip->duration;
            track.ended = false;
            moved = true;
        }
    }
    if (moved) ApplyTracks();
    // Last, since a listener may change the tracks or the skeleton.
    for (const auto& [name, index] : completed) onComplete(name, index);
}

void SkeletonPlayer::ApplyTracks() {
    if (data_) {
        // Starting from the setup pose undoes what cleared or replaced clips had set. The map runs
        // from the lowest track up, so higher tracks overwrite lower ones.
        pose_ = data_->SetupPose();
        for (const auto& [index, track] : tracks_) {
            const Entry& entry = track.entries.front();
            const double duration = entry.clip->duration;
            const bool wraps = entry.looping && duration > 0;
            entry.clip->Apply(float(wraps ? std::fmod(track.time, duration) : std::min(track.time, duration)), pose_);
        }
    }
    PlaceBones();
}

void SkeletonPlayer::PlaceBones() {
    const Mat4 root = Compose(Vec3(0), kNoRotation, Vec3(scale_, 1));
    for (Bone& bone : pose_.bones) {
        // The parent comes earlier in the list, so its matrix already belongs to this pose.
        bone.matrix = (bone.parent < 0 ? root : pose_.bones[size_t(bone.parent)].matrix) * bone.Matrix();
    }
    OnPosed();
}

std::vector<Vertex> SkeletonPlayer::Quads(Color tint) const {
    std::vector<Vertex> vertices;
    if (!data_) return vertices;
    vertices.reserve(4 * pose_.slots.size());
    const float unit = UnitLength();
    for (const SkeletonSlot& slot : pose_.slots) {
        if (slot.image < 0) continue;
        const Mat4& matrix = pose_.bones[slot.bone].matrix;
        for (const SkeletonData::Corner& corner : data_->Images()[size_t(slot.image)]) {
            vertices.push_back({TransformPoint(matrix, corner.position) * unit, slot.color * tint, corner.uv});
        }
    }
    return vertices;
}

}  // namespace engine
