/*
 * Turns a match into one line of text and back. Writing joins the seat lists and settings into a
 * header and appends the causes; reading splits the text at the same separators and converts the
 * pieces strictly, throwing RulesDataError when one is not a number. The order of fields is fixed
 * only by position, so ConfigAsString and StringToConfig must change together, as must
 * CausesToString and StringToCauses. The two readers are independent: each finds its own part
 * around the "$".
 */
#include "MatchText.h"

#include <charconv>

#include "CastleLayout.h"

namespace Tav::Rules::MatchText {
namespace {

// Empty pieces are kept, so n separators give n + 1 pieces: "a,b," gives "a", "b" and "". Even an
// empty text gives one empty piece, which is why callers may read piece 0 without a check. The
// pieces are views into the text and live only as long as it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Plain decimal with an optional leading "-": nothing else is a number here.
std::int32_t ParseInt(std::string_view piece, const char* what) {
    std::int32_t value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, error] = std::from_chars(piece.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // caught only by the end pointer. A value beyond 32 bits is caught by the error code.
    if (piece.empty() || error != std::errc{} || ptr != end) {
        throw RulesDataError(std::string("saved game: ") + what + " is not a number: \"" +
                             std::string(piece) + "\"");
    }
    return value;
}

// Separators stand only between seats, so the number of pieces equals the number of seats. Two
// seats of types 0 and 2 give "0,2"; no seats give an empty string.
template <typename Seat, typename Field>
std::string JoinSeats(const std::vector<Seat>& seats, Field field) {
    std::string text;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += field(seats[i]);
    }
    return text;
}

}  // namespace

std::string SafeName(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    for (char c : name) {
        // The text is walked byte by byte. In UTF-8 the bytes of a multi-byte character never
        // equal an ASCII separator, so accented letters pass through unchanged. The replacement is
        // one way: StringToConfig does not turn the look-alikes back.
        switch (c) {
            case ',':
                safe += "\u201A";
                break;  // single low quotation mark
            case '/':
                safe += "\u2215";
                break;  // division slash
            case '$':
                safe += "\uFF04";
                break;  // full-width dollar sign
            default:
                safe += c;
                break;
        }
    }
    return safe;
}

std::string ConfigAsString(const GameInstance& game) {
    const auto& seats = game.playerInstanceList;
    const auto& config = game.config;
    std::string text;
    text += JoinSeats(seats,
                      [](const PlayerInstance& p) { return std::to_string(static_cast<int>(p.playerType)); });
    text += '/';
    text += JoinSeats(seats, [](const PlayerInstance& p) { return SafeName(p.playerName); });
    text += '/';
    text += JoinSeats(seats, [](const PlayerInstance& p) { return std::to_string(p.avatarIndex); });
    text += '/';
    text += JoinSeats(seats, [](const PlayerInstance& p) { return std::to_string(p.playerScore); });
    text += '/';
    // These seven values become header fields 4 to 10, counted from 0 after the four seat lists.
    // StringToConfig reads them by those positions, so a reordering here would load values into
    // the wrong settings without an error.
    for (int value : {config.availableDragons, config.availableSpirit, config.startingPlayer,
                      config.randomSeed, config.playerCount, config.boardLayoutId, config.hintActive}) {
        text += std::to_string(value) + "/";
    }
    text += std::to_string(game.activePlayer) + "$";
    return text;
}

std::string CausesToString(const std::vector<GeneralCause>& causes) {
    std::string text;
    for (const auto& cause : causes) {
        // A missing parameter is written as 0 and comes back as a list holding one 0. Parameters
        // after the first, and cell indexes after the first, are not kept.
        text += std::to_string(cause.playerId) + "," + std::to_string(static_cast<int>(cause.causeId)) + "," +
                std::to_string(cause.parameters.empty() ? 0 : cause.parameters[0]);
        // The indexes decide the length of the entry: "1,4,0/" has three pieces and reads back as
        // a plain cause, "1,4,0,3,2,1/" has six and reads back with the cell 3, 2, 1.
        if (cause.hasIndexes && !cause.cellIndexes.empty()) {
            const auto& at = cause.cellIndexes[0];
            text += "," + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z);
        }
        text += "/";
    }
    return text;
}

std::string SaveString(const GameInstance& game, const std::vector<GeneralCause>& causes) {
    return ConfigAsString(game) + CausesToString(causes);
}

void StringToConfig(std::string_view load, GameInstance& game) {
    // Without a "$" find returns npos and the whole text is taken as the header, which lets a
    // configuration be read alone.
    const auto header = load.substr(0, load.find('$'));
    const auto items = Split(header, '/');
    if (items.size() < 12) {
        throw RulesDataError("saved game: the header has " + std::to_string(items.size()) +
                             " fields, not 12");
    }
    const auto types = Split(items[0], ',');
    const auto names = Split(items[1], ',');
    const auto avatars = Split(items[2], ',');
    const auto scores = Split(items[3], ',');

    TavRulesConfig config;
    config.availableDragons = ParseInt(items[4], "the dragon");
    config.availableSpirit = ParseInt(items[5], "the spirit");
    config.startingPlayer = ParseInt(items[6], "the starting seat");
    config.randomSeed = ParseInt(items[7], "the seed");
    config.playerCount = ParseInt(items[8], "the player count");
    config.boardLayoutId = ParseInt(items[9], "the layout");
    config.hintActive = ParseInt(items[10], "the hint switch");
    const int activePlayer = ParseInt(items[11], "the seat to move");

    // Checked before the conversion to size_t below, where a negative count would turn into a huge
    // one.
    if (config.playerCount < 0 || config.playerCount > 4) {
        throw RulesDataError("saved game: " + std::to_string(config.playerCount) + " seats");
    }
    const auto seats = static_cast<std::size_t>(config.playerCount);
    // Longer lists are accepted, and their extra entries are ignored.
    if (types.size() < seats || names.size() < seats || avatars.size() < seats || scores.size() < seats) {
        throw RulesDataError("saved game: the seat lists are shorter than the player count");
    }
    std::vector<PlayerInstance> players;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        const int type = ParseInt(types[seat], "a seat type");
        if (type < 0 || type > static_cast<int>(PlayerType::Online)) {
            throw RulesDataError("saved game: unknown seat type " + std::to_string(type));
        }
        players.push_back(PlayerInstance{std::string(names[seat]), static_cast<PlayerType>(type),
                                         ParseInt(avatars[seat], "an avatar"),
                                         ParseInt(scores[seat], "a score")});
    }
    // The game is written only once everything has been read, so a header that throws leaves it as
    // it was. Fields the header does not carry, such as the save path, keep their values.
    game.config = config;
    game.playerInstanceList = std::move(players);
    game.activePlayer = activePlayer;
}

std::vector<GeneralCause> StringToCauses(std::string_view load) {
    std::string_view list = load;
    if (auto dollar = load.find('$'); dollar != std::string_view::npos) {
        list = load.substr(dollar + 1);
        list = list.substr(0, list.find('$'));
    }
    std::vector<GeneralCause> causes;
    if (list.empty()) {
        return causes;
    }
    for (auto entry : Split(list, '/')) {
        const auto pieces = Split(entry, ',');
        // The "/" that closes the last entry leaves an empty piece behind it, so this is the
        // normal end of a list.
        if (pieces[0].empty()) {
            break;
        }
        if (pieces.size() != 3 && pieces.size() != 6) {
            continue;
        }
        const int player = ParseInt(pieces[0], "a cause's seat");
        const auto id = static_cast<CauseId>(ParseInt(pieces[1], "a cause's kind"));
        const int parameter = ParseInt(pieces[2], "a cause's parameter");
        if (pieces.size() == 3) {
            causes.push_back(GeneralCause::Plain(player, id, {parameter}));
        } else {
            causes.push_back(GeneralCause::WithIndexes(
                player, id, {parameter},
                {CellIndex{ParseInt(pieces[3], "a cause's x"), ParseInt(pieces[4], "a cause's y"),
                           ParseInt(pieces[5], "a cause's z")}}));
        }
    }
    return causes;
}

}  // namespace Tav::Rules::MatchText
