import QtQuick

// Deleting the account: the confirmation word must be typed exactly.
ProfileInputPopup {
    property string confirmationWord: ""
    ProfileField {
        inputName: "inputField"
    }
}
