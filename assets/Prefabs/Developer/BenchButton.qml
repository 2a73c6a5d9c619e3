import QtQuick
import QtQuick.Controls.Basic
import Tav.Services

// A plain button of the developer bench.
Button {
    id: button
    property string textKey
    implicitHeight: 76
    enabled: true
    contentItem: Text {
        text: Localization.text(button.textKey)
        color: button.enabled ? "#2b1a0e" : "#7a6a58"
        font.family: "Vollkorn"
        font.pixelSize: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 14
        color: button.down ? "#d9b865" : "#f6dd97"
        opacity: button.enabled ? 1 : 0.5
    }
}
