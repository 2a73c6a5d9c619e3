import QtQuick

// The step panel of the Elegance spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_2_0", "SPIRIT_STEP_2_1"]
}
