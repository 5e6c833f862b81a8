/*
 * Drives the engine's timer one event at a time over fixed deals and checks how play advances. A
 * tick plays one computer card, stops at the human seat 4 or while m_busy or m_dragging is set,
 * resolves a full trick on the next tick, and announces the related pair on the first lead.
 * MidBattle builds a second-trick table on top of Table, whose gs, settings, host, players and
 * engine the tests read and write directly. Other tests swap in a host that pumps ticks during
 * callouts, or players that are slow to choose. The human plays by setting gs.m_cursor and calling
 * PlayCursorCard, which may refuse the card and show a message.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/deal.h"
#include "engine/strings.h"
#include "table_fixture.h"

namespace quintrick {
namespace {

using namespace testing;

// Trick 2 of a battle (nine cards each), seat 1 to lead, clubs trump; seats 0 and 2 related.
struct MidBattle : Table {
    MidBattle() {
        gs.m_trump = kClubs;
        // Seats 0 and 2 are made related before the hands are dealt, so the pair is fixed when the
        // trick starts.
        Related(0, 2);
        Hand(0, {C(kClubs, 3), C(kClubs, 4), C(kDiamonds, 3), C(kDiamonds, 4), C(kHearts, 3),
                 C(kHearts, 4), C(kSpades, 3), C(kSpades, 4), C(kSpades, 5)});
        Hand(1, {C(kClubs, 5), C(kClubs, 6), C(kDiamonds, 5), C(kDiamonds, 6), C(kHearts, 5),
                 C(kHearts, 6), C(kSpades, 6), C(kSpades, 7), C(kSpades, 8)});
        Hand(2, {C(kClubs, 7), C(kClubs, 8), C(kDiamonds, 7), C(kDiamonds, 8), C(kHearts, 7),
                 C(kHearts, 8), C(kSpades, 9), C(kSpades, 10), C(kSpades, 2)});
        Hand(3, {C(kClubs, 9), C(kClubs, 10), C(kDiamonds, 9), C(kDiamonds, 10), C(kHearts, 9),
                 C(kHearts, 10), C(kSpades, J), C(kSpades, Q), C(kSpades, K)});
        Hand(4, {C(kClubs, J), C(kClubs, Q), C(kDiamonds, J), C(kDiamonds, Q), C(kHearts, J),
                 C(kHearts, Q), C(kSpades, A), C(kHearts, K), C(kHearts, A)});
        // Leader and turn are both seat 1, so the first tick plays seat 1's lead and sets the
        // called suit.
        gs.m_leader = gs.m_turn = 1;
        // m_busy at 0 opens the gate; a value of 1 stops every tick, as GatesStopEveryStep shows.
        gs.m_busy = 0;
    }
    // One game-timer event, the unit every test here counts steps in.
    void Tick() { engine.OnTimer(kGameTimerEvent); }
};

// Seat 1 leads on the first tick: its hand drops from nine to eight, the called suit becomes the
// led card's suit, and turn passes to 2. Seats 2 and 3 follow on the next two ticks. The fourth
// tick finds seat 4 and sets m_busy to 1 instead of playing, so a fifth tick adds nothing.
TEST(OnTimer, OneComputerCardPerTickThenWaitsForTheHuman) {
    MidBattle t;
    t.Tick();
    EXPECT_EQ(t.gs.FieldCount(), 1);
    EXPECT_NE(t.gs.m_field[1], kNoCard);
    EXPECT_EQ(t.gs.m_calledSuit, SuitOf(t.gs.m_field[1]));
    EXPECT_EQ(t.gs.m_handCount[1], 8);
    EXPECT_EQ(t.gs.m_turn, 2);
    // The card sound is recorded with false as its second member; the joker call sound in
    // LeadingTheJokerAsksForTheSuit records true.
    EXPECT_EQ(t.host.m_sounds.back(), std::make_pair(int(kSoundCard), false));
    t.Tick();
    t.Tick();
    EXPECT_EQ(t.gs.FieldCount(), 3);
    EXPECT_EQ(t.gs.m_turn, 4);
    t.Tick();  // the human's turn: the computer stops
    EXPECT_EQ(t.gs.FieldCount(), 3);
    EXPECT_EQ(t.gs.m_busy, 1);
    t.Tick();
    EXPECT_EQ(t.gs.FieldCount(), 3);
}

// Runs twice, once with m_busy and once with m_dragging set. Either flag alone must keep both the
// game timer and the peek timer from placing a card.
TEST(OnTimer, GatesStopEveryStep) {
    for (int gate = 0; gate < 2; ++gate) {
        MidBattle t;
        (gate == 0 ? t.gs.m_busy : t.gs.m_dragging) = 1;
        t.Tick();
        EXPECT_EQ(t.gs.FieldCount(), 0) << (gate == 0 ? "busy" : "dragging");
        t.engine.OnTimer(kPeekTimerEvent);
        EXPECT_EQ(t.gs.FieldCount(), 0);
    }
}

// Sound is turned off first, so the last check can require an empty sound list over the whole
// trick.
TEST(OnTimer, TheFifthCardStaysOneTickAndTheWinnerLeadsAtOnce) {
    MidBattle t;
    t.settings.m_soundOn = 0;
    for (int i = 0; i < 4; ++i) t.Tick();  // seats 1, 2, 3, then the wait for seat 4
    t.gs.m_cursor = 0;
    ASSERT_TRUE(t.engine.PlayCursorCard());
    // After seat 4 plays, turn wraps to seat 0 and m_busy returns to 0, so the timer resumes.
    EXPECT_EQ(t.gs.m_turn, 0);
    EXPECT_EQ(t.gs.m_busy, 0);
    t.Tick();  // seat 0 plays the fifth card
    EXPECT_TRUE(t.gs.FieldComplete());
    const auto trick = t.gs.m_field;
    // The tick after the field fills copies it into m_lastTrick and makes the seat with the
    // highest m_trickRank the leader.
    t.Tick();  // resolved, and a computer winner leads in the same tick
    EXPECT_EQ(t.gs.m_lastTrick, trick);
    const int winner = t.gs.m_leader;
    EXPECT_EQ(t.gs.m_trickRank[winner],
              *std::max_element(t.gs.m_trickRank.begin(), t.gs.m_trickRank.end()));
    // A winner at seat 4 is the human, so nothing is led yet. Any other winner is a computer and
    // has already put its lead on the field in that same tick.
    if (winner == 4) {
        EXPECT_EQ(t.gs.FieldCount(), 0);
    } else {
        EXPECT_EQ(t.gs.FieldCount(), 1);
        EXPECT_NE(t.gs.m_field[winner], kNoCard);
    }
    EXPECT_TRUE(t.host.m_sounds.empty()) << "sound effects are off";
}

// The first trick's hands: seat s holds ten cards of suit s % 4.
void DealOneSuitEach(Table& t) {
    // Seats 0 and 4 share suit 0, since 4 % 4 is 0. Each seat gets ranks 3 through Q, so no seat
    // can follow any other seat's suit except between 0 and 4.
    for (int seat = 0; seat < 5; ++seat) {
        t.Hand(seat,
               {C(seat % 4, 3), C(seat % 4, 4), C(seat % 4, 5), C(seat % 4, 6), C(seat % 4, 7),
                C(seat % 4, 8), C(seat % 4, 9), C(seat % 4, 10), C(seat % 4, J), C(seat % 4, Q)});
    }
}

// When leader 1 is related to 3, the first lead posts Come and then Go. When leader 2 is related
// to 4, only Go is posted. In both cases the last callout names the leader and carries kSoundGo.
TEST(OnTimer, TheFirstLeadAnnouncesTheRelatedPair) {
    struct Case {
        int leader, other;
        std::vector<Callout> callouts;
    } cases[] = {
        {1, 3, {Callout::Come, Callout::Go}}, {2, 4, {Callout::Go}},  // the human is not called
    };
    for (const auto& c : cases) {
        Table t;
        t.gs.m_trump = kHearts;
        t.Related(c.leader, c.other);
        DealOneSuitEach(t);
        t.gs.m_leader = t.gs.m_turn = c.leader;
        t.engine.OnTimer(kGameTimerEvent);
        std::vector<Callout> seen;
        for (const auto& r : t.host.m_callouts) seen.push_back(r.callout);
        EXPECT_EQ(seen, c.callouts);
        EXPECT_EQ(t.host.m_callouts.back().seat, c.leader);
        EXPECT_EQ(t.host.m_callouts.back().sound, kSoundGo);
    }
}

// A player that thinks elsewhere: not ready for the first `waits` questions.
class SlowPlayers : public IComputerPlayers {
  public:
    // Wraps another player set and delays only the readiness answer; every choice is passed to
    // m_rules unchanged.
    SlowPlayers(IComputerPlayers& rules, int waits) : m_rules(rules), m_waits(waits) {}
    // The comparison is made before the decrement. With waits 2, the calls see 2 and 1 and return
    // false, and the third sees 0 and returns true.
    bool CardReady() override { return m_waits-- <= 0; }
    CardChoice ChooseFollowCard() override { return m_rules.ChooseFollowCard(); }
    CardChoice ChooseLeadCard() override { return m_rules.ChooseLeadCard(); }
    DeclarationChoice WantSixteen() override { return m_rules.WantSixteen(); }
    DeclarationChoice WantReverseSixteen() override { return m_rules.WantReverseSixteen(); }
    int OpponentWinningRank() override { return m_rules.OpponentWinningRank(); }
    std::array<CardId, 2> ChooseShowCards() override { return m_rules.ChooseShowCards(); }
    int ChooseTrumpAlone() override { return m_rules.ChooseTrumpAlone(); }
    int ChooseTrumpFromShowCards() override { return m_rules.ChooseTrumpFromShowCards(); }

  private:
    IComputerPlayers& m_rules;
    int m_waits;
};

// Two unready ticks must leave the field empty and post no callouts. They must also keep m_busy at
// 0, so the timer still fires. The third tick plays seat 1's lead and posts Come and Go exactly
// once, so the waiting ticks announced nothing early.
TEST(OnTimer, ACardNotYetChosenWaitsForALaterTickAndIsAnnouncedOnce) {
    Table t;
    t.gs.m_trump = kHearts;
    t.Related(1, 3);
    DealOneSuitEach(t);
    t.gs.m_leader = t.gs.m_turn = 1;
    SlowPlayers slow(t.players, 2);
    // A second engine is built over the same state, settings and host, with SlowPlayers in place
    // of t.players.
    CEngine engine{t.gs, t.settings, t.host, slow};
    for (int tick = 0; tick < 2; ++tick) {
        engine.OnTimer(kGameTimerEvent);
        EXPECT_EQ(t.gs.FieldCount(), 0) << "tick " << tick;
        EXPECT_TRUE(t.host.m_callouts.empty()) << "tick " << tick;
        EXPECT_EQ(t.gs.m_busy, 0) << "the game goes on ticking";
    }
    engine.OnTimer(kGameTimerEvent);
    EXPECT_EQ(t.gs.FieldCount(), 1);
    EXPECT_NE(t.gs.m_field[1], kNoCard);
    EXPECT_EQ(t.gs.m_turn, 2);
    ASSERT_EQ(t.host.m_callouts.size(), 2u) << "come and go, once each";
}

// With AutoStart written as 0, the setup tick leaves m_notReady at 0 and shows kMsgStartHelp. With
// m_ruleRem at 0 it shows nothing. When the host fails to load card backs, m_notReady becomes 1
// and kMsgCardBackFailed is shown.
TEST(OnTimer, SetupTickStartsOrExplains) {
    {
        Table t;
        t.host.Profile().WriteInt("Settei", "AutoStart", 0);
        t.engine.OnTimer(kSetupTimerEvent);
        EXPECT_EQ(t.gs.m_notReady, 0);
        EXPECT_EQ(t.host.m_messages, std::vector<int>{kMsgStartHelp});
    }
    {
        Table t;
        t.settings.m_ruleRem = 0;
        t.engine.OnTimer(kSetupTimerEvent);
        EXPECT_TRUE(t.host.m_messages.empty());
    }
    {
        Table t;
        t.host.m_cardBacksOk = false;
        t.engine.OnTimer(kSetupTimerEvent);
        EXPECT_EQ(t.gs.m_notReady, 1);
        EXPECT_EQ(t.host.m_messages, std::vector<int>{kMsgCardBackFailed});
    }
}

// A host whose call plates pump events: a game tick arriving meanwhile must not re-enter.
class PumpingHost : public ScriptedHost {
  public:
    CEngine* engine = nullptr;
    int nested = 0;
    // Records the callout through ScriptedHost first and then fires a game tick from inside it.
    // nested counts these inner ticks.
    void ShowCallout(Callout callout, int seat, int suit, int sound, int pauseMs) override {
        ScriptedHost::ShowCallout(callout, seat, suit, sound, pauseMs);
        ++nested;
        // engine must be set before the first callout is shown.
        engine->OnTimer(kGameTimerEvent);
    }
};

// The table is built by hand from GameState and a CFudaDashi player set, with PumpingHost as the
// host. A nested count of 2 means both plates fired an inner tick. Yet only one card reached the
// field and turn moved only to seat 2, so the inner ticks played nothing.
TEST(OnTimer, ATickDuringACalloutIsIgnored) {
    GameState gs;
    SettingCopies settings;
    PumpingHost host;
    CFudaDashi players(gs, host);
    CEngine engine(gs, settings, host, players);
    host.engine = &engine;
    // Trick 1, seat 1 leads with seat 3 as its partner: the Come and Go plates pump ticks.
    gs.m_gameTimer = kGameTimerEvent;
    gs.m_phase = 1;
    gs.m_field.fill(kNoCard);
    gs.m_holder = {0, 1, 0, 2, 0};
    // DealCards fills the hands from seed 99; each count is then set to 10.
    DealCards(gs, 99);
    gs.m_handCount.fill(10);
    gs.m_leader = gs.m_turn = 1;
    engine.OnTimer(kGameTimerEvent);
    EXPECT_EQ(host.nested, 2);
    EXPECT_EQ(gs.FieldCount(), 1);
    EXPECT_EQ(gs.m_turn, 2);
}

// Seat 3 led a heart, so seat 4 must follow with one. The refused J♣ leaves the hand at nine cards
// and shows kMsgRuleFollowSuit only when m_ruleRem is 1. Q♥ is then accepted and turn moves on to
// seat 0.
TEST(HumanPlay, RefusedCardsAndTheirMessages) {
    for (int ruleRem : {1, 0}) {
        MidBattle t;
        t.settings.m_ruleRem = ruleRem;
        t.gs.m_leader = 3;
        t.gs.m_turn = 4;
        t.gs.m_calledSuit = kHearts;
        t.gs.m_field[3] = C(kHearts, 2 + 7);
        t.gs.m_cursor = 0;  // J♣ while holding hearts
        EXPECT_FALSE(t.engine.PlayCursorCard());
        EXPECT_EQ(t.gs.m_handCount[4], 9);
        EXPECT_EQ(t.host.m_messages,
                  ruleRem ? std::vector<int>{kMsgRuleFollowSuit} : std::vector<int>{});
        t.gs.m_cursor = 5;  // Q♥
        EXPECT_TRUE(t.engine.PlayCursorCard());
        EXPECT_EQ(t.gs.m_field[4], C(kHearts, Q));
        EXPECT_EQ(t.gs.m_turn, 0);
        // Once played, the human cannot play again in this trick.
        t.gs.m_turn = 4;
        EXPECT_FALSE(t.engine.PlayCursorCard());
    }
}

// Seat 4 leads the joker from cursor 0. The engine shows kMsgJokerLeadPrompt, clubs becomes the
// called suit with kSoundCallClubs played first, and the joker is marked in m_cardPlayed.
TEST(HumanPlay, LeadingTheJokerAsksForTheSuit) {
    MidBattle t;
    t.Hand(4, {kJoker, C(kHearts, 3), C(kSpades, 4)});
    t.gs.m_leader = t.gs.m_turn = 4;
    t.gs.m_cursor = 0;
    ASSERT_TRUE(t.engine.PlayCursorCard());
    EXPECT_EQ(t.host.m_messages, std::vector<int>{kMsgJokerLeadPrompt});
    EXPECT_EQ(t.gs.m_calledSuit, kClubs);
    EXPECT_EQ(t.host.m_sounds.front(), std::make_pair(int(kSoundCallClubs), true));
    EXPECT_EQ(t.gs.m_field[4], kJoker);
    EXPECT_EQ(t.gs.m_cardPlayed[kJoker], 1);
}

}  // namespace
}  // namespace quintrick
