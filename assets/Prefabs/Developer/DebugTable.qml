import QtQuick
import Tav.Services

// A table of per-seat numbers: one caption and one text per seat on each row.
Column {
    id: table
    property var captionKeys: []
    // One list of four texts per row.
    property var rowsOfSeats: []
    property int seats: 2
    spacing: 2

    Row {
        Item { width: 190; height: 26 }
        Repeater {
            model: table.seats
            Text {
                required property int index
                width: 110
                horizontalAlignment: Text.AlignHCenter
                text: Localization.text("DEV_SEAT") + " " + index
                color: Theme.goldLight
                font.family: Theme.textFamily
                font.bold: true
                font.pixelSize: 20
            }
        }
    }
    Repeater {
        model: table.captionKeys
        Row {
            id: line
            required property string modelData
            required property int index
            Text {
                width: 190
                text: Localization.text(line.modelData)
                color: Theme.devLight
                font.family: Theme.textFamily
                font.pixelSize: 18
                elide: Text.ElideRight
            }
            Repeater {
                model: table.seats
                Text {
                    required property int index
                    objectName: table.objectName + "_" + line.index + "_" + index
                    width: 110
                    horizontalAlignment: Text.AlignHCenter
                    text: table.rowsOfSeats.length > line.index ? table.rowsOfSeats[line.index][index] : ""
                    color: Theme.devBright
                    // Lining figures: a column of numbers must not read as letters.
                    font.family: Theme.textFamily
                    font.pixelSize: 18
                    elide: Text.ElideRight
                }
            }
        }
    }
}
