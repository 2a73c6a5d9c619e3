import QtQuick
import Tav.Platform

// The table's quiet life behind the play: paper clouds drifting along its edges and a few
// fireflies of the dusk. Positions and glows move in whole pixels and coarse steps, so most
// frames leave them as they were.
Item {
    id: ambience
    objectName: "ambience"
    anchors.fill: parent

    Item {
        id: clouds
        anchors.fill: parent
        property real drift: 0
        property real speed: 1
        Image {
            x: Math.round(-260 + clouds.drift * (ambience.width + 520))
            y: 6
            width: 260
            height: 70
            opacity: 0.4
            source: "image://art/Sprites/Ambience/wisp_0"
            sourceSize: Qt.size(260, 70)
        }
        Image {
            x: Math.round(ambience.width - (clouds.drift * 1.6 % 1) * (ambience.width + 520) + 260)
            y: ambience.height - 84
            width: 260
            height: 70
            opacity: 0.35
            source: "image://art/Sprites/Ambience/wisp_1"
            sourceSize: Qt.size(260, 70)
        }
        Animator {
            objectName: "cloudAnimator"
            target: clouds
            controller: AnimatorController {
                initialState: "drift"
                AnimatorState {
                    name: "drift"
                    clip: NumberAnimation {
                        target: clouds
                        property: "drift"
                        from: 0
                        to: 1
                        duration: 140000 / Math.max(clouds.speed, 0.1)
                        loops: Animation.Infinite
                    }
                }
            }
        }
    }

    // Fireflies: each wanders about its own home on slow curves and glows in and out.
    Item {
        id: motes
        objectName: "particlesFireflies"
        anchors.fill: parent
        property real time: 0
        property bool playing: false
        readonly property var homes: [Qt.point(0.08, 0.2), Qt.point(0.92, 0.3), Qt.point(0.15, 0.62), Qt.point(0.88, 0.7),
            Qt.point(0.5, 0.97), Qt.point(0.3, 0.04), Qt.point(0.72, 0.05)]
        component Firefly: Image {
            id: fly
            property int index: 0
            property real t: 0
            property point home: Qt.point(0.5, 0.5)
            width: 40
            height: 40
            x: Math.round(home.x * (parent ? parent.width : 0) - 20 + 60 * Math.sin(t * 0.11 + index * 1.7))
            y: Math.round(home.y * (parent ? parent.height : 0) - 20 + 40 * Math.sin(t * 0.07 + index * 2.3))
            opacity: Math.round((0.25 + 0.3 * (1 + Math.sin(t * 0.6 + index))) * 10) / 10
            source: "image://art/Sprites/Ambience/mote"
            sourceSize: Qt.size(40, 40)
        }
        Firefly { index: 0; t: motes.time; home: motes.homes[0] }
        Firefly { index: 1; t: motes.time; home: motes.homes[1] }
        Firefly { index: 2; t: motes.time; home: motes.homes[2] }
        Firefly { index: 3; t: motes.time; home: motes.homes[3] }
        Firefly { index: 4; t: motes.time; home: motes.homes[4] }
        Firefly { index: 5; t: motes.time; home: motes.homes[5] }
        Firefly { index: 6; t: motes.time; home: motes.homes[6] }
    }
}
