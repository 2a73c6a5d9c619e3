import QtQuick
import Tav.Services

// A page's title bar: the back button's slot on the left, the title in the middle.
Item {
    id: header
    property string titleKey: ""
    // A picture in the slot facing the back button, such as who sits at a new game's table.
    property string sidePicture: ""
    height: 190
    Item {
        objectName: "backSlot"
        property string menuId: "BackSlot"
        x: 40
        y: 30
        width: 150
        height: 150
    }
    Text {
        x: 210
        width: header.width - 420
        height: header.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        LocalizedLabel.key: header.titleKey
        color: Theme.goldLight
        style: Text.Raised
        styleColor: Theme.groundInkDeep
        font.family: Theme.titleFamily
        font.weight: Font.Bold
        font.pixelSize: 76
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 40
    }
    Image {
        objectName: "sidePicture"
        visible: header.sidePicture !== ""
        x: header.width - 40 - width
        y: (header.height - height) / 2
        // Within the slot the title leaves free, as the back button is.
        width: 160
        height: 80
        source: header.sidePicture
        sourceSize: Qt.size(width, height)
    }
}
