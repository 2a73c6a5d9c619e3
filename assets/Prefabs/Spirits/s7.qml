import QtQuick

// The step panel of the Destruction spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_8_0"]
}
