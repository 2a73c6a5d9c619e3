import QtQuick
import Tav.Platform

Rectangle {
    objectName: "tile"
    width: 100; height: 140
    color: "ivory"
    Animator { objectName: "animator"; controllerPath: "AnimatorControllers/Tile" }
    Animator { objectName: "deferredAnimator"; deferred: true; controllerPath: "AnimatorControllers/Tile" }
}
