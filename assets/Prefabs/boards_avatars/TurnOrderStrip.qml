import QtQuick

// The turn order's avatars stand in it; each slot reads from it how to stand.
Item {
    // Board mode: the avatars stand side by side around the shown seat's.
    property bool boardMode: false
    property real shownSeat: 0
    property int seatCount: 2
}
