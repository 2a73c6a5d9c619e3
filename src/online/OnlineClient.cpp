// Sign-in, sign-up and sign-out, and the routing of pushed messages.
#include "online/OnlineClient.h"

#include <QRegularExpression>

#include "online/OnlineLog.h"
#include "online/OnlineSettings.h"
#include "online/WireNames.h"

namespace Tav::Online {

namespace {

MaybeError Fail(ErrorCode code) {
    return OnlineError{code};
}

bool WellFormedEmail(const QString& email) {
    static const QRegularExpression pattern("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$");
    return pattern.match(email).hasMatch();
}

}  // namespace

OnlineClient::OnlineClient(QUrl backend, QObject* parent) : QObject(parent), connection(std::move(backend)) {
    connect(&connection, &BackendConnection::MessageReceived, this, &OnlineClient::OnMessage);
    connect(&connection, &BackendConnection::SessionRejected, this, &OnlineClient::DropSession);
    connect(&connection, &BackendConnection::Ready, this, [this] {
        // Without a session there is nobody to bring back, so a connection made before any sign-in
        // is not announced.
        if (session) {
            emit Reconnected();
        }
    });
}

// Can be called repeatedly: SessionChanged goes out just when there was a session to end. The
// session is reset before the signal, so listeners already find none.
void OnlineClient::DropSession() {
    if (session) {
        session.reset();
        emit SessionChanged();
    }
}

// An empty field is refused before anything is sent; done then runs inside this call, and the
// session stays as it was. With both fields empty, the user name is the one reported.
void OnlineClient::Login(const QString& userName, const QString& password, Done done) {
    if (userName.isEmpty()) {
        done(Fail(ErrorCode::LOGIN_MISSING_FIELD_USERNAME));
        return;
    }
    if (password.isEmpty()) {
        done(Fail(ErrorCode::LOGIN_MISSING_FIELD_PASSWORD));
        return;
    }
    connection.Send(Wire::OpLogin,
                    {{Wire::UserName, userName}, {Wire::Password, password}, {Wire::GameTag, gameTag}},
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        SignedIn(data, error, done);
                    });
}

// No field is checked here, so an empty provider or access token is sent as it is. The answer
// takes the same path as that of a password sign-in.
void OnlineClient::LoginWithProvider(const QString& provider, const QString& accessToken, Done done) {
    connection.Send(Wire::OpProviderLogin,
                    {{Wire::Provider, provider}, {Wire::AccessToken, accessToken}, {Wire::GameTag, gameTag}},
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        SignedIn(data, error, done);
                    });
}

void OnlineClient::SignedIn(const QJsonObject& data, MaybeError error, const Done& done) {
    if (error) {
        // Only a refused sign-in ends the session; a throttle or a slow answer says nothing
        // about who is signed in.
        if (error->type != ErrorCode::TIMEOUT && error->type != ErrorCode::TOO_MANY_TRIES) {
            DropSession();
        }
        done(error);
        return;
    }
    // A missing or non-text field reads as empty, which the check below refuses; a session already
    // present is then left alone.
    const std::string token = data.value(Wire::AuthToken).toString().toStdString();
    const std::string id = data.value(Wire::UserId).toString().toStdString();
    if (token.empty() || id.empty()) {
        done(Fail(ErrorCode::UNKNOWN_BACKEND));  // an answer without a session builds none
        return;
    }
    Session fresh;
    fresh.playerId = id;
    fresh.displayName = data.value(Wire::DisplayName).toString().toStdString();
    fresh.userName = data.value(Wire::UserName).toString().toStdString();
    fresh.elo = data.value(Wire::Elo).toInt(Session::kDefaultElo);
    fresh.avatarCode = data.value(Wire::AvatarCode).toString().toStdString();
    // A sign-in over an existing session replaces it in one step, so listeners get one
    // SessionChanged and no signed-out state in between.
    session = fresh;
    connection.SetResumeToken(token);
    qCInfo(LogOnline) << "signed in as" << QString::fromStdString(fresh.playerId);
    // Sent after both the session and the resume token are set, so that listeners and done find
    // the finished state.
    emit SessionChanged();
    done(std::nullopt);
}

// Reports a local refusal twice, through done and as the return value. An empty return means that
// the request was handed on, not that the account exists. The first failing check decides, in the
// order name, password, email.
MaybeError OnlineClient::RegisterPlayer(const QString& userName, const QString& password,
                                        const QString& email, Done done) {
    MaybeError check;
    // Empty is tested before too short, so that a blank field gets its own code instead of
    // FIELDTOOSHORT. Lengths are QString sizes, which count UTF-16 units, so one emoji can count
    // as 2 or more.
    if (userName.isEmpty()) {
        check = Fail(ErrorCode::LOGIN_MISSING_FIELD_USERNAME);
    } else if (userName.size() < kMinUserName) {
        check = Fail(ErrorCode::FIELDTOOSHORT);
    } else if (userName.size() > kMaxUserName) {
        check = Fail(ErrorCode::FIELDTOOLONG);
    } else if (password.isEmpty()) {
        check = Fail(ErrorCode::LOGIN_MISSING_FIELD_PASSWORD);
    } else if (password.size() < kMinPassword) {
        check = Fail(ErrorCode::FIELDTOOSHORT);
    } else if (email.isEmpty()) {
        check = Fail(ErrorCode::LOGIN_MISSING_FIELD_EMAIL);
    } else if (!WellFormedEmail(email)) {
        check = Fail(ErrorCode::LOGIN_EMAIL_BAD_FORMAT);
    }
    if (check) {
        done(check);
        return check;
    }
    // Signing up makes an account, not a session: whoever is signed in stays so, also on failure.
    connection.Send(Wire::OpRegister,
                    {{Wire::UserName, userName}, {Wire::Password, password}, {Wire::Email, email}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
    return std::nullopt;
}

// The local sign-out waits until the request is answered or has failed, and done gets no error in
// either case.
void OnlineClient::Logout(Done done) {
    // The server forgets the token; a failure there must not keep anyone signed in here.
    connection.Send(Wire::OpLogout, {}, [this, done = std::move(done)](const QJsonObject&, MaybeError error) {
        if (error) {
            qCWarning(LogOnline) << "sign-out not confirmed by the server:" << ErrorName(error->type).data();
        }
        connection.SetResumeToken({});
        DropSession();
        done(std::nullopt);
    });
}

// One code covers either missing password. The length rule applies to the new one alone, so an old
// password shorter than kMinNewPassword can still be replaced.
void OnlineClient::ChangePassword(const QString& oldPassword, const QString& newPassword, Done done) {
    if (oldPassword.isEmpty() || newPassword.isEmpty()) {
        done(Fail(ErrorCode::LOGIN_MISSING_FIELD_PASSWORD));
        return;
    }
    if (newPassword.size() < kMinNewPassword) {
        done(Fail(ErrorCode::FIELDTOOSHORT));
        return;
    }
    connection.Send(Wire::OpChangePassword,
                    {{Wire::OldPassword, oldPassword}, {Wire::NewPassword, newPassword}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

void OnlineClient::ChangeDetails(const QString& userName, const QString& displayName, Done done) {
    if (userName.isEmpty() && displayName.isEmpty()) {
        done(Fail(ErrorCode::LOGIN_MISSING_FIELD_USERNAME));
        return;
    }
    // An empty user name is let through because a change of the display name alone is allowed. The
    // display name has no minimum length here.
    if (!userName.isEmpty() && userName.size() < kMinUserName) {
        done(Fail(ErrorCode::FIELDTOOSHORT));
        return;
    }
    if (userName.size() > kMaxUserName || displayName.size() > kMaxUserName) {
        done(Fail(ErrorCode::FIELDTOOLONG));
        return;
    }
    connection.Send(Wire::OpChangeDetails, {{Wire::UserName, userName}, {Wire::DisplayName, displayName}},
                    [this, done = std::move(done)](const QJsonObject& data, MaybeError error) {
                        // The session may have ended while the request was under way, so it is
                        // tested now. The names are taken from the answer, since one of the
                        // arguments may be empty.
                        if (!error && session) {
                            session->userName = data.value(Wire::UserName).toString().toStdString();
                            session->displayName = data.value(Wire::DisplayName).toString().toStdString();
                            emit SessionChanged();
                        }
                        done(error);
                    });
}

void OnlineClient::UpdateAvatarCode(const QString& avatarCode, Done done) {
    connection.Send(Wire::OpUpdatePlayerInfo, {{Wire::AvatarCode, avatarCode}},
                    [this, avatarCode, done = std::move(done)](const QJsonObject&, MaybeError error) {
                        // The code that was sent is kept, as the data of the answer is not read.
                        // Without a session, success is still reported through done but nothing is
                        // stored.
                        if (!error && session) {
                            session->avatarCode = avatarCode.toStdString();
                            emit SessionChanged();
                        }
                        done(error);
                    });
}

// An empty address fails the pattern as well and is reported as a bad format, unlike in
// RegisterPlayer, which has a separate code for it.
void OnlineClient::RecoverPassword(const QString& email, Done done) {
    if (!WellFormedEmail(email)) {
        done(Fail(ErrorCode::LOGIN_EMAIL_BAD_FORMAT));
        return;
    }
    connection.Send(Wire::OpRecoverPassword, {{Wire::Email, email}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

void OnlineClient::ResetPassword(const QString& token, const QString& newPassword, Done done) {
    if (token.isEmpty()) {
        done(Fail(ErrorCode::LOGIN_MISSING_FIELD_TOKEN));
        return;
    }
    if (newPassword.isEmpty()) {
        done(Fail(ErrorCode::LOGIN_MISSING_FIELD_PASSWORD));
        return;
    }
    connection.Send(Wire::OpResetPassword, {{Wire::RecoveryToken, token}, {Wire::Password, newPassword}},
                    [done = std::move(done)](const QJsonObject&, MaybeError error) { done(error); });
}

void OnlineClient::DeleteAccount(Done done) {
    connection.Send(Wire::OpDeleteAccount, {},
                    [this, done = std::move(done)](const QJsonObject&, MaybeError error) {
                        // A refused deletion leaves the account, and so its session, as it was.
                        if (!error) {
                            connection.SetResumeToken({});
                            DropSession();
                        }
                        done(error);
                    });
}

// Sorts pushed messages by code: game events with a whole challenge, lobby changes, invitations,
// turn requests with partial game data, and an expired timer. Codes that fit none of these are
// ignored.
void OnlineClient::OnMessage(const QString& code, const QJsonObject& data) {
    const std::string me = PlayerId();
    if (code == Wire::MsgTurnTaken || code == Wire::MsgWon || code == Wire::MsgLost ||
        code == Wire::MsgDrawn || code == Wire::MsgExpired) {
        auto game = AsynchGame::FromChallenge(data.value(Wire::Challenge).toObject(), me);
        if (!game) {
            return;
        }
        if (code == Wire::MsgTurnTaken) {
            emit GameEventOccurred(*game);
        } else {
            // EXPIRED is what remains of the codes admitted above. A code added to that condition
            // needs its own branch here, or it would be reported as EXPIRED.
            const auto condition = code == Wire::MsgWon     ? GameOverCondition::WON
                                   : code == Wire::MsgLost  ? GameOverCondition::LOST
                                   : code == Wire::MsgDrawn ? GameOverCondition::DRAW
                                                            : GameOverCondition::EXPIRED;
            emit GameOver(static_cast<int>(condition), *game);
        }
        return;
    }
    if (code == Wire::MsgJoined || code == Wire::MsgStarted || code == Wire::MsgDeclined) {
        emit LobbyMessage(code);
        return;
    }
    if (code == Wire::MsgInvited) {
        // The lobby is told even when the challenge cannot be read, since its list is requested
        // anew and does not use this data.
        if (auto game = AsynchGame::FromChallenge(data.value(Wire::Challenge).toObject(), me)) {
            emit Invited(*game);
        }
        emit LobbyMessage(code);
        return;
    }
    const std::string challengeId = data.value(Wire::ChallengeIdMessage).toString().toStdString();
    const QJsonObject gameData = data.value(Wire::GameData).toObject();
    if (code == Wire::MsgItsYourTurn || code == Wire::MsgPlayBotTurn) {
        const std::string current = data.value(Wire::CurrentPlayerId).toString().toStdString();
        // These messages carry separate fields instead of a challenge, so the game is put together
        // from its id, the current player and the game data.
        auto game = AsynchGame::CreatePartial(challengeId, current, gameData, me);
        if (!game || challengeId.empty()) {
            qCWarning(LogOnline).noquote() << "invalid" << code << "message:" << RedactedJson(data);
            return;
        }
        // A bot turn must say which local player to move for. Qt holds JSON numbers as doubles, so
        // isDouble accepts any number; without that test a missing id would read as 0 and could
        // not be told from a 0 that was sent.
        if (code == Wire::MsgItsYourTurn) {
            emit ItsYourTurn(*game);
        } else if (data.value(Wire::CurrentPlayerLocalIdMessage).isDouble()) {
            emit PlayAsComputerTurn(*game, data.value(Wire::CurrentPlayerLocalIdMessage).toInt());
        } else {
            qCWarning(LogOnline).noquote() << "invalid" << code << "message:" << RedactedJson(data);
        }
        return;
    }
    if (code == Wire::MsgTimerExpired) {
        const std::string player = data.value(Wire::PlayerIdMessage).toString().toStdString();
        // The player named in the message is passed where the turn messages pass the current
        // player. The outcome is TIME_OVER, kept apart from the EXPIRED that comes with a whole
        // challenge.
        if (auto game = AsynchGame::CreatePartial(challengeId, player, gameData, me)) {
            emit GameOver(static_cast<int>(GameOverCondition::TIME_OVER), *game);
        }
    }
}

}  // namespace Tav::Online
