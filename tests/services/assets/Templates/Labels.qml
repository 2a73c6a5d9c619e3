import QtQuick
import Tav.Services

Item {
    Text {
        objectName: "greeting"
        LocalizedLabel.key: "GREETING"
    }
    Text {
        objectName: "linked"
        LocalizedLabel.key: "LINKED"
    }
    Text {
        objectName: "format"
        LocalizedLabel.key: "FORMAT"
        LocalizedLabel.arguments: ["Anna", "3"]
    }
    Text {
        objectName: "blank"
        LocalizedLabel.key: ""
    }
    Text {
        objectName: "singleton"
        text: Localization.languageName
    }
}
