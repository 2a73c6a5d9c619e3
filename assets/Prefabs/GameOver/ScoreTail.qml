import QtQuick

// A step's last item and its subtotal, kept on one line of the summary: a subtotal never wraps
// alone to the next line.
Row {
    spacing: 4
}
