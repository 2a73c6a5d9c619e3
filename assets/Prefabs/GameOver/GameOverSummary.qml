import QtQuick
import Tav.Platform
import Tav.Services

// The end of a match: every seat's final score counted up part by part, winners first, then the
// winner named (or the draw) and the way back to the menu.
Item {
    id: summary
    objectName: "gameOverSummary"
    anchors.fill: parent
    // Above the table's own overlays (the spirit and dragon buttons), as the intro is; the
    // match's pop-ups and the list of games still open over it.
    z: 18
    readonly property bool portrait: !ScreenShape.landscape
    property bool popupShown: true
    property bool finished: false
    property string winnerName: ""
    // Shown only once the counting is done; a key is always set so a language change finds one.
    property string winnerStateKey: "ENDGAME_POPUP_DRAW"
    property bool showButtonShown: false
    readonly property real rowWidth: portrait ? width - 100 : Math.min(width - 200, 1700)
    // Where the title ends on screen, for a lesson's plaque that lies over it.
    readonly property real titleBottom: height / 2 + card.scale * (title.height - content.height / 2)

    // The pop-up; hidden while a board is looked at, the show button stays.
    Item {
        id: popup
        objectName: "popup"
        anchors.fill: parent
        visible: summary.popupShown

        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(Theme.groundInkDeep, 217 / 255)
            TapArea {
                anchors.fill: parent
                interactable: false
            }
        }
        // A short screen, such as a phone on its side, shrinks the whole card so that its
        // buttons stay on it.
        Item {
            id: card
            anchors.fill: parent
            scale: Math.min(1, (summary.height - 40) / (content.height + 80))
            Image {
                anchors.centerIn: parent
                width: summary.rowWidth + 60
                height: content.height + 80
                source: "image://art/Sprites/UI/panel_popup"
                sourceSize: Qt.size(width, height)
            }
            Column {
                id: content
                anchors.centerIn: parent
                width: summary.rowWidth
                spacing: summary.portrait ? 22 : 16

                Text {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter
                    LocalizedLabel.key: "ENDGAME_TITLE"
                    font.family: Theme.titleFamily
                    font.pixelSize: 78
                    font.bold: true
                    color: Theme.cardGold
                }
                // The result: the winner's name as typed, then what happened, in the player's language.
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: 110
                    opacity: summary.finished ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 400 } }
                    Text {
                        objectName: "winnerName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: summary.winnerName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.textFamily
                        font.pixelSize: 50
                        font.bold: true
                        color: Theme.text
                    }
                    Text {
                        objectName: "winnerState"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        LocalizedLabel.key: summary.winnerStateKey
                        wrapMode: Text.WordWrap
                        font.family: Theme.titleFamily
                        font.pixelSize: 42
                        font.italic: true
                        color: Theme.cardGold
                    }
                }
                SummaryRow { objectName: "row0"; width: summary.rowWidth; visible: false; baseHeight: summary.portrait ? 280 : 232 }
                SummaryRow { objectName: "row1"; width: summary.rowWidth; visible: false; baseHeight: summary.portrait ? 280 : 232 }
                SummaryRow { objectName: "row2"; width: summary.rowWidth; visible: false; baseHeight: summary.portrait ? 280 : 232 }
                SummaryRow { objectName: "row3"; width: summary.rowWidth; visible: false; baseHeight: summary.portrait ? 280 : 232 }
                Item { width: 1; height: 6 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 40
                    SummaryButton {
                        visible: !summary.finished
                        textKey: "ENDGAME_BTN_SKIP"
                        tapName: "skipButton"
                        skin: "secondary"
                    }
                    SummaryButton {
                        visible: summary.finished
                        textKey: "ENDGAME_BTN_MENU"
                        tapName: "closeButton"
                        skin: "primary"
                    }
                    // Landscape: the boards lie under the summary; this sets it aside to see them.
                    SummaryButton {
                        visible: summary.finished && summary.showButtonShown
                        textKey: "ENDGAME_BTN_BOARDS"
                        tapName: "hideSummaryButton"
                        skin: "secondary"
                    }
                }
            }
        }
    }

    // Brings the summary back over the boards. In portrait it stands on the left above the
    // board's page dots, clear of the castle plaque.
    SummaryButton {
        visible: summary.showButtonShown && !summary.popupShown
        width: summary.portrait ? 360 : 420
        x: summary.portrait ? 40 : summary.width - width - 40
        y: summary.height - height - (summary.portrait ? 210 : 40)
        textKey: "ENDGAME_BTN_RESULTS"
        tapName: "showGameOverButton"
        skin: "primary"
    }

    component SummaryButton: Item {
        id: button
        property string textKey
        property string tapName
        property string skin: "primary"
        width: 420
        height: 130
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/button_" + button.skin + (tap.pressed ? "_pressed" : "")
            sourceSize: Qt.size(420, 130)
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            font.pixelSize: 44
            font.family: Theme.textFamily
            font.bold: true
            color: button.skin === "primary" ? Theme.groundInk : Theme.text
            LocalizedLabel.key: button.textKey
        }
        TapArea {
            id: tap
            objectName: button.tapName
            anchors.fill: parent
        }
    }
}
