import QtQuick
import Tav.Platform
import Tav.Services
import "../GameOver"

// The lesson's words: a paper plaque over the turn order at the top of the table in portrait, and
// in landscape standing between the two seats' boards, where it covers nothing a lesson uses.
// Three text slots take turns; the one named by step slides in, the one before it slides out.
// Next shows only on steps that wait for the player to read.
Item {
    id: panel
    objectName: "tutorialPanel"
    readonly property bool portrait: parent ? parent.height >= parent.width : true
    property int step: 0
    property string slot0Text: ""
    property string slot1Text: ""
    property string slot2Text: ""
    property bool showNext: false
    property int lessonIndex: 0
    // The seat whose turn it is; in portrait the plaque covers the turn order, so it says so itself.
    property string turnSeat: ""
    // Once the match's summary is up, in landscape the plaque moves to the top and covers the
    // summary's title whole, so the score rows beneath stay readable.
    property bool overSummary: false
    readonly property GameOverSummary summary: {
        if (!overSummary || !parent) {
            return null;
        }
        const items = parent.children;
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === "gameOverSummary") {
                return items[i] as GameOverSummary;
            }
        }
        return null;
    }
    readonly property bool atTop: portrait || overSummary
    // The paper's gold frame is drawn at 10 of its 240 x 160 units: words stay clear inside it.
    readonly property real insetX: width * 10 / 240 + 18
    readonly property real insetY: height * 10 / 160 + 8
    readonly property real insetBottom: height * 16 / 160 + 10

    x: portrait ? 24 : (parent.width - width) / 2
    y: portrait ? 12 : (overSummary ? 8 : parent.height * 0.56 + 10)
    width: portrait ? parent.width - 48
                    : (overSummary ? Math.min(parent.width * 0.62, 1300) : Math.min(parent.width * 0.26, 640))
    // In portrait it covers the turn order's names whole rather than cutting them across.
    height: portrait ? 264
                     : overSummary ? Math.max(250, summary ? summary.titleBottom + 12 - y : 0)
                                   : Math.min(parent.height * 0.44 - 40, 400)

    // The plaque takes its own taps, so none reaches the table beneath.
    InputBlocker {
        anchors.fill: parent
    }
    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_paper"
        sourceSize: Qt.size(panel.width, panel.height)
    }
    Text {
        id: heading
        objectName: "tutorialLesson"
        x: panel.insetX
        y: panel.insetY
        width: panel.width - 2 * panel.insetX - (turn.visible ? turn.width + 16 : 0)
        font.family: Theme.titleFamily
        font.pixelSize: 30
        font.bold: true
        color: Theme.tutorialTitle
        text: Localization.format("TUTORIAL_LESSON", [String(panel.lessonIndex + 1), "5"])
              + "  ·  " + Localization.text("TUTORIAL_LESSON_" + panel.lessonIndex)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Text {
        id: turn
        objectName: "tutorialTurn"
        visible: panel.portrait && panel.turnSeat !== ""
        anchors.right: parent.right
        anchors.rightMargin: panel.insetX
        y: panel.insetY
        width: Math.min(implicitWidth, panel.width * 0.4)
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        font.family: Theme.titleFamily
        font.pixelSize: 30
        font.bold: true
        color: Theme.tutorialText
        text: Localization.format("TUTORIAL_TURN_OF", [panel.turnSeat])
    }

    Item {
        id: window
        x: panel.insetX
        y: heading.y + heading.height + 8
        width: panel.width - 2 * panel.insetX - (panel.atTop && panel.showNext ? next.width + 16 : 0)
        height: panel.height - y - panel.insetBottom - (!panel.atTop && panel.showNext ? next.height + 16 : 0)
        clip: true

        component Slot: Text {
            property int index
            readonly property int offset: (index - panel.step + 3) % 3
            width: window.width
            height: window.height
            x: offset === 0 ? 0 : (offset === 1 ? window.width + 40 : -window.width - 40)
            opacity: offset === 0 ? 1 : 0
            Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 300 } }
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignTop
            fontSizeMode: Text.Fit
            minimumPixelSize: 24
            font.pixelSize: 40
            font.family: Theme.textFamily
            lineHeight: 1.1
            color: Theme.tutorialText
        }
        Slot { objectName: "tutorialText0"; index: 0; text: panel.slot0Text }
        Slot { objectName: "tutorialText1"; index: 1; text: panel.slot1Text }
        Slot { objectName: "tutorialText2"; index: 2; text: panel.slot2Text }
    }

    Item {
        id: next
        visible: panel.showNext
        width: 150
        height: 110
        anchors.right: parent.right
        anchors.rightMargin: panel.insetX
        anchors.bottom: parent.bottom
        anchors.bottomMargin: panel.insetBottom
        Image {
            anchors.fill: parent
            source: nextTap.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
            sourceSize: Qt.size(width, height)
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            font.pixelSize: 34
            font.family: Theme.textFamily
            font.bold: true
            color: Theme.groundInk
            text: Localization.text("TUTORIAL_NEXT")
        }
        TapArea {
            id: nextTap
            objectName: "tutorialNext"
            anchors.fill: parent
            interactable: panel.showNext
        }
    }
}
