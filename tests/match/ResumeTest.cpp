// A match cut after any cause resumes to the same position and goes on in the same file; a file
// whose causes the rules refuse is reported and never saved over.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "MatchRig.h"
#include "RulesFixture.h"
#include "rules/MatchText.h"

namespace Tav::Match::Testing {
namespace {

using Rules::CauseId;
using Rules::ConsequenceId;
using Rules::GeneralCause;

// Spirit of Wind with a dragon: its steps leave many cuts in the middle of a spirit.
const Rules::TavRulesConfig kSpiritMatch = Rules::TavRulesConfig::Make(21, 3, -1, 0, 5, 8, 4);

struct PlayedMatch {
    Rules::GameInstance game;  // as recorded at the end, seats and scores included
    std::vector<GeneralCause> causes;
};

PlayedMatch PlayWholeMatch(const Rules::TavRulesConfig& config) {
    MatchRig rig;
    rig.Open(MatchRig::ComputerGame(config));
    EXPECT_TRUE(rig.PlayToEnd());
    return {rig.data->CurrentGame(), rig.data->saveList};
}

// A save file of the first `count` causes, as the match would have left it then.
QString WriteCut(MatchRig& rig, const PlayedMatch& match, std::size_t count,
                 const Rules::TavMatchState& state) {
    auto game = match.game;
    game.activePlayer = state.ActivePlayer();
    const std::vector<GeneralCause> prefix(match.causes.begin(),
                                           match.causes.begin() + static_cast<long>(count));
    const QString path = rig.data->Saves().NewSavePath(QDateTime::currentDateTime());
    EXPECT_FALSE(rig.data->Saves().Write(path, Rules::MatchText::SaveString(game, prefix)).has_value());
    return path;
}

bool MidSpirit(const Rules::TavMatchState& state) {
    return state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect);
}

TEST(Resume, EveryCutRebuildsTheSamePosition) {
    const auto match = PlayWholeMatch(kSpiritMatch);
    const auto states = StatesAlong(kSpiritMatch, match.causes);
    MatchRig rig;
    rig.computerPlayers = false;
    int midSpirit = 0;
    for (std::size_t count = 0; count <= match.causes.size(); ++count) {
        auto game = match.game;
        game.savePath = WriteCut(rig, match, count, *states[count]).toStdString();
        rig.Open(game);
        ASSERT_TRUE(rig.controller->HasRulebook());
        ASSERT_TRUE(rig.Live().SamePosition(*states[count])) << "cut after " << count << " causes";
        EXPECT_EQ(rig.data->saveList.size(), count);
        if (count > 0) {
            EXPECT_EQ(rig.data->CurrentGame().activePlayer, states[count]->ActivePlayer());
        }
        for (const auto& problem : rig.view.problems) {
            ADD_FAILURE() << "problem " << static_cast<int>(problem.kind) << ": " << problem.detail;
        }
        midSpirit += MidSpirit(*states[count]) ? 1 : 0;
        // Nothing reaches the view before the start is released, then the rebuilt match comes as one.
        EXPECT_TRUE(rig.view.played.empty());
        rig.controller->TriggerGameStart();
        ASSERT_FALSE(rig.view.played.empty());
        EXPECT_EQ(rig.view.played.front().id, count == 0 ? ConsequenceId::Startgame : ConsequenceId::Reload);
        EXPECT_TRUE(rig.view.played.front().snapshot->SamePosition(*states[count]));
        QFile::remove(QString::fromStdString(game.savePath));
    }
    EXPECT_GT(midSpirit, 0) << "no cut fell inside a spirit";
}

TEST(Resume, ResumedMatchPlaysOnInTheSameFile) {
    const auto match = PlayWholeMatch(kSpiritMatch);
    const auto states = StatesAlong(kSpiritMatch, match.causes);
    // One cut inside a spirit, one inside a turn, one right after a pass.
    std::vector<std::size_t> cuts;
    for (std::size_t count = 1; count < match.causes.size(); ++count) {
        if (MidSpirit(*states[count]) && cuts.empty()) {
            cuts.push_back(count);
        }
    }
    ASSERT_FALSE(cuts.empty());
    cuts.push_back(match.causes.size() / 3);
    for (std::size_t count = match.causes.size() / 2; count < match.causes.size(); ++count) {
        if (match.causes[count - 1].causeId == CauseId::TurnPassed) {
            cuts.push_back(count);
            break;
        }
    }
    for (const std::size_t count : cuts) {
        MatchRig rig;
        auto game = match.game;
        const QString path = WriteCut(rig, match, count, *states[count]);
        game.savePath = path.toStdString();
        rig.Open(game);
        ASSERT_TRUE(rig.PlayToEnd()) << "cut after " << count;

        ASSERT_EQ(rig.SaveFiles(), QStringList{path});
        const auto text = rig.FileText(path);
        const auto stored = Rules::MatchText::StringToCauses(text);
        ASSERT_GT(stored.size(), count);
        EXPECT_EQ(
            Rules::MatchText::CausesToString({stored.begin(), stored.begin() + static_cast<long>(count)}),
            Rules::MatchText::CausesToString(
                {match.causes.begin(), match.causes.begin() + static_cast<long>(count)}));
        EXPECT_TRUE(StatesAlong(kSpiritMatch, stored).back()->SamePosition(rig.Live()));
        EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
    }
}

TEST(Resume, FinishedMatchOpensWithReloadThenGameEnd) {
    const auto match = PlayWholeMatch(kSpiritMatch);
    const auto states = StatesAlong(kSpiritMatch, match.causes);
    MatchRig rig;
    auto game = match.game;
    game.savePath = WriteCut(rig, match, match.causes.size(), *states.back()).toStdString();
    rig.Open(game);
    rig.controller->TriggerGameStart();
    // The end waits until the view has played the rebuild.
    ASSERT_EQ(rig.view.played.size(), 1u);
    EXPECT_EQ(rig.view.played[0].id, ConsequenceId::Reload);
    rig.StepFrames(30);
    ASSERT_EQ(rig.view.played.size(), 2u);
    EXPECT_EQ(rig.view.played[1].id, ConsequenceId::GameEnd);
    EXPECT_EQ(rig.counters.searches.load(), 0);
}

struct BrokenSave {
    const char* name;
    // Turns the recorded match's text into the damaged one.
    std::string (*damage)(const PlayedMatch& match);
    MatchProblemKind kind;
};

std::string WithForeignCause(const PlayedMatch& match) {
    auto causes = match.causes;
    causes.resize(12);
    // A pass by a seat that is not to move: another match's move.
    const auto state = StatesAlong(match.game.config, causes).back();
    causes.insert(causes.begin() + 6,
                  GeneralCause::Plain((state->ActivePlayer() + 1) % 3, CauseId::TurnPassed, {0}));
    return Rules::MatchText::SaveString(match.game, causes);
}

std::string WithOtherDeal(const PlayedMatch& match) {
    auto game = match.game;
    game.config.randomSeed += 1;
    return Rules::MatchText::SaveString(game, match.causes);
}

std::string WithUnknownLayout(const PlayedMatch& match) {
    auto game = match.game;
    game.config.boardLayoutId = 999;
    return Rules::MatchText::SaveString(game, match.causes);
}

std::string WithBrokenHeader(const PlayedMatch& match) {
    return "0,1/Seat1,Seat2/0,0/0,0/0/x/" + Rules::MatchText::CausesToString(match.causes);
}

std::string WithBadNumberInCauses(const PlayedMatch& match) {
    return Rules::MatchText::ConfigAsString(match.game) + "0,0,-1,4,three,2/";
}

class BrokenSaveTest : public ::testing::TestWithParam<BrokenSave> {};

TEST_P(BrokenSaveTest, IsReportedAndNeverSavedOver) {
    static const auto match = PlayWholeMatch(kSpiritMatch);
    MatchRig rig;
    const QString path = rig.data->Saves().NewSavePath(QDateTime::currentDateTime());
    const std::string text = GetParam().damage(match);
    ASSERT_FALSE(rig.data->Saves().Write(path, text).has_value());
    const auto writtenAt = QFileInfo(path).lastModified();

    auto game = match.game;
    game.savePath = path.toStdString();
    rig.Open(game);
    ASSERT_EQ(rig.view.problems.size(), 1u);
    EXPECT_EQ(rig.view.problems[0].kind, GetParam().kind);
    EXPECT_TRUE(rig.view.problems[0].leavesMatch);
    EXPECT_TRUE(rig.controller->SavingBlocked());

    // Play on as far as the match allows: a move, the save button, computer seats given time.
    if (rig.controller->HasRulebook()) {
        rig.controller->TriggerGameStart();
        const auto legal = Rules::Testing::LegalCauses(*rig.controller->Rulebook());
        if (!legal.empty()) {
            rig.controller->EnqueueCause(legal.front());
        }
        rig.StepFrames(60);
    } else {
        // No match was dealt: a late tap or a received list must find nothing to play on.
        rig.controller->EnqueueCause(GeneralCause::Plain(0, CauseId::TurnPassed, {0}));
        (void)rig.controller->EnqueueCause(Rules::MatchText::CausesToString(match.causes));
        EXPECT_TRUE(rig.data->saveList.empty());
    }
    rig.controller->Save();
    EXPECT_EQ(rig.FileText(path), text);
    EXPECT_EQ(QFileInfo(path).lastModified(), writtenAt);
    EXPECT_EQ(rig.SaveFiles(), QStringList{path});
    EXPECT_EQ(rig.counters.searches.load(), 0) << "a computer played on from a refused record";

    rig.controller->Quit();
    EXPECT_EQ(rig.menuLoads, 1);
    EXPECT_FALSE(rig.data->HasCurrentGame());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BrokenSaveTest,
    ::testing::Values(BrokenSave{"ForeignCause", WithForeignCause, MatchProblemKind::StoredCauseRefused},
                      BrokenSave{"OtherDeal", WithOtherDeal, MatchProblemKind::StoredCauseRefused},
                      BrokenSave{"UnknownLayout", WithUnknownLayout, MatchProblemKind::SaveUnreadable},
                      BrokenSave{"BrokenHeader", WithBrokenHeader, MatchProblemKind::SaveUnreadable},
                      BrokenSave{"BadNumber", WithBadNumberInCauses, MatchProblemKind::SaveUnreadable}),
    [](const ::testing::TestParamInfo<BrokenSave>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Tav::Match::Testing
