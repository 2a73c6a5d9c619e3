pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services
import "../../Widgets"

// Over a match: a round button beside the settings one, with a badge when another online match
// has news, and the panel it opens with the player's other games, online and on this device, in
// the rows the menus show them in.
Item {
    id: overlay
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property bool open: controller ? controller.open : false
    anchors.fill: parent
    // Below the options' button while closed, above everything while open.
    z: open ? 1001 : 999

    TapArea {
        id: listButton
        objectName: "gameListButton"
        // Beside the settings button: left of it in portrait, below it in landscape.
        x: overlay.portrait ? overlay.width - 2 * width - 60 : overlay.width - width - 30
        y: overlay.portrait ? overlay.height - height - 40 : 30 + height + 24
        width: 120
        height: 120
        visible: !overlay.open
        onTapped: {
            Sound.playOneShot("ButtonTap")
            overlay.controller.toggle()
        }
        Image {
            anchors.fill: parent
            source: listButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
            sourceSize: Qt.size(width, height)
        }
        Image {
            anchors.centerIn: parent
            width: 70
            height: 70
            source: "image://art/Prefabs/GameList/games"
            sourceSize: Qt.size(width, height)
        }
        Rectangle {
            objectName: "gameListNews"
            visible: overlay.controller ? overlay.controller.news : false
            anchors.right: parent.right
            anchors.top: parent.top
            width: 40
            height: 40
            radius: 20
            color: Theme.newsBadge
            border.color: Theme.goldLight
            border.width: 4
            Text {
                anchors.centerIn: parent
                text: "!"
                color: Theme.inkPaper
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 30
            }
        }
    }

    // The veil: a tap beside the panel goes back to the match.
    TapArea {
        objectName: "gameListVeil"
        anchors.fill: parent
        visible: overlay.open
        onTapped: overlay.controller.close()
        Rectangle {
            anchors.fill: parent
            color: Theme.groundInkDeep
            opacity: 0.7
        }
    }

    Item {
        id: panel
        objectName: "gameListPanel"
        visible: overlay.open
        // Wide enough in landscape for the rows to set two seats side by side with their names whole.
        width: overlay.portrait ? overlay.width - 40 : Math.min(overlay.width - 200, 1600)
        // From the panel's sides to its rows; narrower on a phone held upright, where the rows
        // need the room for their names.
        readonly property real inset: overlay.portrait ? 60 : 85
        // As tall as its rows, up to what the screen leaves around it; beyond that the rows scroll.
        readonly property real tallest: overlay.portrait ? overlay.height - 420 : overlay.height - 160
        height: Math.min(tallest, scroll.y + sections.height + 130)
        anchors.centerIn: parent
        // Taps on the panel stay on it.
        TapArea {
            anchors.fill: parent
        }
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Text {
            id: title
            x: panel.inset + 5
            y: 95
            width: parent.width - 2 * x - 20 - closeButton.width
            height: 100
            verticalAlignment: Text.AlignVCenter
            LocalizedLabel.key: "GAMELIST_TITLE"
            color: Theme.paperTitle
            font.family: Theme.titleFamily
            font.weight: Font.DemiBold
            font.pixelSize: 68
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 36
        }
        TapArea {
            id: closeButton
            objectName: "gameListClose"
            anchors.right: parent.right
            anchors.rightMargin: panel.inset - 10
            y: 90
            width: 110
            height: 110
            onTapped: {
                Sound.playOneShot("ButtonTap")
                overlay.controller.close()
            }
            Image {
                anchors.fill: parent
                source: closeButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                sourceSize: Qt.size(width, height)
            }
            Image {
                anchors.centerIn: parent
                width: 56
                height: 56
                source: "image://art/Sprites/UI/Icons/close"
                sourceSize: Qt.size(width, height)
            }
        }
        Flickable {
            id: scroll
            objectName: "gameListScroll"
            x: panel.inset
            y: title.y + title.height + 20
            width: parent.width - 2 * x
            height: parent.height - y - 130
            clip: true
            contentHeight: sections.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: sections
                width: scroll.width
                spacing: 18
                SectionTitle {
                    labelKey: "GAMELIST_ONLINE"
                }
                Repeater {
                    model: overlay.controller ? overlay.controller.onlineRows : []
                    GameRow {
                        required property var modelData
                        required property int index
                        objectName: "gameListOnlineRow" + index
                        width: sections.width
                        game: modelData
                        onTapped: overlay.controller.openOnline(index)
                    }
                }
                Notice {
                    objectName: "gameListOnlineNotice"
                    labelKey: overlay.controller ? overlay.controller.onlineNotice : ""
                }
                SectionTitle {
                    labelKey: "GAMELIST_LOCAL"
                }
                Repeater {
                    model: overlay.controller ? overlay.controller.localRows : []
                    GameRow {
                        required property var modelData
                        required property int index
                        objectName: "gameListLocalRow" + index
                        width: sections.width
                        game: modelData
                        onTapped: overlay.controller.openLocal(index)
                    }
                }
                Notice {
                    objectName: "gameListLocalNotice"
                    labelKey: overlay.controller && overlay.controller.localRows.length === 0 ? "GAMELIST_NO_LOCAL" : ""
                }
            }
        }
    }

    component SectionTitle: Item {
        property string labelKey: ""
        width: parent ? parent.width : 800
        height: 90
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.bottom: rule.top
            anchors.bottomMargin: 8
            width: parent.width - 20
            LocalizedLabel.key: parent.labelKey
            color: Theme.paperLabel
            font.family: Theme.titleFamily
            font.weight: Font.DemiBold
            font.pixelSize: 46
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
        }
        Rectangle {
            id: rule
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: Theme.paperRule
        }
    }

    component Notice: Text {
        property string labelKey: ""
        visible: labelKey !== ""
        width: parent ? parent.width : 800
        leftPadding: 10
        rightPadding: 10
        LocalizedLabel.key: labelKey
        color: Theme.paperNote
        font.family: Theme.textFamily
        font.italic: true
        font.pixelSize: 40
        wrapMode: Text.WordWrap
    }
}
