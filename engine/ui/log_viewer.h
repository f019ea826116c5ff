#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/ui/text/label.h"

namespace engine {

/// Keeps the latest lines of the log, and shows them over the game when one finger draws two circles. It keeps its
/// object across scenes; a second one removes itself.
class LogViewer final : public Component, public SingleInstance<LogViewer> {
public:
    /// The gesture works only while this is on.
    static inline bool canOpen = true;

private:
    static constexpr size_t kKeptLines = 100;

    void Awake() override;
    void Update() override;

    bool SeesGesture();
    void Open();
    void Hear(LogLevel level, std::string_view text);

    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool changed_ = false;
    std::optional<LogListener> listener_;

    Vec2 lastPoint_{0}, heading_{0};
    float turned_ = 0;
    Handle<SceneObject> panel_;
    Handle<Label> label_;
};

}  // namespace engine
