import QtQuick
import Tav.Services

Item {
    width: 400
    height: 800

    SceneLayout {
        objectName: "layout"
        path: "Layouts/TestScreen"
    }
    Rectangle {
        objectName: "title"
        width: 100
        height: 50
    }
    Item {
        objectName: "panel"
        width: 200
        height: 200
        Rectangle {
            objectName: "play"
            x: 5
            y: 5
            width: 80
            height: 40
        }
    }
}
