#pragma once

#include "engine/ui/text/label.h"

namespace GameHost {

/// Keeps a background and the parent sized to the label on its object, which first grows in width and then wraps. A
/// refit reads the label's size of the last layout, so a change takes a frame or two to settle.
class BgFitText final : public engine::Component {
public:
    float maxWidth = 612;
    int lineMaxCharacter = 14;                     ///< A shorter text never wraps.
    engine::Handle<engine::RichText> textMeshPro;  ///< Comes before `text`.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::UIRect> traget;  ///< The background.
    float padding = 10;
    bool openUpdate = false;  ///< Refits in every frame.

    void UpdateTextFit();
    /// True when it cannot act.
    bool CheckIsNull() const { return !traget || !cSF; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Fit(bool wraps);

    static inline float s_srcH_parent = 0;  ///< The first instance's parent's height, which all share.
    engine::Vec2 initSize{0};
    engine::Handle<engine::UIRect> textRect, parentRTrans;
    engine::Handle<engine::ContentSizeFitter> cSF;
};

/// Counts the number in the plain label on its object up or down.
class DigitalScroll final : public engine::Component {
public:
    /// `nF` has "{0}" for the number; "{0:N0}" groups thousands, and "{0:D3}" or "{0:000}" pads with zeros. Throws
    /// `Error` for another placeholder. A count that is restarted while it runs keeps the time it has waited.
    void SetInfo(float start, float target, float sTime, float dTime, std::string nF);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override { text = GetComponent<engine::Text>(); }
    void Update() override;
    void Show() const;

    engine::Handle<engine::Text> text;
    double currentValue = 0, speed = 0;  ///< A float would stop counting once a step is below its precision.
    float startValue = 0, targetValue = 100, scrollTime = 1, delayTime = 1, timer = 0;
    std::string numFormat = "{0}";
    bool play = false;
};

/// Gives the plain label on its object the game font "HKPOP".
class AutoTextFont final : public engine::Component {
    void Awake() override;
};

/// A plain label with a style number, which nothing in the host reads.
class Text_Ex final : public engine::Text {
public:
    int m_textType = 0;

    void Describe(engine::Fields& fields) override;
};

struct Text_Type {
    int int_FontSize;
    engine::Color color_Text;
    int int_OutLineSize;
    engine::Color color_OutLine;
};

struct Text_Ex_Type {
    static constexpr Text_Type type_Item_1{30, {}, 3, {}};
};

/// Only carries its fields.
class TMPTool final : public engine::Component {
public:
    std::string mMatName;
    engine::Ref<engine::Material> mMat;
    bool UseDefult = true;
    engine::Handle<engine::RichText> mTMP;

    void Describe(engine::Fields& fields) override {
        fields("mMatName", mMatName)("mMat", mMat)("UseDefult", UseDefult)("mTMP", mTMP);
    }
};

}  // namespace GameHost
