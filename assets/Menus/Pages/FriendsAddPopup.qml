import QtQuick

// A friend request by user name.
ProfileInputPopup {
    ProfileField {
        inputName: "inputField"
        hintKey: "FRIENDSLIST_ADD_FIELD"
    }
}
