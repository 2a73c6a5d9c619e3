pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// The avatar picker over the page that opened it: a tap chooses at once.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property int columns: 5
    anchors.fill: parent

    TapArea {
        objectName: "avatarVeil"
        anchors.fill: parent
        onTapped: page.controller.close()
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.8 }
    }
    Item {
        id: panel
        width: page.portrait ? 1000 : 1100
        height: page.portrait ? 1200 : 1040
        anchors.centerIn: parent
        TapArea { anchors.fill: parent }  // a tap on the panel is not a tap on the veil
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_dark"
            sourceSize: Qt.size(width, height)
        }
        Text {
            x: 90
            y: 60
            width: parent.width - 180
            horizontalAlignment: Text.AlignHCenter
            LocalizedLabel.key: "AVATAR_TITLE"
            color: Theme.goldLight
            font.family: Theme.titleFamily
            font.weight: Font.Bold
            font.pixelSize: 66
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 36
        }
        Grid {
            id: grid
            objectName: "avatarGrid"
            columns: page.columns
            spacing: page.portrait ? 24 : 22
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            Repeater {
                model: 15
                TapArea {
                    id: cell
                    required property int index
                    readonly property int avatarIndex: (page.controller ? page.controller.currentPage : 0) * 15 + index
                    readonly property bool chosen: page.controller ? page.controller.selected === avatarIndex : false
                    objectName: "avatarChoice" + avatarIndex
                    width: page.portrait ? 156 : 140
                    height: width
                    onTapped: {
                        Sound.playOneShot("ButtonClick")
                        page.controller.choose(cell.avatarIndex)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: cell.chosen ? Theme.groundTealMid : Theme.avatarCell
                        border.color: cell.chosen ? Theme.goldLight : Theme.avatarCellEdge
                        border.width: cell.chosen ? 10 : 3
                    }
                    Image {
                        anchors.centerIn: parent
                        width: parent.width - 28
                        height: width
                        source: page.controller ? page.controller.avatars[cell.avatarIndex] : ""
                        sourceSize: Qt.size(width, height)
                        opacity: cell.pressed ? 0.7 : 1
                    }
                    Image {
                        visible: cell.chosen
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 52
                        height: 52
                        source: "image://art/Sprites/UI/Icons/check"
                        sourceSize: Qt.size(width, height)
                    }
                }
            }
        }
        Row {
            id: pager
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: okButton.top
            anchors.bottomMargin: 30
            spacing: 40
            TapArea {
                id: previousButton
                objectName: "previousAvatarPage"
                width: 130
                height: 130
                onTapped: {
                    Sound.playOneShot("ButtonClick")
                    page.controller.previousPage()
                }
                Image {
                    anchors.fill: parent
                    source: previousButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                    sourceSize: Qt.size(width, height)
                }
                Image {
                    anchors.centerIn: parent
                    width: 66
                    height: 66
                    source: "image://art/Sprites/UI/Icons/previous"
                    sourceSize: Qt.size(width, height)
                }
            }
            Text {
                objectName: "avatarPageLabel"
                width: 140
                height: 130
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: page.controller ? page.controller.pageLabel : ""
                color: Theme.text
                font.family: Theme.titleFamily
                font.pixelSize: 52
            }
            TapArea {
                id: nextButton
                objectName: "nextAvatarPage"
                width: 130
                height: 130
                onTapped: {
                    Sound.playOneShot("ButtonClick")
                    page.controller.nextPage()
                }
                Image {
                    anchors.fill: parent
                    source: nextButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                    sourceSize: Qt.size(width, height)
                }
                Image {
                    anchors.centerIn: parent
                    width: 66
                    height: 66
                    source: "image://art/Sprites/UI/Icons/next"
                    sourceSize: Qt.size(width, height)
                }
            }
        }
        WideButton {
            id: okButton
            objectName: "avatarOkButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            width: 520
            labelKey: "POPUP_BTN_OK"
            onTapped: page.controller.close()
        }
    }
}
