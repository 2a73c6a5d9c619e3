pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// Setting up a match at this device: who sits at the table, the castle, the dragon, the spirit.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "NEWGAME_TITLE"
        sidePicture: page.controller ? page.controller.playerCountPicture : ""
    }
    Column {
        id: seatsColumn
        x: page.portrait ? 50 : 80
        y: page.portrait ? 220 : 230
        width: page.portrait ? page.width - 100 : page.width * 0.46
        spacing: 18
        Repeater {
            objectName: "seatRows"
            model: page.controller ? page.controller.seats : []
            Item {
                id: seatRow
                required property var modelData
                required property int index
                objectName: "seat" + index
                width: seatsColumn.width
                height: 150
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                }
                Image {
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 116
                    height: 116
                    source: seatRow.modelData.avatar
                    sourceSize: Qt.size(width, height)
                }
                Item {
                    x: 170
                    width: parent.width - x - 170
                    height: parent.height
                    Image {
                        anchors.fill: parent
                        anchors.topMargin: 22
                        anchors.bottomMargin: 22
                        visible: seatRow.modelData.human
                        source: "image://art/Sprites/UI/panel_field"
                        sourceSize: Qt.size(width, height)
                    }
                    TextInput {
                        objectName: "nameField"
                        visible: seatRow.modelData.human
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: 24
                        verticalAlignment: TextInput.AlignVCenter
                        text: seatRow.modelData.name
                        maximumLength: 16
                        validator: RegularExpressionValidator { regularExpression: /[^,\/$]*/ }
                        color: Theme.text
                        selectionColor: Theme.groundTealMid
                        font.family: Theme.titleFamily
                        font.pixelSize: 52
                        clip: true
                        onEditingFinished: {
                            if (!page.controller.setName(seatRow.index, text))
                                text = seatRow.modelData.name
                        }
                    }
                    TapArea {
                        objectName: "difficultyButton"
                        visible: !seatRow.modelData.human
                        anchors.fill: parent
                        onTapped: {
                            Sound.playOneShot("ButtonClick")
                            page.controller.changeDifficulty(seatRow.index)
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 24
                            width: parent.width - 24
                            Text {
                                width: parent.width
                                text: seatRow.modelData.name
                                color: Theme.text
                                font.family: Theme.titleFamily
                                font.pixelSize: 50
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 28
                            }
                            Text {
                                width: parent.width
                                LocalizedLabel.key: "NEWGAME_DIFFICULTY"
                                color: Theme.groundMist
                                font.family: Theme.textFamily
                                font.pixelSize: 32
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 20
                            }
                        }
                    }
                }
                TapArea {
                    objectName: "removeButton"
                    visible: seatRow.modelData.removable
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 130
                    height: 130
                    onTapped: {
                        Sound.playOneShot("PopupClose")
                        page.controller.removeSeat(seatRow.index)
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 76
                        height: 76
                        source: "image://art/Sprites/UI/Icons/minus"
                        sourceSize: Qt.size(width, height)
                    }
                }
            }
        }
        Row {
            spacing: 30
            visible: page.controller ? page.controller.canAdd : false
            WideButton {
                objectName: "addPlayerButton"
                width: (seatsColumn.width - 30) / 2
                height: 130
                look: "secondary"
                labelKey: "NEWGAME_ADD_PLAYER"
                onTapped: page.controller.addPlayer()
            }
            WideButton {
                objectName: "addComputerButton"
                width: (seatsColumn.width - 30) / 2
                height: 130
                look: "secondary"
                labelKey: "NEWGAME_ADD_COMPUTER"
                onTapped: page.controller.addComputer()
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            LocalizedLabel.key: "NEWGAME_NAME_RULE"
            color: Theme.groundMist
            font.family: Theme.textFamily
            font.pixelSize: 32
            wrapMode: Text.WordWrap
        }
    }
    Column {
        id: settings
        x: page.portrait ? 50 : page.width * 0.52 + 40
        y: page.portrait ? page.height - height - 230 : 230
        width: page.portrait ? page.width - 100 : page.width * 0.48 - 120
        spacing: 14
        ChoiceRow {
            objectName: "castleChoice"
            pickerParent: page
            titleKey: "NEWGAME_CASTLE"
            choices: page.controller ? page.controller.castleChoices : []
            value: page.controller ? page.controller.layoutId : 12
            onStepped: (step) => page.controller.stepLayout(step)
            onChosen: (value) => page.controller.chooseLayout(value)
        }
        ChoiceRow {
            objectName: "dragonChoice"
            pickerParent: page
            titleKey: "NEWGAME_DRAGON"
            choices: page.controller ? page.controller.dragonChoices : []
            value: page.controller ? page.controller.dragonIndex : 0
            onStepped: (step) => page.controller.stepDragon(step)
            onChosen: (value) => page.controller.chooseDragon(value)
        }
        ChoiceRow {
            objectName: "spiritChoice"
            pickerParent: page
            titleKey: "NEWGAME_SPIRIT"
            choices: page.controller ? page.controller.spiritChoices : []
            value: page.controller ? page.controller.spiritIndex : 0
            onStepped: (step) => page.controller.stepSpirit(step)
            onChosen: (value) => page.controller.chooseSpirit(value)
        }
        ToggleRow {
            objectName: "hintToggle"
            labelKey: "NEWGAME_HINTS"
            checked: page.controller ? page.controller.hints : false
            onToggled: (value) => page.controller.hints = value
        }
    }
    WideButton {
        objectName: "playButton"
        anchors.horizontalCenter: page.portrait ? parent.horizontalCenter : settings.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.portrait ? 50 : 70
        width: 640
        labelKey: "GAMEDETAIL_BTN_PLAY"
        interactable: page.controller ? page.controller.canPlay : false
        onTapped: page.controller.start()
    }
}
