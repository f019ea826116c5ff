/*
 * Keeps log lines in a short queue, and shows them in a panel that is built from JSON when one
 * finger has circled far enough. The listener touches only the queue and its flag, both under the
 * mutex; the label is written in Update. Closing destroys the panel, and Update watches for the
 * gesture again once that handle is empty.
 */
#include "engine/ui/log_viewer.h"

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/controls/selectable.h"

namespace engine {
namespace {

constexpr float kStrokePixels = 15;
// In degrees, 684: slightly under two full turns, so the second circle need not close exactly.
constexpr float kTurnsToOpen = 1.9f * 360;
constexpr size_t kLongestLine = 400;

constexpr std::string_view kPanel = R"({
  "name": "Log",
  "components": [
    {"type": "Canvas", "sortingOrder": 32000, "referenceResolution": [450, 800]},
    {"type": "Image", "color": "#101418f0"}, {"type": "RectMask"},
    {"type": "ScrollRect", "content": "Lines", "horizontal": false, "movementType": "Clamped"}],
  "children": [
    {"name": "Lines", "components": [
      {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-12, 0]},
      {"type": "Text", "fontSize": 13}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]},
    {"name": "Close", "components": [
      {"type": "UIRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [48, 48]},
      {"type": "Text", "text": "×", "fontSize": 36, "alignment": "MiddleCenter"}, {"type": "Button"}]}]
})";

}  // namespace

ENGINE_COMPONENT(LogViewer);

void LogViewer::Awake() {
    if (Instance) return GetObject().Destroy();
    Instance = this;
    GetObject().KeepAcrossScenes();
    listener_.emplace([this](LogLevel level, std::string_view text) { Hear(level, text); });
}

// The cut counts bytes and can split a character, so the UTF-8 check has to come after it.
void LogViewer::Hear(LogLevel level, std::string_view text) {
    // A logged line is never mark-up.
    const std::string plain = ReplaceAll(ValidUtf8(text.substr(0, kLongestLine)), "<", "‹");
    const char* color = level == LogLevel::Error ? "#ff7060" : level == LogLevel::Warning ? "#ffd060" : "#e0e0e0";
    const std::lock_guard lock(mutex_);
    lines_.push_back(fmt::format("<color={}>{}</color>\n", color, plain));
    if (lines_.size() > kKeptLines) lines_.pop_front();
    changed_ = true;
}

void LogViewer::Update() {
    if (!panel_ && canOpen && SeesGesture()) Open();
    if (!label_) return;

    std::unique_lock lock(mutex_);
    // An empty label belongs to a panel just opened, which needs the text even if no line has come
    // since. The exchange stands first so that the flag is cleared in that case too.
    if (!std::exchange(changed_, false) && !label_->GetText().empty()) return;
    std::string text;
    for (const std::string& line : lines_) text += line;
    // The label is set outside the lock, so a line logged meanwhile, even by this thread, finds
    // the mutex free.
    lock.unlock();
    label_->SetText(std::move(text));
}

bool LogViewer::SeesGesture() {
    const std::vector<Touch>& touches = Input::Get().Touches();
    if (touches.size() != 1 || touches[0].phase == TouchPhase::Began) {
        turned_ = 0;
        heading_ = Vec2(0);
        if (!touches.empty()) lastPoint_ = touches[0].position;
        return false;
    }
    const Vec2 stroke = touches[0].position - lastPoint_;
    // `lastPoint_` stays where it was, so slow movement adds up over frames until it makes a
    // stroke.
    if (glm::length(stroke) < kStrokePixels) return false;
    lastPoint_ = touches[0].position;
    const Vec2 before = std::exchange(heading_, stroke);
    if (before == Vec2(0)) return false;

    // Scrubbing back and forth is no circle.
    const float turn = glm::degrees(std::atan2(before.x * stroke.y - before.y * stroke.x, glm::dot(before, stroke)));
    // Strokes of (20, 0) and then (0, 20) turn by 90 degrees; eight such corners make 720 and open
    // the panel. The sum is signed, so circles count either way round.
    turned_ = std::abs(turn) < 100 ? turned_ + turn : 0;
    return std::abs(turned_) >= kTurnsToOpen;
}

void LogViewer::Open() {
    turned_ = 0;
    Blueprint plan = ParseJson(kPanel).As<Blueprint>();
    SceneObject& panel = plan.Build(&GetTransform());
    panel_ = &panel;
    label_ = panel.GetTransform().Find("Lines")->GetComponent<Label>();
    panel.GetComponentInChildren<Button>()->onClick.Add(&panel, [&panel] { panel.Destroy(); });
}

}  // namespace engine
