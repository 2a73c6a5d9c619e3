import QtQuick

// The winter seat in the turn order.
AvatarSlot {
    seat: 3
}
