import QtQuick

// The step panel of the Deep spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_9_0"]
}
