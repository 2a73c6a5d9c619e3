#pragma once

// The computer players' configuration for the whole run. It starts as the shipped one; the
// developer bench's tuning replaces it, and every computer seat of every match built after that
// plays with it until the app ends. Nothing of it is stored.
#include <QObject>

#include "ai/PersonalityLoader.h"

namespace Tav::Match {

class ComputerConfig : public QObject {
  public:
    explicit ComputerConfig(QObject* parent = nullptr);
    ~ComputerConfig() override;
    ComputerConfig(const ComputerConfig&) = delete;
    ComputerConfig& operator=(const ComputerConfig&) = delete;

    // The app's, while it exists.
    static ComputerConfig* Instance();
    // What the next match's computer players are built from: the app's, else the shipped one.
    static const AI::AIConfig& Current();

    const AI::AIConfig& Config() const { return config; }
    void Use(AI::AIConfig replacement) { config = std::move(replacement); }

  private:
    AI::AIConfig config;
};

}  // namespace Tav::Match
