import QtQuick
import Tav.Services

Item {
    property bool soundOn: Sound.soundOn

    function tap() {
        Sound.playOneShot("ButtonTap");
    }
    function switchOff() {
        Sound.soundOn = false;
    }
}
