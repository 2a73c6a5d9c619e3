import QtQuick

// The spring seat's panel, portrait.
SeasonPanel {
    seat: 0
    landscape: false
}
