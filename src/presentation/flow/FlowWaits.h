#pragma once

namespace Tav::Presentation {

// The intro: one card every quarter second, and half a second between cards leaving.
inline constexpr double kIntroCardInterval = 0.25;
inline constexpr double kIntroCardOut = 0.5;
inline constexpr int kIntroArmFrames = 3;
// The summary opens this long after the match has ended, so the last points land first.
inline constexpr double kSummaryDelay = 1.5;
inline constexpr double kSummaryFirstRow = 1.0;
inline constexpr int kSummaryPauseFrames = 3;
inline constexpr double kSummaryGap = 0.2;
// A resumed match: the side slots settle, then the screen holds a moment before play.
inline constexpr double kReloadSettle = 0.1;
inline constexpr double kReloadHold = 2.0;
inline constexpr double kReloadSpiritNotice = 1.0;

}  // namespace Tav::Presentation
