import QtQuick
import Tav.Services

Item {
    // For the test to read every name.
    readonly property QtObject theme: Theme
    Text {
        objectName: "title"
        color: Theme.goldLight
        font.family: Theme.titleFamily
    }
    Text {
        objectName: "body"
        color: Theme.text
        font.family: Theme.textFamily
    }
    Rectangle {
        objectName: "veil"
        color: Qt.alpha(Theme.groundInkDeep, 0.8)
    }
    Rectangle {
        objectName: "fade"
        color: Qt.alpha(Theme.groundInkDeep, 230 / 255)
    }
    Rectangle {
        objectName: "seat"
        color: Theme.seatColors[2]
    }
}
