import QtQuick
import Tav.Platform

// A second controller for swapping: it knows only "pulse".
AnimatorController {
    id: controller
    triggers: ["pulse"]
    initialState: "rest"
    AnimatorState { name: "rest" }
    AnimatorState {
        name: "pulse"
        clip: NumberAnimation { target: controller.target; property: "scale"; from: 1; to: 1.2; duration: 200 }
    }
    AnimatorTransition { to: "pulse"; trigger: "pulse" }
}
