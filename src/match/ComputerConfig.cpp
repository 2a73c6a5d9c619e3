/*
 * Keeps a process-wide pointer to the first ComputerConfig built, through which Current finds the
 * tuned configuration; further objects leave it alone, and with none registered the default
 * configuration applies.
 */
#include "match/ComputerConfig.h"

namespace Tav::Match {

namespace {
ComputerConfig* instance = nullptr;
}

ComputerConfig::ComputerConfig(QObject* parent) : QObject(parent), config(AI::AIConfig::Default()) {
    if (instance == nullptr) {
        instance = this;
    }
}

ComputerConfig::~ComputerConfig() {
    if (instance == this) {
        instance = nullptr;
    }
}

ComputerConfig* ComputerConfig::Instance() {
    return instance;
}

const AI::AIConfig& ComputerConfig::Current() {
    return instance ? instance->config : AI::AIConfig::Default();
}

}  // namespace Tav::Match
