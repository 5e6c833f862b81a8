// The searched calls: at every kind of call met in real matches the answer is one the game allows,
// the same position gives the same answer, and hidden cards moved between the other seats change
// nothing.
#include "players/call_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/strings.h"
#include "engine/trick_rules.h"
#include "players/sampling_player.h"
#include "scripted_host.h"

namespace quintrick {
namespace {

// A call met in a match: the state and what the table had seen when it was asked for.
struct CallPoint {
    CallKind kind;
    // A full copy of the state at the moment of the call, so later play in the match does not
    // change it.
    GameState gs;
    // Built from the live log at that moment through CPlayLog(m_gs, m_log).
    CPlayLog log;
    // The seat the call is for. Show and trump calls use the partner seats, declarations the sweep
    // winner, and human calls kHumanSeat.
    int seat;
};

// Sends each kind to its search; only the joker-suit and declaration searches take the seat. gs is
// passed apart from p, so a test can search a changed copy while keeping p's kind, log and seat.
// The final return covers only values outside the five kinds.
CallResult SearchAt(const CallPoint& p, const GameState& gs, int samples, std::uint64_t seed) {
    switch (p.kind) {
        case CallKind::kShowCards:
            return SearchShowCards(gs, p.log, samples, seed);
        case CallKind::kTrump:
            return SearchTrump(gs, p.log, samples, seed);
        case CallKind::kJokerSuit:
            return SearchJokerSuit(gs, p.log, p.seat, samples, seed);
        case CallKind::kLead:
            return SearchLead(gs, p.log, samples, seed);
        case CallKind::kDeclaration:
            return SearchDeclaration(gs, p.log, p.seat, samples, seed);
    }
    return {};
}

// The characters' rules for every seat, the human's too, with every call kept as a CallPoint.
class Recorder : public IComputerPlayers {
  public:
    // Forwards every call to the rule player. The calls that are kept are recorded before
    // forwarding, so the stored state is the one the rules answer from. Follow cards and
    // OpponentWinningRank are forwarded without being kept.
    Recorder(GameState& gs, CFudaDashi& rules, CPlayLog& log)
        : m_gs(gs), m_rules(rules), m_log(log) {}

    void Keep(CallKind kind, int seat) {
        points.push_back({kind, m_gs, CPlayLog(m_gs, m_log), seat});
    }

    CardChoice ChooseFollowCard() override { return m_rules.ChooseFollowCard(); }
    // A lead is kept as a joker-suit call only when hand slot 0 holds the joker and leading it is
    // legal; no other slot is checked.
    CardChoice ChooseLeadCard() override {
        const int seat = m_gs.m_turn;
        if (m_gs.m_handCount[seat] > 0 && m_gs.m_hand[seat][0] == kJoker &&
            IsLegalPlay(m_gs, seat, kJoker) == Rule::kNone) {
            Keep(CallKind::kJokerSuit, seat);
        }
        return m_rules.ChooseLeadCard();
    }
    DeclarationChoice WantSixteen() override {
        // Kept for the seat SweepWinner returns, which need not be the seat whose turn it is.
        Keep(CallKind::kDeclaration, SweepWinner(m_gs));
        return m_rules.WantSixteen();
    }
    DeclarationChoice WantReverseSixteen() override {
        Keep(CallKind::kDeclaration, SweepWinner(m_gs));
        return m_rules.WantReverseSixteen();
    }
    int OpponentWinningRank() override { return m_rules.OpponentWinningRank(); }
    std::array<CardId, 2> ChooseShowCards() override {
        Keep(CallKind::kShowCards, m_gs.m_showPartner);
        return m_rules.ChooseShowCards();
    }
    int ChooseTrumpAlone() override {
        Keep(CallKind::kTrump, m_gs.m_trumpPartner);
        return m_rules.ChooseTrumpAlone();
    }
    int ChooseTrumpFromShowCards() override {
        Keep(CallKind::kTrump, m_gs.m_trumpPartner);
        return m_rules.ChooseTrumpFromShowCards();
    }

    std::vector<CallPoint> points;

  private:
    GameState& m_gs;
    CFudaDashi& m_rules;
    CPlayLog& m_log;
};

// Plays `matches` rule-based matches from the clock `start` and keeps every call.
std::vector<CallPoint> RealCalls(int start, int matches) {
    GameState gs;
    SettingCopies settings;
    ScriptedHost host(start);
    CFudaDashi rules(gs, host);
    CPlayLog log(gs);
    Recorder recorder(gs, rules, log);
    CEngine engine(gs, settings, host, recorder);
    host.m_keepLog = false;
    host.m_matchesWanted = matches;
    host.m_character = 2;
    host.Profile().WriteInt("Settei", "AutoStart", 1);
    host.Profile().WriteInt("Settei", "EntryNo", 2);
    host.AddObserver(&log);
    engine.SetObserver(&host);
    int jokerSuit = kClubs;
    int asked = 0;
    std::array<CardId, 2> plan{};
    // Lead and declaration questions to the human are kept and answered in turn through asked: the
    // first gets IDNO, the second IDYES, and so on. Every other message falls through to the host.
    host.m_answer = [&](int stringId) {
        if (stringId == kMsgAskLead) {
            recorder.Keep(CallKind::kLead, kHumanSeat);
        } else if (stringId == kMsgRelatedSweepAsk || stringId == kMsgUnrelatedSweepAsk) {
            recorder.Keep(CallKind::kDeclaration, kHumanSeat);
        } else {
            return 0;  // the host's own answer
        }
        return ++asked % 2 == 0 ? IDYES : IDNO;
    };
    // A non-empty prompt is the trump question, which is kept and answered with hearts. An empty
    // prompt returns jokerSuit, the suit of the human's last card choice, or clubs when that
    // choice named none.
    host.m_suitAnswer = [&](std::string_view prompt) {
        if (!prompt.empty()) {
            recorder.Keep(CallKind::kTrump, kHumanSeat);
            return static_cast<int>(kHearts);
        }
        return jokerSuit;
    };
    gs.ResetAtInitialUpdate();
    // The id SetTimer returns is stored in gs.m_setupTimer, and one setup event then starts the
    // run.
    gs.m_setupTimer = host.SetTimer(kSetupTimerEvent, 100);
    engine.OnTimer(kSetupTimerEvent);
    // The 400,000-step bound ends a run that never closes, and the check after the loop then
    // fails. Each step either plays the human's card, when m_busy is 1 and HumanMayPlay allows it,
    // or sends one game tick.
    for (long i = 0; i < 400'000 && !host.m_closeRequested; ++i) {
        if (gs.m_busy == 1 && engine.HumanMayPlay()) {
            int pos = 0;
            if (gs.m_phase == kShowingCards) {
                recorder.Keep(CallKind::kShowCards, kHumanSeat);
                // The plan is taken once, while no card is shown yet. m_showCount & 1 then picks
                // its first card for the first show and its second for the next. If the wanted
                // card is not in the hand, pos stays 0.
                if (gs.m_showCount == 0) plan = rules.ShowCardsOf(kHumanSeat);
                const CardId wanted = plan[gs.m_showCount & 1];
                for (int k = 0; k < gs.m_handCount[kHumanSeat]; ++k) {
                    if (gs.m_hand[kHumanSeat][k] == wanted) pos = k;
                }
            } else {
                const bool leads = gs.m_leader == kHumanSeat;
                if (leads && gs.m_hand[kHumanSeat][0] == kJoker &&
                    IsLegalPlay(gs, kHumanSeat, kJoker) == Rule::kNone) {
                    recorder.Keep(CallKind::kJokerSuit, kHumanSeat);
                }
                const CardChoice choice = leads ? rules.ChooseLeadCard() : rules.ChooseFollowCard();
                pos = choice.pos;
                // A negative jokerSuit means the choice named no suit, so clubs is used.
                jokerSuit = choice.jokerSuit < 0 ? kClubs : choice.jokerSuit;
            }
            gs.m_cursor = pos;
            engine.PlayCursorCard();
        } else {
            engine.OnTimer(kGameTimerEvent);
        }
    }
    EXPECT_TRUE(host.m_closeRequested);
    return recorder.points;
}

const std::vector<CallPoint>& Calls() {
    // Built on first use from 12 matches at clock 31000 and shared by every test below, so the
    // matches are played once per run.
    static const std::vector<CallPoint> calls = RealCalls(31000, 12);
    return calls;
}

// The cards a seat holds, a show card still out of the hand counted with them.
bool Holds(const GameState& gs, int seat, CardId card) {
    // A card counts as held when it is among the first m_handCount entries. It also counts when
    // the seat is the show partner and the card is shown: slot 0 once one card is out, and slot 1
    // too once two are.
    const auto& hand = gs.m_hand[seat];
    if (std::find(hand.begin(), hand.begin() + gs.m_handCount[seat], card) !=
        hand.begin() + gs.m_handCount[seat]) {
        return true;
    }
    return seat == gs.m_showPartner && gs.m_showCount > 0 &&
           (gs.m_showCard[0] == card || (gs.m_showCount > 1 && gs.m_showCard[1] == card));
}

// The answer is one the game takes for the call.
void ExpectAllowed(const CallPoint& p, const CallOption& o) {
    // Show answers must be two different valid cards the seat holds, and after one show the first
    // card must repeat the shown one. Trump and joker-suit answers must be a suit index from 0
    // below kSuits, and lead and declaration answers must be 0 or 1.
    const GameState& gs = p.gs;
    switch (p.kind) {
        case CallKind::kShowCards:
            EXPECT_NE(o.cards[0], o.cards[1]);
            for (CardId card : o.cards) {
                EXPECT_TRUE(IsValidCard(card) && Holds(gs, p.seat, card)) << card << '\n'
                                                                          << gs.Dump();
            }
            if (gs.m_showCount == 1) {
                EXPECT_EQ(o.cards[0], gs.m_showCard[0]);
            }
            break;
        case CallKind::kTrump:
        case CallKind::kJokerSuit:
            EXPECT_TRUE(o.answer >= 0 && o.answer < kSuits) << o.answer;
            break;
        case CallKind::kLead:
        case CallKind::kDeclaration:
            EXPECT_TRUE(o.answer == 0 || o.answer == 1) << o.answer;
            break;
    }
}

TEST(CallSearch, RealMatchesMeetEveryKindOfCall) {
    std::map<CallKind, int> kinds;
    for (const auto& p : Calls()) ++kinds[p.kind];
    for (CallKind kind : {CallKind::kShowCards, CallKind::kTrump, CallKind::kJokerSuit,
                          CallKind::kLead, CallKind::kDeclaration}) {
        // Each of the five kinds must appear at least twice among the recorded calls.
        EXPECT_GE(kinds[kind], 2) << "kind " << static_cast<int>(kind);
    }
}

TEST(CallSearch, EveryAnswerIsOneTheGameTakes) {
    int searched = 0;
    for (const auto& p : Calls()) {
        // Six samples, with the seed taken from the position itself; the loop returns at the first
        // failure.
        const CallResult r = SearchAt(p, p.gs, 6, PositionSeed(p.gs, p.seat));
        EXPECT_EQ(r.kind, p.kind);
        EXPECT_EQ(r.seat, p.seat);
        ASSERT_FALSE(r.options.empty()) << static_cast<int>(p.kind) << '\n' << p.gs.Dump();
        for (const auto& o : r.options) ExpectAllowed(p, o);
        ExpectAllowed(p, r.best);
        searched += r.worlds > 0;
        if (::testing::Test::HasFailure()) return;
    }
    // More than 40 calls must have been searched over at least one world.
    EXPECT_GT(searched, 40) << "calls were really searched over worlds";
}

TEST(CallSearch, TheSamePositionGivesTheSameAnswer) {
    for (const auto& p : Calls()) {
        // The same state, sample count and seed are searched twice; every option's points and the
        // best answer must match.
        const CallResult a = SearchAt(p, p.gs, 6, PositionSeed(p.gs, p.seat));
        const CallResult b = SearchAt(p, p.gs, 6, PositionSeed(p.gs, p.seat));
        ASSERT_EQ(a.options.size(), b.options.size());
        EXPECT_EQ(a.best.answer, b.best.answer);
        EXPECT_EQ(a.best.cards, b.best.cards);
        for (size_t i = 0; i < a.options.size(); ++i) {
            EXPECT_EQ(a.options[i].points, b.options[i].points);
        }
    }
}

// `gs` with hidden cards swapped between two other seats: cards `seat` neither holds nor saw
// shown, the counts of every hand kept.
GameState Swapped(const GameState& gs, int seat, SampleRng& rng) {
    // Makes twelve tries, each picking two seats at random. A try is skipped when the seats match,
    // either one is the searching seat, either hand is empty, or either picked card was shown.
    // Cards only trade places, so every hand count stays the same. Each hand is sorted over its
    // counted cards afterwards.
    GameState other = gs;
    std::vector<CardId> shown;
    for (int i = 0; i < gs.m_showCount && i < 2; ++i) shown.push_back(gs.m_showCard[i]);
    for (int k = 0; k < 12; ++k) {
        const int a = rng.Below(kSeats);
        const int b = rng.Below(kSeats);
        if (a == b || a == seat || b == seat || other.m_handCount[a] == 0 ||
            other.m_handCount[b] == 0) {
            continue;
        }
        CardId& x = other.m_hand[a][rng.Below(other.m_handCount[a])];
        CardId& y = other.m_hand[b][rng.Below(other.m_handCount[b])];
        const auto seen = [&](CardId c) {
            return std::find(shown.begin(), shown.end(), c) != shown.end();
        };
        if (seen(x) || seen(y)) continue;
        std::swap(x, y);
    }
    for (int s = 0; s < kSeats; ++s) {
        std::sort(other.m_hand[s].begin(), other.m_hand[s].begin() + other.m_handCount[s]);
    }
    return other;
}

TEST(CallSearch, HiddenCardsMovedBetweenOtherSeatsChangeNothing) {
    std::map<CallKind, int> compared;
    int moved = 0;
    for (const auto& p : Calls()) {
        const std::uint64_t seed = PositionSeed(p.gs, p.seat);
        // The seed for the swapped search is taken again from the swapped state, so that search is
        // seeded the same only if PositionSeed ignores the moved cards.
        const CallResult real = SearchAt(p, p.gs, 6, seed);
        SampleRng rng(seed);
        const GameState other = Swapped(p.gs, p.seat, rng);
        // moved counts points whose other hands really differ after the swaps.
        moved += other.m_hand != p.gs.m_hand;
        EXPECT_EQ(PositionSeed(other, p.seat), seed) << "the seed reads no hidden card";
        const CallResult again = SearchAt(p, other, 6, PositionSeed(other, p.seat));
        ASSERT_EQ(again.options.size(), real.options.size());
        EXPECT_EQ(again.best.answer, real.best.answer) << p.gs.Dump();
        EXPECT_EQ(again.best.cards, real.best.cards);
        for (size_t i = 0; i < real.options.size(); ++i) {
            EXPECT_EQ(again.options[i].points, real.options[i].points);
            EXPECT_EQ(again.options[i].winShare, real.options[i].winShare);
        }
        // A point counts for its kind only when it searched at least one world and its hands
        // really changed; each kind needs one.
        compared[p.kind] += real.worlds > 0 && other.m_hand != p.gs.m_hand;
    }
    EXPECT_GT(moved, 40) << "the other hands were really changed";
    for (CallKind kind : {CallKind::kShowCards, CallKind::kTrump, CallKind::kJokerSuit,
                          CallKind::kLead, CallKind::kDeclaration}) {
        EXPECT_GE(compared[kind], 1) << "kind " << static_cast<int>(kind) << " was compared";
    }
}

// The strong player answers every call of its seats by the search: the same answers the search
// gives, and the characters' own ones when told to keep their rules.
TEST(CallSearch, TheStrongPlayerCallsWhatTheSearchFinds) {
    int differs = 0, checked = 0;
    for (const auto& p : Calls()) {
        // Human-seat, joker-suit and lead calls are skipped. Each remaining call is replayed on a
        // fresh rule player and a CSamplingPlayer with six samples, over a copy of the state and
        // log.
        if (p.seat == kHumanSeat || p.kind == CallKind::kJokerSuit || p.kind == CallKind::kLead) {
            continue;
        }
        GameState gs = p.gs;
        ScriptedHost host(0);
        CFudaDashi rules(gs, host);
        CPlayLog log(gs, p.log);
        CSamplingPlayer strong(gs, rules, log, 6);
        const CallResult r = SearchAt(p, gs, 6, PositionSeed(gs, p.seat));
        ++checked;
        if (p.kind == CallKind::kShowCards) {
            // With search calls on, the strong player's show cards must equal the search's best.
            // After SetSearchCalls(false) they must equal the rule player's.
            EXPECT_EQ(strong.ChooseShowCards(), r.best.cards);
            strong.SetSearchCalls(false);
            EXPECT_EQ(strong.ChooseShowCards(), rules.ChooseShowCards());
            differs += r.best.cards != rules.ChooseShowCards();
        } else if (p.kind == CallKind::kTrump) {
            // A human show partner sends the strong player to ChooseTrumpFromShowCards; otherwise
            // ChooseTrumpAlone is asked.
            const bool afterShow = gs.m_showPartner == kHumanSeat;
            EXPECT_EQ(afterShow ? strong.ChooseTrumpFromShowCards() : strong.ChooseTrumpAlone(),
                      r.best.answer);
            const int byRule =
                afterShow ? rules.ChooseTrumpFromShowCards() : rules.ChooseTrumpAlone();
            differs += r.best.answer != byRule;
        } else {
            // WantSixteen is asked when no declaration is set and the seat is related, otherwise
            // WantReverseSixteen. The answer must be true exactly when the search's best answer is
            // 1.
            const bool related = gs.m_declaration == kNoDeclaration && gs.IsRelated(p.seat);
            const DeclarationChoice c =
                related ? strong.WantSixteen() : strong.WantReverseSixteen();
            EXPECT_EQ(c.answer, r.best.answer == 1);
        }
    }
    EXPECT_GT(checked, 10);
    // differs counts show and trump calls where the search and the rules disagree, and at least
    // one must disagree.
    EXPECT_GT(differs, 0) << "the search answers differently from the rules somewhere";
}

}  // namespace
}  // namespace quintrick
