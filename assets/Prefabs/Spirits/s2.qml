import QtQuick

// The step panel of the Wind spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_3_0", "SPIRIT_STEP_3_1", "SPIRIT_STEP_3_2"]
}
