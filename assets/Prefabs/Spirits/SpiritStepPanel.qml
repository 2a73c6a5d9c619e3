import QtQuick
import Tav.Platform
import Tav.Services

// A spirit's step panel: while the call is being paid, how to pay (a face-up tile of the own board,
// or a shrine); once paid, the spirit's name and the step it is at, one hollow
// or filled mark per step. For a seat that does not play here it only says who called the spirit.
Item {
    id: panel
    objectName: "spiritStepPanel"
    property var stepKeys: []
    property string spiritNameKey: ""
    property string iconSource: ""
    property int step: 0
    property bool paid: false
    property bool notice: false
    property string seatName: ""
    property bool shrinePayment: false
    property real shown: 0
    width: 700
    height: 300
    opacity: shown

    readonly property string stepText: step >= 0 && step < stepKeys.length ? Localization.text(stepKeys[step]) : ""

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_dark"
        sourceSize: Qt.size(panel.width, panel.height)
    }
    Image {
        objectName: "spiritIcon"
        x: 26
        y: 26
        width: 110
        height: 110
        source: panel.iconSource
        sourceSize: Qt.size(110, 110)
    }
    Text {
        objectName: "spiritName"
        x: 150
        y: 26
        width: panel.width - 150 - panel.inset
        height: 54
        verticalAlignment: Text.AlignVCenter
        text: "(" + Localization.text(panel.spiritNameKey) + ")"
        font.family: Theme.titleFamily
        font.bold: true
        font.pixelSize: 40
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        color: Theme.goldMain
    }
    // One mark per step: filled for the steps made and the one at hand.
    Row {
        objectName: "stepMarks"
        x: 150
        y: 90
        spacing: 14
        visible: panel.paid && !panel.notice && panel.stepKeys.length > 1
        Repeater {
            model: panel.stepKeys.length
            Rectangle {
                required property int index
                width: 26
                height: 26
                radius: 13
                color: index <= panel.step ? Theme.goldMain : "transparent"
                border.width: 3
                border.color: Theme.goldMain
            }
        }
    }
    // While paying with a shrine offered, the words stand beside the icon, above the button.
    readonly property bool besideIcon: !paid && !notice && shrinePayment
    // The dark paper's inner gold line runs 26 units in from its edges: words and the button keep
    // clear of it.
    readonly property real inset: 44
    readonly property real buttonTop: panel.height - 86 - 30
    Text {
        objectName: "stepText"
        x: panel.besideIcon ? 150 : panel.inset
        y: panel.besideIcon ? 84 : 146
        width: panel.width - x - panel.inset
        height: panel.besideIcon ? panel.buttonTop - y - 6 : panel.height - y - 34
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        text: panel.notice ? Localization.format("SPIRIT_NOTICE", [panel.seatName])
                           : panel.paid ? panel.stepText
                                        : Localization.text(panel.shrinePayment ? "SPIRIT_PAY" : "SPIRIT_PAY_TILE")
        font.family: Theme.textFamily
        font.pixelSize: 34
        fontSizeMode: Text.Fit
        minimumPixelSize: 18
        color: Theme.spiritTitle
    }
    // While paying: a shrine instead of a tile.
    PopupButton {
        objectName: "shrinePayment"
        visible: !panel.paid && !panel.notice && panel.shrinePayment
        x: panel.inset
        y: panel.buttonTop
        width: panel.width - 2 * panel.inset
        height: 86
        textKey: "SPIRIT_PAY_SHRINE"
        tapName: "shrinePaymentButton"
        primary: true
    }

    Animator {
        objectName: "stepAnimator"
        target: panel
        controller: AnimatorController {
            id: steps
            ints: ["step"]
            triggers: ["hello", "out", "pay"]
            initialState: "pay"
            AnimatorState {
                name: "pay"
                clip: ParallelAnimation {
                    ScriptAction { script: steps.target.paid = false }
                    NumberAnimation { target: steps.target; property: "shown"; to: 1; duration: 250; easing.type: Easing.OutCubic }
                }
            }
            AnimatorState {
                name: "steps"
                clip: ParallelAnimation {
                    ScriptAction { script: steps.target.paid = true }
                    NumberAnimation { target: steps.target; property: "shown"; to: 1; duration: 250; easing.type: Easing.OutCubic }
                }
            }
            AnimatorState {
                name: "out"
                clip: NumberAnimation { target: steps.target; property: "shown"; to: 0; duration: 200; easing.type: Easing.InQuad }
            }
            AnimatorTransition { to: "steps"; trigger: "hello"; canReenter: true }
            AnimatorTransition { to: "out"; trigger: "out" }
            AnimatorTransition { to: "pay"; trigger: "pay"; canReenter: true }
        }
    }
}
