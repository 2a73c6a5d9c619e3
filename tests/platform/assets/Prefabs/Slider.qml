import QtQuick

// Slides right by 200 in one second; the trip goes down, pauses half a second and comes back.
Rectangle {
    id: root
    objectName: "slider"
    width: 40; height: 40
    color: "teal"
    property alias slide: slide
    property alias trip: trip
    NumberAnimation { id: slide; target: root; property: "x"; from: 0; to: 200; duration: 1000 }
    SequentialAnimation {
        id: trip
        NumberAnimation { target: root; property: "y"; from: 0; to: 100; duration: 500 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: root; property: "y"; to: 0; duration: 500 }
    }
}
