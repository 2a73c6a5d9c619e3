import QtQuick
import Tav.Platform

// One avatar of a 3-seat turn order: out and back, chosen, and the notices it shows.
AnimatorController {
    id: controller
    bools: ["boolInOut", "boolSelect", "notification_spirit"]
    triggers: ["notification_consolidate", "notification_consolidate_shrine", "notification_consolidate_shrine_2", "gameOver"]
    initialState: "idle"

    AnimatorState { name: "idle" }
    AnimatorState {
        name: "spirit"
        clip: NumberAnimation { target: controller.target; property: "spiritNotice"; to: 1; duration: 300 }
    }
    AnimatorState {
        name: "unspirit"
        clip: NumberAnimation { target: controller.target; property: "spiritNotice"; to: 0; duration: 300 }
    }
    AnimatorState {
        name: "notice"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "scale"; to: 1.12; duration: 160 }
            NumberAnimation { target: controller.target; property: "scale"; to: 1; duration: 240 }
        }
    }
    AnimatorTransition { from: "idle"; to: "spirit"; bools: ({ notification_spirit: true }) }
    AnimatorTransition { from: "spirit"; to: "unspirit"; bools: ({ notification_spirit: false }) }
    AnimatorTransition { from: "unspirit"; to: "idle"; atClipEnd: true }
    AnimatorTransition { from: "idle"; to: "notice"; trigger: "notification_consolidate" }
    AnimatorTransition { from: "idle"; to: "notice"; trigger: "notification_consolidate_shrine" }
    AnimatorTransition { from: "idle"; to: "notice"; trigger: "notification_consolidate_shrine_2" }
    AnimatorTransition { from: "idle"; to: "notice"; trigger: "gameOver" }
    AnimatorTransition { from: "notice"; to: "idle"; atClipEnd: true }
}
