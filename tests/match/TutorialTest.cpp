// Lessons are rebuilt from their built-in text like saved games, start at once, and never save.
#include <gtest/gtest.h>

#include "MatchRig.h"
#include "RulesFixture.h"
#include "rules/MatchText.h"

namespace Tav::Match::Testing {
namespace {

using Rules::ConsequenceId;

// The text ends with the $ that closes the header, so Lesson can append the causes directly.
constexpr char kLessonHeader[] = "0,1/Player#1,TUTORIAL_NAME_AI/0,-3/1,0/0/0/-1/2076304623/2/12/1/0$";

// The lesson header and the first `count` causes of a line of play from its deal.
std::string Lesson(std::size_t count) {
    Rules::GameInstance game;
    Rules::MatchText::StringToConfig(kLessonHeader, game);
    // The causes come from playing on the header's own deal, so the rules accept them again when
    // the lesson is rebuilt. Another deal could refuse them.
    auto rules = Rules::Testing::Deal(game.config);
    std::vector<Rules::GeneralCause> causes;
    while (causes.size() < count) {
        const auto legal = Rules::Testing::LegalCauses(*rules);
        causes.push_back(legal.front());
        (void)Rules::Testing::Send(*rules, legal.front());
    }
    return kLessonHeader + Rules::MatchText::CausesToString(causes);
}

TEST(Tutorial, LessonsAreRebuiltFromTheirTextStartAtOnceAndNeverSave) {
    // With 0 causes the lesson opens as a fresh deal and shows Startgame; with 6 it is rebuilt and
    // shows Reload.
    for (const std::size_t count : {std::size_t{0}, std::size_t{6}}) {
        MatchRig rig;
        rig.lessonSave = [count](TutorialStep step) {
            return step == TutorialStep::Consolid ? Lesson(count) : "";
        };
        // Mode and step are set before Open, which looks up the lesson text by them.
        rig.data->isTutorialMode = true;
        rig.data->tutorialStep = TutorialStep::Consolid;
        // An empty record is enough, since seats and deal come from the lesson text, as the name
        // check below shows.
        rig.Open(Rules::GameInstance{});
        ASSERT_FALSE(rig.view.played.empty()) << "a lesson starts without the turn-order tap";
        EXPECT_EQ(rig.view.played.front().id, count == 0 ? ConsequenceId::Startgame : ConsequenceId::Reload);
        EXPECT_EQ(rig.data->saveList.size(), count);
        EXPECT_EQ(rig.data->CurrentGame().playerInstanceList[1].playerName, "TUTORIAL_NAME_AI");

        const auto legal = Rules::Testing::LegalCauses(*rig.controller->Rulebook());
        rig.controller->EnqueueCause(legal.front());
        // Counted without stepping a frame: the cause is recorded as soon as it is queued.
        EXPECT_EQ(rig.data->saveList.size(), count + 1);
        EXPECT_TRUE(rig.SaveFiles().isEmpty());

        rig.controller->Quit();
        // Quitting must reset both fields, or the next match opened on this data would still be
        // taken for a lesson.
        EXPECT_FALSE(rig.data->isTutorialMode);
        EXPECT_EQ(rig.data->tutorialStep, TutorialStep::Intro);
    }
}

}  // namespace
}  // namespace Tav::Match::Testing
