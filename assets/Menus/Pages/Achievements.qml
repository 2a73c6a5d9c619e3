pragma ComponentBehavior: Bound
import QtQuick
import Tav.Services

// Every achievement: its badge, what earns it, and how far along the player is.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "MENU_BTN_ACHIEVEMENTS"
    }
    Text {
        objectName: "achievementSummary"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        LocalizedLabel.key: "ACH_SUMMARY"
        LocalizedLabel.arguments: [String(page.controller ? page.controller.doneCount : 0), "33"]
        color: Theme.groundMist
        font.family: Theme.textFamily
        font.pixelSize: 40
    }
    ListView {
        id: list
        objectName: "achievementsList"
        x: page.portrait ? 40 : 200
        y: 270
        width: page.width - 2 * x
        height: page.height - y - 40
        clip: true
        spacing: 16
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller ? page.controller.rows : []
        delegate: Item {
            id: row
            required property var modelData
            width: ListView.view.width
            height: Math.max(200, texts.height + 60)
            Image {
                anchors.fill: parent
                source: "image://art/Sprites/UI/panel_row"
                sourceSize: Qt.size(width, height)
            }
            Image {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 150
                source: row.modelData.badge
                sourceSize: Qt.size(width, height)
                opacity: row.modelData.done ? 1 : 0.45
            }
            Column {
                id: texts
                x: 210
                width: parent.width - x - 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    width: parent.width
                    LocalizedLabel.key: row.modelData.titleKey
                    color: row.modelData.done ? Theme.goldLight : Theme.text
                    font.family: Theme.titleFamily
                    font.weight: Font.DemiBold
                    font.pixelSize: 48
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    LocalizedLabel.key: row.modelData.descriptionKey
                    color: Theme.textMuted
                    font.family: Theme.textFamily
                    font.pixelSize: 36
                    wrapMode: Text.WordWrap
                }
                Row {
                    spacing: 20
                    Item {
                        width: texts.width - counter.width - 20
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle { anchors.fill: parent; radius: 11; color: Theme.groundInkDeep; border.color: Theme.goldDark; border.width: 2 }
                        Rectangle {
                            width: Math.max(22, parent.width * row.modelData.progress / row.modelData.maximum)
                            height: parent.height
                            radius: 11
                            color: Theme.goldMain
                            visible: row.modelData.progress > 0
                        }
                    }
                    Text {
                        id: counter
                        text: row.modelData.done ? "\u2713 " + row.modelData.maximum + " / " + row.modelData.maximum : row.modelData.progress + " / " + row.modelData.maximum
                        color: row.modelData.done ? Theme.goldLight : Theme.groundMist
                        font.family: Theme.titleFamily
                        font.pixelSize: 38
                    }
                }
            }
        }
    }
}
