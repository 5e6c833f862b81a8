// The calls a seat makes besides its card, searched as its card is: every choice of the call is
// tried in worlds dealt from what the seat knows (its own hand, the table, the show cards and
// the voids seen), each world is played to the end of the battle with the characters' rules, and
// the choice with the best average for the seat's player wins. The same position gives the same
// answer: the worlds are drawn from a seed made of what the seat can see.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "play_log.h"

namespace quintrick {

enum class CallKind { kShowCards, kTrump, kJokerSuit, kLead, kDeclaration };

struct CallOption {
    int answer = -1;  // the suit (trump, the joker's suit) or 1 yes / 0 no (lead, declaration)
    std::array<CardId, 2> cards{kNoCard, kNoCard};  // the two show cards
    double points = 0;                              // average final points of the game
    double winShare = 0;  // share of worlds in which the seat's group won the battle
};

// Where the worlds of a call search come from: dealt from what the seat knows, or the one true
// deal of the state given (a review's value "with all cards seen").
enum class CallWorlds { kSampled, kTrue };

struct CallResult {
    CallKind kind = CallKind::kTrump;
    int seat = 0;  // the seat that makes the call
    CallOption best;
    std::vector<CallOption> options;  // every choice searched; ties go to the earlier one
    int worlds = 0;                   // worlds played out (0: only one choice, or none read)
};

// A seed made of what `seat` can see of the position: its hand, the table, the cards played and
// shown, the battle and whose turn it is. Hidden cards never enter it.
std::uint64_t PositionSeed(const GameState& gs, int seat);

// The show partner's two show cards at the start of battle 2 or 3 (also when the first one is
// already out: then only the second is chosen). A computer trump partner names the trump by its
// rule from the cards shown; the human trump partner is taken to name the suit they point to.
// `alsoPair`, when given, is tried beside the pairs the search picks (a review of a pair shown).
CallResult SearchShowCards(const GameState& gs, const CPlayLog& log, int samples,
                           std::uint64_t seed, CallWorlds worlds = CallWorlds::kSampled,
                           std::array<CardId, 2> alsoPair = {kNoCard, kNoCard});
// The trump partner's trump at the start of battle 2 or 3, the show cards seen.
CallResult SearchTrump(const GameState& gs, const CPlayLog& log, int samples, std::uint64_t seed,
                       CallWorlds worlds = CallWorlds::kSampled);
// The suit `seat` calls when it leads the joker now (also while the joker is held out of the
// hand for the call).
CallResult SearchJokerSuit(const GameState& gs, const CPlayLog& log, int seat, int samples,
                           std::uint64_t seed);
// Whether the human, holding a kan card, leads the first trick of the game (1) or not (0).
CallResult SearchLead(const GameState& gs, const CPlayLog& log, int samples, std::uint64_t seed,
                      CallWorlds worlds = CallWorlds::kSampled);
// Whether `winner`, whose group swept the battle with the trick just resolved, declares (1) "16"
// or reverse 16, or not (0).
CallResult SearchDeclaration(const GameState& gs, const CPlayLog& log, int winner, int samples,
                             std::uint64_t seed, CallWorlds worlds = CallWorlds::kSampled);

// Any of the calls above by its kind: `seat` is the one that calls (read for the joker's suit and
// the declaration; the others' seat follows from the state).
CallResult SearchCall(CallKind kind, const GameState& gs, const CPlayLog& log, int seat,
                      int samples, std::uint64_t seed, CallWorlds worlds = CallWorlds::kSampled,
                      std::array<CardId, 2> alsoPair = {kNoCard, kNoCard});

// The seat whose group swept with the trick just resolved in `gs` (the trick's winner).
int SweepWinner(const GameState& gs);

}  // namespace quintrick
