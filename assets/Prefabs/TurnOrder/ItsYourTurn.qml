import QtQuick
import Tav.Platform
import Tav.Services

// The banner that tells a person at this device that its turn begins: a lacquer ribbon over the
// castle with the words and the seat's name. It unfurls with the turn's bell, stays a moment and
// fades; it never takes a tap.
Item {
    id: banner
    objectName: "itsYourTurnObject"
    readonly property bool portrait: !ScreenShape.landscape
    property real shown: 0
    anchors.fill: parent
    // Over the table, under everything the player opens on it: the spirit's and dragon's cards (15),
    // the summary, the options, the list of games and other pop-ups.
    z: 14
    visible: false

    Item {
        objectName: "itsYourTurnRibbon"
        width: 900
        height: 220
        // Over the castle: the middle of the screen in portrait, the castle's side in landscape.
        x: banner.portrait ? (banner.width - width) / 2 : Math.max(20, 40 + banner.width * 0.28 - width / 2)
        y: banner.portrait ? 640 : 230
        opacity: Math.min(1, banner.shown * 1.5)
        scale: 0.7 + 0.3 * banner.shown
        visible: banner.shown > 0
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/TurnOrder/banner"
            sourceSize: Qt.size(900, 220)
        }
        Text {
            x: 170
            y: 38
            width: parent.width - 340
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
            font.family: Theme.titleFamily
            font.pixelSize: 64
            font.bold: true
            color: Theme.goldLight
            text: Localization.text("MATCH_ITS_YOUR_TURN")
        }
        Text {
            objectName: "itsYourTurnPlayerName"
            x: 170
            y: 116
            width: parent.width - 340
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.textFamily
            font.pixelSize: 40
            color: Theme.text
        }
    }
    Animator {
        objectName: "animator"
        target: banner
        controller: AnimatorController {
            id: clips
            triggers: ["show"]
            initialState: "hidden"
            AnimatorState { name: "hidden" }
            AnimatorState {
                name: "shown"
                clip: SequentialAnimation {
                    NumberAnimation { target: clips.target; property: "shown"; from: 0; to: 1; duration: 380; easing.type: Easing.OutBack }
                    PauseAnimation { duration: 1400 }
                    NumberAnimation { target: clips.target; property: "shown"; to: 0; duration: 450; easing.type: Easing.InCubic }
                }
            }
            AnimatorTransition { to: "shown"; trigger: "show"; canReenter: true }
            AnimatorTransition { from: "shown"; to: "hidden"; atClipEnd: true }
        }
    }
}
