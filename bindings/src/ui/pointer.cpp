#include "bindings/bindings.h"
#include "src/ui/pointer/listeners.h"
#include "src/ui/pointer/point_event.h"
#include "src/ui/pointer/ui_event.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<UIEvent, Component>("UIEvent")
        .Field("isPenetrate", &UIEvent::isPenetrate)
        .Method("AddPointerDown", &UIEvent::Add<UIEvent::PointerDown>, {"callback"})
        .Method("RemovePointerDown", &UIEvent::Remove<UIEvent::PointerDown>, {"callback"})
        .Method("AddPointerMove", &UIEvent::Add<UIEvent::PointerMove>, {"callback"})
        .Method("RemovePointerMove", &UIEvent::Remove<UIEvent::PointerMove>, {"callback"})
        .Method("AddPointerUp", &UIEvent::Add<UIEvent::PointerUp>, {"callback"})
        .Method("RemovePointerUp", &UIEvent::Remove<UIEvent::PointerUp>, {"callback"})
        .Method("AddPointerClick", &UIEvent::Add<UIEvent::PointerClick>, {"callback"})
        .Method("RemovePointerClick", &UIEvent::Remove<UIEvent::PointerClick>, {"callback"})
        .Method("AddDrag", &UIEvent::Add<UIEvent::Drag>, {"callback"})
        .Method("RemoveDrag", &UIEvent::Remove<UIEvent::Drag>, {"callback"})
        .Method("AddEndDrag", &UIEvent::Add<UIEvent::EndDrag>, {"callback"})
        .Method("RemoveEndDrag", &UIEvent::Remove<UIEvent::EndDrag>, {"callback"})
        .Method("OnPointerDown", &UIEvent::OnPointerDown, {"eventData"})
        .Method("OnPointerMove", &UIEvent::OnPointerMove, {"eventData"})
        .Method("OnPointerUp", &UIEvent::OnPointerUp, {"eventData"})
        .Method("OnPointerClick", &UIEvent::OnPointerClick, {"eventData"})
        .Method("OnDrag", &UIEvent::OnDrag, {"eventData"})
        .Method("OnEndDrag", &UIEvent::OnEndDrag, {"eventData"});

    lua.Class<PointEvent, Component>("PointEvent")
        .Method("AddLongPressEvent", &PointEvent::AddLongPressEvent, {"contTime", "loopInterTime", "funcCB"})
        .Method("ChangeLongPressEventState", &PointEvent::ChangeLongPressEventState, {"is_TriggerEvent"})
        .Method("Change_IsDo", &PointEvent::Change_IsDo, {"is_Do"})
        .Method("Set_IsDoPressEvent", &PointEvent::Set_IsDoPressEvent, {"isDoPressEvent"})
        .Method("SetOnPointerDown_Action", &PointEvent::SetOnPointerDown_Action, {"callback"})
        .Method("SetOnPointerMove_Action", &PointEvent::SetOnPointerMove_Action, {"callback", "minLen"})
        .Method("SetOnPointerUp_Action", &PointEvent::SetOnPointerUp_Action, {"callback"})
        .Method("SetDoubleMove_Action", &PointEvent::SetDoubleMove_Action, {"callback"})
        .Method("OnPointerDown", &PointEvent::OnPointerDown, {"eventData"})
        .Method("OnPointerUp", &PointEvent::OnPointerUp, {"eventData"})
        .Method("OnDrag", &PointEvent::OnDrag, {"eventData"});

    lua.Class<OnPressTool, Component>("OnPressTool")
        .Field("Delay", &OnPressTool::Delay)
        .Method("AddPressListener", &OnPressTool::AddPressListener, {"action"})
        .Method("AddClickListener", &OnPressTool::AddClickListener, {"action"})
        .Method("OnPointerDown", &OnPressTool::OnPointerDown, {"eventData"})
        .Method("OnPointerUp", &OnPressTool::OnPointerUp, {"eventData"});

    lua.Class<PEListener, Component>("PEListener")
        .Field("onClick", &PEListener::onClick)
        .Field("onClickDown", &PEListener::onClickDown)
        .Field("onClickUp", &PEListener::onClickUp)
        .Field("onDrag", &PEListener::onDrag)
        .Field("onTrigger", &PEListener::onTrigger)
        .Field("onTriggerExit", &PEListener::onTriggerExit)
        .Field("index", &PEListener::index)
        .Method("OnPointerClick", &PEListener::OnPointerClick, {"eventData"})
        .Method("OnPointerDown", &PEListener::OnPointerDown, {"eventData"})
        .Method("OnPointerUp", &PEListener::OnPointerUp, {"eventData"})
        .Method("OnDrag", &PEListener::OnDrag, {"eventData"});

    lua.Class<OnPointerClickEvent, Component>("OnPointerClickEvent")
        .StaticField("clickState", &OnPointerClickEvent::clickState)
        .Method("OnPointerClick", &OnPointerClickEvent::OnPointerClick, {"eventData"})
        .Method("OnDrag", &OnPointerClickEvent::OnDrag, {"eventData"});
}
