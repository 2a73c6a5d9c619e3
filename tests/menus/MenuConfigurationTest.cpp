// The configuration as data, and the element registry that pages are found by.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QQuickItem>
#include <memory>

#include "menus/MenuConfiguration.h"
#include "menus/MenuRegistry.h"

namespace Tav::Menus {
namespace {

// Feeds JSON literals to the configuration parser and hand-built item trees to the element
// registry, without starting the app. Parse returns an optional configuration and passes the error
// string through, so a test can judge both the result and the message of one call. Tree owns a
// root item and gives its descendants the id and landscape properties the registry goes by. A
// registry test has to finish the tree before FindElements runs, since the lookups afterwards read
// what that walk collected.
std::optional<MenuConfiguration> Parse(const char* json, QString* error) {
    // Text that is not valid JSON becomes an empty object here, so a typo in a literal looks to
    // FromJson like a configuration without pages.
    return MenuConfiguration::FromJson(QJsonDocument::fromJson(json).object(), error);
}

TEST(MenuConfiguration, ReadsPagesButtonsAndActionsAndListsTheIdsOnce) {
    QString error;
    auto config = Parse(R"({"pages": [
        {"id": "Home", "template": "T/Home", "parent": "Root", "back": {"type": "OpenPopup"},
         "buttons": [{"template": "T/B", "label": "L", "parent": "Buttons", "platforms": 8,
                      "action": {"type": "Navigation", "parameter": "Other"}},
                     {"template": "T/B", "parent": "Buttons", "action": {"type": "None"},
                      "popup": {"template": "T/P", "title": "X", "onConfirm": "Quit", "onCancel": "ClosePopup"}}]},
        {"id": "Other", "template": "T/Other", "parent": "Root", "hiddenUnderOverlay": "Shade"}]})",
                        &error);
    ASSERT_TRUE(config) << error.toStdString();
    const PageConfiguration* home = config->Page("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->androidCancelCallback.callbackType, CallbackType::OpenPopup);
    ASSERT_EQ(home->buttonsConfig.size(), 2U);
    // Neither button says whether it is enabled; being left out means enabled.
    EXPECT_TRUE(home->buttonsConfig[0].isEnabled);
    EXPECT_EQ(home->buttonsConfig[0].platformIncluded, PortaitAndroid);
    EXPECT_EQ(home->buttonsConfig[0].navigationCallback.callbackParameter, "Other");
    // The second button has no label in the JSON, so the blank label stands in.
    EXPECT_EQ(home->buttonsConfig[1].buttonLabel, ButtonConfiguration::kBlankLabel);
    EXPECT_EQ(home->buttonsConfig[1].popupCallback.confirmCallbackType, CallbackType::Quit);
    EXPECT_EQ(config->Page("Nowhere"), nullptr);
    // The home page has no background id: the empty value counts once, like any other.
    EXPECT_EQ(config->GetPossibleKeys(), (QStringList{"", "Buttons", "Root", "Shade"}));
    // An empty pages array is a valid configuration with no keys, while an object without the
    // array is refused, as the next test shows.
    EXPECT_TRUE(Parse(R"({"pages": []})", &error)->GetPossibleKeys().isEmpty());
}

TEST(MenuConfiguration, RefusesUnknownActionsAndRepeatedPages) {
    for (const char* json : {R"({"pages": [{"id": "A", "back": {"type": "Fly"}}]})",
                             R"({"pages": [{"id": "A"}, {"id": "A"}]})", R"({"nopages": 1})"}) {
        // A fresh string for each case, so a message left by the case before cannot pass for this
        // one's.
        QString error;
        EXPECT_FALSE(Parse(json, &error)) << json;
        EXPECT_FALSE(error.isEmpty());
    }
}

struct Tree {
    std::unique_ptr<QQuickItem> root = std::make_unique<QQuickItem>();
    QQuickItem* Add(QQuickItem* parent, const char* id, bool landscape = false) {
        // The constructor makes the parent both the visual parent and the owner, so the root frees
        // every item and callers must not delete what they get.
        auto* item = new QQuickItem(parent);
        item->setProperty(MenuRegistry::kIdProperty, QString::fromLatin1(id));
        item->setProperty(MenuRegistry::kLandscapeProperty, landscape);
        return item;
    }
};

TEST(MenuRegistry, FirstPlainElementWinsAndASecondLandscapeCopyTakesAFreePlainId) {
    Tree tree;
    QQuickItem* first = tree.Add(tree.root.get(), "Canvas");
    tree.Add(tree.root.get(), "Canvas");
    QQuickItem* landscape = tree.Add(tree.root.get(), "Canvas", true);
    QQuickItem* hidden = tree.Add(first, "Page");
    hidden->setVisible(false);
    // No plain Side exists: the first landscape copy takes "@Side" and the second falls back to
    // the free "Side". For Canvas the plain id is already held by the first item.
    QQuickItem* lonelyCopy = tree.Add(tree.root.get(), "Side", true);
    QQuickItem* secondCopy = tree.Add(tree.root.get(), "Side", true);
    MenuRegistry registry;
    registry.FindElements(tree.root.get());
    EXPECT_EQ(registry.Find("Canvas"), first);
    EXPECT_EQ(registry.Find("@Canvas"), landscape);
    EXPECT_EQ(registry.Find("Page"), hidden) << "hidden elements are registered too";
    EXPECT_EQ(registry.Find("@Side"), lonelyCopy);
    EXPECT_EQ(registry.Find("Side"), secondCopy);
    EXPECT_EQ(registry.Find("Missing"), nullptr);
}

}  // namespace
}  // namespace Tav::Menus
