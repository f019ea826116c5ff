#include "bindings/bindings.h"
#include "src/ui/controls/button_ex.h"
#include "src/ui/controls/companions.h"
#include "src/ui/controls/ui_component.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<Button_Ex, engine::Button>("KZ_Project.Button_Ex")
        .Method("SetEnable", &Button_Ex::SetEnable, {"v"})
        .Method("SetClickFunc", &Button_Ex::SetClickFunc, {"func"})
        .Method("Set_ClickFunc_ForGray", &Button_Ex::Set_ClickFunc_ForGray, {"func"})
        .Method("SetShowEffect", &Button_Ex::SetShowEffect, {"show"})
        .Method("SetSoundNormal", &Button_Ex::SetSoundNormal, {"name"})
        .Method("SetSoundGray", &Button_Ex::SetSoundGray, {"name"})
        .Method("Set_GrayImg_Path", &Button_Ex::Set_GrayImg_Path, {"str_ImgPath"})
        .Method("Set_GrayTxt_Path", &Button_Ex::Set_GrayTxt_Path, {"str_TxtPath"})
        .Method("Set_Btn_Image", &Button_Ex::Set_Btn_Image, {"img"})
        .Method("OnPointerClick", &Button_Ex::OnPointerClick, {"eventData"});

    lua.Class<UIComponent, Component>("UIComponent")
        .Field("opearateObjs", &UIComponent::opearateObjs)
        .Method("GetGameObject", &UIComponent::GetGameObject, {"objName"})
        .Method("GetComponent", &UIComponent::GetComponent, {"objName", "componentName"})
        .Method("GetComponents", &UIComponent::GetComponents, {"componentName"})
        .Method("SetActive", &UIComponent::SetActive, {"objName", "active"})
        .Method("SetActiveByIndex", &UIComponent::SetActiveByIndex, {"isToggle", "index"});

    lua.Class<BtnSelect, Component>("BtnSelect")
        .Property("Select", &BtnSelect::Select, &BtnSelect::SetSelect)
        .Property("text", &BtnSelect::GetText, &BtnSelect::SetText)
        .Field("normalGo", &BtnSelect::normalGo)
        .Field("selectGo", &BtnSelect::selectGo)
        .Field("_changeTargetGrapic", &BtnSelect::_changeTargetGrapic)
        .Field("onValueChanged", &BtnSelect::onValueChanged);

    lua.Class<SelectTool, Component>("SelectTool").Property("Select", &SelectTool::Select, &SelectTool::SetSelect);

    // A template cannot name a listener, so without this nothing could hear it.
    lua.Class<ToggleTool, Component>("ToggleTool")
        .ReadOnlyField("onValueChangedReverse", &ToggleTool::onValueChangedReverse);
}
