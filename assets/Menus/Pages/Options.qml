import QtQuick
import Tav.Platform
import Tav.Services

// The options: sound, music, the match's pace, battery saving, zoom, replays and the language.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "MENU_BTN_OPTIONS"
    }
    Item {
        id: panel
        width: page.portrait ? page.width - 100 : 1300
        // The paper stretches, and its gold frame with it: 10 of its 160 units in at the top, 16
        // at the bottom. The rows keep 30 clear of the frame on both.
        height: (rows.height + 60) * 160 / 134
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.portrait ? 260 : 230
        // A phone on its side is shorter than the list: the panel shrinks so the language stays
        // on screen.
        transformOrigin: Item.Top
        scale: Math.min(1, (page.height - y - 30) / height)
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Column {
            id: rows
            // Clear of the paper's gold frame, drawn 10 of its 240 units in from each side.
            width: parent.width - 2 * x
            x: parent.width * 10 / 240 + 30
            y: parent.height * 10 / 160 + 30
            spacing: 20
            ToggleRow {
                objectName: "soundToggle"
                labelKey: "SETTINGS_SOUND"
                checked: page.controller ? page.controller.soundOn : false
                onToggled: (value) => page.controller.soundOn = value
            }
            ToggleRow {
                objectName: "musicToggle"
                labelKey: "SETTINGS_MUSIC"
                checked: page.controller ? page.controller.musicOn : false
                onToggled: (value) => page.controller.musicOn = value
            }
            ToggleRow {
                objectName: "speedToggle"
                labelKey: "SETTINGS_SPEED"
                checked: page.controller ? page.controller.speedOn : false
                onToggled: (value) => page.controller.speedOn = value
            }
            ToggleRow {
                objectName: "batteryToggle"
                labelKey: "SETTINGS_BATTERY"
                checked: page.controller ? page.controller.batteryOn : false
                onToggled: (value) => page.controller.batteryOn = value
            }
            ToggleRow {
                objectName: "zoomToggle"
                labelKey: "SETTINGS_ZOOM"
                visible: page.controller ? page.controller.zoomShown : false
                checked: page.controller ? page.controller.zoomOn : false
                onToggled: (value) => page.controller.zoomOn = value
            }
            ToggleRow {
                objectName: "replayToggle"
                labelKey: "SETTINGS_REPLAY"
                checked: page.controller ? page.controller.replayOn : false
                onToggled: (value) => page.controller.replayOn = value
            }
            Item {
                width: parent.width
                height: 150
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                }
                Text {
                    x: 56
                    width: parent.width - languageButton.width - 100
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    LocalizedLabel.key: "LANGUAGE_TITLE"
                    color: Theme.text
                    font.family: Theme.textFamily
                    font.pixelSize: 48
                }
                TapArea {
                    id: languageButton
                    objectName: "languageButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 360
                    height: 120
                    onTapped: {
                        Sound.playOneShot("ButtonClick")
                        page.controller.changeLanguage()
                    }
                    Image {
                        anchors.fill: parent
                        source: parent.pressed ? "image://art/Sprites/UI/button_secondary_pressed" : "image://art/Sprites/UI/button_secondary"
                        sourceSize: Qt.size(width, height)
                    }
                    Text {
                        objectName: "languageText"
                        anchors.fill: parent
                        anchors.margins: 14
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        LocalizedLabel.key: "CURRENT_LANGUAGE_EXT"
                        color: Theme.inkPaper
                        font.family: Theme.titleFamily
                        font.pixelSize: 46
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                    }
                }
            }
        }
    }
}
