import QtQuick

// A new password, with the current one to prove it is the player.
ProfileInputPopup {
    ProfileField {
        inputName: "oldPassword"
        hintKey: "PROFILE_PASSWORD_OLD"
        secret: true
    }
    ProfileField {
        inputName: "newPassword"
        hintKey: "PROFILE_PASSWORD_NEW"
        secret: true
    }
}
