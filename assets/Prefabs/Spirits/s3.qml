import QtQuick

// The step panel of the Deception spirit.
SpiritStepPanel {
    stepKeys: ["SPIRIT_STEP_4_0"]
}
