/*
 * Answers the calls a seat makes besides its card: the show cards, the trump, the joker's suit,
 * leading the first trick, and declaring. Each option is tried in many worlds, and the one with
 * the highest average points for the calling seat is kept. Each Search function builds three
 * things: a search state, with show cards or a joker that is in transit put back into hands; a
 * list of options; and a lambda that plays one option to the end of the battle. Evaluate runs the
 * shared world loop for all of them. SearchCall dispatches by kind, and PositionSeed derives a
 * seed from what the seat can see.
 */
#include "call_search.h"

#include <algorithm>
#include <optional>

#include "engine/first_leader.h"
#include "engine/judgement.h"
#include "engine/trick_rules.h"
#include "fuda_dashi.h"
#include "sample_search.h"
#include "silent_host.h"

namespace quintrick {
namespace {

// Folds v into h in the well-known hash-combine shape, then scrambles the sum through one draw of
// SampleRng.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return SampleRng(h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2))).Next();
}

bool InHand(const GameState& gs, int seat, CardId card) {
    const auto end = gs.m_hand[seat].begin() + gs.m_handCount[seat];
    return std::find(gs.m_hand[seat].begin(), end, card) != end;
}

// The state as the search reads it: a show card that is out of its seat's hand (the human's while
// it puts them out and until the trump is named) is back in it.
GameState CallState(const GameState& gs) {
    GameState state = gs;
    const int partner = gs.m_showPartner;
    // At most two show cards are read. A card is skipped if it is invalid, already in the
    // partner's hand, already played, or if the hand is full, so running this twice adds nothing
    // twice.
    for (int i = 0; i < gs.m_showCount && i < 2; ++i) {
        const CardId card = gs.m_showCard[i];
        if (!IsValidCard(card) || InHand(state, partner, card) || gs.m_cardPlayed[card] != 0 ||
            state.m_handCount[partner] >= kHandSize) {
            continue;
        }
        state.m_hand[partner][state.m_handCount[partner]++] = card;
        // The hand is sorted again after each insertion, so the ShowOptions scan, which walks the
        // hand from the end to find a suit's top card, sees it in order.
        std::sort(state.m_hand[partner].begin(),
                  state.m_hand[partner].begin() + state.m_handCount[partner]);
    }
    // The picked card has been handled through the hands, so the search state carries none.
    state.m_pickedCard = kNoCard;
    return state;
}

// The state while `seat` names the suit of the joker it leads: the joker, already out of the
// hand on its way to the field (one card fewer than the seats still to play this trick), back
// in it.
GameState JokerCallState(const GameState& gs, int seat) {
    GameState state = CallState(gs);
    const bool onItsWay =
        gs.m_pickedCard == kJoker || state.m_handCount[seat] < state.m_handCount[NextSeat(seat)];
    // The joker goes back only when the seat leads, has not yet put a card on the field, and the
    // joker is neither in the hand nor played. It is inserted at position 0.
    if (onItsWay && seat == gs.m_leader && gs.m_field[seat] == kNoCard &&
        !InHand(state, seat, kJoker) && gs.m_cardPlayed[kJoker] == 0 &&
        state.m_handCount[seat] < kHandSize) {
        state.InsertIntoHand(seat, 0, kJoker);
    }
    return state;
}

// Tries every option in worlds dealt from what `seat` knows (or in the true deal of `state`),
// `apply` playing one option out in a copy of the world and returning how the battle ended.
template <typename Apply>
CallResult Evaluate(CallKind kind, const GameState& state, const CPlayLog& log, int seat,
                    std::vector<CallOption> options, int samples, std::uint64_t seed,
                    CallWorlds worlds, Apply apply) {
    CallResult result;
    result.kind = kind;
    result.seat = seat;
    result.options = std::move(options);
    // With no options, the result carries the default best, whose answer is -1, and worlds 0.
    if (result.options.empty()) return result;
    result.best = result.options.front();
    // A single option needs no search and is returned with worlds 0.
    if (result.options.size() == 1) return result;
    const bool trueDeal = worlds == CallWorlds::kTrue;
    std::optional<WorldSource> source;
    if (!trueDeal) source.emplace(state, log, seat, seed);
    // If the sampler cannot deal from this position, the first option stands without any worlds
    // played.
    if (source && !source->Ready()) return result;
    const size_t n = result.options.size();
    std::vector<double> points(n);
    std::vector<int> wins(n);
    const bool related = state.IsRelated(seat);
    GameState world;
    GameState trial;
    // A true-deal search plays exactly one world, the state itself. In a sampled search, a world
    // the source fails to deal is skipped and not counted. For example, with 100 samples and 3
    // failures, worlds is 97.
    for (int i = 0; i < (trueDeal ? 1 : samples); ++i) {
        if (trueDeal) {
            world = state;
        } else if (!source->Next(world)) {
            continue;
        }
        ++result.worlds;
        for (size_t j = 0; j < n; ++j) {
            // Each option plays in a fresh copy of the same world, so all options face identical
            // hidden cards.
            trial = world;
            const BattleScore outcome = apply(trial, result.options[j]);
            points[j] += SeatPoints(state, seat, outcome);
            // A world counts as a win only if the battle was decided for the seat's side. That
            // side is read once from the search state, not from each world.
            wins[j] += outcome.decided && outcome.relatedWon == related;
        }
    }
    if (result.worlds == 0) return result;
    size_t best = 0;
    for (size_t j = 0; j < n; ++j) {
        // Averages are taken over the worlds actually played.
        result.options[j].points = points[j] / result.worlds;
        result.options[j].winShare = double(wins[j]) / result.worlds;
        // Comparing totals picks the same option as comparing averages, since all share one
        // denominator. The strict comparison keeps the earlier option on a tie.
        if (points[j] > points[best]) best = j;
    }
    result.best = result.options[best];
    return result;
}

// The battle from its first lead by `leader` with `trump`.
BattleScore PlayBattleFrom(GameState& world, int leader, int trump) {
    world.m_trump = trump;
    // The field is cleared and both leader and turn are set, so the battle starts fresh from its
    // first lead.
    world.m_field.fill(kNoCard);
    world.m_leader = world.m_turn = leader;
    return PlayOutBattle(world);
}

// The suit a pair of show cards points to: the first one's, or the second's beside the joker.
int PointedSuit(const std::array<CardId, 2>& pair) {
    // For example, a pair of the joker and a heart points to hearts, and a heart and the joker
    // also points to hearts.
    return SuitOf(pair[0] != kJoker ? pair[0] : pair[1]);
}

// The trump the trump partner names after `pair` was shown in `world`.
int TrumpAfterShow(const GameState& world, const std::array<CardId, 2>& pair) {
    // The characters' rule is used only when the human shows cards to a computer trump partner. In
    // every other case the pointed suit is the answer.
    if (world.m_trumpPartner == kHumanSeat || world.m_showPartner != kHumanSeat) {
        return PointedSuit(pair);
    }
    // The characters' rule reads the human's eight cards left and the two shown.
    GameState shown = world;
    auto& hand = shown.m_hand[kHumanSeat];
    // The pair is removed from the human's hand and the freed slots become kNoCard. For example,
    // 10 cards with both shown leave 8, and slots 8 and 9 are emptied.
    const auto end = std::remove_if(hand.begin(), hand.begin() + shown.m_handCount[kHumanSeat],
                                    [&](CardId c) { return c == pair[0] || c == pair[1]; });
    shown.m_handCount[kHumanSeat] = static_cast<int>(end - hand.begin());
    std::fill(end, hand.end(), kNoCard);
    shown.m_showCard = pair;
    shown.m_showCount = 2;
    SilentHost host;
    // Masking with 3 keeps the answer in the range 0 to 3.
    return CFudaDashi(shown, host).ChooseTrumpFromShowCards() & 3;
}

// The pairs the show partner may put out: the characters' own pair first, then for each suit it
// holds the top card of the suit with the next one of the suit, else the joker, else an ace, else
// the lowest other card. With the first card out only the second is chosen, from the whole hand.
std::vector<CallOption> ShowOptions(const GameState& gs, const GameState& state, int seat) {
    std::vector<CallOption> options;
    const auto add = [&](CardId a, CardId b) {
        // Identical, invalid, or repeated pairs are dropped. With one card out, this drops the
        // shown card paired with itself, since CallState put it back in the hand.
        if (a == b || !IsValidCard(a) || !IsValidCard(b)) return;
        for (const auto& o : options) {
            if (o.cards[0] == a && o.cards[1] == b) return;
        }
        CallOption option;
        option.cards = {a, b};
        option.answer = PointedSuit(option.cards);
        options.push_back(option);
    };
    const auto& hand = state.m_hand[seat];
    const int n = state.m_handCount[seat];
    if (gs.m_showCount == 1) {
        for (int i = 0; i < n; ++i) add(gs.m_showCard[0], hand[i]);
        return options;
    }
    // The characters' own pair is asked for only from a full hand, and is listed first, so it wins
    // ties in Evaluate.
    if (n == kHandSize) {
        SilentHost host;
        GameState copy = state;
        const auto own = CFudaDashi(copy, host).ShowCardsOf(seat);
        add(own[0], own[1]);
    }
    for (int suit = 0; suit < kSuits; ++suit) {
        std::vector<CardId> cards;
        // Walking from the end of the sorted hand puts the suit's top card in cards[0] and the
        // next one in cards[1].
        for (int i = n - 1; i >= 0; --i) {
            if (hand[i] != kJoker && SuitOf(hand[i]) == suit) cards.push_back(hand[i]);
        }
        if (cards.empty()) continue;
        CardId second = cards.size() > 1 ? cards[1] : kNoCard;
        if (second == kNoCard && InHand(state, seat, kJoker)) second = kJoker;
        for (int i = 0; i < n && second == kNoCard; ++i) {
            if (Slot(hand[i]) == kAce && hand[i] != cards[0]) second = hand[i];
        }
        for (int i = 0; i < n && second == kNoCard; ++i) {
            // The last fallback is the first other card in hand order.
            if (hand[i] != cards[0]) second = hand[i];
        }
        add(cards[0], second);
    }
    return options;
}

std::vector<CallOption> SuitOptions() {
    std::vector<CallOption> options(kSuits);
    // One option per suit, with answers 0 to 3 in order. Suit 0 wins a tie.
    for (int suit = 0; suit < kSuits; ++suit) options[suit].answer = suit;
    return options;
}

std::vector<CallOption> YesNoOptions(int first) {
    std::vector<CallOption> options(2);
    // The first option wins ties in Evaluate. So `first` is the answer that stands when both score
    // equally: 1 for the lead, 0 for the declaration.
    options[0].answer = first;
    options[1].answer = 1 - first;
    return options;
}

}  // namespace

std::uint64_t PositionSeed(const GameState& gs, int seat) {
    // Only the seat's own hand, the public table state, and the set of played cards enter the
    // hash. The offsets of 100, 200 and 300 keep a show card, a field value and a played card
    // apart from the same number elsewhere in the sequence.
    std::uint64_t h = 0x43414C4Cull;
    for (int v :
         {seat, gs.m_game, gs.m_battle, gs.m_trump, gs.m_leader, gs.m_turn, gs.m_declaration,
          gs.m_showCount, gs.m_showPartner, gs.m_trumpPartner, gs.m_handCount[seat]}) {
        h = Mix(h, static_cast<std::uint64_t>(v));
    }
    for (int i = 0; i < gs.m_handCount[seat]; ++i) h = Mix(h, gs.m_hand[seat][i]);
    for (int i = 0; i < gs.m_showCount && i < 2; ++i) h = Mix(h, gs.m_showCard[i] + 100);
    for (int s = 0; s < kSeats; ++s) {
        h = Mix(h, static_cast<std::uint64_t>(gs.m_field[s] + 200));
        h = Mix(h, gs.IsRelated(s) ? 1 : 0);
    }
    // Only card ids 0 to 51 are checked for having been played.
    for (CardId id = 0; id < 52; ++id) {
        if (gs.m_cardPlayed[id] != 0) h = Mix(h, id + 300);
    }
    return h;
}

CallResult SearchShowCards(const GameState& gs, const CPlayLog& log, int samples,
                           std::uint64_t seed, CallWorlds worlds, std::array<CardId, 2> alsoPair) {
    const int seat = gs.m_showPartner;
    const GameState state = CallState(gs);
    std::vector<CallOption> options = ShowOptions(gs, state, seat);
    const bool listed = std::any_of(options.begin(), options.end(),
                                    [&](const CallOption& o) { return o.cards == alsoPair; });
    // The extra pair is added only if it is not already listed, is two distinct valid cards, and
    // both cards are in the show partner's hand in the search state.
    if (!listed && IsValidCard(alsoPair[0]) && IsValidCard(alsoPair[1]) &&
        alsoPair[0] != alsoPair[1] && InHand(state, seat, alsoPair[0]) &&
        InHand(state, seat, alsoPair[1])) {
        CallOption option;
        option.cards = alsoPair;
        option.answer = PointedSuit(alsoPair);
        options.push_back(option);
    }
    return Evaluate(CallKind::kShowCards, state, log, seat, std::move(options), samples, seed,
                    worlds, [&](GameState& world, const CallOption& option) {
                        const int trump = TrumpAfterShow(world, option.cards);
                        // Each world is played from the trump partner's lead, with the trump that
                        // partner would name after seeing this pair.
                        return PlayBattleFrom(world, world.m_trumpPartner, trump);
                    });
}

CallResult SearchTrump(const GameState& gs, const CPlayLog& log, int samples, std::uint64_t seed,
                       CallWorlds worlds) {
    const int seat = gs.m_trumpPartner;
    return Evaluate(CallKind::kTrump, CallState(gs), log, seat, SuitOptions(), samples, seed,
                    worlds, [seat](GameState& world, const CallOption& option) {
                        // The trump partner leads the battle with the tried suit as trump.
                        return PlayBattleFrom(world, seat, option.answer);
                    });
}

CallResult SearchJokerSuit(const GameState& gs, const CPlayLog& log, int seat, int samples,
                           std::uint64_t seed) {
    const GameState state = JokerCallState(gs, seat);
    std::vector<CallOption> options;
    // Without the joker in hand, or when leading it breaks a rule, the option list stays empty and
    // the result's best answer is -1.
    if (InHand(state, seat, kJoker) && IsLegalPlay(state, seat, kJoker) == Rule::kNone) {
        options = SuitOptions();
    }
    return Evaluate(CallKind::kJokerSuit, state, log, seat, std::move(options), samples, seed,
                    CallWorlds::kSampled, [seat](GameState& world, const CallOption& option) {
                        // Plays hand position 0 with the tried suit as the joker's suit, then
                        // finishes the battle.
                        PlayToField(world, seat, 0, option.answer);
                        return PlayOutBattle(world);
                    });
}

CallResult SearchLead(const GameState& gs, const CPlayLog& log, int samples, std::uint64_t seed,
                      CallWorlds worlds) {
    const int other = LeaderWhenHumanDeclines(gs);
    return Evaluate(CallKind::kLead, CallState(gs), log, kHumanSeat, YesNoOptions(1), samples, seed,
                    worlds, [other](GameState& world, const CallOption& option) {
                        // Answer 1 means the human leads. Otherwise the seat that
                        // LeaderWhenHumanDeclines names leads, and the trump already in the world
                        // is kept.
                        const int leader = option.answer == 1 ? kHumanSeat : other;
                        return PlayBattleFrom(world, leader, world.m_trump);
                    });
}

CallResult SearchDeclaration(const GameState& gs, const CPlayLog& log, int winner, int samples,
                             std::uint64_t seed, CallWorlds worlds) {
    const GroupPictures sums = CountGroupPictures(gs);
    const Verdict verdict = JudgeOf(gs, sums.related, sums.unrelated);
    const int declaration =
        verdict.judgement == Judgement::kRelatedSweep ? kSixteen : kReverseSixteen;
    // Not declaring is the characters' more frequent answer: it stands on a tie.
    return Evaluate(CallKind::kDeclaration, CallState(gs), log, winner, YesNoOptions(0), samples,
                    seed, worlds, [&](GameState& world, const CallOption& option) {
                        // Not declaring ends the battle at once with the verdict's score, without
                        // playing on.
                        if (option.answer == 0) return ScoreOf(verdict, world.m_battle);
                        world.m_declaration = declaration;
                        // Declaring plays on from the next trick, led by the winner, with the
                        // declaration set.
                        NextTrick(world, winner, sums);
                        return PlayOutBattle(world);
                    });
}

CallResult SearchCall(CallKind kind, const GameState& gs, const CPlayLog& log, int seat,
                      int samples, std::uint64_t seed, CallWorlds worlds,
                      std::array<CardId, 2> alsoPair) {
    switch (kind) {
        case CallKind::kShowCards:
            return SearchShowCards(gs, log, samples, seed, worlds, alsoPair);
        case CallKind::kTrump:
            return SearchTrump(gs, log, samples, seed, worlds);
        case CallKind::kJokerSuit:
            return SearchJokerSuit(gs, log, seat, samples, seed);
        case CallKind::kLead:
            return SearchLead(gs, log, samples, seed, worlds);
        case CallKind::kDeclaration:
            // Breaking out of the switch leads to the final return, which also handles any value
            // outside the enum.
            break;
    }
    return SearchDeclaration(gs, log, seat, samples, seed, worlds);
}

int SweepWinner(const GameState& gs) {
    int winner = 0;
    for (int seat = 1; seat < kSeats; ++seat) {
        // The seat with the highest trick rank wins. The strict comparison gives a tie to the
        // lower seat.
        if (gs.m_trickRank[seat] > gs.m_trickRank[winner]) winner = seat;
    }
    return winner;
}

}  // namespace quintrick
