// Avatar codes come from the backend and from other players: only the decimal index of an
// avatar that exists is taken.
#include <gtest/gtest.h>

#include "lobby/OnlineLobby.h"

using Tav::Lobby::OnlineLobby;

TEST(OnlineAvatarCode, OnlyAnIndexOfAnExistingAvatarIsTaken) {
    const struct {
        const char* code;
        std::optional<int> index;
    } cases[] = {
        {"0", 0},
        {"17", 17},
        {"29", 29},
        {"30", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"7a", std::nullopt},
        {"0x1f", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OnlineLobby::ParseAvatarCode(QString::fromLatin1(c.code)), c.index) << c.code;
    }
}
