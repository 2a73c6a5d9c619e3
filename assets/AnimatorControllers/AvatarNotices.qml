import QtQuick
import Tav.Platform

// What one avatar of the turn order shows: its spirit halo, the notices of another seat's set,
// shrines and dragon token in a balloon over it, its points landing, the dragon taking points from
// it, and the bell of a seat that has passed in the last round. The balloon clips last as long as
// the director waits for them.
AnimatorController {
    id: controller
    bools: ["boolInOut", "boolSelect", "notification_spirit"]
    triggers: ["notification_consolidate", "notification_consolidate_shrine", "notification_consolidate_shrine_2",
        "notification_shrine", "notification_dragonToken", "vp_take", "vp_give", "gameOver"]
    initialState: "idle"

    // Inline components cannot see this file's ids: each use hands in the view it animates.
    component Balloon: SequentialAnimation {
        id: balloon
        property QtObject view
        property int kind: 1
        property int hold: 800
        PropertyAction { target: balloon.view; property: "balloonKind"; value: balloon.kind }
        NumberAnimation { target: balloon.view; property: "balloonShown"; from: 0; to: 1; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: balloon.hold }
        NumberAnimation { target: balloon.view; property: "balloonShown"; to: 0; duration: 250; easing.type: Easing.InCubic }
    }
    component Pulse: SequentialAnimation {
        id: pulse
        property QtObject view
        NumberAnimation { target: pulse.view; property: "scorePulse"; from: 0; to: 1; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: pulse.view; property: "scorePulse"; to: 0; duration: 340; easing.type: Easing.InOutQuad }
    }

    AnimatorState { name: "idle" }
    AnimatorState {
        name: "spirit"
        clip: PropertyAction { target: controller.target; property: "spiritOn"; value: true }
    }
    // Every notice ends here: a notice cut short by the next one leaves nothing half shown.
    AnimatorState {
        name: "unspirit"
        clip: SequentialAnimation {
            PropertyAction { target: controller.target; property: "spiritOn"; value: false }
            PropertyAction { target: controller.target; property: "balloonShown"; value: 0 }
            PropertyAction { target: controller.target; property: "dragonNotice"; value: 0 }
            PauseAnimation { duration: 50 }
        }
    }
    // Set: 1.3 s; shrines crowned after it: 2.3 s and 3.3 s; another seat's shrine or token: 1.3 s.
    AnimatorState { name: "set"; clip: Balloon { view: controller.target; kind: 1; hold: 800 } }
    AnimatorState { name: "setShrine"; clip: Balloon { view: controller.target; kind: 2; hold: 1800 } }
    AnimatorState { name: "setShrines"; clip: Balloon { view: controller.target; kind: 4; hold: 2800 } }
    AnimatorState { name: "shrine"; clip: Balloon { view: controller.target; kind: 2; hold: 800 } }
    AnimatorState { name: "token"; clip: Balloon { view: controller.target; kind: 3; hold: 1000 } }
    AnimatorState { name: "take"; clip: Pulse { view: controller.target } }
    AnimatorState {
        name: "give"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "dragonNotice"; from: 0; to: 1; duration: 250; easing.type: Easing.OutBack }
            Pulse { view: controller.target }
            PauseAnimation { duration: 1100 }
            NumberAnimation { target: controller.target; property: "dragonNotice"; to: 0; duration: 300 }
        }
    }
    AnimatorState {
        name: "lastRound"
        clip: SequentialAnimation {
            PropertyAction { target: controller.target; property: "lastRound"; value: true }
            Pulse { view: controller.target }
        }
    }

    AnimatorTransition { from: "idle"; to: "spirit"; bools: ({ notification_spirit: true }) }
    AnimatorTransition { from: "spirit"; to: "unspirit"; bools: ({ notification_spirit: false }) }
    AnimatorTransition { from: "unspirit"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "set"; trigger: "notification_consolidate"; canReenter: true }
    AnimatorTransition { to: "setShrine"; trigger: "notification_consolidate_shrine"; canReenter: true }
    AnimatorTransition { to: "setShrines"; trigger: "notification_consolidate_shrine_2"; canReenter: true }
    AnimatorTransition { to: "shrine"; trigger: "notification_shrine"; canReenter: true }
    AnimatorTransition { to: "token"; trigger: "notification_dragonToken"; canReenter: true }
    AnimatorTransition { to: "take"; trigger: "vp_take"; canReenter: true }
    AnimatorTransition { to: "give"; trigger: "vp_give"; canReenter: true }
    AnimatorTransition { to: "lastRound"; trigger: "gameOver"; canReenter: true }
    // A notice may have covered the spirit halo's end or cut another short: "unspirit" settles both.
    AnimatorTransition { from: "set"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "setShrine"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "setShrines"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "shrine"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "token"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "take"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "give"; to: "unspirit"; atClipEnd: true }
    AnimatorTransition { from: "lastRound"; to: "unspirit"; atClipEnd: true }
}
