import QtQuick
import Tav.Services

// Who and what made the game, in a scroll of paper.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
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
            // Inside the paper's gold frame, which the picture draws at these shares of its size.
            anchors.leftMargin: parent.width * 0.042 + 30
            anchors.rightMargin: parent.width * 0.042 + 30
            anchors.topMargin: parent.height * 0.0625 + 24
            anchors.bottomMargin: parent.height * 0.1 + 24
            clip: true
            contentHeight: sections.height
            boundsBehavior: Flickable.StopAtBounds
            // The credits roll by themselves (the page's logic moves them); a finger holds them.
            Component.onCompleted: if (page.controller) page.controller.attach(this)
            PointHandler {
                onActiveChanged: {
                    if (!page.controller) return
                    if (active) page.controller.pauseScrolling()
                    else page.controller.resumeScrolling()
                }
            }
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
                            color: Theme.groundTeal
                            font.family: Theme.titleFamily
                            font.weight: Font.Bold
                            font.pixelSize: 56
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            LocalizedLabel.key: "CREDITS_" + section.modelData + "_TEXT"
                            color: Theme.inkNumeral
                            font.family: Theme.textFamily
                            font.pixelSize: 42
                            lineHeight: 1.2
                        }
                    }
                }
            }
        }
    }
}
