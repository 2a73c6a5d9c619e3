import QtQuick
import Tav.Platform
import Tav.Services

// The spirit's card over a darkened table: its picture, name and rules, then either the offer to
// call it now or a word that it cannot be called yet. The dragon's card uses the same template
// without the offer.
Item {
    id: popup
    property bool dragon: false
    property bool activable: false
    property string titleKey: ""
    property string descriptionKey: ""
    property string mainImage: ""
    property string tileImage: ""
    property string effectIcon: ""
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent
    z: 20

    // Swallows taps on the table while the card is open.
    InputBlocker {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.veil
        opacity: 0.72
    }
    Item {
        id: card
        objectName: "spiritCard"
        width: popup.portrait ? Math.min(popup.width - 80, 940) : Math.min(popup.width - 160, 1240)
        height: popup.portrait ? Math.min(popup.height - 200, 1280) : Math.min(popup.height - 80, 820)
        anchors.centerIn: parent

        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_popup"
            sourceSize: Qt.size(card.width, card.height)
        }
        // Picture: on top in portrait, at the left in landscape.
        Image {
            id: picture
            objectName: "mainImage"
            x: popup.portrait ? (card.width - width) / 2 : 50
            y: popup.portrait ? 50 : (card.height - height) / 2
            width: popup.portrait ? Math.min(card.width - 160, 520) : Math.min(card.height - 120, 520)
            height: width
            fillMode: Image.PreserveAspectFit
            source: popup.mainImage
            sourceSize: Qt.size(width, height)
        }
        Image {
            objectName: "tileImage"
            visible: popup.dragon && popup.tileImage !== ""
            x: picture.x + picture.width - width * 0.7
            y: picture.y + picture.height - height * 0.9
            width: 120
            height: 160
            fillMode: Image.PreserveAspectFit
            source: popup.tileImage
            sourceSize: Qt.size(width, height)
        }
        Item {
            id: words
            x: popup.portrait ? 60 : picture.x + picture.width + 50
            y: popup.portrait ? picture.y + picture.height + 30 : 60
            // Landscape: clear of the close button at the card's corner.
            width: popup.portrait ? card.width - 120 : card.width - x - 140
            height: footer.y - y - 20
            Row {
                id: heading
                spacing: 18
                width: parent.width
                Image {
                    objectName: "effectIcon"
                    width: 84
                    height: 84
                    source: popup.effectIcon
                    sourceSize: Qt.size(84, 84)
                }
                Text {
                    objectName: "title"
                    width: parent.width - 110
                    height: 84
                    verticalAlignment: Text.AlignVCenter
                    text: Localization.text(popup.titleKey)
                    font.family: Theme.titleFamily
                    font.bold: true
                    font.pixelSize: 56
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 30
                    color: Theme.spiritTitle
                }
            }
            Rectangle {
                y: heading.height + 14
                width: parent.width
                height: 3
                color: Theme.goldMain
                opacity: 0.8
            }
            Text {
                objectName: "description"
                y: heading.height + 36
                width: parent.width
                height: parent.height - y
                text: Localization.text(popup.descriptionKey)
                wrapMode: Text.WordWrap
                font.family: Theme.textFamily
                font.pixelSize: 38
                fontSizeMode: Text.Fit
                minimumPixelSize: 22
                lineHeight: 1.15
                color: Theme.spiritText
            }
        }
        Item {
            id: footer
            x: words.x
            width: words.width
            height: 130
            y: card.height - height - 40
            // The call is offered: pay for it from the own board.
            Item {
                objectName: "activableObject"
                anchors.fill: parent
                visible: !popup.dragon && popup.activable
                PopupButton {
                    width: Math.min(parent.width, 520)
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "SPIRIT_CALL"
                    tapName: "spiritCallButton"
                    primary: true
                }
            }
            Text {
                objectName: "notActivableObject"
                anchors.fill: parent
                visible: !popup.dragon && !popup.activable
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: Localization.text("SPIRIT_NOT_NOW")
                font.family: Theme.textFamily
                font.italic: true
                font.pixelSize: 36
                fontSizeMode: Text.Fit
                minimumPixelSize: 22
                color: Theme.spiritNote
            }
        }
        // Close, at the card's corner.
        Item {
            width: 110
            height: 110
            x: card.width - width - 14
            y: 14
            Image {
                anchors.fill: parent
                source: close.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                sourceSize: Qt.size(110, 110)
            }
            Image {
                anchors.centerIn: parent
                width: 52
                height: 52
                source: "image://art/Sprites/UI/Icons/close"
                sourceSize: Qt.size(52, 52)
            }
            TapArea {
                id: close
                objectName: "closeSpiritPopupButton"
                anchors.fill: parent
            }
        }
    }
}
