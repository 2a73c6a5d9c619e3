/*
 * Builds the list of causes a test can draw from, by trying guesses against the real rules instead
 * of restating them. CandidateCauses turns each cause kind the state offers into concrete causes
 * over castle and board places, and LegalCauses plays each of these on a sandbox and keeps the
 * accepted ones. A legal move that the first step does not generate is therefore never found by
 * the second.
 */
#include "RulesFixture.h"

#include "rules/Simulator.h"

namespace Tav::Rules::Testing {

std::vector<GeneralCause> CandidateCauses(const TavMatchState& state) {
    std::vector<GeneralCause> causes;
    const int seat = state.ActivePlayer();
    const auto& castle = state.CentralBoard();
    std::vector<CellIndex> castlePlaces;
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                if (!castle.IsCellNull({x, y, z})) {
                    castlePlaces.push_back({x, y, z});
                }
            }
        }
    }
    std::vector<CellIndex> boardPlaces;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (!TavPlayer::IsSlot(x, y)) {
                continue;
            }
            const int height = state.Player(seat).GetCellListSize({x, y, 0});
            // Two levels are named per stack: its top, for causes that take or cover a tile, and
            // the free level above it, for placements. A stack of height 2 gives z = 1 and z = 2;
            // an empty one gives only z = 0.
            for (int z = std::max(0, height - 1); z <= height; ++z) {
                boardPlaces.push_back({x, y, z});
            }
        }
    }
    for (CauseId id : state.GetPossibleCauses()) {
        switch (id) {
            case CauseId::FirstTilePick:
            case CauseId::PairPickClosure:
                for (const auto& place : castlePlaces) {
                    causes.push_back(GeneralCause::WithIndexes(seat, id, {}, {place}));
                }
                break;
            case CauseId::TilePlaced:
                for (const auto& place : boardPlaces) {
                    // The parameter selects one of up to two picked tiles, so both are tried even
                    // when one is in hand.
                    for (int tile = 0; tile < 2; ++tile) {
                        causes.push_back(GeneralCause::WithIndexes(seat, id, {tile}, {place}));
                    }
                }
                break;
            case CauseId::ShrinePlaced:
                for (const auto& place : boardPlaces) {
                    causes.push_back(GeneralCause::WithIndexes(seat, id, {}, {place}));
                }
                break;
            case CauseId::ActivateSpirit:
                causes.push_back(GeneralCause::Plain(seat, id, {0}));
                for (const auto& place : boardPlaces) {
                    causes.push_back(GeneralCause::WithIndexes(seat, id, {1}, {place}));
                }
                break;
            case CauseId::SpiritStep:
            case CauseId::SpiritEffect:
                // Steps read their parameter as a choice of action, so 0 to 2 are each tried bare,
                // on board places and on castle places.
                for (int parameter = 0; parameter <= 2; ++parameter) {
                    causes.push_back(GeneralCause::Plain(seat, id, {parameter}));
                    for (const auto& place : boardPlaces) {
                        causes.push_back(GeneralCause::WithIndexes(seat, id, {parameter}, {place}));
                    }
                    for (const auto& place : castlePlaces) {
                        causes.push_back(GeneralCause::WithIndexes(seat, id, {parameter}, {place}));
                    }
                }
                break;
            default:
                causes.push_back(GeneralCause::Plain(seat, id));
                break;
        }
    }
    return causes;
}

std::vector<GeneralCause> LegalCauses(const TavRules& rules) {
    std::vector<GeneralCause> legal;
    Simulator sandbox(rules);
    ConsequenceList consequences;
    for (auto cause : CandidateCauses(rules.GetReadonlySnapshot())) {
        // An accepted cause moves the sandbox on, so it is forced back before each try; otherwise
        // later candidates would be judged from the wrong position.
        sandbox.ForceState(rules.GetReadonlySnapshot());
        auto tried = cause;
        sandbox.SimulateCauseBatch({&tried, 1}, consequences);
        if (!ContainsInvalid(consequences)) {
            legal.push_back(cause);
        }
    }
    return legal;
}

}  // namespace Tav::Rules::Testing
