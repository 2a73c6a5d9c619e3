pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services
import "../../Widgets"

// The games saved on this device, newest first, and the way to a new one.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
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
        delegate: GameRow {
            required property var modelData
            required property int index
            objectName: "savedGame" + index
            width: list.width
            game: modelData
            onTapped: page.controller.open(index)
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
        color: Theme.text
        font.family: Theme.titleFamily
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
