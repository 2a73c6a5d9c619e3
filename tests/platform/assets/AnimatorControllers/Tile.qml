import QtQuick
import Tav.Platform

// A tile's animator: a shake on a trigger, a placed pose while "place" holds.
AnimatorController {
    id: controller
    objectName: "tileController"
    bools: ["select", "place"]
    ints: ["activePlayer"]
    triggers: ["shake", "select"]
    initialState: "idle"

    AnimatorState { name: "idle" }
    AnimatorState {
        name: "shake"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "rotation"; from: 0; to: 10; duration: 100 }
            NumberAnimation { target: controller.target; property: "rotation"; to: 0; duration: 100 }
            ScriptAction { script: controller.fire("shaken") }
        }
    }
    AnimatorState {
        name: "placed"
        clip: NumberAnimation { target: controller.target; property: "opacity"; to: 0.5; duration: 500 }
    }
    AnimatorState { name: "seat2" }

    AnimatorTransition { to: "shake"; trigger: "shake" }
    AnimatorTransition { from: "shake"; to: "idle"; atClipEnd: true }
    AnimatorTransition { from: "idle"; to: "placed"; bools: ({ select: true, place: true }) }
    AnimatorTransition { from: "idle"; to: "seat2"; ints: ({ activePlayer: 2 }) }
}
