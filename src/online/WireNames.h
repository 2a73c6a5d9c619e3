/*
 * Holds the texts of operations, fields, states, messages and error keys as char arrays, grouped
 * by where they occur in the traffic. Being inline, each constant is one object however many
 * sources include it. The text is compiled into client and server alike, so a changed value needs
 * both rebuilt, and a program built earlier keeps using the old one. Several constants share a
 * text, and the object being read decides which of them is meant.
 */
#pragma once

// The names that client and server share on the wire. The server links only this header of
// the online folder, so a renamed key cannot drift between the two sides.
namespace Tav::Wire {

// Envelope of every frame.
inline constexpr char RequestId[] = "id";
// These are arrays, so == between two of them compares addresses, not text. Turn one side into a
// QString or std::string_view first.
inline constexpr char Operation[] = "op";
// Same text as Entries further down. They are separate constants, so changing one leaves the other
// as it is.
inline constexpr char Data[] = "data";
inline constexpr char Error[] = "error";
inline constexpr char Message[] = "message";

// Operations.
inline constexpr char OpRegister[] = "register";
inline constexpr char OpLogin[] = "login";
inline constexpr char OpResume[] = "resume";
inline constexpr char OpLogout[] = "logout";
inline constexpr char OpCreateChallenge[] = "create_challenge";
inline constexpr char OpListChallenges[] = "list_challenges";
inline constexpr char OpFindChallenges[] = "find_challenges";
inline constexpr char OpJoinChallenge[] = "join_challenge";
inline constexpr char OpGetChallenge[] = "get_challenge";
inline constexpr char OpGameEvent[] = "game_event";
inline constexpr char OpEndTurn[] = "end_turn";
inline constexpr char OpLeaveChallenge[] = "leave_challenge";
inline constexpr char OpDeclineChallenge[] = "decline_challenge";
// Spelling follows no single style: snake case, camel case and capitals mix, as in
// "get_player_ELO" and "ackResults". Copy the constant and never rebuild the text from its name.
inline constexpr char OpGetPlayerElo[] = "get_player_ELO";
inline constexpr char OpAckResults[] = "ackResults";
inline constexpr char OpFriendRequest[] = "friendRequest";
inline constexpr char OpAcceptFriend[] = "acceptFriendRequest";
inline constexpr char OpDeclineFriend[] = "declineFriendRequest";
inline constexpr char OpCancelFriend[] = "cancelFriendRequest";
inline constexpr char OpRemoveFriend[] = "removeFriend";
inline constexpr char OpGetFriends[] = "getPlayerFriends";
inline constexpr char OpFindPlayer[] = "find_player";
inline constexpr char FriendPlayerId[] = "player_id";
inline constexpr char FriendUserName[] = "player_user_name";
inline constexpr char FriendsList[] = "friendsList";
inline constexpr char PlayerList[] = "playerList";
inline constexpr char FriendOwner[] = "owner";
inline constexpr char FriendStatus[] = "status";
// Capital I: QJsonObject keys are case-sensitive, so "Id" does not find a field named "id", which
// is the text of PlayerIdField.
inline constexpr char FoundId[] = "Id";
inline constexpr char StatusPending[] = "pending";
// Same text as Accepted below, which stands among the field names.
inline constexpr char StatusAccepted[] = "accepted";
// A message code that stands apart from the other Msg constants; it differs from the operation
// "friendRequest" by its suffix.
inline constexpr char MsgFriendRequest[] = "friendRequestMessage";
inline constexpr char OpProviderLogin[] = "provider_login";
inline constexpr char Provider[] = "provider";
inline constexpr char AccessToken[] = "accessToken";
inline constexpr char ProviderKey[] = "SOCIAL";
inline constexpr char TestProvider[] = "local-test";
inline constexpr char OpDeleteAccount[] = "deleteAccount";
inline constexpr char OpChangePassword[] = "change_password";
inline constexpr char OpChangeDetails[] = "change_details";
inline constexpr char OpUpdatePlayerInfo[] = "update_player_info";
inline constexpr char OpRecoverPassword[] = "passwordRecoveryRequest";
inline constexpr char OpResetPassword[] = "resetPassword";
// RedactedJson masks by key text, and this key is hidden because it contains "password". The token
// keys are hidden in the same way, so a new spelling without such a word would put the value into
// the logs.
inline constexpr char OldPassword[] = "oldPassword";
inline constexpr char NewPassword[] = "newPassword";
inline constexpr char RecoveryToken[] = "token";
inline constexpr char ActionResult[] = "action_result";
inline constexpr char OpLeaderboardPage[] = "leaderboard_page";
inline constexpr char OpLeaderboardAroundMe[] = "leaderboard_around_me";
inline constexpr char OpLeaderboardSize[] = "get_leaderboard_size";
inline constexpr char LeaderboardShortCode[] = "leaderboardShortCode";
inline constexpr char LeaderboardElo[] = "elo_ranking";
inline constexpr char Offset[] = "offset";
inline constexpr char EntryCount[] = "entryCount";
inline constexpr char Entries[] = "data";
inline constexpr char Size[] = "size";

// Request and answer fields.
inline constexpr char UserName[] = "userName";
inline constexpr char Password[] = "password";
inline constexpr char Email[] = "email";
inline constexpr char DisplayName[] = "displayName";
inline constexpr char AuthToken[] = "authToken";
inline constexpr char UserId[] = "userId";
inline constexpr char Elo[] = "elo";
inline constexpr char AvatarCode[] = "avatarCode";
inline constexpr char GameTag[] = "game_tag";
// Challenge ids travel under three spellings: "challengeInstanceId", "challenge_id" and
// "challengeId". Picking the wrong constant still compiles, but the reader looks up a key that is
// not there.
inline constexpr char ChallengeInstanceId[] = "challengeInstanceId";
inline constexpr char ChallengeId[] = "challenge_id";
inline constexpr char AckChallengeId[] = "challengeId";
inline constexpr char Challenge[] = "challenge";
inline constexpr char Challenges[] = "challenges";
inline constexpr char States[] = "states";
inline constexpr char UsersToChallenge[] = "usersToChallenge";
inline constexpr char ExpiryMinutes[] = "expiry_minutes";
inline constexpr char Joined[] = "joined";
inline constexpr char ScriptData[] = "scriptData";
// Easy to confuse with States, "states", and GameState, "game_state"; the three are different
// keys.
inline constexpr char ChallengeState[] = "state";
inline constexpr char NextPlayer[] = "nextPlayer";
inline constexpr char EndDate[] = "endDate";
inline constexpr char Challenger[] = "challenger";
inline constexpr char Accepted[] = "accepted";
inline constexpr char Challenged[] = "challenged";
inline constexpr char PlayerIdField[] = "id";
inline constexpr char PlayerNameField[] = "name";

// Script data of a challenge and its game data.
inline constexpr char Version[] = "version";
inline constexpr char GameData[] = "challenge_data";
inline constexpr char RandomSeed[] = "random_seed";
inline constexpr char PlayerCount[] = "player_count";
inline constexpr char PlayerTime[] = "player_available_time";
inline constexpr char StartingPlayer[] = "starting_player_localId";
inline constexpr char BotCount[] = "bot_count";
inline constexpr char AutoLinearTurn[] = "automatic_linear";
inline constexpr char IsRanked[] = "is_ranked";
inline constexpr char GameState[] = "game_state";
inline constexpr char Metadata[] = "metadata";
inline constexpr char Scores[] = "scores";
inline constexpr char Winners[] = "winners";
inline constexpr char CustomMeta[] = "custom_meta";
inline constexpr char NamedStringProperties[] = "NamedStringProperties";
inline constexpr char ConfigEntry[] = "config";
inline constexpr char PlayersAvatars[] = "players_avatars";
inline constexpr char PlayersElos[] = "players_elos";
inline constexpr char ExpiredPlayers[] = "expired_ids";
inline constexpr char ResultsAcks[] = "gameResultsACK_ids";
inline constexpr char WithdrawnPlayers[] = "withdrawn_ids";
inline constexpr char Snapshot[] = "snapshot";
inline constexpr char PlayersLocalIds[] = "local_ids";
// "cause_serial_number" and "serial_number" are two keys, and neither can stand in for the other.
inline constexpr char CauseSerialNumber[] = "cause_serial_number";
inline constexpr char SerialNumber[] = "serial_number";
// The pushed form is CurrentPlayerLocalIdMessage, "currentPlayerLocalId", so a reader of one text
// does not find the other.
inline constexpr char CurrentPlayerLocalId[] = "current_player_localId";
inline constexpr char PlayersTimers[] = "players_timers";
inline constexpr char IsGameOver[] = "is_game_over";
inline constexpr char BotId[] = "BOT";
inline constexpr char CurrentPlayerId[] = "currentPlayerId";
inline constexpr char ChallengeIdMessage[] = "challengeId";
inline constexpr char PlayerIdMessage[] = "playerId";
// Tav::Online has a struct of the same name, and ErrorCode below also exists there as a type. Keep
// the Wire:: qualifier, since importing both namespaces makes the bare names ambiguous.
inline constexpr char EloInfo[] = "ELOInfo";
inline constexpr char RemainingGames[] = "remaining_games";
inline constexpr char Rank[] = "rank";

// Backend challenge states.
inline constexpr char StateIssued[] = "ISSUED";
inline constexpr char StateRunning[] = "RUNNING";
inline constexpr char StateComplete[] = "COMPLETE";
// ErrorFromName also knows the text "EXPIRED" as an error name, so a state must not be passed
// through it: the result would look like a valid error.
inline constexpr char StateExpired[] = "EXPIRED";
inline constexpr char StateReceived[] = "RECEIVED";

// Pushed messages.
inline constexpr char MsgTurnTaken[] = "challengeTurnTaken";
inline constexpr char MsgItsYourTurn[] = "challengeItsYourTurn";
inline constexpr char MsgPlayBotTurn[] = "challengePlayBotTurn";
// Does not begin with "challenge" like its neighbours, so recognising messages by that prefix
// would miss it.
inline constexpr char MsgTimerExpired[] = "playerTimerExpired";
inline constexpr char MsgStarted[] = "challengeStarted";
inline constexpr char MsgJoined[] = "challengeJoined";
inline constexpr char MsgInvited[] = "challengeIssued";
inline constexpr char MsgDeclined[] = "challengeDeclined";
// Upper case like the backend states above, while the messages around it are camel case;
// "DECLINED" and "challengeDeclined" are not interchangeable.
inline constexpr char StateDeclined[] = "DECLINED";
inline constexpr char MsgWon[] = "challengeWon";
inline constexpr char MsgLost[] = "challengeLost";
inline constexpr char MsgDrawn[] = "challengeDrawn";
// A running game that nobody is left to move has expired.
inline constexpr char MsgExpired[] = "challengeExpired";
inline constexpr char CurrentPlayerLocalIdMessage[] = "currentPlayerLocalId";

// Keys of error objects; the client's error mapping reads them.
inline constexpr char ErrorCode[] = "ERROR";
inline constexpr char ErrorDetails[] = "DETAILS";
inline constexpr char ErrorUserName[] = "USERNAME";
// The same text as Error in the envelope, here as a key inside an error object.
inline constexpr char ErrorTimeout[] = "error";
inline constexpr char ErrorReason[] = "reason";
inline constexpr char ErrorRate[] = "rate";
// The marker of a throttled request.
inline constexpr char ThrottleMarker[] = "RUNTIME_API_REQUESTS_LIVE_SECOND";

}  // namespace Tav::Wire
