import QtQuick
import Tav.Platform

// Beside the castle: take a shrine from the supply, or discard the picked tile for a point. Each
// slot is a finger-sized plaque; a switched-off slot greys and hides. The spirit's button is the
// spirit overlay's, which follows the castle and the boards.
Row {
    id: additionals
    objectName: "additionals"
    spacing: 36

    component SidePlaque: Item {
        id: plaque
        property string holderName
        property string splineName
        width: 150
        height: 180
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_field"
            sourceSize: Qt.size(150, 180)
            // A slot that cannot be used now is not shown as an empty box.
            visible: button.interactable
        }
        Item {
            objectName: plaque.holderName
            x: 25
            y: 18
            width: 100
            height: 132
        }
        Item {
            objectName: plaque.splineName
            visible: false
            anchors.fill: parent
            Animator {
                objectName: "animator"
                controller: AnimatorController {
                    triggers: ["reset"]
                    initialState: "idle"
                    AnimatorState { name: "idle" }
                    AnimatorTransition { to: "idle"; trigger: "reset"; canReenter: true }
                }
            }
        }
        // Its own name: the slot's tile view holds a "button" of its own, which lies beneath.
        TapArea {
            id: button
            objectName: "slotButton"
            anchors.fill: parent
            interactable: false
            // Switched off, the slot is not drawn: it takes no touch either, so the tiles waiting
            // to be placed, which stand there meanwhile in landscape, have their place to themselves.
            enabled: interactable
        }
    }

    SidePlaque {
        objectName: "shrineBg"
        holderName: "shrinePickSlot"
        splineName: "shrineSplineObject"
    }
    SidePlaque {
        objectName: "discardBg"
        holderName: "discardPickSlot"
        splineName: "discardSplineObject"
    }
}
