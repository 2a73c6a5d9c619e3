#pragma once

#include <QString>

namespace Tav::Server {

// The one rule for every name a player shows to others: user names and display names, at
// sign-up, on a change and when a sign-in provider names a new account.
namespace Names {

inline constexpr int kMinUserName = 4;
inline constexpr int kMaxUserName = 15;
inline constexpr int kMinDisplayName = 1;

// True when `name` has between `minimum` and `maximum` characters, no control, format
// (bidirectional overrides, zero-width joiners), private-use or unassigned characters, no
// line or paragraph separators, and no white space at either end.
bool Acceptable(const QString& name, int minimum, int maximum);

// What two names share when they look alike: compatibility-normalised and case-folded, so that
// "ALICE", "alice" and a full-width "ａｌｉｃｅ" are one name.
QString Key(const QString& name);

}  // namespace Names
}  // namespace Tav::Server
