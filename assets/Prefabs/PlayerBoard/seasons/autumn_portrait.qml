import QtQuick

// The autumn seat's panel, portrait.
SeasonPanel {
    seat: 2
    landscape: false
}
