/*
 * Lets Lua scripts hear pointer input through five components placed on UI elements. An event
 * reaches a component's handler, which calls the callbacks that scripts left there, or sets a flag
 * for them to read. The components differ in what they keep and pass: `UIEvent` holds lists and
 * passes the event record, `PointEvent` holds one callback a slot and passes coordinates, and
 * `PEListener` adds a number to the record. The handlers are bound as well, so a script can drive
 * the same path itself with a record.
 */
#include "bindings/bindings.h"
#include "src/ui/pointer/listeners.h"
#include "src/ui/pointer/point_event.h"
#include "src/ui/pointer/ui_event.h"

using namespace GameHost;
using engine::Component;

namespace {

// Shared by the plain handlers of `UIEvent`, `PointEvent` and `PEListener`. Handlers with more to
// tell, such as `UIEvent::OnPointerClick`, carry their own text; do the same when a handler gains
// an effect, since an edit here changes the help in all three classes.
constexpr const char* kHandler =
    "The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.";
// One call takes out one entry: from the list f, g, f, removing f leaves g, f, and f still runs at
// the next event. A script must keep the function value that it added, because a new closure with
// the same body need not compare equal, and the failed removal goes unreported.
constexpr const char* kRemove = "Removes the first entry equal to `callback`; none is no error.";

}  // namespace

// The callbacks' arguments differ from class to class: the record in `UIEvent`, the record and a
// number in `PEListener`, the object with x and y in most of `PointEvent`. A script that moves
// from one component to another has to change its functions' parameters too.
BINDINGS(lua) {
    // `Add` and `Remove` are templates with one instance for each kind of event, so the two names
    // of a pair must be bound to the same kind; a mix-up would show no error, as removing an
    // absent callback is allowed. With A over B over C, all passing clicks on, A's pass reaches B,
    // and B's skips A and reaches C. As parents' handlers are not run, a pass that lands on a
    // button's child label does not click the button.
    lua.Class<UIEvent, Component>(
           "UIEvent",
           "Calls lists of script callbacks, each with the pointer-event record, for six kinds of event on its "
           "element, in the order they were added; one callback may be added twice. A callback added while its list "
           "is called is called in the same walk, up to 1,000 of them; the rest wait for the next event, with a "
           "warning.")
        .Field("isPenetrate", &UIEvent::isPenetrate,
               "Whether a click, after this component's callbacks, is passed on to the topmost other element under the "
               "pointer, whose own click handlers (not its parents') then run with the same record; default false. An "
               "object that the click has reached already is passed over, so a pass never comes back; of several of "
               "these on one object, the last that passes on does so for all.")
        .Method("AddPointerDown", &UIEvent::Add<UIEvent::PointerDown>, {"callback"},
                "Adds a callback of a pointer going down on the element.")
        .Method("RemovePointerDown", &UIEvent::Remove<UIEvent::PointerDown>, {"callback"}, kRemove)
        .Method("AddPointerMove", &UIEvent::Add<UIEvent::PointerMove>, {"callback"},
                "Adds a callback of each move of the pointer over the element, pressed or not.")
        .Method("RemovePointerMove", &UIEvent::Remove<UIEvent::PointerMove>, {"callback"}, kRemove)
        .Method("AddPointerUp", &UIEvent::Add<UIEvent::PointerUp>, {"callback"},
                "Adds a callback of a pointer going up that went down on the element.")
        .Method("RemovePointerUp", &UIEvent::Remove<UIEvent::PointerUp>, {"callback"}, kRemove)
        .Method("AddPointerClick", &UIEvent::Add<UIEvent::PointerClick>, {"callback"},
                "Adds a callback of a click on the element.")
        .Method("RemovePointerClick", &UIEvent::Remove<UIEvent::PointerClick>, {"callback"}, kRemove)
        .Method("AddDrag", &UIEvent::Add<UIEvent::Drag>, {"callback"},
                "Adds a callback of each step of a drag that began on the element.")
        .Method("RemoveDrag", &UIEvent::Remove<UIEvent::Drag>, {"callback"}, kRemove)
        .Method("AddEndDrag", &UIEvent::Add<UIEvent::EndDrag>, {"callback"},
                "Adds a callback of the end of a drag that began on the element.")
        .Method("RemoveEndDrag", &UIEvent::Remove<UIEvent::EndDrag>, {"callback"}, kRemove)
        .Method("OnPointerDown", &UIEvent::OnPointerDown, {"eventData"}, kHandler)
        .Method("OnPointerMove", &UIEvent::OnPointerMove, {"eventData"}, kHandler)
        .Method("OnPointerUp", &UIEvent::OnPointerUp, {"eventData"}, kHandler)
        .Method("OnPointerClick", &UIEvent::OnPointerClick, {"eventData"},
                "The click handler: the click callbacks, then the pass to the element below when `isPenetrate` is "
                "set. A script may call it with a record, as if the click had come.")
        .Method("OnDrag", &UIEvent::OnDrag, {"eventData"}, kHandler)
        .Method("OnEndDrag", &UIEvent::OnEndDrag, {"eventData"}, kHandler);

    // `minLen` serves both moves and the pinch, though it is set with the move callback. With 20,
    // drag steps of 8 pixels in one direction give nothing at 8 and 16, then a report at 24, from
    // where the distance counts anew. The long press reports that last position, so it can lag
    // behind the finger by just under `minLen`. Fingers that came down 300 pixels apart and are
    // now 220 apart give 300 - 220 = 80. With `contTime` 1 and the default interval, long-press
    // reports come at roughly 1, 2 and 3 s.
    lua.Class<PointEvent, Component>(
           "PointEvent",
           "Reports pointer down, move and up on its element with the screen position in pixels, a two-finger pinch, "
           "and a long press that repeats. Each callback is optional, and each setter replaces the one before.")
        .Method("AddLongPressEvent", &PointEvent::AddLongPressEvent, {"contTime", "loopInterTime", "funcCB"},
                "Sets the long press. Once a press has been held `contTime` seconds (default 1), `funcCB` gets (the "
                "report's number, from 1; x and y of the last reported position) every `loopInterTime` seconds; with "
                "an interval of 0 or less (default -1) the first report comes a frame later and each next one after "
                "another `contTime`. Numbers start at 1 with each press. Without `funcCB` nothing is reported, and a "
                "pinch holds the timer.")
        .Method("ChangeLongPressEventState", &PointEvent::ChangeLongPressEventState, {"is_TriggerEvent"},
                "Forces the long press into reporting (true) or back to waiting (false).")
        .Method("Change_IsDo", &PointEvent::Change_IsDo, {"is_Do"},
                "Forces whether a press is held; false stops the long press until the next press.")
        .Method("Set_IsDoPressEvent", &PointEvent::Set_IsDoPressEvent, {"isDoPressEvent"},
                "Switches the long press on or off; on by default.")
        .Method("SetOnPointerDown_Action", &PointEvent::SetOnPointerDown_Action, {"callback"},
                "Called with (the component's object, x, y) at each pointer down.")
        .Method("SetOnPointerMove_Action", &PointEvent::SetOnPointerMove_Action, {"callback", "minLen"},
                "Called with (the component's object, x, y) during a drag whenever the pointer is `minLen` pixels or "
                "more from the last reported position; shorter steps add up. `minLen` (default 0.1) is also how far "
                "a finger must move for a pinch to be reported.")
        .Method("SetOnPointerUp_Action", &PointEvent::SetOnPointerUp_Action, {"callback"},
                "Called with (the component's object, x, y) at each pointer up.")
        .Method("SetDoubleMove_Action", &PointEvent::SetDoubleMove_Action, {"callback"},
                "The pinch. With two fingers down, a drag step in which a finger has moved more than the minimum "
                "length calls it with (the component's object, the fingers' distance when the second came down minus "
                "their distance now): positive when they are closer. Two-finger steps report no move. Without it two "
                "fingers drag as one.")
        .Method("OnPointerDown", &PointEvent::OnPointerDown, {"eventData"}, kHandler)
        .Method("OnPointerUp", &PointEvent::OnPointerUp, {"eventData"}, kHandler)
        .Method("OnDrag", &PointEvent::OnDrag, {"eventData"}, kHandler);

    // One press gives either a long press or a click, not both: with `Delay` 2, a release after
    // 1.5 s raises the click, while a hold of 3 s calls the press listener and its release raises
    // nothing. Both `Add` methods replace: after `AddClickListener` with f and then g, the
    // template's listeners and g run, but not f. The returned event is there for a script that
    // wants more than one.
    lua.Class<OnPressTool, Component>("OnPressTool",
                                      "Tells a long press on its element from a click: a press held `Delay` seconds "
                                      "calls the press listener once; a release before then raises the click event.")
        .Field("Delay", &OnPressTool::Delay, "Seconds that a press is held to be a long press; default 2.")
        .Method("AddPressListener", &OnPressTool::AddPressListener, {"action"},
                "The listener of a long press, called once in the first frame after `Delay` has passed; replaces the "
                "one before.")
        .Method("AddClickListener", &OnPressTool::AddClickListener, {"action"},
                "Replaces the click listeners that scripts added with `action`, and returns the click event. Listeners "
                "that the template set stay, and are called first.")
        .Method("OnPointerDown", &OnPressTool::OnPointerDown, {"eventData"},
                "Starts timing a press, and logs \"长按\". A script may call it as if the event had come.")
        .Method("OnPointerUp", &OnPressTool::OnPointerUp, {"eventData"},
                "Ends the press, and logs \"松开\"; before `Delay` it raises the click event.");

    // `index` lets many elements share one function: give each row its number, and a click on the
    // row with 3 calls it with the record and 3. The two trigger callbacks get the collider
    // without that number. All callbacks are plain fields, so assigning one drops the function
    // that was there.
    lua.Class<PEListener, Component>("PEListener",
                                     "Forwards click, down, up and drag on its element with a number that the scripts "
                                     "chose, and the 2D trigger contacts of its object.")
        .Field("onClick", &PEListener::onClick, "Called with (the pointer-event record, `index`) at each click.")
        .Field("onClickDown", &PEListener::onClickDown,
               "Called with (the pointer-event record, `index`) at each pointer down.")
        .Field("onClickUp", &PEListener::onClickUp,
               "Called with (the pointer-event record, `index`) at each pointer up.")
        .Field("onDrag", &PEListener::onDrag, "Called with (the pointer-event record, `index`) at each drag step.")
        .Field("onTrigger", &PEListener::onTrigger,
               "Called with the other 2D collider when it enters the trigger on this object.")
        .Field("onTriggerExit", &PEListener::onTriggerExit, "Called with the other 2D collider when it leaves it.")
        .Field("index", &PEListener::index, "Passed back with every pointer callback; default 0.")
        .Method("OnPointerClick", &PEListener::OnPointerClick, {"eventData"}, kHandler)
        .Method("OnPointerDown", &PEListener::OnPointerDown, {"eventData"}, kHandler)
        .Method("OnPointerUp", &PEListener::OnPointerUp, {"eventData"}, kHandler)
        .Method("OnDrag", &PEListener::OnDrag, {"eventData"}, kHandler);

    // `clickState` is one value for all instances, so it tells that some element was clicked but
    // not which. To watch for a new click, a script sets it to false first and then reads it.
    // `OnDrag` has to stay although it does nothing: by being there it takes the drag that the
    // enclosing scroll view would otherwise get.
    lua.Class<OnPointerClickEvent, Component>("OnPointerClickEvent",
                                              "Sets the class-wide `clickState` when any element that carries it is "
                                              "clicked, and keeps a drag that begins on it from scrolling what "
                                              "encloses it.")
        .StaticField("clickState", &OnPointerClickEvent::clickState,
                     "True once any of these has been clicked; false at the start, and set back only by scripts.")
        .Method("OnPointerClick", &OnPointerClickEvent::OnPointerClick, {"eventData"}, "Sets `clickState`.")
        .Method("OnDrag", &OnPointerClickEvent::OnDrag, {"eventData"}, "Takes the drag, and does nothing.");
}
