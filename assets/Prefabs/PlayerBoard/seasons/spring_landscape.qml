import QtQuick

// The spring seat's panel, landscape.
SeasonPanel {
    seat: 0
    landscape: true
}
