import QtQuick

// The summer seat in the turn order.
AvatarSlot {
    seat: 1
}
