/*
 * Checks how a user name and password are kept between sign-ins, using an in-memory map in place
 * of the real preferences. The name is stored readably under "x" and the password encrypted under
 * "y". Most tests write through one RememberedLogin and read through a new one, so the map is all
 * that passes between them. Without secrets, or when the password cannot be decrypted, the name
 * still comes back and the password is empty.
 */
#include "lobby/RememberedLogin.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Tav::Lobby {
namespace {

class MapPreferences : public LoginPreferences {
  public:
    std::map<QString, QString> values;
    // A missing key reads as a null string, which compares equal to an empty one; tests that must
    // tell a deleted key from an empty value look at the map itself.
    QString GetString(const QString& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? QString() : found->second;
    }
    void SetString(const QString& key, const QString& value) override { values[key] = value; }
    void DeleteKey(const QString& key) override { values.erase(key); }
};

const StoreSecrets kSecrets{"abcd", "saltsalt"};

TEST(RememberedLoginTest, ALaterPageReadsBackTheLastSuccessfulSignIn) {
    MapPreferences preferences;
    RememberedLogin(preferences, kSecrets).Remember("annie", "first");
    RememberedLogin(preferences, kSecrets).Remember("annie", QString::fromUtf8("sécond"));

    EXPECT_EQ(preferences.GetString("x"), "annie");
    EXPECT_NE(preferences.GetString("y"), QString::fromUtf8("sécond"));
    // The plain ASCII tail is searched for as well, since it would show up even if the accented
    // letter had been stored in another encoding.
    EXPECT_FALSE(preferences.GetString("y").contains("cond"));

    const auto read = RememberedLogin(preferences, kSecrets).Read();
    EXPECT_EQ(read.userName, "annie");
    EXPECT_EQ(read.password, QString::fromUtf8("sécond"));
}

TEST(RememberedLoginTest, AnUnreadablePasswordLeavesTheFieldEmpty) {
    const struct {
        const char* what;
        QString y;
        std::optional<StoreSecrets> secrets;
    } cases[] = {
        {"nothing stored", "", kSecrets},
        {"damaged", "not*base64", kSecrets},
        {"truncated", "AUShH/fZgGhal/PP", kSecrets},
        {"other install's secrets", "AUTaV/eVaTchw/MXL2PYAg==", StoreSecrets{"Qrst", "elsewhere"}},
        {"no secrets", "AUTaV/eVaTchw/MXL2PYAg==", std::nullopt},
    };
    for (const auto& c : cases) {
        MapPreferences preferences;
        // The entries are planted directly, because Remember would not produce damaged ones.
        preferences.values = {{"x", "annie"}, {"y", c.y}};
        const auto read = RememberedLogin(preferences, c.secrets).Read();
        EXPECT_EQ(read.userName, "annie") << c.what;
        EXPECT_EQ(read.password, QString()) << c.what;
    }
}

TEST(RememberedLoginTest, WithoutSecretsOnlyTheNameIsKept) {
    MapPreferences preferences;
    RememberedLogin(preferences, kSecrets).Remember("annie", "old");
    // The old password must go when the name changes, or bert would be offered annie's.
    RememberedLogin(preferences, std::nullopt).Remember("bert", "new");
    EXPECT_EQ(preferences.GetString("x"), "bert");
    EXPECT_FALSE(preferences.values.count("y"));

    // A sign-in without a name changes nothing, even with secrets at hand: bert stays and no
    // password appears.
    RememberedLogin(preferences, kSecrets).Remember("", "nameless");
    EXPECT_EQ(preferences.GetString("x"), "bert");
    EXPECT_FALSE(preferences.values.count("y"));
}

TEST(RememberedLoginTest, WhatEachAccountEventKeeps) {
    const struct {
        const char* what;
        std::function<void(RememberedLogin&)> event;
        bool keepsName;
        bool keepsPassword;
    } cases[] = {
        {"sign-out", [](RememberedLogin& l) { l.SignedOut(); }, true, true},
        {"this account deleted", [](RememberedLogin& l) { l.AccountDeleted("annie"); }, false, false},
        {"deleted, name unknown", [](RememberedLogin& l) { l.AccountDeleted(""); }, false, false},
        {"another account deleted", [](RememberedLogin& l) { l.AccountDeleted("Annie"); }, true, true},
        {"password changed", [](RememberedLogin& l) { l.PasswordChanged(); }, true, false},
        {"forgotten", [](RememberedLogin& l) { l.Forget(); }, false, false},
    };
    // Names are compared with case, so deleting "Annie" leaves annie's login alone, while an empty
    // name counts as the remembered account and clears it.
    for (const auto& c : cases) {
        MapPreferences preferences;
        RememberedLogin login(preferences, kSecrets);
        login.Remember("annie", "hunter2");
        c.event(login);
        const auto read = RememberedLogin(preferences, kSecrets).Read();
        EXPECT_EQ(read.userName, c.keepsName ? "annie" : "") << c.what;
        EXPECT_EQ(read.password, c.keepsPassword ? "hunter2" : "") << c.what;

        // No event switches remembering off: the same object must store the next sign-in.
        login.Remember("annie", "next");
        EXPECT_EQ(RememberedLogin(preferences, kSecrets).Read().password, "next") << c.what;
    }
}

}  // namespace
}  // namespace Tav::Lobby
