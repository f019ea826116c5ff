#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// What something asks for along one axis. A negative number asks nothing.
struct LayoutSizes {
    float min = -1, preferred = -1;
    float flexible = -1;  ///< Its share of the room that is left over.
};

/// A component that has sizes to ask for. Heights are asked after widths have been settled.
class LayoutSource {
public:
    virtual LayoutSizes GetLayoutSizes(int axis) = 0;
    /// Of an object's sources the highest counts, and among equals the largest size.
    virtual int LayoutPriority() const { return 0; }

protected:
    virtual ~LayoutSource() = default;
};

/// A component that sizes its own rectangle, or places its children's.
class LayoutController : public UIElement {
public:
    virtual void ApplyLayout(int axis) = 0;
    virtual bool PlacesChildren() const = 0;

    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

class Layout {
public:
    /// What the object's enabled sources come to. Nothing is negative, and `preferred` is at least `min`.
    static LayoutSizes SizesOf(const UIRect& rect, int axis);
    /// Has the layout that `rect` is part of, if any, rebuilt in the frame's UI step.
    static void MarkDirty(UIRect& rect);
    /// Lays out `root` and all below it now.
    static void Rebuild(UIRect& root);
};

/// Gives sizes by hand, in place of those of the object's other components.
class LayoutElement final : public UIElement, public LayoutSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
          flexibleHeight = -1;

    /// After a change of the fields.
    void SetDirty();

    LayoutSizes GetLayoutSizes(int axis) override;
    int LayoutPriority() const override { return 1; }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENGINE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

/// Gives its rectangle the size that the object asks for. Call `SetDirty` after a change of its fields.
class ContentSizeFitter final : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained, verticalFit = FitMode::Unconstrained;

    void ApplyLayout(int axis) override;
    bool PlacesChildren() const override { return false; }
    void Describe(Fields& fields) override { fields("horizontalFit", horizontalFit)("verticalFit", verticalFit); }
};

}  // namespace engine
