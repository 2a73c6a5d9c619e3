import QtQuick

// The step panel of the Faith spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_7_0"]
}
