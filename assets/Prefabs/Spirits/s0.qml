import QtQuick

// The step panel of the Beauty spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_1_0", "SPIRIT_STEP_1_1"]
}
