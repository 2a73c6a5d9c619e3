import QtQuick
import Tav.Platform

// The match's dragon on the table: its body and head on their track, and the pearl badge that
// carries the points it gives to the seat that earned them. Portrait: under the castle, lying
// along the table's foot.
Item {
    id: track
    objectName: "dragonObject"
    property bool landscape: false
    // The badge's look: its pearl (tinted with the dragon's colour by code) and whether it shows.
    property string pearlSource: "image://art/Sprites/TurnOrder/vp_badge"
    property real badgeShown: 0
    property real badgePulse: 0
    // Toggled while a spirit's discard mode takes the screen: the dragon slips aside.
    property real aside: 0
    anchors.fill: parent
    opacity: 1 - 0.65 * aside

    // Landscape: hanging small at the table's right edge below the round games-list button (which
    // ends 294 down), the head on top and the body mirrored below it, clear of every castle, the
    // seats' panels and the action plaques.
    Item {
        objectName: "dragonBodySlot"
        // Portrait: from 60 across, so that the head ends left of the action plaques (340 from the
        // right edge) on the slimmest table.
        x: track.landscape ? track.width - 120 : 60
        y: track.landscape ? 400 : track.height - 185
        scale: track.landscape ? 0.6 : 1
        transformOrigin: Item.TopLeft
        // The flip applies after the scale: about the middle of the scaled body.
        transform: Scale { yScale: track.landscape ? -1 : 1; origin.y: 0.6 * 210 }
        // A tap on the dragon opens its card.
        TapArea {
            objectName: "dragonBodyButton"
            // Up to the head, whose own area takes over there.
            width: track.landscape ? 90 : 410
            height: track.landscape ? 420 : 90
        }
    }
    Item {
        objectName: "dragonHeadSlot"
        x: track.landscape ? track.width - 152 : 470
        y: track.landscape ? 310 : track.height - 230
        scale: track.landscape ? 0.6 : 1
        transformOrigin: Item.TopLeft
        TapArea {
            objectName: "dragonButton"
            width: 160
            height: 140
            z: 10
        }
    }
    // The seat the points go to: moved onto that seat's slot or panel by code.
    Item {
        objectName: "splinePointVictoryPoint"
        width: 1
        height: 1
    }
    // Lifted between the head and the seat, so the badge flies in an arc.
    Item {
        objectName: "dragonSplineApex"
        width: 1
        height: 1
    }
    SplinePath {
        objectName: "dragonSpline"
        anchors.fill: parent
    }
    // The badge: waits on the head's cloud, then flies along the spline to the seat.
    Item {
        id: badge
        objectName: "dragonVPObject"
        width: 96
        height: 96
        opacity: track.badgeShown
        visible: opacity > 0
        scale: 1 + 0.12 * track.badgePulse
        z: 5
        Image {
            objectName: "dragonSplineVpImage"
            anchors.fill: parent
            source: track.pearlSource
            sourceSize: Qt.size(96, 96)
        }
        Row {
            anchors.centerIn: parent
            Image { objectName: "dragonVpScoreImage0"; width: 32; height: 50; sourceSize: Qt.size(32, 50) }
            Image { objectName: "dragonVpScoreImage1"; width: 32; height: 50; sourceSize: Qt.size(32, 50) }
        }
        SplineMover {
            id: mover
            objectName: "dragonBadgeMover"
            target: badge
            enabled: false
        }
        Animator {
            objectName: "dragonSplineAnimator"
            target: track
            controller: AnimatorController {
                id: flight
                bools: ["wait"]
                triggers: ["give"]
                initialState: "hidden"
                AnimatorState {
                    name: "hidden"
                    clip: NumberAnimation { target: flight.target; property: "badgeShown"; to: 0; duration: 250 }
                }
                AnimatorState {
                    name: "waiting"
                    clip: SequentialAnimation {
                        NumberAnimation { target: flight.target; property: "badgeShown"; to: 1; duration: 300; easing.type: Easing.OutCubic }
                        SequentialAnimation {
                            loops: Animation.Infinite
                            NumberAnimation { target: flight.target; property: "badgePulse"; to: 1; duration: 500; easing.type: Easing.InOutSine }
                            NumberAnimation { target: flight.target; property: "badgePulse"; to: 0; duration: 500; easing.type: Easing.InOutSine }
                        }
                    }
                }
                AnimatorState {
                    name: "flying"
                    clip: SequentialAnimation {
                        PropertyAction { target: flight.target; property: "badgePulse"; value: 0 }
                        NumberAnimation { target: mover; property: "position"; from: 0; to: 1; duration: 1500; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: flight.target; property: "badgeShown"; to: 0; duration: 300 }
                    }
                }
                AnimatorTransition { from: "hidden"; to: "waiting"; bools: ({ wait: true }) }
                AnimatorTransition { from: "waiting"; to: "flying"; trigger: "give"; bools: ({ wait: false }) }
                AnimatorTransition { from: "waiting"; to: "hidden"; bools: ({ wait: false }) }
                AnimatorTransition { from: "flying"; to: "hidden"; atClipEnd: true }
            }
        }
    }
    Animator {
        objectName: "dragonAnimator"
        target: track
        controller: AnimatorController {
            id: slipping
            bools: ["out"]
            initialState: "in"
            AnimatorState {
                name: "in"
                clip: NumberAnimation { target: slipping.target; property: "aside"; to: 0; duration: 300 }
            }
            AnimatorState {
                name: "out"
                clip: NumberAnimation { target: slipping.target; property: "aside"; to: 1; duration: 300 }
            }
            AnimatorTransition { from: "in"; to: "out"; bools: ({ out: true }) }
            AnimatorTransition { from: "out"; to: "in"; bools: ({ out: false }) }
        }
    }
}
