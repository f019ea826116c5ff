/*
 * Shows the chosen option in a caption, and on a click builds a list of rows below the root
 * canvas. The whole list hangs under one transparent blocker over the screen, so `list_` alone
 * tells whether it is open, and destroying that object removes everything. A click on a row ends
 * in SetValue, which clamps the value, refreshes the caption and reports a change. Each opening
 * builds the rows anew from the options of that moment.
 */
#include "engine/ui/text/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_rect.h"

namespace engine {
namespace {

constexpr int kListSortingOrder = 30000;

/// A child that fills `parent`, in one colour.
Image& Panel(std::string name, const Component& parent, Color color) {
    SceneObject& object = SceneObject::Create(std::move(name), &parent.GetTransform());
    object.SetLayer(parent.GetObject().Layer());
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.GetUIRect().Stretch();
    return image;
}

}  // namespace

ENGINE_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("captionText", captionText)("options", options)("value", value_)("listColor", listColor)("visibleRows",
                                                                                                    visibleRows);
}

void Dropdown::SetValue(int value) {
    const int before = GetValue();
    value_ = value;
    // GetValue clamps what was just stored: with three options, 7 becomes 2. Setting 7 again then
    // changes nothing and raises no event.
    value_ = GetValue();
    RefreshShownValue();
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    value_ = 0;
    ReplaceOptions(std::move(texts));
}

// The stored value is not clamped here. With value 4 and three new options the last one is shown,
// and a later list of five shows number 4 again.
void Dropdown::ReplaceOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Label* caption = Caption()) caption->SetText(options.empty() ? "" : options[size_t(GetValue())]);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    const Canvas* canvas = Canvas::Of(GetObject());
    // Empty options must stop here, as the clamp of the visible rows needs an upper bound of at
    // least 1.
    if (list_ || !canvas || !IsActiveAndEnabled() || options.empty()) return;
    const Canvas& root = canvas->Root();

    // A click beside the list closes it, and reaches nothing else.
    SceneObject& blocker = Panel("Dropdown List", root, {0, 0, 0, 0}).GetObject();
    list_ = &blocker;
    auto& above = blocker.AddComponent<Canvas>();
    above.sortingLayerName = canvas->sortingLayerName;
    above.sortingOrder = kListSortingOrder;
    above.SetOverrideSorting(true);
    blocker.AddComponent<Button>().onClick.Add(this, [this] { Hide(); });

    // Both rectangles are in the blocker's space, with y upwards, so they can be compared
    // directly.
    const Rect own = GetUIRect().RectIn(blocker.GetTransform()), screen = above.GetUIRect().GetRect();
    const float height = own.height * float(std::clamp(visibleRows, 1, int(options.size())));
    // Opens downwards if the list fits there, or else if the dropdown is in the upper half. On a
    // screen from 0 to 800, a dropdown 40 high at y 100 with eight rows needs 320, so it opens
    // upwards, and the view starts 800 - (140 + 320) = 340 from the top.
    const bool opensDown = own.y - height >= screen.y || own.Center().y > screen.Center().y;
    UIRect& view = Panel("Viewport", above, listColor).GetUIRect();
    const float fromTop = screen.Max().y - (opensDown ? own.y : own.Max().y + height);
    view.PlaceFromStart(0, own.x - screen.x, own.width);
    view.PlaceFromStart(1, fromTop, height);
    view.GetObject().AddComponent<RectMask>();

    UIRect& content = Panel("Content", view, listColor).GetUIRect();
    content.PlaceFromStart(1, 0, own.height * float(options.size()));
    auto& scroll = view.GetObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;
    for (int index = 0; index < int(options.size()); ++index) AddRow(content, index, own.height);
}

void Dropdown::AddRow(UIRect& content, int index, float height) {
    Image& row = Panel(fmt::format("Item {}", index), content,
                       listColor * (index == GetValue() ? Color{0.88f, 0.88f, 0.88f, 1} : Color()));
    row.GetUIRect().PlaceFromStart(1, height * float(index), height);
    row.GetObject().AddComponent<Button>().onClick.Add(this, [this, index] {
        // Closed before the value is set, so a listener of the change finds the list gone and may
        // open it again.
        Hide();
        SetValue(index);
    });
    // A caption on the dropdown's own object cannot be copied alone.
    const Label* caption = Caption();
    const bool copies = caption && !GetTransform().IsWithin(caption->GetTransform());
    Label& label = copies ? SceneObject::Instantiate(caption->GetObject(), &row.GetTransform()).Require<Label>()
                          : SceneObject::Create("Label", &row.GetTransform()).AddComponent<Text>();
    // A copy keeps the caption's colour and placement; only a label made from nothing needs them.
    if (!copies) label.SetColor({0, 0, 0, 1});
    if (!copies) label.GetUIRect().Stretch();
    if (size_t(index) < options.size()) label.SetText(options[size_t(index)]);
}

void Dropdown::Hide() {
    // Emptied first, so a repeated call, such as the one from OnDisable, does nothing.
    const Handle<SceneObject> list = std::exchange(list_, nullptr);
    if (!list) return;
    list->SetActive(false);
    list->Destroy();
}

}  // namespace engine
