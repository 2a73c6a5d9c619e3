import QtQuick
import Tav.Platform
import Tav.Services

// A problem with the match's record or the server, told in words, with one button.
Item {
    id: problem
    objectName: "matchProblem"
    anchors.fill: parent
    property string textKey: ""
    property string buttonKey: "POPUP_BTN_OK"
    readonly property real panelWidth: Math.min(width - 80, 1100)

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.groundInkDeep, 0.8)
        // Holds every tap below while the problem is shown.
        TapArea {
            anchors.fill: parent
            interactable: false
        }
    }
    Image {
        anchors.centerIn: parent
        width: problem.panelWidth
        // The panel's art carries a ribbon along its top edge: the words start below it.
        height: content.height + 220
        source: "image://art/Sprites/UI/panel_popup"
        sourceSize: Qt.size(width, height)
    }
    Column {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        width: problem.panelWidth - 120
        spacing: 50
        Text {
            objectName: "problemText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.family: Theme.textFamily
            font.pixelSize: 44
            color: Theme.text
            LocalizedLabel.key: problem.textKey
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 130
            Image {
                anchors.fill: parent
                source: "image://art/Sprites/UI/button_primary" + (tap.pressed ? "_pressed" : "")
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
                color: Theme.groundInk
                LocalizedLabel.key: problem.buttonKey
            }
            TapArea {
                id: tap
                objectName: "problemButton"
                anchors.fill: parent
            }
        }
    }
}
