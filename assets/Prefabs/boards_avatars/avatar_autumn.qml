import QtQuick

// The autumn seat in the turn order.
AvatarSlot {
    seat: 2
}
