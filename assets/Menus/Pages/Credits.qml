import QtQuick
import Tav.Services

// Who and what made the game, in a scroll of paper.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: height >= width
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "MENU_BTN_CREDITS"
    }
    // Over the title: where the configuration may hang a hidden door.
    Item {
        property string menuId: "CreditsTitleSlot"
        x: 210
        width: page.width - 420
        height: 190
    }
    Item {
        width: page.portrait ? page.width - 100 : 1400
        height: page.height - y - 80
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.portrait ? 260 : 230
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Flickable {
            objectName: "creditsScroll"
            anchors.fill: parent
            anchors.margins: 70
            clip: true
            contentHeight: sections.height
            boundsBehavior: Flickable.StopAtBounds
            // The credits roll by themselves until a finger takes over, then stay where it left them.
            NumberAnimation on contentY {
                id: roll
                objectName: "creditsRoll"
                from: 0
                to: Math.max(0, sections.height - 600)
                duration: Math.max(1, sections.height - 600) * 25
                running: true
            }
            onMovementStarted: roll.stop()
            Column {
                id: sections
                width: parent.width
                spacing: 56
                Repeater {
                    model: ["GAME", "ART", "SOUND", "TYPE", "TOOLS", "THANKS"]
                    Column {
                        id: section
                        required property string modelData
                        width: parent ? parent.width : 0
                        spacing: 14
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            LocalizedLabel.key: "CREDITS_" + section.modelData + "_TITLE"
                            color: "#17524f"
                            font.family: "Vollkorn"
                            font.weight: Font.Bold
                            font.pixelSize: 56
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            LocalizedLabel.key: "CREDITS_" + section.modelData + "_TEXT"
                            color: "#2a1b12"
                            font.family: "Lato"
                            font.pixelSize: 42
                            lineHeight: 1.2
                        }
                    }
                }
            }
        }
    }
}
