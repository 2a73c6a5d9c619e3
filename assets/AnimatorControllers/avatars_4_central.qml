import QtQuick
import Tav.Platform

// The turn-order strip of a 4-seat match while the boards are shown: it slides to the shown seat's
// avatar as the board changes.
AnimatorController {
    id: controller
    bools: ["direct0", "direct1", "direct2", "direct3"]
    triggers: ["swipeRight", "swipeLeft"]
    initialState: "strip"
    AnimatorState { name: "strip" }
    AnimatorState {
        name: "seat0"
        clip: NumberAnimation { target: controller.target; property: "shownSeat"; to: 0; duration: 300; easing.type: Easing.InOutCubic }
    }
    AnimatorState {
        name: "seat1"
        clip: NumberAnimation { target: controller.target; property: "shownSeat"; to: 1; duration: 300; easing.type: Easing.InOutCubic }
    }
    AnimatorState {
        name: "seat2"
        clip: NumberAnimation { target: controller.target; property: "shownSeat"; to: 2; duration: 300; easing.type: Easing.InOutCubic }
    }
    AnimatorState {
        name: "seat3"
        clip: NumberAnimation { target: controller.target; property: "shownSeat"; to: 3; duration: 300; easing.type: Easing.InOutCubic }
    }
    AnimatorTransition { to: "seat0"; bools: ({ direct0: true }) }
    AnimatorTransition { to: "seat1"; bools: ({ direct1: true }) }
    AnimatorTransition { to: "seat2"; bools: ({ direct2: true }) }
    AnimatorTransition { to: "seat3"; bools: ({ direct3: true }) }
    // A swipe is told by the seat flag it brings; the triggers only mark it.
    AnimatorTransition { to: "strip"; trigger: "swipeRight"; canReenter: true; bools: ({ direct0: false, direct1: false, direct2: false, direct3: false }) }
    AnimatorTransition { to: "strip"; trigger: "swipeLeft"; canReenter: true; bools: ({ direct0: false, direct1: false, direct2: false, direct3: false }) }
}
