import QtQuick
import Tav.Services

Text {
    LocalizedLabel.key: "NO_SUCH_KEY"
}
