#pragma once

#include "engine/ui/controls/selectable.h"

namespace GameHost {

/// A button that can be greyed and still be clicked, with a sound and a callback for each state, and a click effect.
class Button_Ex final : public engine::Button {
public:
    using ClickFunc = engine::Callback<void(engine::SceneObject*)>;

    std::string soundNormal = "click", soundGray = "click";  ///< Empty for none.
    bool m_ShowEffect = true;
    ClickFunc m_ClickFunc, m_ClickFunc_Gray;

    Button_Ex();

    /// False greys it. True gives the image back the picture it had when the button was created.
    void SetEnable(bool v);
    void SetClickFunc(ClickFunc func) { m_ClickFunc = std::move(func); }
    void Set_ClickFunc_ForGray(ClickFunc func) { m_ClickFunc_Gray = std::move(func); }
    void SetShowEffect(bool show) { m_ShowEffect = show; }
    void SetSoundNormal(std::string name) { soundNormal = std::move(name); }
    void SetSoundGray(std::string name) { soundGray = std::move(name); }

    /// The picture is loaded asynchronously, and used from the next `SetEnable(false)` after it has come.
    void Set_GrayImg_Path(const std::string& str_ImgPath);
    /// The child that is shown only while the button is grey.
    void Set_GrayTxt_Path(const std::string& str_TxtPath);
    void Set_GrayTxt_Active(bool is_Active) const;
    void Set_Btn_Image(engine::Sprite* img) const;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnClicked();

    bool m_Enable = true;
    std::string m_strGrayImg, m_Str_GrayTxtName;
    engine::Handle<engine::Image> img_Self;
    engine::Ref<engine::Sprite> sprite_Self, m_SpriteGray;
    engine::Handle<engine::Transform> m_Trans_GrayTxt;
};

}  // namespace GameHost
