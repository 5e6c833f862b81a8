/*
 * Replays a recorded game through the real engine and checks that it unfolds move by move as
 * recorded. One Driver, built fresh for each Run, serves as the engine's host, its computer
 * players and one of its observers. Every answer the engine asks for is read from the move at
 * m_next, and every reported event must equal that move, which Check then steps past. The Run loop
 * feeds in the human's cards whenever the engine lets the human play, and otherwise fires the game
 * timer. The first mismatch is kept as the failure and stops the run.
 */
#include "replay.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/first_leader.h"
#include "engine/null_profile.h"
#include "engine/strings.h"
#include "engine/trick_rules.h"

namespace quintrick {

// The host, the computer players and the observer of the replayed game in one: every answer the
// engine asks for is read from the record at the move that comes next, and every event it
// reports is checked against that move.
class CGameReplay::Driver final : public IHost, public IComputerPlayers, public IGameObserver {
  public:
    // Members are initialised in declaration order, so m_gs and m_set are built before m_log and
    // m_engine, which take references to them.
    Driver(CGameReplay& owner, const GameMoves& moves)
        : m_owner(owner), m_moves(moves.moves), m_log(m_gs), m_engine(m_gs, m_set, *this, *this) {
        m_set.m_soundOn = 0;
        m_set.m_ruleRem = 0;
        // m_log fills the engine's observer slot and this driver is added beside it, so the hooks
        // handed m_log see the history as far as the game has come.
        m_engine.SetObserver(&m_log);
        m_engine.AddObserver(this);
        m_gs.ResetAtInitialUpdate();
        m_gs.m_game = moves.game;
        m_gs.m_entryNo = moves.entry;
        m_gs.m_seatPlayer = moves.seatPlayer;
        m_entry = moves.entry;
    }

    bool Run(bool whole) {
        m_engine.StartGame();
        int idle = 0;
        // The step cap and the idle counter bound a replay that makes no progress: 51 steps in a
        // row that consume no move fail the run.
        for (int step = 0; step < 20000 && !Stopped(); ++step) {
            const std::size_t before = m_next;
            if (m_gs.m_busy == 1 && m_engine.HumanMayPlay()) {
                HumanActs();
            } else {
                m_engine.OnTimer(kGameTimerEvent);
            }
            idle = m_next == before ? idle + 1 : 0;
            if (idle > 50) Fail("the game stops at this move");
        }
        if (!m_failure.empty()) return false;
        // Running out of moves stops the loop without a failure, so a partial record passes unless
        // `whole` asks for the result.
        if (whole && !m_done) {
            m_failure = "the record ends before the game's result";
            return false;
        }
        return true;
    }

    const std::string& Failure() const { return m_failure; }
    bool Done() const { return m_done; }

    // IHost.
    int ShowMessage(int stringId, std::string_view, int style) override {
        // The lead question is answered from the next leader move. The hook sees that move first,
        // and the answer is yes only when the recorded leader is the human seat; without such a
        // move the answer is no.
        if (stringId == kMsgAskLead) {
            const Move* leader = Peek(MoveKind::kLeader);
            if (leader) HumanCalls(MoveKind::kLeader);
            return leader && leader->v[0] == kHumanSeat ? IDYES : IDNO;
        }
        // Only a declaration with v[1] of 0, which is one the human made, answers these questions,
        // and its v[2] gives the answer. A computer's declaration or a missing one means no.
        if (stringId == kMsgRelatedSweepAsk || stringId == kMsgUnrelatedSweepAsk) {
            const Move* declare = Peek(MoveKind::kDeclare);
            if (declare && declare->v[1] == 0) HumanCalls(MoveKind::kDeclare);
            return declare && declare->v[1] == 0 && declare->v[2] == 1 ? IDYES : IDNO;
        }
        return style == kStyleQuestion ? IDNO : IDOK;
    }
    int SetTimer(int eventId, int) override { return eventId; }
    void KillTimer(int) override {}
    int ChooseSuit(std::string_view prompt) override {
        // An empty prompt is read as the joker's called suit and looks for a call move; any other
        // prompt looks for a trump move. Only the trump case reports a human call here.
        const Move* move = Peek(prompt.empty() ? MoveKind::kCall : MoveKind::kTrump);
        if (!move || move->v[0] != kHumanSeat) {
            Fail("the record has no suit named by the human here");
            return kClubs;
        }
        if (move->kind == MoveKind::kTrump) HumanCalls(MoveKind::kTrump);
        return move->v[1];
    }
    int ChooseCharacter() override { return m_entry; }
    void ShowCallout(Callout, int, int, int, int) override {}
    void PlaySound(int, bool) override {}
    void RedrawTable() override {}
    bool PrepareCardBacks() override { return true; }
    void RequestClose() override {}
    LocalTime LocalTimeOfDay() override {
        // The clock is read for a deal's seed and for the first leader among two computer
        // holders (by the parity of the second).
        if (const Move* deal = Peek(MoveKind::kDeal)) {
            // A recorded seed is split into the clock's minutes and seconds: seed 125 gives 2 and
            // 5. A negative seed gives a clock whose last field is false.
            const int seed = deal->v[0];
            if (seed < 0) return {0, 0, 0, false};
            return {0, seed / 60, seed % 60, true};
        }
        if (const Move* leader = Peek(MoveKind::kLeader)) {
            // The second is 0 when ClockLeader with true already gives the recorded leader, and 1
            // otherwise.
            return {0, 0, ClockLeader(m_gs, true) == leader->v[0] ? 0 : 1, true};
        }
        // Past the record (the engine goes on to the next game): a clock that moves on, so that
        // a deal given up is followed by another.
        ++m_spareClock;
        return {0, m_spareClock / 60 % 60, m_spareClock % 60, true};
    }
    IProfile& Profile() override { return m_profile; }

    // IComputerPlayers.
    CardChoice ChooseFollowCard() override { return RecordedCard(m_next); }
    CardChoice ChooseLeadCard() override {
        // A joker led with its suit called: the engine reports the call before the card.
        if (const Move* call = Peek(MoveKind::kCall); call && call->v[0] == m_gs.m_turn) {
            // When the next move is this seat's call, the card is the move after it. m_next still
            // points at the call, which the engine reports only after the card is chosen.
            CardChoice choice = RecordedCard(m_next + 1);
            choice.jokerSuit = call->v[1];
            return choice;
        }
        return RecordedCard(m_next);
    }
    DeclarationChoice WantSixteen() override { return Declares(0); }
    DeclarationChoice WantReverseSixteen() override { return Declares(1); }
    int OpponentWinningRank() override { return quintrick::OpponentWinningRank(m_gs); }
    std::array<CardId, 2> ChooseShowCards() override {
        const Move* show = Peek(MoveKind::kShow);
        const int seat = m_gs.m_showPartner;
        // On a mismatch the failure is set, and the first two cards are returned only so that the
        // engine can go on until Stopped ends the loop.
        if (!show || show->v[0] != seat || !Holds(seat, show->v[1]) || !Holds(seat, show->v[2])) {
            Fail("the recorded show cards are not the show partner's");
            return {m_gs.m_hand[seat][0], m_gs.m_hand[seat][1]};
        }
        return {show->v[1], show->v[2]};
    }
    int ChooseTrumpAlone() override { return RecordedTrump(); }
    int ChooseTrumpFromShowCards() override { return RecordedTrump(); }

    // IGameObserver: every event must be the recorded move.
    void OnGameStart(int game, int trump) override { Check({MoveKind::kGame, {game, trump}}); }
    void OnDeal(int seed) override { Check({MoveKind::kDeal, {seed}}); }
    void OnRedeal(int seed) override { Check({MoveKind::kRedeal, {seed}}); }
    void OnExchange(int a, int b) override { Check({MoveKind::kExchange, {a, b}}); }
    void OnRelated() override { Check({MoveKind::kRelated, {}}); }
    void OnLeader(int seat) override { Check({MoveKind::kLeader, {seat}}); }
    void OnShow(int seat, CardId first, CardId second) override {
        Check({MoveKind::kShow, {seat, first, second}});
    }
    void OnTrump(int seat, int suit) override { Check({MoveKind::kTrump, {seat, suit}}); }
    void OnCall(int seat, int suit) override { Check({MoveKind::kCall, {seat, suit}}); }
    void OnPlay(int seat, CardId card, const char* why) override {
        Check({MoveKind::kPlay, {seat, card}, why ? why : ""});
    }
    void OnTrick(int winner, int related, int unrelated) override {
        Check({MoveKind::kTrick, {winner, related, unrelated}});
    }
    void OnDeclare(int kind, bool byComputer, bool answer, int seed, int draw) override {
        Check({MoveKind::kDeclare, {kind, byComputer ? 1 : 0, answer ? 1 : 0, seed, draw}});
    }
    void OnResult(int result) override { Check({MoveKind::kResult, {result}}); }

  private:
    CNullProfile m_profile;  // nothing is kept

    bool Stopped() const { return m_done || !m_failure.empty() || m_next >= m_moves.size(); }

    void Fail(const std::string& reason) {
        // Only the first failure is kept, and none after the result. The move number counts from
        // 1, so m_next 0 reads "move 1".
        if (!m_failure.empty() || m_done) return;
        m_failure = "move " + std::to_string(m_next + 1) + ": " + reason;
    }

    // The next move when it is of `kind`.
    const Move* Peek(MoveKind kind) const {
        if (m_done || m_next >= m_moves.size() || m_moves[m_next].kind != kind) return nullptr;
        return &m_moves[m_next];
    }

    void Check(const Move& move) {
        if (m_done || !m_failure.empty()) return;
        if (m_next >= m_moves.size()) {
            Fail("the game goes on beyond its record");
            return;
        }
        if (m_moves[m_next] != move) {
            Fail("the record has " + MoveText(m_moves[m_next]) + ", the game " + MoveText(move));
            return;
        }
        const int index = static_cast<int>(m_next++);
        // A result move with value 1 ends the replay and copies the current game's row of points
        // to the owner; m_game counts from 1. Other result values let the game go on.
        if (move.kind == MoveKind::kResult && move.v[0] == 1) {
            m_done = true;
            const auto& row = m_gs.m_points[m_gs.m_game - 1];
            std::copy(row.begin(), row.end(), m_owner.m_points.begin());
        }
        if (m_owner.m_onMove) m_owner.m_onMove(m_gs, index);
    }

    bool Holds(int seat, CardId card) const {
        const auto& hand = m_gs.m_hand[seat];
        return std::find(hand.begin(), hand.begin() + m_gs.m_handCount[seat], card) !=
               hand.begin() + m_gs.m_handCount[seat];
    }

    // The recorded card of the seat to play at move `at`: its position in the hand (-1 when it is
    // not there) and the step that chose it.
    CardChoice RecordedCard(std::size_t at) {
        // The index is a parameter rather than m_next, so that a lead card can be read past a call
        // move.
        const Move* play = at < m_moves.size() && !m_done && m_moves[at].kind == MoveKind::kPlay
                               ? &m_moves[at]
                               : nullptr;
        const int seat = m_gs.m_turn;
        if (!play || play->v[0] != seat) {
            Fail("the record has no card of seat " + std::to_string(seat) + " here");
            return {-1, -1, ""};
        }
        const auto& hand = m_gs.m_hand[seat];
        const auto end = hand.begin() + m_gs.m_handCount[seat];
        const auto card = std::find(hand.begin(), end, play->v[1]);
        if (card == end) {
            Fail("seat " + std::to_string(seat) + " does not hold the recorded card");
            return {-1, -1, ""};
        }
        // The reason points into the record's own string, which the owner holds for the whole run.
        return {static_cast<int>(card - hand.begin()), -1, play->why.c_str()};
    }

    // A computer's answer to a declaration; the engine reports it.
    DeclarationChoice Declares(int kind) {
        const Move* declare = Peek(MoveKind::kDeclare);
        // v[1] of 1 marks a computer's declaration; v[3] and v[4] pass back the recorded seed and
        // draw.
        if (!declare || declare->v[0] != kind || declare->v[1] != 1) {
            Fail("the record has no computer's declaration here");
            return {};
        }
        return {declare->v[2] == 1, declare->v[3], declare->v[4]};
    }

    int RecordedTrump() {
        const Move* trump = Peek(MoveKind::kTrump);
        if (!trump || trump->v[0] != m_gs.m_trumpPartner) {
            Fail("the record has no trump named by the trump partner here");
            return m_gs.m_trump;
        }
        return trump->v[1];
    }

    void HumanActs() {
        if (m_gs.m_phase == kShowingCards) {
            const Move* show = Peek(MoveKind::kShow);
            if (!show || show->v[0] != kHumanSeat) {
                Fail("the record has no show cards of the human here");
                return;
            }
            // The call is reported once, at the first of the two show cards. The parity of
            // m_showCount picks the recorded card, so counts 0 and 1 play v[1] and v[2].
            if (m_gs.m_showCount == 0) HumanCalls(MoveKind::kShow);
            PlayHuman(show->v[1 + (m_gs.m_showCount & 1)]);
            return;
        }
        std::size_t at = m_next;
        // A joker led by the human is recorded with its call first, so the card is looked for one
        // move on, and the hook receives that card's index.
        if (at < m_moves.size() && m_moves[at].kind == MoveKind::kCall) ++at;
        if (at >= m_moves.size() || m_moves[at].kind != MoveKind::kPlay ||
            m_moves[at].v[0] != kHumanSeat) {
            Fail("the record has no card of the human here");
            return;
        }
        if (m_owner.m_onHumanCard) m_owner.m_onHumanCard(m_gs, m_log, static_cast<int>(at));
        PlayHuman(m_moves[at].v[1]);
    }

    // The human's call recorded as the next move.
    void HumanCalls(MoveKind call) {
        if (m_owner.m_onHumanCall) {
            m_owner.m_onHumanCall(m_gs, m_log, static_cast<int>(m_next), call);
        }
    }

    void PlayHuman(CardId card) {
        const auto& hand = m_gs.m_hand[kHumanSeat];
        const auto end = hand.begin() + m_gs.m_handCount[kHumanSeat];
        const auto at = std::find(hand.begin(), end, card);
        if (at == end) {
            Fail("the human does not hold the recorded card");
            return;
        }
        // The card goes in through the cursor, so the engine's own check decides whether it may be
        // played.
        m_gs.m_cursor = static_cast<int>(at - hand.begin());
        if (!m_engine.PlayCursorCard()) Fail("the rules do not allow the recorded card");
    }

    CGameReplay& m_owner;
    const std::vector<Move>& m_moves;
    std::size_t m_next = 0;
    bool m_done = false;
    std::string m_failure;
    int m_entry = 0;
    int m_spareClock = 0;
    GameState m_gs;
    SettingCopies m_set;
    CPlayLog m_log;
    CEngine m_engine;
};

CGameReplay::CGameReplay(GameMoves moves) : m_moves(std::move(moves)) {}
CGameReplay::~CGameReplay() = default;

bool CGameReplay::Run(bool whole, std::string* why) {
    // Each run clears the points and builds a fresh Driver, so the same record can be run again.
    // With `whole` false a run can succeed without reaching the result, which m_reachedResult
    // tells apart; `why` is written only on failure.
    m_points.fill(0);
    m_reachedResult = false;
    const auto driver = std::make_unique<Driver>(*this, m_moves);
    const bool ok = driver->Run(whole);
    m_reachedResult = ok && driver->Done();
    if (!ok && why) *why = driver->Failure();
    return ok;
}

}  // namespace quintrick
