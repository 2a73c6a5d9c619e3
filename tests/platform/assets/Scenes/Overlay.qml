import QtQuick

Item { objectName: "overlayScene" }
