#pragma once

#include <variant>

#include "SpiritOfBeauty.h"
#include "SpiritOfChange.h"
#include "SpiritOfCunning.h"
#include "SpiritOfDeception.h"
#include "SpiritOfDeep.h"
#include "SpiritOfDestruction.h"
#include "SpiritOfElegance.h"
#include "SpiritOfFaith.h"
#include "SpiritOfStrength.h"
#include "SpiritOfWind.h"

namespace Tav::Rules {

// The match's power, held by value in the match state; monostate for no power.
// Readers may test the concrete power with std::get_if and read its step fields.
using SpiritPower = std::variant<std::monostate, SpiritOfBeauty, SpiritOfElegance, SpiritOfWind,
                                 SpiritOfDeception, SpiritOfStrength, SpiritOfChange, SpiritOfFaith,
                                 SpiritOfDestruction, SpiritOfDeep, SpiritOfCunning>;

}  // namespace Tav::Rules
