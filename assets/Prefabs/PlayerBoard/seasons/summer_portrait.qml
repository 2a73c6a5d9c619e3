import QtQuick

// The summer seat's panel, portrait.
SeasonPanel {
    seat: 1
    landscape: false
}
