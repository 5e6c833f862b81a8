// The sampling player: the worlds it deals respect what the seat knows, its choice depends on
// that knowledge alone, and every card it chooses is one the rules allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/trick_rules.h"
#include "match_runner.h"
#include "players/sample_search.h"
#include "players/sampling_player.h"

namespace quintrick {
namespace {

// A decision point of a real match: the state and what the table had seen before it.
struct Decision {
    // A full copy taken at the decision point, so later steps of the runner cannot change it.
    GameState gs;
    // Copied at the same moment as gs, so the state and the table's history describe the same
    // decision.
    CPlayLog log;
};

// Plays rule-based matches and keeps every `every`-th card decision (human seat included).
std::vector<Decision> RealDecisions(int start, int matches, int every) {
    MatchRunner runner(3, start, matches);
    runner.m_host.m_keepLog = false;
    runner.Start();
    std::vector<Decision> decisions;
    int seen = 0;
    // The step cap ends the loop even if the matches never request a close.
    for (long i = 0; i < 2'000'000 && !runner.m_host.m_closeRequested; ++i) {
        const GameState& gs = runner.m_gs;
        // Together these checks pick the moment before the computer seat has put its card down:
        // engine not busy, phase 1, field not yet full and the seat's own field place still empty.
        const bool computerToPlay = gs.m_busy == 0 && gs.m_phase == 1 && !gs.FieldComplete() &&
                                    gs.m_turn != kHumanSeat && gs.m_field[gs.m_turn] == kNoCard;
        const bool humanToPlay = runner.HumanToAct() && gs.m_phase == 1;
        // Short-circuit keeps `seen` counting decision points only; with every = 3 the 3rd, 6th,
        // 9th … are kept.
        if ((computerToPlay || humanToPlay) && ++seen % every == 0) {
            decisions.push_back({gs, runner.m_log});
        }
        // The runner advances whether or not the point was kept.
        runner.Step();
    }
    return decisions;
}

// The real state with the other seats' hands replaced by those of a sampled world.
GameState Redealt(const Decision& d, std::uint64_t seed) {
    SampleRng rng(seed);
    GameState world;
    // EXPECT rather than ASSERT because gtest's ASSERT cannot return from a function that yields a
    // value; on failure `world` is left as built and its hands are still copied.
    EXPECT_TRUE(SampleWorld(d.gs, d.log, d.gs.m_turn, rng, world)) << d.gs.Dump();
    GameState redealt = d.gs;
    // Only the other seats are replaced, so the seat to play keeps its real hand and every other
    // field of the state stays the real one.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != d.gs.m_turn) redealt.m_hand[seat] = world.m_hand[seat];
    }
    return redealt;
}

TEST(SamplingPlayer, DealsWorldsConsistentWithTheSeatsKnowledge) {
    // Six matches from start 4000, keeping every third decision.
    const auto decisions = RealDecisions(4000, 6, 3);
    ASSERT_GT(decisions.size(), 100u);
    int voidsSeen = 0, showsSeen = 0;
    for (const auto& d : decisions) {
        const GameState& gs = d.gs;
        const int me = gs.m_turn;
        // The seed mixes seat and game, so a failing world repeats; seat 2 in game 5 gives 2 * 31
        // + 5 = 67.
        SampleRng rng(me * 31 + gs.m_game);
        for (int k = 0; k < 5; ++k) {
            GameState w;
            ASSERT_TRUE(SampleWorld(gs, d.log, me, rng, w)) << gs.Dump();
            // Maps each card id to the seat it was dealt to, -1 for none; it also catches a card
            // dealt twice.
            std::array<int, 52> where{};
            where.fill(-1);
            for (int seat = 0; seat < kSeats; ++seat) {
                ASSERT_EQ(w.m_handCount[seat], gs.m_handCount[seat]);
                for (int i = 0; i < w.m_handCount[seat]; ++i) {
                    const CardId card = w.m_hand[seat][i];
                    ASSERT_TRUE(IsValidCard(card)) << w.Dump();
                    ASSERT_EQ(where[card], -1) << "card " << card << " dealt twice";
                    // A card already marked in m_cardPlayed must not reappear in any hand.
                    ASSERT_EQ(gs.m_cardPlayed[card], 0) << "a played card was dealt";
                    where[card] = seat;
                    // The joker is exempt from the suit check; any other card in a suit the log
                    // marks as void for that seat is a failure.
                    if (card != kJoker && d.log.Void(seat, SuitOf(card))) {
                        ADD_FAILURE() << "seat " << seat << " showed it holds no suit "
                                      << SuitOf(card) << '\n'
                                      << w.Dump();
                    }
                    if (card == kJoker) {
                        // A seat the log marks as holding no joker must not be dealt it.
                        EXPECT_FALSE(d.log.NoJoker(seat));
                    }
                }
            }
            // The seat's own hand must come back in the same order, not only the same cards.
            EXPECT_TRUE(std::equal(gs.m_hand[me].begin(),
                                   gs.m_hand[me].begin() + gs.m_handCount[me],
                                   w.m_hand[me].begin()))
                << "the own hand stays";
            // Every valid card not yet played must be dealt somewhere, so the world accounts for
            // every unseen card.
            for (CardId id = 0; id < 52; ++id) {
                if (IsValidCard(id) && gs.m_cardPlayed[id] == 0) {
                    EXPECT_GE(where[id], 0) << id;
                }
            }
            // Unplayed show cards must stay with the seat that showed them; showsSeen proves at
            // least one was checked.
            for (const auto& shown : d.log.ShowCards()) {
                if (gs.m_cardPlayed[shown.card] == 0) {
                    EXPECT_EQ(where[shown.card], shown.seat) << "a show card stays with its seat";
                    ++showsSeen;
                }
            }
            // In battle 1 the joker and the trump ace may only go to seats for which IsRelated
            // holds, and never both to the same seat.
            if (gs.m_battle == 1) {
                const CardId ace = AceOf(gs.m_trump);
                for (CardId special : {kJoker, ace}) {
                    if (where[special] >= 0) {
                        EXPECT_TRUE(gs.IsRelated(where[special])) << gs.Dump();
                    }
                }
                if (where[kJoker] >= 0 && where[ace] >= 0) {
                    EXPECT_NE(where[kJoker], where[ace]);
                }
            }
        }
        // Voids are summed over all decisions so the check at the end proves the void rule was
        // actually exercised.
        for (int seat = 0; seat < kSeats; ++seat) {
            for (int suit = 0; suit < kSuits; ++suit) voidsSeen += d.log.Void(seat, suit);
        }
    }
    EXPECT_GT(voidsSeen, 50) << "the matches showed voids to respect";
    EXPECT_GT(showsSeen, 0) << "the matches had show cards to respect";
}

// The search uses the same fixed arguments and seed for both states, so any difference in the
// result could only come from the unseen hands.
TEST(SamplingPlayer, ReDealingTheUnseenCardsNeverChangesTheChoice) {
    const auto decisions = RealDecisions(52000, 4, 5);
    ASSERT_GT(decisions.size(), 60u);
    int compared = 0, changedHands = 0;
    for (const auto& d : decisions) {
        const int me = d.gs.m_turn;
        const SearchResult real = SearchCard(d.gs, d.log, me, 12, 2024);
        for (std::uint64_t k = 1; k <= 2; ++k) {
            // Seeds k * 977 + seat; for seat 1 these are 978 and 1955.
            const GameState other = Redealt(d, k * 977 + me);
            // A redeal may deal the same hands back, so this counts only those that really changed
            // a hand.
            changedHands += other.m_hand != d.gs.m_hand;
            const SearchResult again = SearchCard(other, d.log, me, 12, 2024);
            // Every option's points and winShare are compared exactly, not only the best choice.
            ASSERT_EQ(again.options.size(), real.options.size());
            EXPECT_EQ(again.best.pos, real.best.pos) << d.gs.Dump();
            EXPECT_EQ(again.best.suit, real.best.suit);
            for (size_t i = 0; i < real.options.size(); ++i) {
                EXPECT_EQ(again.options[i].points, real.options[i].points);
                EXPECT_EQ(again.options[i].winShare, real.options[i].winShare);
            }
            // Only results where the search sampled at least one world count as a real comparison.
            compared += real.worlds > 0;
        }
    }
    EXPECT_GT(compared, 40) << "decisions with a real choice were compared";
    EXPECT_GT(changedHands, 60) << "the other hands were really dealt anew";
}

// Passes the sampling player's choices on to the engine and checks each before it does.
class LegalityCheck : public IComputerPlayers {
  public:
    LegalityCheck(GameState& gs, CSamplingPlayer& strong) : m_gs(gs), m_strong(strong) {}
    // Both card choices pass through Check; every other call goes to the sampling player
    // unchanged.
    CardChoice ChooseFollowCard() override { return Check(m_strong.ChooseFollowCard()); }
    CardChoice ChooseLeadCard() override { return Check(m_strong.ChooseLeadCard()); }
    DeclarationChoice WantSixteen() override { return m_strong.WantSixteen(); }
    DeclarationChoice WantReverseSixteen() override { return m_strong.WantReverseSixteen(); }
    int OpponentWinningRank() override { return m_strong.OpponentWinningRank(); }
    std::array<CardId, 2> ChooseShowCards() override { return m_strong.ChooseShowCards(); }
    int ChooseTrumpAlone() override { return m_strong.ChooseTrumpAlone(); }
    int ChooseTrumpFromShowCards() override { return m_strong.ChooseTrumpFromShowCards(); }

    // Counts the choice, checks its position against the hand and its legality for the seat to
    // play, then returns it unchanged so the engine receives exactly what was chosen.
    CardChoice Check(CardChoice choice) {
        const int pos = choice.pos;
        const int seat = m_gs.m_turn;
        ++m_choices;
        EXPECT_TRUE(pos >= 0 && pos < m_gs.m_handCount[seat]) << pos << '\n' << m_gs.Dump();
        // Legality is checked only for an in-range position, so a bad position is reported without
        // indexing past the hand.
        if (pos >= 0 && pos < m_gs.m_handCount[seat]) {
            EXPECT_EQ(IsLegalPlay(m_gs, seat, m_gs.m_hand[seat][pos]), Rule::kNone)
                << "seat " << seat << " position " << pos << '\n'
                << m_gs.Dump();
        }
        return choice;
    }
    // Counts every choice that went through Check, including human choices the test routes through
    // it directly.
    int m_choices = 0;

  private:
    GameState& m_gs;
    CSamplingPlayer& m_strong;
};

// Two sampling players with the same settings answer the same decisions, one searching in place
// and one in the background; the background answer must match and must never belong to another
// position.
TEST(SamplingPlayer, InTheBackgroundItGivesTheAnswersOfASearchInPlace) {
    const std::vector<Decision> decisions = RealDecisions(21000, 1, 9);
    ASSERT_GT(decisions.size(), 20u);
    ScriptedHost host(30000);
    GameState inPlaceGs;
    GameState backgroundGs;
    CFudaDashi inPlaceRules(inPlaceGs, host);
    CFudaDashi backgroundRules(backgroundGs, host);
    // Both players share this one log, so copying a decision's log in once serves both.
    CPlayLog log(inPlaceGs);
    CSamplingPlayer inPlace(inPlaceGs, inPlaceRules, log, 24, 5);
    CSamplingPlayer background(backgroundGs, backgroundRules, log, 24, 5);
    background.SetInBackground(true);
    const auto choose = [](CSamplingPlayer& player, const GameState& gs) {
        return gs.m_turn == gs.m_leader ? player.ChooseLeadCard() : player.ChooseFollowCard();
    };
    int waited = 0;
    for (const Decision& d : decisions) {
        log.CopyFrom(d.log);
        inPlaceGs = d.gs;
        backgroundGs = d.gs;
        // Asked before the card, as the background player will be, to show the in-place player
        // never makes the caller wait.
        EXPECT_TRUE(inPlace.CardReady()) << "a search in place is always ready";
        const CardChoice expected = choose(inPlace, inPlaceGs);
        const auto start = std::chrono::steady_clock::now();
        bool ready = false;
        // Polls every millisecond for up to 20 s; `waited` counts the polls, so it stays zero only
        // if every background search was ready at once.
        while (!(ready = background.CardReady()) &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            ++waited;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(ready);
        const CardChoice got = choose(background, backgroundGs);
        EXPECT_EQ(got.pos, expected.pos) << d.gs.Dump();
        EXPECT_EQ(got.jokerSuit, expected.jokerSuit);
        // The reasons are compared as text, not as pointers.
        EXPECT_STREQ(got.why, expected.why);
    }
    EXPECT_GT(waited, 0) << "the searches ran while the caller went on";

    // An answer searched for one position is never given for another.
    backgroundGs = decisions[0].gs;
    log.CopyFrom(decisions[0].log);
    // Readiness is asked for decision 0, then the state and log are switched to decision 1 before
    // the card is taken.
    background.CardReady();
    backgroundGs = decisions[1].gs;
    log.CopyFrom(decisions[1].log);
    const CardChoice other = choose(background, backgroundGs);
    const int seat = backgroundGs.m_turn;
    ASSERT_GE(other.pos, 0);
    ASSERT_LT(other.pos, backgroundGs.m_handCount[seat]);
    // The card returned must be in range and legal for decision 1's hand and state.
    EXPECT_EQ(IsLegalPlay(backgroundGs, seat, backgroundGs.m_hand[seat][other.pos]), Rule::kNone);
}

// Plays two whole matches: the computer seats choose through LegalityCheck, and a second sampling
// player's search drives the human seat. Every card must be legal and must reach the field
// unchanged.
TEST(SamplingPlayer, EveryCardItChoosesInEverySeatIsLegal) {
    GameState gs;
    SettingCopies settings;
    ScriptedHost host(30000);
    CFudaDashi rules(gs, host);
    CPlayLog log(gs);
    CSamplingPlayer computers(gs, rules, log, 6, 11);
    CSamplingPlayer human(gs, rules, log, 6, 12);
    LegalityCheck checked(gs, computers);
    // The engine receives `checked`, so each computer card choice is verified before it is played.
    CEngine engine(gs, settings, host, checked);
    host.m_keepLog = false;
    host.m_matchesWanted = 2;
    host.m_character = 7;
    host.Profile().WriteInt("Settei", "AutoStart", 1);
    host.Profile().WriteInt("Settei", "EntryNo", 7);
    host.AddObserver(&log);
    engine.SetObserver(&host);
    int jokerSuit = -1;
    // An empty prompt is answered with the joker suit the human's search chose; any other prompt
    // gets -1.
    host.m_suitAnswer = [&](std::string_view prompt) { return prompt.empty() ? jokerSuit : -1; };
    // Every card that reaches the field is the one chosen: the engine never had to mend it.
    struct Played : IGameObserver {
        CardId expected = kNoCard;
        int seat = -1;
        int mismatches = 0;
        void OnPlay(int s, CardId card, const char*) override {
            // Only plays by the seat currently watched are compared; seat -1 turns the check off.
            mismatches += s == seat && card != expected;
        }
    } played;
    host.AddObserver(&played);

    gs.ResetAtInitialUpdate();
    gs.m_setupTimer = host.SetTimer(kSetupTimerEvent, 100);
    // Firing the setup timer by hand starts the first match.
    engine.OnTimer(kSetupTimerEvent);
    int humanChoices = 0;
    for (long i = 0; i < 400'000 && !host.m_closeRequested; ++i) {
        if (gs.m_busy == 1 && engine.HumanMayPlay()) {
            int pos = 0;
            // Outside phase 1 the human plays the card at position 0 without a search.
            if (gs.m_phase == 1) {
                const SearchOption best = human.Search().best;
                // The human's choice also goes through Check, so it is verified and counted in
                // m_choices.
                pos = checked.Check({best.pos, best.suit, "search"}).pos;
                jokerSuit = best.suit;
                ++humanChoices;
                played.seat = kHumanSeat;
                // The card is read before playing, because the hand's contents change once the
                // card leaves it.
                played.expected = gs.m_hand[kHumanSeat][pos];
            }
            gs.m_cursor = pos;
            engine.PlayCursorCard();
        } else {
            // Timer steps play the computers' cards, which are not compared here.
            played.seat = -1;
            engine.OnTimer(kGameTimerEvent);
        }
        // Stops at the first failure instead of flooding the log over the remaining steps.
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_TRUE(host.m_closeRequested) << "both matches came to an end";
    EXPECT_GT(humanChoices, 100);
    // The computers' count is what remains after the human's choices; it must be more than three
    // times theirs.
    EXPECT_GT(checked.m_choices - humanChoices, 3 * humanChoices) << "the computers' choices";
    EXPECT_EQ(played.mismatches, 0);
}

}  // namespace
}  // namespace quintrick
