import QtQuick

// The spring seat in the turn order.
AvatarSlot {
    seat: 0
}
