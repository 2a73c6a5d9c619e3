import QtQuick
import Tav.Platform

// Two buttons, one under a blocker, and a counter bound in QML as a template would.
Item {
    id: root
    width: 1080; height: 1920
    property int qmlTaps: 0
    TapArea {
        objectName: "open"
        x: 100; y: 100; width: 300; height: 200
        onTapped: root.qmlTaps += 1
    }
    TapArea {
        objectName: "covered"
        x: 100; y: 600; width: 300; height: 200
    }
    InputBlocker {
        objectName: "blocker"
        x: 0; y: 500; width: 1080; height: 400
    }
}
