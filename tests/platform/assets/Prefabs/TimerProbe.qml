import QtQuick

// Counts the ticks of a QML timer of half a second.
Item {
    id: probe
    property int ticks: 0
    Timer { interval: 500; running: true; repeat: true; onTriggered: probe.ticks += 1 }
}
