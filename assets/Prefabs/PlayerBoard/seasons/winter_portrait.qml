import QtQuick

// The winter seat's panel, portrait.
SeasonPanel {
    seat: 3
    landscape: false
}
