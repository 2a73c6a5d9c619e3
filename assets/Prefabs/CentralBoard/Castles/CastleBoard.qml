import QtQuick
import Tav.Platform
import Tav.Services

// A castle: its plinth, the layer its tile views stand in, the place of the side slots, a glow
// in the colour of the seat whose tap is awaited, and a blocker the input gating switches.
Item {
    id: castle
    objectName: "castle"
    property string plinthSource: ""
    property int activePlayer: -1
    readonly property var seatColors: Theme.seatColors

    // The seat glow: a halo in the colour of the seat whose tap the castle awaits.
    Rectangle {
        objectName: "seatGlow"
        anchors.fill: parent
        anchors.margins: -14
        radius: 120
        color: "transparent"
        border.width: 5
        border.color: castle.activePlayer >= 0 ? castle.seatColors[castle.activePlayer] : Theme.goldMain
        opacity: castle.activePlayer >= 0 ? 0.35 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Image {
        objectName: "plinth"
        anchors.fill: parent
        source: castle.plinthSource
        sourceSize: Qt.size(castle.width, castle.height)
    }
    Item {
        objectName: "tiles"
        anchors.fill: parent
    }
    Item {
        objectName: "additionalParent"
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }
    InputBlocker {
        objectName: "blocker"
        anchors.fill: parent
        visible: false
    }
    Animator {
        objectName: "backgroundColorAnimator"
        target: castle
        controller: AnimatorController {
            id: background
            ints: ["activePlayer"]
            initialState: "none"
            AnimatorState {
                name: "none"
                clip: ScriptAction { script: background.target.activePlayer = -1 }
            }
            AnimatorState { name: "seat0"; clip: ScriptAction { script: background.target.activePlayer = 0 } }
            AnimatorState { name: "seat1"; clip: ScriptAction { script: background.target.activePlayer = 1 } }
            AnimatorState { name: "seat2"; clip: ScriptAction { script: background.target.activePlayer = 2 } }
            AnimatorState { name: "seat3"; clip: ScriptAction { script: background.target.activePlayer = 3 } }
            AnimatorTransition { to: "none"; ints: ({ activePlayer: -1 }) }
            AnimatorTransition { to: "seat0"; ints: ({ activePlayer: 0 }) }
            AnimatorTransition { to: "seat1"; ints: ({ activePlayer: 1 }) }
            AnimatorTransition { to: "seat2"; ints: ({ activePlayer: 2 }) }
            AnimatorTransition { to: "seat3"; ints: ({ activePlayer: 3 }) }
        }
    }
    Animator {
        objectName: "spiritModeAnimator"
        target: castle
        controller: AnimatorController {
            id: spiritMode
            bools: ["spirit"]
            triggers: ["next"]
            initialState: "plain"
            AnimatorState {
                name: "plain"
                clip: NumberAnimation { target: spiritMode.target; property: "spiritTint"; to: 0; duration: 300 }
            }
            AnimatorState {
                name: "spirit"
                clip: NumberAnimation { target: spiritMode.target; property: "spiritTint"; to: 1; duration: 300 }
            }
            AnimatorState {
                name: "next"
                clip: SequentialAnimation {
                    NumberAnimation { target: spiritMode.target; property: "spiritTint"; to: 0.4; duration: 150 }
                    NumberAnimation { target: spiritMode.target; property: "spiritTint"; to: 1; duration: 250 }
                }
            }
            AnimatorTransition { from: "plain"; to: "spirit"; bools: ({ spirit: true }) }
            AnimatorTransition { from: "spirit"; to: "plain"; bools: ({ spirit: false }) }
            AnimatorTransition { from: "spirit"; to: "next"; trigger: "next" }
            AnimatorTransition { from: "next"; to: "spirit"; atClipEnd: true }
        }
    }
    property real spiritTint: 0
    // Spirit mode: the plinth takes on the spirits' violet dusk.
    Rectangle {
        anchors.fill: parent
        radius: 30
        color: Theme.groundDuskViolet
        opacity: castle.spiritTint * 0.35
        visible: opacity > 0
        z: -1
    }
}
