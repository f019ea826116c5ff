/*
 * Gives Lua scripts access to five UI components by pairing script names with C++ members and a
 * help text for each. The statements here only register; the behaviour runs later in the bound
 * classes, when a script calls a member or the UI raises an event. The classes do not refer to one
 * another here, so each can be changed alone. The quoted names are what scripts depend on: a C++
 * member may be renamed if its pointer is changed too, but a changed string breaks the scripts
 * that use it.
 */
#include "bindings/bindings.h"
#include "src/ui/controls/button_ex.h"
#include "src/ui/controls/companions.h"
#include "src/ui/controls/ui_component.h"

using namespace GameHost;
using engine::Component;

// Each statement is one chain that ends at its semicolon, and a member belongs to the class that
// opens its chain. The names in braces are plain strings in parameter order, so a changed
// signature needs them and the help text changed by hand.
BINDINGS(lua) {
    // The order of calls decides which picture shows. Created with picture A, then `Set_Btn_Image`
    // B, `SetEnable(false)` with grey picture C loaded, `SetEnable(true)`: the button shows A, B,
    // C, and then A again, so B must be set anew after enabling. The grey picture loads in the
    // background, so a `SetEnable(false)` straight after `Set_GrayImg_Path` may come too early and
    // has to be repeated to show it.
    lua.Class<Button_Ex, engine::Button>(
           "KZ_Project.Button_Ex",
           "A button that can be greyed and still be clicked: each state has its own click callback and sound, the "
           "grey state its own picture and caption, and a click while enabled plays the click effect at the touch "
           "point. Sounds and effects are skipped while their managers do not exist yet; the callback is still called.")
        .Method("SetEnable", &Button_Ex::SetEnable, {"v"},
                "True enables it and gives its image back the picture it had when the button was created; false "
                "greys it: shows the grey caption and, once a grey picture has come, that picture. A greyed button "
                "still takes clicks, plays `soundGray` and calls the grey callback.")
        .Method("SetClickFunc", &Button_Ex::SetClickFunc, {"func"},
                "Called with the button's object on each click while enabled; replaces the one before.")
        .Method("Set_ClickFunc_ForGray", &Button_Ex::Set_ClickFunc_ForGray, {"func"},
                "Called with the button's object on each click while greyed; replaces the one before.")
        .Method("SetShowEffect", &Button_Ex::SetShowEffect, {"show"},
                "Whether a click while enabled plays the click effect; default true.")
        .Method("SetSoundNormal", &Button_Ex::SetSoundNormal, {"name"},
                "The sound effect of a click while enabled; default \"click\", empty for none.")
        .Method("SetSoundGray", &Button_Ex::SetSoundGray, {"name"},
                "The sound effect of a click while greyed; default \"click\", empty for none.")
        .Method("Set_GrayImg_Path", &Button_Ex::Set_GrayImg_Path, {"str_ImgPath"},
                "Loads the grey picture at the asset path in the background; it is shown from the next "
                "`SetEnable(false)` after it has come. Empty loads nothing.")
        .Method("Set_GrayTxt_Path", &Button_Ex::Set_GrayTxt_Path, {"str_TxtPath"},
                "The child, by its path below the button, that is shown only while the button is grey. A path that "
                "names no child leaves the caption unset, and showing it then does nothing.")
        .Method("Set_Btn_Image", &Button_Ex::Set_Btn_Image, {"img"},
                "Shows `img` on the button's own image, if it has one. `SetEnable(true)` later puts back the picture "
                "of the button's creation, not this one.")
        .Method("OnPointerClick", &Button_Ex::OnPointerClick, {"eventData"},
                "The click handler: the button's own click (sound and callback of the present state), then, while "
                "enabled with the effect on, the click effect at the pointer's screen position. A script may call it "
                "with a record, as if the click had come.");

    // The flag is the last argument of `SetActive` but the first of `SetActiveByIndex`. With the
    // list A, B and a second object also named A, `GetGameObject("A")` gives entry 0, and the
    // third is reached with `SetActiveByIndex(true, 2)`. `GetComponents` keeps the list's
    // positions, so a nil in the middle does not mean the end. The spelling `opearateObjs` is the
    // name that scripts use.
    lua.Class<UIComponent, Component>("UIComponent",
                                      "A panel's list of objects, reached by name or by index. A name or index that "
                                      "is not there logs an error and gives nil.")
        .Field("opearateObjs", &UIComponent::opearateObjs,
               "The objects. Their names are read once, when the component is created: objects put in later are "
               "reached by index and by `GetComponents` only. Of two with one name the first is reached by name, and "
               "the second logs an error then.")
        .Method("GetGameObject", &UIComponent::GetGameObject, {"objName"}, "The listed object of that name, or nil.")
        .Method("GetComponent", &UIComponent::GetComponent, {"objName", "componentName"},
                "The component of the class named `componentName` on the listed object `objName`, or nil.")
        .Method("GetComponents", &UIComponent::GetComponents, {"componentName"},
                "For each listed object in order, its component of the class named `componentName`; nil where it has "
                "none or the entry is empty.")
        .Method("SetActive", &UIComponent::SetActive, {"objName", "active"},
                "Activates or deactivates the listed object of that name.")
        .Method(
            "SetActiveByIndex", &UIComponent::SetActiveByIndex, {"isToggle", "index"},
            "Activates (`isToggle` true) or deactivates the listed object at `index`, counted from 0; an empty entry "
            "is left alone.");

    // `Select` has no stored flag behind it, so activating `selectGo` directly changes what it
    // reads without raising `onValueChanged`. Writing the present value still raises the event, so
    // a listener that writes `Select` back unconditionally calls itself without end. With
    // `normalGo` unset, writing true changes no look, yet listeners get true while `Select` may
    // still read false.
    lua.Class<BtnSelect, Component>("BtnSelect",
                                    "A button with two looks, a normal and a selected object, of which one is active.")
        .Property("Select", &BtnSelect::Select, &BtnSelect::SetSelect,
                  "Whether `selectGo` is active (false without it): read from the looks, not kept. Writing true shows "
                  "`selectGo` and hides `normalGo` (false the other way) when both are set, and then raises "
                  "`onValueChanged` with the value in every case.")
        .Property("text", &BtnSelect::GetText, &BtnSelect::SetText,
                  "The caption: the label, plain or distance-field, on the child \"TextName\" of each look. Nil unless "
                  "both looks are set and one has such a label; writing sets every one.")
        .Field("normalGo", &BtnSelect::normalGo, "The look of the normal state.")
        .Field("selectGo", &BtnSelect::selectGo, "The look of the selected state.")
        .Field("_changeTargetGrapic", &BtnSelect::_changeTargetGrapic,
               "Whether selecting also makes the shown look's image the button's target graphic (when both looks "
               "have an image).")
        .Field("onValueChanged", &BtnSelect::onValueChanged, "Raised with the value at each write of `Select`.");

    // Unlike `BtnSelect`, this class stores its flag and has no event here, so whoever writes
    // `Select` must tell others itself. The two colours, the image and the marker are not bound,
    // so scripts take them as the template set them. Without an image the marker also stays as it
    // was.
    lua.Class<SelectTool, Component>(
           "SelectTool",
           "A selected flag that recolours an image (its own, unless the template names another) and shows a marker.")
        .Property("Select", &SelectTool::Select, &SelectTool::SetSelect,
                  "The flag. Writing stores it, colours the image with the selected colour (default grey 0.5) or the "
                  "normal one (default white), and shows or hides the marker; without an image only the flag "
                  "changes.");

    // A template cannot name a listener, so without this nothing could hear it.
    lua.Class<ToggleTool, Component>("ToggleTool",
                                     "Raises the changes of the toggle on its object with the value inverted.")
        .ReadOnlyField("onValueChangedReverse", &ToggleTool::onValueChangedReverse,
                       "Raised at each change of the toggle with the opposite of its value: false when it turns on.");
}
