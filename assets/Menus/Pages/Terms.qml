import QtQuick
import Tav.Platform
import Tav.Services

// The terms of play and the privacy notice, bundled with the game so they read without a network.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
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
            id: reader
            objectName: "termsText"
            // More text below the paper's edge: the fade and the bar say so.
            readonly property bool moreBelow: contentHeight > height + 1 && contentY < contentHeight - height - 1
            anchors.fill: parent
            // Inside the paper's inner border.
            anchors.leftMargin: page.portrait ? 90 : 110
            anchors.rightMargin: page.portrait ? 90 : 140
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
                color: Theme.inkNumeral
                font.family: Theme.textFamily
                font.pixelSize: 40
                lineHeight: 1.2
            }
        }
        Rectangle {
            objectName: "termsFade"
            visible: reader.moreBelow
            x: reader.x
            y: reader.y + reader.height - height
            width: reader.width
            height: 140
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.termsPaper, 0) }
                GradientStop { position: 1; color: Theme.termsPaper }
            }
        }
        // Where the reader is in the text, beside it in the paper's margin.
        Rectangle {
            id: track
            objectName: "termsScrollBar"
            visible: reader.contentHeight > reader.height + 1
            x: reader.x + reader.width + 12
            y: reader.y
            width: 10
            height: reader.height
            radius: 5
            color: Qt.alpha(Theme.scrollTrack, 0.2)
            Rectangle {
                width: parent.width
                radius: 5
                height: Math.max(60, track.height * reader.visibleArea.heightRatio)
                y: (track.height - height) * Math.min(1, Math.max(0, reader.contentY / Math.max(1, reader.contentHeight - reader.height)))
                color: Theme.scrollThumb
            }
        }
    }
}
