import QtQuick
import Tav.Platform

// A door with no sign: it opens only after several quick taps on the same spot, so a player
// reading the page never walks through it by chance. What it opens is in the configuration.
Item {
    id: knock
    objectName: "hiddenKnock"
    property string labelKey: ""
    property string skin: ""
    // Taps needed, and the seconds they must come within.
    readonly property int tapsNeeded: 5
    readonly property int windowMs: 2500
    property int taps: 0
    anchors.fill: parent

    // Carries the configured action; never touched by a finger. First, so that the action is
    // bound to it and not to the counting area.
    TapArea {
        id: door
        objectName: "hiddenKnockDoor"
        width: 0
        height: 0
        visible: false
    }
    Timer {
        id: window
        interval: knock.windowMs
        onTriggered: knock.taps = 0
    }
    TapArea {
        anchors.fill: parent
        onTapped: {
            if (knock.taps === 0)
                window.restart();
            knock.taps += 1;
            if (knock.taps >= knock.tapsNeeded) {
                knock.taps = 0;
                window.stop();
                door.Tap();
            }
        }
    }
}
