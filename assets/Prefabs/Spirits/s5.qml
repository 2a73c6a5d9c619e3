import QtQuick

// The step panel of the Change spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_6_0", "SPIRIT_STEP_6_1", "SPIRIT_STEP_6_2"]
}
