import QtQuick

// The step panel of the Cunning spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_10_0", "SPIRIT_STEP_10_1"]
}
