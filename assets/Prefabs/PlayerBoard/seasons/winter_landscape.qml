import QtQuick

// The winter seat's panel, landscape.
SeasonPanel {
    seat: 3
    landscape: true
}
