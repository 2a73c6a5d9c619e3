import QtQuick
import Tav.Services

Item {
    StandaloneSound {
        objectName: "chime"
        clip: "Audio/Ui/Achievement"
    }
}
