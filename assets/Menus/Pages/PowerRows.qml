import QtQuick
import Tav.Services

// A game's dragon and spirit on a details card: each one's picture beside its name, the names in
// line whether a picture stands beside them or not.
Column {
    id: rows
    property var controller: null
    spacing: 10
    Repeater {
        model: rows.controller ? [
            { picture: rows.controller.dragonPicture, key: "DRAGON_NAME_" + rows.controller.dragonIndex },
            { picture: rows.controller.spiritPicture, key: "SPIRIT_NAME_" + rows.controller.spiritIndex }
        ] : []
        Item {
            id: power
            required property var modelData
            width: rows.width
            height: Math.max(70, powerName.height)
            Image {
                visible: power.modelData.picture !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 70
                height: 70
                source: power.modelData.picture
                sourceSize: Qt.size(width, height)
            }
            Text {
                id: powerName
                x: 86
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                LocalizedLabel.key: power.modelData.key
                wrapMode: Text.WordWrap
                color: Theme.inkSoft
                font.family: Theme.textFamily
                font.pixelSize: 36
            }
        }
    }
}
