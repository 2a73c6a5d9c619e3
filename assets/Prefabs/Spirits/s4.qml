import QtQuick

// The step panel of the Strength spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_5_0", "SPIRIT_STEP_5_1", "SPIRIT_STEP_5_2"]
}
