import QtQuick
import Tav.Services

// Points on their way to a score: a gilded coin with the number it carries.
Item {
    id: token
    objectName: "pointToken"
    property int points: 1
    property bool lost: false
    property color rim: Theme.goldLight
    width: 84
    height: 84
    transformOrigin: Item.Center

    Rectangle {
        x: 3
        y: 7
        width: 78
        height: 78
        radius: 39
        color: Theme.shadow
        opacity: 0.35
    }
    Rectangle {
        x: 3
        y: 3
        width: 78
        height: 78
        radius: 39
        border.width: 4
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: token.rim }
            GradientStop { position: 1; color: Theme.tokenLow }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 58
            height: 58
            radius: 29
            color: "transparent"
            border.width: 2
            border.color: Theme.tokenRing
            opacity: 0.7
        }
    }
    Text {
        anchors.centerIn: parent
        text: (token.lost ? "\u2212" : "+") + token.points
        textFormat: Text.PlainText
        font.family: Theme.titleFamily
        font.pixelSize: 36
        font.bold: true
        color: Theme.tokenNumeral
    }
}
