import QtQuick
import Tav.Platform
import Tav.Services

// Over a match: a round settings button in a corner, and the panel it opens with the
// switches that matter while playing and the way back to the menus.
Item {
    id: overlay
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property bool open: controller ? controller.open : false
    anchors.fill: parent
    z: 1000

    TapArea {
        id: settingsButton
        objectName: "matchOptionsButton"
        // Clear of the seats: below the board in portrait, where the turn order's ring needs the
        // top; in the top corner beside the shrines in landscape.
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: overlay.portrait ? overlay.height - height - 40 : 30
        width: 120
        height: 120
        visible: !overlay.open
        onTapped: {
            Sound.playOneShot("ButtonTap")
            overlay.controller.toggle()
        }
        Image {
            anchors.fill: parent
            source: settingsButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
            sourceSize: Qt.size(width, height)
        }
        Image {
            anchors.centerIn: parent
            width: 66
            height: 66
            source: "image://art/Sprites/UI/Icons/settings"
            sourceSize: Qt.size(width, height)
        }
    }

    // The veil: a tap beside the panel goes back to the match.
    TapArea {
        objectName: "matchOptionsVeil"
        anchors.fill: parent
        visible: overlay.open
        onTapped: overlay.controller.toggle()
        Rectangle {
            anchors.fill: parent
            color: Theme.groundInkDeep
            opacity: 0.7
        }
    }

    Item {
        id: panel
        objectName: "matchOptionsPanel"
        visible: overlay.open
        width: overlay.portrait ? overlay.width - 100 : 1200
        height: rows.height + 250
        anchors.centerIn: parent
        // A phone on its side is shorter than the panel: it shrinks to stay whole on screen.
        scale: Math.min(1, (overlay.height - 60) / height)
        // Taps on the panel stay on it.
        TapArea {
            anchors.fill: parent
        }
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Column {
            id: rows
            // Clear of the paper's gold frame, drawn 10 of its 240 units in from each side.
            width: parent.width - 2 * x
            x: parent.width * 10 / 240 + 36
            y: 80
            spacing: 20
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                LocalizedLabel.key: "MENU_BTN_OPTIONS"
                color: Theme.paperTitle
                font.family: Theme.titleFamily
                font.weight: Font.DemiBold
                font.pixelSize: 72
            }
            ToggleRow {
                objectName: "matchSoundToggle"
                labelKey: "SETTINGS_SOUND"
                checked: overlay.controller ? overlay.controller.soundOn : false
                onToggled: (value) => overlay.controller.soundOn = value
            }
            ToggleRow {
                objectName: "matchMusicToggle"
                labelKey: "SETTINGS_MUSIC"
                checked: overlay.controller ? overlay.controller.musicOn : false
                onToggled: (value) => overlay.controller.musicOn = value
            }
            ToggleRow {
                objectName: "matchSpeedToggle"
                labelKey: "SETTINGS_SPEED"
                checked: overlay.controller ? overlay.controller.speedOn : false
                onToggled: (value) => overlay.controller.speedOn = value
            }
            ToggleRow {
                objectName: "matchZoomToggle"
                labelKey: "SETTINGS_ZOOM"
                // Zooming is for the portrait board only.
                visible: overlay.portrait
                checked: overlay.controller ? overlay.controller.zoomOn : false
                onToggled: (value) => overlay.controller.zoomOn = value
            }
            Item {
                width: parent.width
                height: 20
            }
            WideButton {
                objectName: "resumeMatchButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 700)
                labelKey: "MATCH_OPTIONS_RESUME"
                onTapped: overlay.controller.toggle()
            }
            WideButton {
                objectName: "leaveMatchButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 700)
                look: "danger"
                labelKey: "MATCH_OPTIONS_LEAVE"
                onTapped: overlay.controller.askLeave()
            }
        }
    }
}
