import QtQuick
import Tav.Platform

// One of the two figures of the match's dragon on its track. The head rears up when the dragon
// gives points and lunges when it takes them, showing how many on its pearl; the body ripples
// with it.
Item {
    id: figure
    property int dragon: 0
    property bool head: true
    property bool landscape: false
    // The tint of the pearl, the dragon's own colour (set by code through the art provider).
    property string pearlSource: "image://art/Sprites/TurnOrder/vp_badge"
    property real rise: 0
    property real lunge: 0
    property real shown: 0
    readonly property var names: ["humility", "tranquility", "righteousness", "bravery", "majesty", "power", "harmony", "knowledge", "devotion", "fortitude"]
    width: head ? 160 : (landscape ? 90 : 420)
    height: head ? 140 : (landscape ? 420 : 90)

    Image {
        id: picture
        anchors.fill: parent
        source: "image://art/Sprites/Dragons/" + figure.names[figure.dragon] + (figure.head ? "_head" : "_body") + (figure.landscape ? "_l" : "")
        sourceSize: Qt.size(figure.width, figure.height)
        transformOrigin: figure.head ? Item.Bottom : Item.Center
        // Rearing lifts the head; a lunge throws it forward, toward the seats.
        scale: 1 + 0.1 * figure.rise + 0.06 * figure.lunge
        rotation: figure.head ? -8 * figure.rise + 6 * figure.lunge : 0
        transform: Translate {
            x: figure.head ? 0 : (figure.landscape ? 5 * Math.sin(figure.rise * Math.PI * 2) : 0)
            y: figure.head ? -14 * figure.rise : (figure.landscape ? 0 : 5 * Math.sin((figure.rise + figure.lunge) * Math.PI * 2))
        }
    }
    // Where the dragon's point badge rests on the head's cloud.
    Item {
        objectName: "vpSlot"
        x: 80
        y: 114
        visible: figure.head
    }
    // The pearl over the head that tells how many points are given or taken.
    Item {
        visible: figure.head && figure.shown > 0
        opacity: figure.shown
        x: 80 - 44
        y: -70
        width: 88
        height: 88
        scale: 0.6 + 0.4 * figure.shown
        Image {
            objectName: "vpImage"
            anchors.fill: parent
            source: figure.pearlSource
            sourceSize: Qt.size(88, 88)
        }
        Row {
            anchors.centerIn: parent
            Image { objectName: "dragonVpDigit0"; width: 30; height: 46; sourceSize: Qt.size(30, 46) }
            Image { objectName: "dragonVpDigit1"; width: 30; height: 46; sourceSize: Qt.size(30, 46) }
        }
    }
    Animator {
        objectName: "animator"
        target: figure
        controller: AnimatorController {
            id: clips
            triggers: ["give", "take"]
            initialState: "idle"
            AnimatorState { name: "idle" }
            AnimatorState {
                name: "give"
                clip: SequentialAnimation {
                    ParallelAnimation {
                        NumberAnimation { target: clips.target; property: "rise"; to: 1; duration: 450; easing.type: Easing.OutBack }
                        NumberAnimation { target: clips.target; property: "shown"; to: 1; duration: 350; easing.type: Easing.OutCubic }
                    }
                    PauseAnimation { duration: 1300 }
                    ParallelAnimation {
                        NumberAnimation { target: clips.target; property: "rise"; to: 0; duration: 600; easing.type: Easing.InOutCubic }
                        NumberAnimation { target: clips.target; property: "shown"; to: 0; duration: 500 }
                    }
                }
            }
            AnimatorState {
                name: "take"
                clip: SequentialAnimation {
                    ParallelAnimation {
                        NumberAnimation { target: clips.target; property: "lunge"; to: 1; duration: 260; easing.type: Easing.OutQuad }
                        NumberAnimation { target: clips.target; property: "shown"; to: 1; duration: 260 }
                    }
                    NumberAnimation { target: clips.target; property: "lunge"; to: 0; duration: 700; easing.type: Easing.OutElastic }
                    PauseAnimation { duration: 600 }
                    NumberAnimation { target: clips.target; property: "shown"; to: 0; duration: 400 }
                }
            }
            AnimatorTransition { to: "give"; trigger: "give"; canReenter: true }
            AnimatorTransition { to: "take"; trigger: "take"; canReenter: true }
            AnimatorTransition { from: "give"; to: "idle"; atClipEnd: true }
            AnimatorTransition { from: "take"; to: "idle"; atClipEnd: true }
        }
    }
}
