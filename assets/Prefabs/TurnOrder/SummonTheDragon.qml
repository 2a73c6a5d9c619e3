import QtQuick
import Tav.Platform
import Tav.Services

// The plaque that takes a dragon token instead of tiles: the match's own token and, on its badge,
// how many tokens are left before the final round. It glows while a local seat may take one; the
// token turns slowly when the next one starts the final round; taking one lifts it off the plaque.
Item {
    id: widget
    objectName: "summonTheDragon"
    property string tokenSource: "image://art/Sprites/Tokens/countdown"
    // Mirrors of the animator's bools, for the looks.
    property bool isLocal: true
    property bool isAvailable: false
    property bool isRotating: false
    property bool isSelected: false
    property real lift: 0
    property real lastTurnFlash: 0
    property real turn
    property real glow
    // A local seat's plaque looks live only while its button takes a tap: not during the wait
    // before it opens, nor once input is shut.
    readonly property bool looksLive: isAvailable && (!isLocal || summonTap.interactable)
    width: 300
    height: 120
    opacity: looksLive || lift > 0 ? 1 : 0.55
    scale: isSelected ? 1.06 : 1
    Behavior on scale { NumberAnimation { duration: 150 } }

    NumberAnimation on turn {
        from: 0
        to: 360
        duration: 4000
        loops: Animation.Infinite
        running: widget.isRotating && widget.visible
    }
    SequentialAnimation on glow {
        loops: Animation.Infinite
        running: widget.looksLive && widget.isLocal && widget.visible
        NumberAnimation { from: 0; to: 1; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 700; easing.type: Easing.InOutSine }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 22
        color: "transparent"
        border.width: 5
        border.color: Theme.goldLight
        opacity: widget.looksLive && widget.isLocal ? 0.35 + 0.65 * widget.glow : 0
        visible: opacity > 0
    }
    Image {
        anchors.fill: parent
        source: summonTap.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
        sourceSize: Qt.size(300, 120)
    }
    Image {
        objectName: "tokenImage"
        x: 50
        y: 6
        width: 108
        height: 108
        source: widget.tokenSource
        sourceSize: Qt.size(108, 108)
        rotation: widget.turn
        scale: 1 + 0.6 * widget.lift
        opacity: 1 - 0.8 * Math.max(0, widget.lift - 0.5) * 2
        transform: Translate { y: -90 * widget.lift }
        z: 2
    }
    // The last token: a red bell ring flares round it.
    Rectangle {
        x: 50 + 54 - width / 2
        y: 60 - height / 2
        width: 120 + 80 * widget.lastTurnFlash
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 6
        border.color: Theme.summonFlare
        opacity: widget.lastTurnFlash > 0 ? 1 - widget.lastTurnFlash : 0
        visible: widget.lastTurnFlash > 0
    }
    Image {
        objectName: "valueImage"
        x: 176
        y: 25
        width: 70
        height: 70
        source: "image://art/Sprites/Tokens/number_0"
        sourceSize: Qt.size(70, 70)
    }
    TapArea {
        id: summonTap
        objectName: "summonButton"
        anchors.fill: parent
        interactable: false
    }
    Animator {
        objectName: "animator"
        target: widget
        controller: AnimatorController {
            id: clips
            bools: ["local", "available", "rotate", "selected"]
            triggers: ["instaIn", "instaOut", "summon", "summonLastTurn"]
            initialState: "rest"
            AnimatorState {
                name: "rest"
                clip: PropertyAction { target: clips.target; property: "lift"; value: 0 }
            }
            AnimatorState {
                name: "shownForOthers"
                clip: PropertyAction { target: clips.target; property: "visible"; value: true }
            }
            AnimatorState {
                name: "summon"
                clip: SequentialAnimation {
                    NumberAnimation { target: clips.target; property: "lift"; from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic }
                    PauseAnimation { duration: 300 }
                    PropertyAction { target: clips.target; property: "lift"; value: 0 }
                }
            }
            AnimatorState {
                name: "summonLastTurn"
                clip: ParallelAnimation {
                    NumberAnimation { target: clips.target; property: "lift"; from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic }
                    SequentialAnimation {
                        NumberAnimation { target: clips.target; property: "lastTurnFlash"; from: 0; to: 1; duration: 600 }
                        NumberAnimation { target: clips.target; property: "lastTurnFlash"; from: 0; to: 1; duration: 600 }
                        PropertyAction { target: clips.target; property: "lastTurnFlash"; value: 0 }
                    }
                }
            }
            AnimatorTransition { to: "shownForOthers"; trigger: "instaIn"; canReenter: true }
            AnimatorTransition { to: "summon"; trigger: "summon"; canReenter: true }
            AnimatorTransition { to: "summonLastTurn"; trigger: "summonLastTurn"; canReenter: true }
            AnimatorTransition { to: "rest"; trigger: "instaOut"; canReenter: true }
        }
    }
}
