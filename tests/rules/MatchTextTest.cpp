/*
 * Checks the text form of a match, a header up to "$" followed by causes that each end in "/", in
 * both directions. Stored lessons are read into a configuration and a cause list, replayed through
 * the rules and compared with the scores in their headers. Other tests write a header and read it
 * back, or feed in hand-made cause lists and broken texts. A replay needs the header first,
 * because the deal is made from its configuration, and then the causes in their stored order.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RulesFixture.h"
#include "assetfolders/AssetFolders.h"
#include "rules/MatchText.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

std::vector<std::string> LessonStarts() {
    // A file that cannot be opened gives no lines, and the size check in the test then reports it.
    std::ifstream file(Tav::AssetFolders::FolderHolding("Tutorial") / "Tutorial" / "LessonStarts.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// The built-in lessons start from stored matches: they must replay with no refusal to
// the scores their headers record.
TEST(MatchText, LessonStartsReplayToTheirRecordedScores) {
    const auto lines = LessonStarts();
    ASSERT_EQ(lines.size(), 5u);
    // The number of causes stored for each lesson; the first has none and starts from the fresh
    // deal.
    const std::size_t causeCounts[] = {0, 28, 175, 90, 28};
    for (std::size_t lesson = 0; lesson < lines.size(); ++lesson) {
        GameInstance game;
        MatchText::StringToConfig(lines[lesson], game);
        auto causes = MatchText::StringToCauses(lines[lesson]);
        EXPECT_EQ(causes.size(), causeCounts[lesson]);
        auto rules = Deal(game.config);
        for (auto& cause : causes) {
            auto consequences = Send(*rules, cause);
            // Stops at the first refusal, as each later cause relies on the position that the
            // earlier ones built.
            ASSERT_FALSE(ContainsInvalid(consequences))
                << "lesson " << lesson << ": " << cause.ToString() << " -> " << consequences[0].ToString();
        }
        // Brings the dragon points in line with the final board before the totals are compared.
        rules->DragonResolver().CalculateDragons();
        for (int seat = 0; seat < 2; ++seat) {
            EXPECT_EQ(rules->GetReadonlySnapshot().Player(seat).PlayerScore(),
                      game.playerInstanceList[static_cast<std::size_t>(seat)].playerScore)
                << "lesson " << lesson << " seat " << seat;
        }
        // The replayed causes write back to the same cause list.
        EXPECT_EQ(MatchText::CausesToString(causes),
                  std::string(lines[lesson].substr(lines[lesson].find('$') + 1)));
    }
}

TEST(MatchText, HeaderSurvivesAWriteAndARead) {
    GameInstance game;
    // Negative numbers are used on purpose, in the seed and in one seat's entry, since "-" has to
    // survive the round trip.
    game.config = TavRulesConfig::Make(-2076304623, 3, -1, 1, 13, 4, 512);
    game.playerInstanceList = {{"Ana", PlayerType::Human, 0, 12},
                               {"TUTORIAL_NAME_AI", PlayerType::AI_HARD, -3, 0},
                               {"Bo", PlayerType::Online, 17, 5}};
    game.activePlayer = -1;
    const auto text = MatchText::ConfigAsString(game);
    // Twelve fields split by "/". The first four hold one value per seat split by commas, so three
    // seats give three values in each.
    EXPECT_EQ(text, "0,3,4/Ana,TUTORIAL_NAME_AI,Bo/0,-3,17/12,0,5/4/512/-1/-2076304623/3/13/1/-1$");
    GameInstance read;
    MatchText::StringToConfig(text, read);
    EXPECT_EQ(read.config, game.config);
    EXPECT_EQ(read.playerInstanceList, game.playerInstanceList);
    EXPECT_EQ(read.activePlayer, -1);
}

TEST(MatchText, SeparatorsInNamesNeverBreakTheHeader) {
    GameInstance game;
    game.config = TavRulesConfig::Make(5, 2, 0, 0, 12, 0, 0);
    game.playerInstanceList = {{"a,b/c$d", PlayerType::Human, 0, 0}, {"e", PlayerType::AI_EASY, -1, 0}};
    game.activePlayer = 1;
    // The cause added after the header would be lost or misread if the "$" in the name were
    // written as it is.
    const auto text = MatchText::ConfigAsString(game) + "1,256,0/";
    GameInstance read;
    MatchText::StringToConfig(text, read);
    EXPECT_EQ(read.config, game.config);
    // The name does not come back as typed but in the form SafeName gives it, free of the three
    // separators.
    EXPECT_EQ(read.playerInstanceList[0].playerName, MatchText::SafeName("a,b/c$d"));
    EXPECT_EQ(read.playerInstanceList[0].playerName.find_first_of(",/$"), std::string::npos);
    EXPECT_EQ(read.activePlayer, 1);
    EXPECT_EQ(MatchText::StringToCauses(text).size(), 1u);
}

TEST(MatchText, CauseListsReadAsTheyAreStored) {
    // An entry is seat, cause and parameter, then x, y and z if it names a cell. "0,0,-1,4,3,2" is
    // cause 0 of seat 0 with parameter -1 at 4,3,2, while "0,256,0" has no cell.
    const std::string list = "0,0,-1,4,3,2/0,1,-1,5,6,1/0,8,0,2,2,0/1,2/0,256,0/";
    const auto causes = MatchText::StringToCauses(list);
    ASSERT_EQ(causes.size(), 4u) << "the two-piece entry is skipped";
    EXPECT_TRUE(causes[0].hasIndexes);
    EXPECT_EQ(causes[0].cellIndexes[0], (CellIndex{4, 3, 2}));
    EXPECT_EQ(causes[0].parameters, std::vector<int>{-1});
    EXPECT_FALSE(causes[3].hasIndexes);
    EXPECT_EQ(causes[3].causeId, CauseId::TurnPassed);
    // A save holding only its header has no causes; the online state has no header.
    EXPECT_TRUE(MatchText::StringToCauses("0,1/a,b/0,0/0,0/0/0/-1/7/2/12/1/-1$").empty());
    // The turn pass behind the double slash is a good entry by itself, but reading has stopped
    // before it.
    EXPECT_EQ(MatchText::StringToCauses("0,0,-1,4,3,2//0,256,0/").size(), 1u)
        << "an empty entry ends the list";
}

TEST(MatchText, UnreadableTextsAreRefusedWithAMessage) {
    const char* headers[] = {
        "0,1/a,b/0,0/0,0/0/0/-1/7/2/12/1$",        // eleven fields
        "0,1/a,b/0,0/0,0/0/0/-1/seven/2/12/1/0$",  // a seed that is not a number
        "0/a/0/0/0/0/-1/7/2/12/1/0$",              // seat lists shorter than the count
        "0,9/a,b/0,0/0,0/0/0/-1/7/2/12/1/0$",      // no such seat type
        "0,1/a,b/0,0/0,0/0/0/-1/+7/2/12/1/0$",     // signs other than "-"
    };
    for (const char* header : headers) {
        GameInstance game;
        EXPECT_THROW(MatchText::StringToConfig(header, game), RulesDataError) << header;
    }
    // A piece that is not a number is an error, unlike an entry with too few pieces, which is
    // skipped.
    EXPECT_THROW(MatchText::StringToCauses("0,x,0/"), RulesDataError);
}
