#include "src/ui/controls/button_ex.h"

#include "src/resources/resource_manager.h"
#include "src/services/effect_manager.h"
#include "src/services/media/sound_manager.h"

namespace GameHost {

ENGINE_COMPONENT(Button_Ex);

Button_Ex::Button_Ex() {
    onClick.Add(this, [this] { OnClicked(); });
}

void Button_Ex::Describe(engine::Fields& fields) {
    Button::Describe(fields);
    fields("soundNormal", soundNormal)("soundGray", soundGray)("m_ShowEffect", m_ShowEffect)("m_Enable", m_Enable);
    fields("m_strGrayImg", m_strGrayImg)("m_SpriteGray", m_SpriteGray);
    fields("m_Str_GrayTxtName", m_Str_GrayTxtName)("m_Trans_GrayTxt", m_Trans_GrayTxt);
}

void Button_Ex::Awake() {
    img_Self = GetComponent<engine::Image>();
    if (img_Self) sprite_Self = img_Self->GetSprite();
    Set_GrayImg_Path(std::string(m_strGrayImg));
    if (transition == engine::SelectableTransition::SpriteSwap) m_SpriteGray = disabledSprite;
}

void Button_Ex::SetEnable(bool v) {
    m_Enable = v;
    Set_GrayTxt_Active(!v);
    if (v || m_SpriteGray) Set_Btn_Image(v ? sprite_Self.Get() : m_SpriteGray.Get());
}

void Button_Ex::Set_GrayImg_Path(const std::string& str_ImgPath) {
    m_strGrayImg = str_ImgPath;
    if (str_ImgPath.empty()) return;
    ResourceManager::Instance->LoadSprite_Async(
        str_ImgPath, {this, [this](engine::Sprite* sprite) { m_SpriteGray = sprite; }}, false);
}

void Button_Ex::Set_GrayTxt_Path(const std::string& str_TxtPath) {
    m_Str_GrayTxtName = str_TxtPath;
    if (!str_TxtPath.empty()) m_Trans_GrayTxt = GetTransform().Find(str_TxtPath);
}

void Button_Ex::Set_GrayTxt_Active(bool is_Active) const {
    if (m_Trans_GrayTxt) m_Trans_GrayTxt->GetObject().SetActive(is_Active);
}

void Button_Ex::Set_Btn_Image(engine::Sprite* img) const {
    if (img_Self) img_Self->SetSprite(img);
}

void Button_Ex::OnClicked() {
    const std::string& sound = m_Enable ? soundNormal : soundGray;
    if (!sound.empty() && SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(sound);
    (m_Enable ? m_ClickFunc : m_ClickFunc_Gray)(&GetObject());
}

void Button_Ex::OnPointerClick(engine::PointerEventData& eventData) {
    Button::OnPointerClick(eventData);
    if (m_Enable && m_ShowEffect && EffectManager::Instance) {
        EffectManager::Instance->PlayUIClickEffect(&GetTransform(), eventData.position.x, eventData.position.y);
    }
}

}  // namespace GameHost
