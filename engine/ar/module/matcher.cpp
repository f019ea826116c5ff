#include "engine/ar/matcher.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/base/module.h"

namespace engine {
namespace {

// These two bound the time that a frame takes.
constexpr int kLongestSide = 960;
constexpr int kMostFeatures = 4000;

/// A match counts when it is so much nearer than the second best.
constexpr float kMatchRatio = 0.75f;
constexpr double kTolerancePixels = 3;
/// Unrelated pictures agree by chance in up to about eight places.
constexpr size_t kLeastInliers = 15;
constexpr double kLeastAreaPixels = 24 * 24;

using Points = std::vector<cv::Point2f>;

/// From the library's axes, whose y points down, to ours.
Sighting ToSighting(const cv::Vec3d& turn, const cv::Vec3d& shift) {
    const Vec3 axis(-turn[0], turn[1], -turn[2]);
    const float angle = glm::length(axis);
    return {Vec3(shift[0], -shift[1], shift[2]), angle > 1e-6f ? glm::angleAxis(angle, axis / angle) : kNoRotation};
}

class SiftFeatures final : public Features {
public:
    explicit SiftFeatures(const GreyImage& image) {
        cv::Mat pixels = cv::Mat(image.pixels).reshape(1, image.height);
        const double scale = double(kLongestSide) / std::max(image.width, image.height);
        if (scale < 1) {
            const cv::Size size(std::max(1, cvRound(image.width * scale)), std::max(1, cvRound(image.height * scale)));
            cv::Mat smaller;
            cv::resize(pixels, smaller, size, 0, 0, cv::INTER_AREA);
            pixels = smaller;
        }
        size_ = pixels.size();
        if (std::min(pixels.cols, pixels.rows) < 16) return;
        cv::SIFT::create(kMostFeatures)->detectAndCompute(pixels, cv::noArray(), spots_, descriptors_);
    }

    bool IsDistinctive() const override { return spots_.size() >= kLeastInliers; }

    std::optional<Sighting> FindIn(const Features& other, float focalLength) const override {
        const auto& frame = static_cast<const SiftFeatures&>(other);
        if (!IsDistinctive() || !frame.IsDistinctive()) return std::nullopt;

        Points here, there;
        Match(frame, here, there);
        if (here.size() < kLeastInliers) return std::nullopt;
        std::vector<uint8_t> agrees;
        const cv::Mat homography = cv::findHomography(here, there, cv::RANSAC, kTolerancePixels, agrees);
        if (homography.empty() || size_t(cv::countNonZero(agrees)) < kLeastInliers) return std::nullopt;

        const Points corners{{0, 0}, {size_.width, 0}, {size_.width, size_.height}, {0, size_.height}};
        Points seen;
        cv::perspectiveTransform(corners, seen, homography);
        // No camera sees a picture folded, or mirrored, which gives a negative area.
        if (!cv::isContourConvex(seen) || cv::contourArea(seen, true) < kLeastAreaPixels) return std::nullopt;
        return Place(corners, seen, frame.size_, focalLength);
    }

private:
    void Match(const SiftFeatures& frame, Points& here, Points& there) const {
        std::vector<std::vector<cv::DMatch>> nearest;
        cv::BFMatcher().knnMatch(descriptors_, frame.descriptors_, nearest, 2);
        // Many spots that all match one would agree with a homography that shrinks the picture to a point.
        std::vector<bool> taken(frame.spots_.size());
        for (const auto& two : nearest) {
            const auto index = size_t(two[0].trainIdx);
            if (two[0].distance >= kMatchRatio * two[1].distance || taken[index]) continue;
            taken[index] = true;
            here.push_back(spots_[size_t(two[0].queryIdx)].pt);
            there.push_back(frame.spots_[index].pt);
        }
    }

    std::optional<Sighting> Place(const Points& corners, const Points& seen, cv::Size2f frame,
                                  float focalLength) const {
        std::vector<cv::Point3f> model;
        for (const cv::Point2f& corner : corners) {
            model.emplace_back(corner.x / size_.width - 0.5f, (corner.y - size_.height / 2) / size_.width, 0);
        }
        const double focal = double(focalLength) * frame.height;
        const cv::Matx33d camera(focal, 0, frame.width / 2, 0, focal, frame.height / 2, 0, 0, 1);
        cv::Vec3d turn, shift;
        const bool solved = cv::solvePnP(model, seen, camera, cv::noArray(), turn, shift);
        if (!solved || !cv::checkRange(turn) || !cv::checkRange(shift) || shift[2] <= 0) return std::nullopt;
        return ToSighting(turn, shift);
    }

    cv::Size2f size_;
    std::vector<cv::KeyPoint> spots_;
    cv::Mat descriptors_;
};

class SiftMatcher final : public Matcher {
public:
    // The host chooses the thread; a pool of the library's own would compete with the game.
    SiftMatcher() { cv::setNumThreads(0); }

    std::unique_ptr<Features> Detect(const GreyImage& image) const override {
        return std::make_unique<SiftFeatures>(image);
    }
};

}  // namespace
}  // namespace engine

ENGINE_MODULE(engine::Matcher, engine::SiftMatcher)
