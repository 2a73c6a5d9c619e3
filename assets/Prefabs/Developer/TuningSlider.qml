import QtQuick
import QtQuick.Controls.Basic
import Tav.Services

// One tuning slider: its field name, the handle, and the value as the personality will take it.
Item {
    id: row
    property string name
    property real from: 0
    property real to: 1
    property real stepSize: 0.05
    property real value: 0
    property string valueText
    signal moved(real value)

    implicitHeight: 64

    Text {
        id: caption
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.42
        text: row.name
        color: Theme.goldLight
        font.family: Theme.titleFamily
        font.pixelSize: 24
        elide: Text.ElideRight
    }
    Slider {
        id: slider
        objectName: "slider_" + row.name
        anchors.left: caption.right
        anchors.right: valueLabel.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        from: row.from
        to: row.to
        stepSize: row.stepSize
        value: row.value
        onMoved: row.moved(value)
    }
    Text {
        id: valueLabel
        objectName: row.name + "Value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        horizontalAlignment: Text.AlignRight
        text: row.valueText
        color: Theme.devBright
        font.family: Theme.titleFamily
        font.pixelSize: 24
    }
}
