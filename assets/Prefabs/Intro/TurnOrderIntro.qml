import QtQuick
import Tav.Platform
import Tav.Services

// The match opens on the order of play: one card per seat, the first to move on top, and the
// start button once every card is in.
Item {
    id: intro
    objectName: "turnOrderIntro"
    anchors.fill: parent
    // Above the spirit and dragon buttons, which wait beneath until the match begins.
    z: 18
    property bool armed: false
    property real leaving: 0
    readonly property bool portrait: !ScreenShape.landscape
    Behavior on leaving { NumberAnimation { duration: 450; easing.type: Easing.InOutQuad } }

    // The table dims behind the cards; a press anywhere but the button does nothing.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.groundInkDeep, 230 / 255) }
            GradientStop { position: 1; color: Qt.alpha(Theme.introVeilLow, 240 / 255) }
        }
        opacity: 1 - intro.leaving
        TapArea {
            anchors.fill: parent
            interactable: false
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 28
        opacity: 1 - intro.leaving

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            LocalizedLabel.key: "INTRO_TITLE"
            font.family: Theme.titleFamily
            font.pixelSize: 84
            font.bold: true
            color: Theme.cardGold
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            height: 3
            color: Theme.cardRule
        }
        Item { width: 1; height: 8 }
        // Landscape has the width for two columns and not the height for four rows.
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: intro.portrait ? 1 : 2
            spacing: 28
            IntroCard { objectName: "card0"; place: 0 }
            IntroCard { objectName: "card1"; place: 1 }
            IntroCard { objectName: "card2"; place: 2 }
            IntroCard { objectName: "card3"; place: 3 }
        }
        Item { width: 1; height: 24 }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440
            height: 140
            opacity: intro.armed ? 1 : 0.35
            Behavior on opacity { NumberAnimation { duration: 250 } }
            Image {
                anchors.fill: parent
                source: startTap.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
                sourceSize: Qt.size(440, 140)
            }
            Text {
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
                font.pixelSize: 54
                font.family: Theme.textFamily
                font.bold: true
                color: Theme.groundInk
                LocalizedLabel.key: "INTRO_BTN_START"
            }
            TapArea {
                id: startTap
                objectName: "introStartButton"
                anchors.fill: parent
                interactable: false
            }
        }
    }
}
