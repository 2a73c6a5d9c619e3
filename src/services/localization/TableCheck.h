#pragma once

#include <QString>
#include <vector>

#include "services/localization/TextTable.h"

namespace Tav::Services {

// What a translator can get wrong, one message per fault, with the file's line: a text missing in a
// language; placeholders ({0}, {name}), markup tags (<b>, <a ...>) or link markers (*NAME*) that differ
// from the English text; a marker no link row defines; a link text holding a star. The file's own
// faults (bad header, duplicate keys, extra cells) come first.
std::vector<QString> CheckTextTable(const TextTable& table);

}  // namespace Tav::Services
