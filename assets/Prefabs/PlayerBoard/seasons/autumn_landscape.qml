import QtQuick

// The autumn seat's panel, landscape.
SeasonPanel {
    seat: 2
    landscape: true
}
