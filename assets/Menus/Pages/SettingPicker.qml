import QtQuick
import Tav.Platform
import Tav.Services

// A setting's whole list over the page: one row per choice, opened at the shown choice, a flick
// resting on a row's edge. A tap on a row chooses it and closes the list; a tap beside the panel
// closes it and chooses nothing, and so does the back key.
Item {
    id: picker
    property string titleKey: ""
    // Each choice: its value, name key, picture and the normalized scroll position (1 the top,
    // 0 the bottom) at which the list opens when it is the one shown.
    property var choices: []
    property int value: 0
    readonly property bool portrait: !ScreenShape.landscape
    readonly property int rowHeight: 170
    // The back key closes the list before it leaves the page.
    readonly property bool closesOnBack: true
    signal chosen(int value)

    anchors.fill: parent
    z: 100
    visible: false

    function open() {
        picker.visible = true
        list.forceLayout()
        let scroll = 1
        for (let i = 0; i < picker.choices.length; ++i) {
            const choice = picker.choices[i]
            if (choice.value === picker.value) {
                scroll = choice.scroll !== undefined ? choice.scroll
                                                     : 1 - i / Math.max(1, picker.choices.length - 1)
            }
        }
        const range = Math.max(0, list.contentHeight - list.height)
        list.contentY = list.originY + (1 - scroll) * range
    }
    function close() {
        picker.visible = false
    }

    TapArea {
        objectName: picker.objectName + "Veil"
        anchors.fill: parent
        onTapped: {
            Sound.playOneShot("PopupClose")
            picker.close()
        }
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.72 }
    }
    Item {
        id: panel
        objectName: picker.objectName + "Panel"
        width: picker.portrait ? 940 : 1000
        height: list.y + list.height + 70
        anchors.centerIn: parent
        TapArea { anchors.fill: parent }  // a tap on the panel is not a tap on the veil
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Text {
            id: title
            x: 70
            y: 60
            width: closeButton.x - x - 20
            height: 90
            verticalAlignment: Text.AlignVCenter
            LocalizedLabel.key: picker.titleKey
            color: Theme.inkNumeral
            font.family: Theme.titleFamily
            font.weight: Font.DemiBold
            font.pixelSize: 56
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 34
        }
        TapArea {
            id: closeButton
            objectName: picker.objectName + "Close"
            x: panel.width - width - 40
            y: 40
            width: 130
            height: 130
            onTapped: {
                Sound.playOneShot("PopupClose")
                picker.close()
            }
            Image {
                anchors.centerIn: parent
                width: 76
                height: 76
                source: "image://art/Sprites/UI/Icons/close"
                sourceSize: Qt.size(width, height)
                opacity: closeButton.pressed ? 0.6 : 1
            }
        }
        ListView {
            id: list
            objectName: picker.objectName + "List"
            x: 50
            y: title.y + title.height + 30
            width: panel.width - 100
            // Three rows show at once: the opening positions bring the shown one among them.
            height: 3 * picker.rowHeight
            clip: true
            snapMode: ListView.SnapToItem
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: picker.rowHeight * 12
            model: picker.choices
            delegate: TapArea {
                id: choiceRow
                required property var modelData
                required property int index
                readonly property bool shown: modelData.value === picker.value
                objectName: picker.objectName + "Row" + modelData.value
                width: list.width
                height: picker.rowHeight
                onTapped: {
                    Sound.playOneShot("ButtonClick")
                    picker.close()
                    picker.chosen(choiceRow.modelData.value)
                }
                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                    opacity: choiceRow.pressed ? 0.8 : 1
                }
                // The shown choice: a gold frame and a tick, so it reads without its colour.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: choiceRow.shown
                    color: "transparent"
                    border.color: Theme.choiceRing
                    border.width: 5
                    radius: 14
                }
                Image {
                    id: rowPicture
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 130
                    height: 130
                    fillMode: Image.PreserveAspectFit
                    source: choiceRow.modelData.picture
                    sourceSize: Qt.size(width, height)
                }
                Text {
                    x: rowPicture.x + rowPicture.width + 24
                    width: tick.x - x - 16
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    LocalizedLabel.key: choiceRow.modelData.nameKey
                    color: Theme.text
                    font.family: Theme.titleFamily
                    font.weight: Font.DemiBold
                    font.pixelSize: 46
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 28
                }
                Image {
                    id: tick
                    x: parent.width - width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    visible: choiceRow.shown
                    source: "image://art/Sprites/UI/Icons/check"
                    sourceSize: Qt.size(width, height)
                }
            }
        }
    }
}
