pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// The rows of a friends list: section titles and players, or why there are none.
Item {
    id: view
    property var list: null
    property string emptyKey: "FRIENDSLIST_EMPTY"
    readonly property bool loading: view.list ? view.list.loading : true
    readonly property string errorText: view.list ? view.list.errorText : ""

    ListView {
        id: rowsView
        objectName: "friendRows"
        anchors.fill: parent
        clip: true
        spacing: 14
        boundsBehavior: Flickable.StopAtBounds
        visible: !view.loading && view.errorText === ""
        model: view.list ? view.list.rows : []
        delegate: Item {
            id: entry
            required property var modelData
            required property int index
            width: rowsView.width
            height: entry.modelData.header ? 90 : 160
            Text {
                visible: entry.modelData.header
                anchors.fill: parent
                anchors.leftMargin: 16
                verticalAlignment: Text.AlignBottom
                bottomPadding: 10
                LocalizedLabel.key: entry.modelData.header ? entry.modelData.titleKey : ""
                color: Theme.goldLight
                font.family: Theme.titleFamily
                font.weight: Font.DemiBold
                font.pixelSize: 46
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 26
            }
            TapArea {
                objectName: "friendRow" + entry.index
                visible: !entry.modelData.header
                anchors.fill: parent
                onTapped: {
                    Sound.playOneShot("ButtonTap")
                    view.list.tapRow(entry.index)
                }
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                    opacity: parent.pressed ? 0.8 : 1
                }
                Image {
                    id: friendAvatar
                    // Clear of the row's gold edge, which stretches with the row.
                    x: parent.width * 12 / 320 + 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 112
                    height: 112
                    source: entry.modelData.header ? "" : entry.modelData.avatar
                    sourceSize: Qt.size(width, height)
                }
                Column {
                    x: friendAvatar.x + friendAvatar.width + 26
                    width: parent.width - x - 40
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        objectName: "friendName"
                        width: parent.width
                        text: entry.modelData.header ? "" : entry.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.titleFamily
                        font.pixelSize: 50
                    }
                    Text {
                        width: parent.width
                        text: entry.modelData.header ? "" : entry.modelData.note
                        textFormat: Text.PlainText
                        color: entry.modelData.status === 1 ? Theme.goldLight : Theme.groundMist
                        font.family: Theme.textFamily
                        font.pixelSize: 34
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 22
                    }
                }
            }
        }
    }
    Text {
        objectName: "friendsLoading"
        visible: view.loading && view.errorText === ""
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        LocalizedLabel.key: "FRIENDSLIST_LOADING"
        color: Theme.groundMist
        font.family: Theme.textFamily
        font.pixelSize: 42
        wrapMode: Text.WordWrap
    }
    Text {
        objectName: "friendsEmpty"
        visible: view.list ? view.list.empty : false
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        LocalizedLabel.key: view.emptyKey
        color: Theme.groundMist
        font.family: Theme.textFamily
        font.pixelSize: 42
        wrapMode: Text.WordWrap
    }
    Column {
        visible: view.errorText !== ""
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 30
        Text {
            objectName: "friendsError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.errorText
            textFormat: Text.PlainText
            color: Theme.friendsError
            font.family: Theme.textFamily
            font.pixelSize: 42
            wrapMode: Text.WordWrap
        }
        WideButton {
            objectName: "friendsRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 520)
            height: 130
            look: "secondary"
            labelKey: "FRIENDSLIST_RETRY"
            onTapped: view.list.init()
        }
    }
}
