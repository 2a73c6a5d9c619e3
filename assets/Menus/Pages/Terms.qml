import QtQuick
import Tav.Platform
import Tav.Services

// The terms of play and the privacy notice, bundled with the game so they read without a network.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: height >= width
    anchors.fill: parent

    // Opaque: the sign-up panel lies beneath and keeps what was typed.
    Image {
        anchors.fill: parent
        source: page.portrait ? "image://art/Sprites/UI/background_portrait" : "image://art/Sprites/UI/background_landscape"
        sourceSize: Qt.size(Math.min(width, 1280 * width / Math.max(width, height, 1)), Math.min(height, 1280 * height / Math.max(width, height, 1)))
    }
    TapArea { anchors.fill: parent }
    PageHeader {
        width: page.width
        titleKey: "TERMS_TITLE"
    }
    Item {
        id: sheet
        x: page.portrait ? 50 : 260
        y: 210
        width: page.width - 2 * x
        height: page.height - y - 50
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Flickable {
            objectName: "termsText"
            anchors.fill: parent
            // Inside the paper's inner border.
            anchors.leftMargin: page.portrait ? 90 : 110
            anchors.rightMargin: page.portrait ? 90 : 110
            anchors.topMargin: 150
            anchors.bottomMargin: page.portrait ? 210 : 150
            contentHeight: body.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: body
                width: parent.width
                LocalizedLabel.key: "TERMS_BODY"
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: "#2a1b12"
                font.family: "Lato"
                font.pixelSize: 40
                lineHeight: 1.2
            }
        }
    }
}
