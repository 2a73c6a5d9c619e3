pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// The games saved on this device, newest first, and the way to a new one.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: height >= width
    // Hidden while a newcomer is offered the tutorial.
    readonly property bool offering: page.controller ? page.controller.offering : false
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "OFFLINE_TITLE"
    }
    ListView {
        id: list
        objectName: "savedGamesList"
        property string menuId: "SavedGamesList"
        visible: !page.offering
        x: page.portrait ? 50 : 200
        y: page.portrait ? 230 : 220
        width: page.width - 2 * x
        height: newButton.y - y - 40
        clip: true
        spacing: 20
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller ? page.controller.rows : []
        delegate: TapArea {
            id: gameRow
            required property var modelData
            required property int index
            objectName: "savedGame" + index
            width: list.width
            height: Math.max(200, rowTexts.height + 50)
            onTapped: {
                Sound.playOneShot("ButtonTap")
                page.controller.open(gameRow.index)
            }
            Image {
                anchors.fill: parent
                source: "image://art/Sprites/UI/panel_row"
                sourceSize: Qt.size(width, height)
                opacity: gameRow.pressed ? 0.8 : 1
            }
            Image {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 150
                fillMode: Image.PreserveAspectFit
                source: gameRow.modelData.castle
                sourceSize: Qt.size(width, height)
            }
            Column {
                id: rowTexts
                x: 210
                width: parent.width - x - 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Row {
                    spacing: 14
                    Repeater {
                        model: gameRow.modelData.seats
                        Image {
                            required property var modelData
                            width: 64
                            height: 64
                            source: modelData.avatar
                            sourceSize: Qt.size(width, height)
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: gameRow.modelData.names
                    textFormat: Text.PlainText
                    color: "#f6dd97"
                    font.family: "Vollkorn"
                    font.pixelSize: 44
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    LocalizedLabel.key: "OFFLINE_ROW_TURN"
                    LocalizedLabel.arguments: [gameRow.modelData.date]
                    color: "#f5ecd6"
                    font.family: "Lato"
                    font.pixelSize: 38
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
    Text {
        objectName: "emptyNote"
        visible: list.count === 0 && !page.offering
        anchors.centerIn: list
        width: list.width - 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        LocalizedLabel.key: "OFFLINE_EMPTY"
        color: "#f5ecd6"
        font.family: "Vollkorn"
        font.pixelSize: 56
    }
    WideButton {
        id: newButton
        objectName: "newGameButton"
        visible: !page.offering
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.portrait ? 60 : 70
        width: 640
        labelKey: "OFFLINE_BTN_NEW"
        onTapped: page.controller.newGame()
    }
}
