// The gated queue that paces a match, and the rules' log consoles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/RulebookConsole.h"
#include "rules/util/CollectionExt.h"
#include "rules/util/ElementQueue.h"

using Brimwick::Utils::ElementQueue;
using namespace Tav::Rules;

TEST(ElementQueue, HandsOutInOrderAndNeverReenters) {
    std::vector<std::string> seen;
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
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "after C enqueued", "C"}));
    queue.EnqueueElement("B");
    EXPECT_EQ(seen.back(), "B");
}

TEST(ElementQueue, AClosedGateHandsOutOneElementPerOpening) {
    std::vector<int> seen;
    ElementQueue<int>* self = nullptr;
    ElementQueue<int> queue([&](int element) {
        seen.push_back(element);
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
    EXPECT_EQ(seen, (std::vector{1, 2}));
    queue.GiveClearance();
    queue.GiveClearance();
    EXPECT_EQ(seen, (std::vector{1, 2, 3}));
}

TEST(ElementQueue, WithoutAHandlerElementsWait) {
    ElementQueue<int> queue;
    queue.EnqueueElement(1);
    queue.EnqueueElement(2);
    std::vector<int> seen;
    queue.AddHandler([&](int element) { seen.push_back(element); });
    EXPECT_TRUE(seen.empty());
    queue.GiveClearance();
    EXPECT_EQ(seen, (std::vector{1, 2}));
}

TEST(CollectionExt, RemoveAndShiftKeepsTheLength) {
    std::vector<char> data{'a', 'b', 'c'};
    EXPECT_EQ(Brimwick::Ext::RemoveAndShift(data, 0, 'e'), 'a');
    EXPECT_EQ(data, (std::vector<char>{'b', 'c', 'e'}));
    EXPECT_EQ(Brimwick::Ext::Last(data, 1), 'c');
}

TEST(RulebookConsole, SilentUntilEnabledThenFormatsPlaceholders) {
    std::string buffer;
    TextFileLogger text(&buffer);
    text.WL("never");
    EXPECT_TRUE(buffer.empty());
    text.SetEnabled(true);
    text.Write("A{0}", {"1"});
    text.Write("B");
    text.Return();
    text.WL("C");
    EXPECT_EQ(buffer, "A1B\nC\n");

    std::vector<std::string> echoed;
    EngineConsoleLogger engine([&](const std::string& line) { echoed.push_back(line); });
    engine.SetEnabled(true);
    engine.Write("x");
    engine.WL("y");
    engine.Return();
    EXPECT_EQ(engine.Lines(), (std::vector<std::string>{"x", "y", ""}));
    EXPECT_EQ(echoed, std::vector<std::string>{"<color=magenta>y</color>"});
    engine.PrintAll();
    EXPECT_EQ(echoed.size(), 4u);
}
