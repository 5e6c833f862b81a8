/*
 * Plays a kept game again through CGameReplay and, through its two human-decision callbacks,
 * copies each decision point into a Position. Only after the replay has reached the game's result
 * does it judge the positions, in order. Each card play or call is searched twice: by sampling
 * from what the human had seen, and in the true deal. Judge turns those values into losses and a
 * mistake flag, and Total sums them. The rest prints a review as a table and writes or reads its
 * cache text, and DecodeReview rebuilds the totals the same way ReviewGame does.
 */
#include "review.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "players/call_search.h"
#include "players/play_log.h"
#include "replay.h"

namespace quintrick {
namespace {

// One of the human's decisions as the replay reached it: the state and what had been seen.
struct Position {
    // The log is built from the member gs, not from `state`. This works because gs is declared
    // before log and so is constructed first; putting the fields in another order would hand the
    // log a state that is not yet built.
    Position(const GameState& state, const CPlayLog& seen, int at, DecisionKind what)
        : gs(state), log(gs, seen), move(at), kind(what) {}
    GameState gs;
    CPlayLog log;
    int move;
    DecisionKind kind;
};

DecisionKind KindOfCall(MoveKind call) {
    switch (call) {
        case MoveKind::kShow:
            return DecisionKind::kShowCards;
        case MoveKind::kTrump:
            return DecisionKind::kTrump;
        case MoveKind::kLeader:
            return DecisionKind::kLead;
        default:
            return DecisionKind::kDeclaration;
    }
}

// The seed of the search at a position: the moves that led there, so the same game always gives
// the same review.
std::uint64_t PositionSeed(const GameMoves& moves, int upTo) {
    // Xors in the game number and then each earlier move's kind and values, multiplying after each
    // one, so positions reached by different move prefixes get different seeds.
    std::uint64_t h = 0xCBF29CE484222325ull;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 0x100000001B3ull;
    };
    mix(static_cast<std::uint64_t>(moves.game));
    // Only the moves before `upTo` are mixed in, so the choice being judged never changes its own
    // seed; an `upTo` past the record's end is clipped.
    for (int i = 0; i < upTo && i < static_cast<int>(moves.moves.size()); ++i) {
        const Move& m = moves.moves[i];
        mix(static_cast<unsigned char>(m.kind));
        for (int v : m.v) mix(static_cast<std::uint32_t>(v));
    }
    // The hash is passed through SampleRng and its first draw is used as the search seed.
    return SampleRng(h).Next();
}

// The loss of the choice made against the best, from what was known and with all cards seen.
void Judge(DecisionReview& d, double threshold) {
    // With one choice or none, both losses stay zero and the decision is never a mistake.
    if (d.choices.size() < 2) return;
    // Each best starts from the first choice rather than from zero, so negative values are
    // handled. For example, known values 3.0, 4.5 and 2.0 with choice 2 made give lossKnown 2.5,
    // which passes 0.75 and makes a mistake. The best seen value may belong to a different choice.
    double bestKnown = d.choices.front().known;
    double bestSeen = d.choices.front().seen;
    for (const ChoiceValue& c : d.choices) {
        bestKnown = std::max(bestKnown, c.known);
        bestSeen = std::max(bestSeen, c.seen);
    }
    d.lossKnown = bestKnown - d.choices[d.chosen].known;
    d.lossSeen = bestSeen - d.choices[d.chosen].seen;
    d.mistake = d.lossKnown > threshold;
}

DecisionReview Review(const Position& p, const GameMoves& moves, const ReviewSettings& settings) {
    DecisionReview d;
    d.move = p.move;
    d.battle = p.gs.m_battle;
    // A full hand gives trick 1, and one card left gives trick kHandSize.
    d.trick = kHandSize + 1 - p.gs.m_handCount[kHumanSeat];
    d.card = moves.moves[p.move].v[1];
    // A led joker's called suit is recorded as a kCall move just before the card play it belongs
    // to.
    if (p.move > 0 && moves.moves[p.move - 1].kind == MoveKind::kCall) {
        d.suit = moves.moves[p.move - 1].v[1];
    }
    const SearchResult known =
        SearchCard(p.gs, p.log, kHumanSeat, settings.samples, PositionSeed(moves, p.move));
    const SearchResult seen = SearchCardSeeingAll(p.gs, kHumanSeat);
    for (std::size_t i = 0; i < known.options.size(); ++i) {
        const SearchOption& option = known.options[i];
        ChoiceValue choice;
        choice.card = p.gs.m_hand[kHumanSeat][option.pos];
        choice.suit = option.suit;
        choice.known = option.points;
        // Seen values are paired with the sampled options by index, so both searches must list
        // options in the same order; a missing seen entry counts as 0.
        choice.seen = i < seen.options.size() ? seen.options[i].points : 0;
        // An option with no suit matches on the card alone. Otherwise the called suit must match
        // too, so a joker led with different suits counts as separate choices. If nothing matches,
        // chosen stays 0.
        if (choice.card == d.card && (choice.suit < 0 || choice.suit == d.suit)) {
            d.chosen = static_cast<int>(i);
        }
        d.choices.push_back(choice);
    }
    Judge(d, settings.threshold);
    return d;
}

// The human's call at `p` searched from what it knew, or in the true deal: `made` is the call's
// move (a pair shown that the search would not pick is tried all the same).
CallResult SearchCallAt(const Position& p, const Move& made, int samples, std::uint64_t seed,
                        CallWorlds worlds) {
    CallKind kind = CallKind::kDeclaration;
    if (p.kind == DecisionKind::kShowCards) kind = CallKind::kShowCards;
    if (p.kind == DecisionKind::kTrump) kind = CallKind::kTrump;
    if (p.kind == DecisionKind::kLead) kind = CallKind::kLead;
    // Any kind other than show cards, trump or lead is searched as a declaration.
    return SearchCall(kind, p.gs, p.log, kHumanSeat, samples, seed, worlds, {made.v[1], made.v[2]});
}

ChoiceValue CallChoice(DecisionKind kind, const CallOption& option) {
    ChoiceValue c;
    if (kind == DecisionKind::kShowCards) {
        c.card = option.cards[0];
        c.second = option.cards[1];
    } else if (kind == DecisionKind::kTrump) {
        c.suit = option.answer;
    } else {
        c.answer = option.answer;
    }
    c.known = option.points;
    return c;
}

// Whether `c` is the call the record made.
bool IsMade(DecisionKind kind, const ChoiceValue& c, const Move& made) {
    switch (kind) {
        case DecisionKind::kShowCards:
            return c.card == made.v[1] && c.second == made.v[2];
        case DecisionKind::kTrump:
            return c.suit == made.v[1];
        case DecisionKind::kLead:
            // For the lead call, v[0] is the seat that leads, so answer 1 means the human took the
            // lead.
            return c.answer == (made.v[0] == kHumanSeat ? 1 : 0);
        default:
            return c.answer == made.v[2];
    }
}

DecisionReview ReviewCall(const Position& p, const GameMoves& moves,
                          const ReviewSettings& settings) {
    const Move& made = moves.moves[p.move];
    DecisionReview d;
    d.kind = p.kind;
    d.move = p.move;
    d.battle = p.gs.m_battle;
    d.trick = kHandSize + 1 - p.gs.m_handCount[kHumanSeat];
    const CallResult known =
        SearchCallAt(p, made, settings.samples, PositionSeed(moves, p.move), CallWorlds::kSampled);
    // In the true deal there is nothing to sample: one world, with seed 0.
    const CallResult seen = SearchCallAt(p, made, 1, 0, CallWorlds::kTrue);
    for (std::size_t i = 0; i < known.options.size(); ++i) {
        ChoiceValue c = CallChoice(p.kind, known.options[i]);
        c.seen = i < seen.options.size() ? seen.options[i].points : 0;
        if (IsMade(p.kind, c, made)) d.chosen = static_cast<int>(i);
        d.choices.push_back(c);
    }
    Judge(d, settings.threshold);
    return d;
}

// Sums are rebuilt from the decisions, never carried over, so a decoded review ends with the same
// totals as a fresh one.
void Total(GameReview& review) {
    review.lossKnown = review.lossSeen = 0;
    review.mistakes = 0;
    for (const DecisionReview& d : review.decisions) {
        review.lossKnown += d.lossKnown;
        review.lossSeen += d.lossSeen;
        review.mistakes += d.mistake ? 1 : 0;
    }
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

std::string CardText(CardId card) {
    if (card == kJoker) return "Jo";
    // An id that fails IsValidCard returns "?" before it can index the rank and suit tables.
    if (!IsValidCard(card)) return "?";
    static constexpr const char* kRanks[13] = {"2", "3",  "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
    static constexpr char kSuitLetters[4] = {'c', 'd', 'h', 's'};
    return std::string(kRanks[Slot(card)]) + kSuitLetters[SuitOf(card)];
}

double MistakeLoss(const GameReview& review) {
    double loss = 0;
    // Only decisions flagged as mistakes count, so this is at most review.lossKnown whenever each
    // loss is non-negative.
    for (const DecisionReview& d : review.decisions) loss += d.mistake ? d.lossKnown : 0;
    return loss;
}

std::optional<GameReview> ReviewGame(const GameMoves& moves, const ReviewSettings& settings,
                                     std::string* why, const ReviewProgress& progress) {
    std::vector<std::unique_ptr<Position>> positions;
    CGameReplay replay(moves);
    // The lambdas hold `positions` by reference; this is sound because replay is a local that goes
    // away with this function. Each call copies the state and the log into its own Position.
    replay.m_onHumanCard = [&positions](const GameState& gs, const CPlayLog& log, int move) {
        positions.push_back(std::make_unique<Position>(gs, log, move, DecisionKind::kCard));
    };
    replay.m_onHumanCall = [&positions](const GameState& gs, const CPlayLog& log, int move,
                                        MoveKind call) {
        positions.push_back(std::make_unique<Position>(gs, log, move, KindOfCall(call)));
    };
    // With whole set to true, a record that stops before the result fails like a wrong move, and
    // then no partial review is returned.
    if (!replay.Run(true, why)) return std::nullopt;
    GameReview review;
    review.game = moves.game;
    review.settings = settings;
    review.points = replay.Points();
    const int total = static_cast<int>(positions.size());
    for (int i = 0; i < total; ++i) {
        // Progress is reported before each decision, with the count already done. A false return
        // abandons the review, and a last call with (total, total) reports that it finished.
        if (progress && !progress(i, total)) {
            if (why) *why = "cancelled";
            return std::nullopt;
        }
        const Position& p = *positions[i];
        review.decisions.push_back(p.kind == DecisionKind::kCard ? Review(p, moves, settings)
                                                                 : ReviewCall(p, moves, settings));
    }
    if (progress) progress(total, total);
    Total(review);
    return review;
}

std::string ChoiceText(DecisionKind kind, const ChoiceValue& c) {
    switch (kind) {
        case DecisionKind::kShowCards:
            return "show " + CardText(c.card) + "+" + CardText(c.second);
        case DecisionKind::kTrump:
            // Masking with 3 keeps the index inside the four suit letters whatever value suit
            // holds.
            return std::string("trump ") + "cdhs"[c.suit & 3];
        case DecisionKind::kLead:
            return c.answer == 1 ? "lead" : "let-lead";
        case DecisionKind::kDeclaration:
            return c.answer == 1 ? "declare" : "no-declare";
        case DecisionKind::kCard:
            break;
    }
    std::string text = CardText(c.card);
    if (c.suit >= 0) text += std::string(">") + "cdhs"[c.suit & 3];
    return text;
}

std::string FormatReview(const GameReview& review) {
    std::ostringstream out;
    out << "game " << review.game << ": " << review.decisions.size() << " decisions, "
        << review.mistakes << " mistakes; points lost to mistakes: " << Fixed(MistakeLoss(review))
        << "; lost in all (from what could be known): " << Fixed(review.lossKnown)
        << ", with all cards seen: " << Fixed(review.lossSeen) << '\n';
    out << "battle.trick  made        best        loss  seen-loss  choices (known/seen)\n";
    for (const DecisionReview& d : review.decisions) {
        // The best choice shown is the first one with the highest known value, so ties go to the
        // earlier choice.
        std::size_t best = 0;
        for (std::size_t i = 1; i < d.choices.size(); ++i) {
            if (d.choices[i].known > d.choices[best].known) best = i;
        }
        // Assumes chosen indexes into choices; DecodeReview rejects any chosen outside the range.
        const ChoiceValue& made = d.choices[static_cast<std::size_t>(d.chosen)];
        char head[128];
        std::snprintf(head, sizeof head, "%d.%-2d          %-11s %-11s %5s  %9s %s ", d.battle,
                      d.trick, ChoiceText(d.kind, made).c_str(),
                      ChoiceText(d.kind, d.choices[best]).c_str(), Fixed(d.lossKnown).c_str(),
                      Fixed(d.lossSeen).c_str(), d.mistake ? "*" : " ");
        out << head;
        // A single-choice row prints no values, since its losses are zero.
        if (d.choices.size() == 1) out << " (only choice)";
        for (const ChoiceValue& c : d.choices) {
            if (d.choices.size() == 1) break;
            out << ' ' << ChoiceText(d.kind, c) << ' ' << Fixed(c.known) << '/' << Fixed(c.seen);
        }
        out << '\n';
    }
    return out.str();
}

std::string EncodeReview(const GameReview& review) {
    std::ostringstream out;
    // 17 significant digits let each double read back exactly, so a decoded review compares equal
    // to the one encoded.
    out.precision(17);
    // Header line: format tag, game number, samples, threshold, decision count, then one number of
    // points per seat. Each decision follows on its own line, with its kind written as the enum's
    // letter.
    out << "R" << kReviewFormat << ' ' << review.game << ' ' << review.settings.samples << ' '
        << review.settings.threshold << ' ' << review.decisions.size();
    for (int p : review.points) out << ' ' << p;
    for (const DecisionReview& d : review.decisions) {
        out << '\n'
            << static_cast<char>(d.kind) << ' ' << d.move << ' ' << d.battle << ' ' << d.trick
            << ' ' << d.card << ' ' << d.suit << ' ' << d.chosen << ' ' << (d.mistake ? 1 : 0)
            << ' ' << d.lossKnown << ' ' << d.lossSeen << ' ' << d.choices.size();
        for (const ChoiceValue& c : d.choices) {
            out << ' ' << c.card << ' ' << c.second << ' ' << c.suit << ' ' << c.answer << ' '
                << c.known << ' ' << c.seen;
        }
    }
    return out.str();
}

namespace {

// Maps a letter back to a kind by comparing it with each enumerator's character value; an unknown
// letter fails the decode.
bool ReadKind(char letter, DecisionKind& kind) {
    for (DecisionKind k : {DecisionKind::kCard, DecisionKind::kShowCards, DecisionKind::kTrump,
                           DecisionKind::kLead, DecisionKind::kDeclaration}) {
        if (letter == static_cast<char>(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

// Whether a choice read back is one its decision can have.
bool Plausible(DecisionKind kind, const ChoiceValue& c) {
    // Ranges every kind shares: suit is -1 or a real suit, and answer is -1, 0 or 1.
    if (c.suit < -1 || c.suit >= kSuits || c.answer < -1 || c.answer > 1) return false;
    switch (kind) {
        case DecisionKind::kCard:
            return IsValidCard(c.card);
        case DecisionKind::kShowCards:
            return IsValidCard(c.card) && IsValidCard(c.second);
        case DecisionKind::kTrump:
            return c.suit >= 0;
        default:
            return c.answer >= 0;
    }
}

}  // namespace

std::optional<GameReview> DecodeReview(const std::string& text) {
    std::istringstream in(text);
    std::string format;
    GameReview review;
    std::size_t count = 0;
    // Text of any other format number is refused, so a cached review from another format is made
    // again.
    if (!(in >> format) || format != "R" + std::to_string(kReviewFormat)) return std::nullopt;
    // At most ten cards a battle in three battles, and a few calls.
    if (!(in >> review.game >> review.settings.samples >> review.settings.threshold >> count) ||
        count > 48) {
        return std::nullopt;
    }
    for (int& p : review.points) {
        if (!(in >> p)) return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        DecisionReview d;
        char kind = 0;
        int mistake = 0;
        std::size_t choices = 0;
        // Each decision must have from 1 to 16 choices, and chosen must index one of them, because
        // FormatReview reads choices[chosen] without checking.
        if (!(in >> kind >> d.move >> d.battle >> d.trick >> d.card >> d.suit >> d.chosen >>
              mistake >> d.lossKnown >> d.lossSeen >> choices) ||
            !ReadKind(kind, d.kind) || choices < 1 || choices > 16 || d.chosen < 0 ||
            d.chosen >= static_cast<int>(choices)) {
            return std::nullopt;
        }
        d.mistake = mistake != 0;
        for (std::size_t c = 0; c < choices; ++c) {
            ChoiceValue v;
            if (!(in >> v.card >> v.second >> v.suit >> v.answer >> v.known >> v.seen) ||
                !Plausible(d.kind, v)) {
                return std::nullopt;
            }
            d.choices.push_back(v);
        }
        // A card play also needs a valid card of its own, apart from the card in each choice.
        if (d.kind == DecisionKind::kCard && !IsValidCard(d.card)) return std::nullopt;
        review.decisions.push_back(std::move(d));
    }
    std::string rest;
    // Anything left after the last decision fails the whole decode instead of being ignored.
    if (in >> rest) return std::nullopt;
    Total(review);
    return review;
}

}  // namespace quintrick
