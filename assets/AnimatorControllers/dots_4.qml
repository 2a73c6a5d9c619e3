import QtQuick
import Tav.Platform

// The page dots for 4 seats: one page per seat, paged by swipes or jumped to directly.
AnimatorController {
    id: controller
    ints: ["playerCount"]
    triggers: ["swipeLeft", "swipeRight", "direct0", "direct1", "direct2", "direct3"]
    initialState: "page0"

    AnimatorState {
        name: "page0"
        clip: NumberAnimation { target: controller.target; property: "page"; to: 0; duration: 380; easing.type: Easing.InOutCubic }
    }
    AnimatorState {
        name: "page1"
        clip: NumberAnimation { target: controller.target; property: "page"; to: 1; duration: 380; easing.type: Easing.InOutCubic }
    }
    AnimatorState {
        name: "page2"
        clip: NumberAnimation { target: controller.target; property: "page"; to: 2; duration: 380; easing.type: Easing.InOutCubic }
    }
    AnimatorState {
        name: "page3"
        clip: NumberAnimation { target: controller.target; property: "page"; to: 3; duration: 380; easing.type: Easing.InOutCubic }
    }

    AnimatorTransition { to: "page0"; trigger: "direct0"; canReenter: true }
    AnimatorTransition { to: "page1"; trigger: "direct1"; canReenter: true }
    AnimatorTransition { to: "page2"; trigger: "direct2"; canReenter: true }
    AnimatorTransition { to: "page3"; trigger: "direct3"; canReenter: true }
    AnimatorTransition { from: "page0"; to: "page1"; trigger: "swipeRight" }
    AnimatorTransition { from: "page0"; to: "page3"; trigger: "swipeLeft" }
    AnimatorTransition { from: "page1"; to: "page2"; trigger: "swipeRight" }
    AnimatorTransition { from: "page1"; to: "page0"; trigger: "swipeLeft" }
    AnimatorTransition { from: "page2"; to: "page3"; trigger: "swipeRight" }
    AnimatorTransition { from: "page2"; to: "page1"; trigger: "swipeLeft" }
    AnimatorTransition { from: "page3"; to: "page0"; trigger: "swipeRight" }
    AnimatorTransition { from: "page3"; to: "page2"; trigger: "swipeLeft" }
}
