// The gated queue that paces a match, and the rules' log consoles.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "rules/Causes.h"
#include "rules/Cell.h"
#include "rules/RulebookConsole.h"
#include "rules/util/ElementQueue.h"
#include "rules/util/ListExt.h"

using Brimwick::Utils::ElementQueue;
using namespace Tav::Rules;

TEST(ElementQueue, HandsOutInOrderAndNeverReenters) {
    std::vector<std::string> seen;
    // The handler reaches the queue through this pointer. It is filled in after construction and
    // before the first EnqueueElement, so it is not null when the handler for "A" uses it.
    ElementQueue<std::string>* self = nullptr;
    ElementQueue<std::string> queue([&](const std::string& element) {
        seen.push_back(element);
        if (element == "A") {
            self->EnqueueElement("C");  // waits until A's handler returns
            seen.push_back("after C enqueued");
        }
    });
    self = &queue;
    queue.EnqueueElement("A");
    // A nested hand-out would give A, C, "after C enqueued". The order expected here shows that
    // the inner EnqueueElement returned first and that the outer call then handed out C before it
    // returned itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "after C enqueued", "C"}));
    // The queue is idle again after the nested enqueue, so a new element goes out within its own
    // call.
    queue.EnqueueElement("B");
    EXPECT_EQ(seen.back(), "B");
}

TEST(ElementQueue, AClosedGateHandsOutOneElementPerOpening) {
    std::vector<int> seen;
    ElementQueue<int>* self = nullptr;
    ElementQueue<int> queue([&](int element) {
        seen.push_back(element);
        // The handler leaves the gate closed whatever it did in between, so the state found on its
        // return stops the hand-out after one element. Elements 2 and 3 are therefore still
        // waiting after their EnqueueElement calls.
        self->RevokeClearance();
        self->GiveClearance();  // reopening inside the handler is not a nested hand-out
        self->RevokeClearance();
    });
    self = &queue;
    queue.EnqueueElement(1);
    queue.EnqueueElement(2);
    queue.EnqueueElement(3);
    EXPECT_EQ(seen, std::vector{1});
    queue.GiveClearance();
    // Element 3 was already waiting while 2 was handled. Had the reopening inside the handler
    // handed out at once, 3 would be here too.
    EXPECT_EQ(seen, (std::vector{1, 2}));
    queue.GiveClearance();
    // The call before this one released element 3. This one finds the queue empty and must not
    // call the handler.
    queue.GiveClearance();
    EXPECT_EQ(seen, (std::vector{1, 2, 3}));
}

TEST(ElementQueue, WithoutAHandlerElementsWait) {
    ElementQueue<int> queue;
    queue.EnqueueElement(1);
    queue.EnqueueElement(2);
    std::vector<int> seen;
    queue.AddHandler([&](int element) { seen.push_back(element); });
    // Adding a handler does not hand out what is already waiting. That takes the GiveClearance
    // below, even though this test never closed the gate.
    EXPECT_TRUE(seen.empty());
    queue.GiveClearance();
    // One opening releases both elements here, because this handler leaves the gate open, unlike
    // the one in the test above.
    EXPECT_EQ(seen, (std::vector{1, 2}));
}

// A handler removed while an element is being handed out still gets that element,
// which was taken with the handlers present then, and none after it.
TEST(ElementQueue, ARemovedHandlerGetsNothingTakenAfterItsRemoval) {
    std::vector<std::string> seen;
    ElementQueue<int> queue;
    // Declared ahead of both handlers so that the first can capture it by reference. The real id
    // is stored before any element is enqueued, so the 0 is not what gets removed.
    ElementQueue<int>::HandlerId second = 0;
    const auto first = queue.AddHandler([&](int element) {
        seen.push_back("first " + std::to_string(element));
        if (element == 2) {
            queue.RemoveHandler(second);
        }
    });
    second = queue.AddHandler([&](int element) { seen.push_back("second " + std::to_string(element)); });
    queue.EnqueueElement(1);
    queue.EnqueueElement(2);
    queue.EnqueueElement(3);
    // Handlers run in the order they were added. The removal falls between the two calls for
    // element 2, so "second 2" still appears, and element 3 reaches the first handler alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1", "first 2", "second 2", "first 3"}));

    queue.RemoveHandler(second);  // already gone: nothing changes
    queue.RemoveHandler(first);
    queue.EnqueueElement(4);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(queue.Count(), 1u);  // without a handler it waits
    queue.AddHandler([&](int element) { seen.push_back("third " + std::to_string(element)); });
    // Element 4 was enqueued while no handler was present, so the new handler gets it when
    // clearance is given, not when it is added.
    queue.GiveClearance();
    EXPECT_EQ(seen.back(), "third 4");
}

TEST(ElementQueue, HandlersAddedAndRemovedFromManyThreadsAreAllAccountedFor) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 300;
    std::atomic<int> calls{0};
    ElementQueue<int> queue;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            for (int added = 0; added < kPerThread; ++added) {
                // The handler names only calls, which outlives the threads and the queue, so it
                // keeps no reference to a thread's own loop variables.
                const auto id = queue.AddHandler([&](int) { ++calls; });
                // Even values of added are removed again and odd ones stay: 150 of 300 in each
                // thread. kPerThread must be even for the halving in the final check to be exact.
                if (added % 2 == 0) {
                    queue.RemoveHandler(id);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // The threads are joined first, so the set of handlers is settled. One element then calls each
    // remaining handler once: 4 * 300 / 2 = 600. A lost add would lower that count and a lost
    // removal would raise it.
    queue.EnqueueElement(0);
    EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

TEST(ListExt, TakesElementsOutOfAList) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    EXPECT_EQ(Brimwick::Ext::GetAndRemoveLast(list), 'd');
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c'}));
    // Index 1 is counted in the list as it stands after 'd' has gone. The elements behind the
    // removed one close up, which leaves 'a', 'c'.
    EXPECT_EQ(Brimwick::Ext::GetAndRemoveAt(list, 1), 'b');
    EXPECT_EQ(list, (std::vector<char>{'a', 'c'}));
    EXPECT_EQ(Brimwick::Ext::GetAndRemoveAt(list, 0), 'a');
    EXPECT_EQ(list, std::vector<char>{'c'});
    std::deque<std::string> owned{"x", "y"};
    EXPECT_EQ(Brimwick::Ext::GetAndRemoveLast(owned), "y");
    EXPECT_EQ(owned, std::deque<std::string>{"x"});
}

TEST(RulebookConsole, SilentUntilEnabledThenFormatsPlaceholders) {
    std::string buffer;
    TextFileLogger text(&buffer);
    // Text sent while the logger is disabled is dropped, not held back: the buffer checked after
    // enabling starts with "A1".
    text.WL("never");
    EXPECT_TRUE(buffer.empty());
    text.SetEnabled(true);
    text.Write("A{0}", {"1"});
    text.Write("B");
    text.Return();
    text.WL("C");
    // Write adds its text without a line break, with {0} replaced by the first argument. Return
    // ends the line, and WL writes a text and its line break together.
    EXPECT_EQ(buffer, "A1B\nC\n");

    std::vector<std::string> echoed;
    EngineConsoleLogger engine([&](const std::string& line) { echoed.push_back(line); });
    engine.SetEnabled(true);
    engine.Write("x");
    engine.WL("y");
    engine.Return();
    // Unlike the text logger, this one keeps each call as a line of its own, so Return adds an
    // empty one. Of the three calls, WL alone is echoed at once, wrapped in the colour tag.
    EXPECT_EQ(engine.Lines(), (std::vector<std::string>{"x", "y", ""}));
    EXPECT_EQ(echoed, std::vector<std::string>{"<color=magenta>y</color>"});
    engine.PrintAll();
    // One line was echoed before, and PrintAll sends the three kept lines: 1 + 3 = 4.
    EXPECT_EQ(echoed.size(), 4u);
}

// The log lines of places, cells, causes and consequences, which the logs and the
// computer players' path texts are read by.
TEST(LogTexts, RecordsPrintTheirFirstParameterAndPlace) {
    const CellIndex place{2, 3, 0};
    const auto consequence = [](ConsequenceId id, std::vector<std::int32_t> parameters) {
        GeneralConsequence made;
        made.playerId = 1;
        made.consequenceId = id;
        made.parameters = std::move(parameters);
        return made;
    };
    auto withPlace = consequence(ConsequenceId::SetConsolidated, {5});
    withPlace.hasIndexes = true;
    withPlace.cellIndexes = {place};
    // hasIndexes is not set here, so this refusal prints without a place part. Its copy below sets
    // the flag and the list together.
    GeneralConsequence refusal = consequence(ConsequenceId::InvalidCause, {});
    refusal.invalidType = InvalidType::NotHighestFloor;
    auto placedRefusal = refusal;
    placedRefusal.hasIndexes = true;
    placedRefusal.cellIndexes = {place};

    // Texts are compared exactly, including case and spacing. A plain cause or refusal without
    // parameters prints "No Parameters"; with places it prints "No parameters" and two spaces
    // before the indexes. An ordinary consequence without parameters uses the small letter even
    // when it has no places.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {CellIndex{3, 0, 2}.ToString(), "CellIndex => x = 3, y = 0, z = 2"},
        {NoPlace.ToCompactString(), "(-1,-1,-1)"},
        {Cell{TileId::Wind2, {4, 7, 1}, true, {}}.ToString(),
         "Cell with index = 4, 7, 1 and value = Wind2 isUpside = True"},
        {GeneralCause::Plain(2, CauseId::TurnPassed).ToString(),
         "CauseId = TurnPassed PlayerId = 2 No Parameters"},
        {GeneralCause::Plain(2, CauseId::TurnPassed).ToCompactString(), "[2-TurnPassed-]"},
        {GeneralCause::WithIndexes(0, CauseId::TilePlaced, {1}, {place}).ToCompactString(),
         "[0-TilePlaced-1 -- (2,3,0)]"},
        {GeneralCause::WithIndexes(0, CauseId::TilePlaced, {1}, {place}).ToString(),
         "CauseId = TilePlaced PlayerId = 0 Parameters[0] = 1 Indexes[0] = CellIndex => x = 2, y = 3, z = 0"},
        {GeneralCause::WithIndexes(0, CauseId::ActivateSpirit, {}, {place}).ToString(),
         "CauseId = ActivateSpirit PlayerId = 0 No parameters  Indexes[0] = CellIndex => x = 2, y = 3, z = "
         "0"},
        {GeneralCause::WithIndexes(0, CauseId::SpiritStep, {3}, {}).ToString(),
         "CauseId = SpiritStep PlayerId = 0 Parameters[0] = 3 No indexes"},
        {consequence(ConsequenceId::PointEarned, {2}).ToString(),
         "ConsequenceId = PointEarned PlayerId = 1 Parameters[0] = 2"},
        {consequence(ConsequenceId::TurnPassed, {}).ToString(),
         "ConsequenceId = TurnPassed PlayerId = 1 No parameters"},
        {withPlace.ToString(),
         "ConsequenceId = SetConsolidated PlayerId = 1 Parameters[0] = 5 Indexes[0] = CellIndex => x = 2, y "
         "= 3, z = 0"},
        {refusal.ToString(),
         "INVALID NotHighestFloor ConsequenceId = InvalidCause PlayerId = 1 No Parameters"},
        {placedRefusal.ToString(),
         "INVALID NotHighestFloor ConsequenceId = InvalidCause PlayerId = 1 No parameters  Indexes[0] = "
         "CellIndex => x = 2, y = 3, z = 0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}
