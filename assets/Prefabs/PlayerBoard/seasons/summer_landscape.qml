import QtQuick

// The summer seat's panel, landscape.
SeasonPanel {
    seat: 1
    landscape: true
}
