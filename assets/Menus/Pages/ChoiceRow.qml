import QtQuick
import Tav.Platform
import Tav.Services

// A setting picked from a list: a strip of the choices, swiped along or stepped by the arrows on
// both sides; a tap on the choice shown opens the whole list over the page.
Item {
    id: row
    property string titleKey: ""
    // Each choice: its value, name key, picture and where the whole list opens for it.
    property var choices: []
    property int value: 0
    // What the whole list covers when it opens: the page.
    property Item pickerParent: null
    // The strip was dragged since the last press: the release ends a swipe, not a tap.
    property bool swiped: false
    signal stepped(int step)
    signal chosen(int value)

    function indexOfValue() {
        for (let i = 0; i < row.choices.length; ++i) {
            if (row.choices[i].value === row.value) {
                return i
            }
        }
        return 0
    }
    // The strip follows the choice when it changes by the arrows or by the seats.
    onValueChanged: row.showValue()
    onChoicesChanged: row.showValue()

    // Set from outside (the page opening on a remembered choice, the arrows, the seats, the
    // window's size), the strip shows the choice at once: only a swipe slides. Held to its range,
    // the strip would glide to the choice at the highlight's pace.
    function showValue() {
        if (strip.currentIndex !== row.indexOfValue()) {
            row.jumpToValue()
        }
    }
    function jumpToValue() {
        const index = row.indexOfValue()
        strip.highlightRangeMode = ListView.NoHighlightRange
        strip.currentIndex = index
        strip.positionViewAtIndex(index, ListView.Beginning)
        strip.highlightRangeMode = ListView.StrictlyEnforceRange
    }
    width: parent ? parent.width : 900
    height: 170

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_row"
        sourceSize: Qt.size(width, height)
    }
    TapArea {
        id: previous
        objectName: row.objectName + "Previous"
        x: 10
        width: 150
        height: row.height
        onTapped: {
            Sound.playOneShot("ButtonClick")
            row.stepped(-1)
        }
        Image {
            anchors.centerIn: parent
            width: 90
            height: 90
            source: "image://art/Sprites/UI/Icons/previous"
            sourceSize: Qt.size(width, height)
            opacity: previous.pressed ? 0.6 : 1
        }
    }
    Text {
        id: title
        z: 1  // above the strip's pictures as they slide
        x: previous.x + previous.width + 184
        y: 22
        width: next.x - x - 10
        LocalizedLabel.key: row.titleKey
        color: Theme.goldLight
        font.family: Theme.textFamily
        font.pixelSize: 34
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 2
    }
    // The choices side by side: a swipe moves along them and the strip settles on one, which is
    // then the choice.
    ListView {
        id: strip
        objectName: row.objectName + "Strip"
        x: previous.x + previous.width + 10
        width: next.x - x - 10
        height: row.height
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        // A swipe settles in this time; the arrows and the seats move it at once (showValue).
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        model: row.choices
        Component.onCompleted: row.showValue()
        // The choices are as wide as the strip: when it grows or shrinks with the window (from
        // nothing as the page is laid out), the view would rest between two of them, or on another
        // one, until it is told where the choice is.
        onWidthChanged: row.jumpToValue()
        onDraggingChanged: {
            if (dragging) {
                row.swiped = true
            }
        }
        onMovementStarted: row.swiped = true
        onMovementEnded: {
            const choice = row.choices[currentIndex]
            if (choice !== undefined && choice.value !== row.value) {
                Sound.playOneShot("ButtonClick")
                row.chosen(choice.value)
            }
        }
        delegate: Item {
            id: choice
            required property var modelData
            width: strip.width
            height: strip.height
            // A tap opens the whole list; a drag stays the strip's swipe.
            TapHandler {
                objectName: row.objectName + "Open"
                onPressedChanged: {
                    if (pressed) {
                        row.swiped = false
                    }
                }
                onTapped: {
                    if (row.swiped) {
                        return
                    }
                    Sound.playOneShot("ButtonClick")
                    picker.open()
                }
            }
            Image {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 150
                fillMode: Image.PreserveAspectFit
                source: choice.modelData.picture
                sourceSize: Qt.size(width, height)
            }
            Text {
                x: picture.width + 24
                y: title.y + title.height + 4
                width: parent.width - x
                height: parent.height - y - 12
                verticalAlignment: Text.AlignVCenter
                LocalizedLabel.key: choice.modelData.nameKey
                color: Theme.text
                font.family: Theme.titleFamily
                font.weight: Font.DemiBold
                font.pixelSize: 50
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 30
            }
        }
    }
    TapArea {
        id: next
        objectName: row.objectName + "Next"
        anchors.right: parent.right
        anchors.rightMargin: 10
        width: 150
        height: row.height
        onTapped: {
            Sound.playOneShot("ButtonClick")
            row.stepped(1)
        }
        Image {
            anchors.centerIn: parent
            width: 90
            height: 90
            source: "image://art/Sprites/UI/Icons/next"
            sourceSize: Qt.size(width, height)
            opacity: next.pressed ? 0.6 : 1
        }
    }
    SettingPicker {
        id: picker
        objectName: row.objectName + "Picker"
        parent: row.pickerParent ? row.pickerParent : row
        titleKey: row.titleKey
        choices: row.choices
        value: row.value
        onChosen: (value) => {
            if (value !== row.value) {
                row.chosen(value)
            }
        }
    }
}
