/*
 * Runs a quintrick game session with no window: a scripted host stands in for the window, the game
 * timer is fired one tick per step, and the human seat is played by the chosen policy. The
 * constructor wires the session, the human seat's own sampling player and random generator, and
 * the host's question and suit hooks. `Start` must come first, then `Step` or the run loops drive
 * play and count resolved tricks. `Save` and `Load` carry the game state together with the host's
 * clock, match counts and every roster member's stones.
 */
#include "match_runner.h"

#include "engine/deal.h"
#include "engine/lcg.h"
#include "engine/roster.h"
#include "engine/settings_table.h"
#include "engine/stone_account.h"
#include "engine/strings.h"
#include "engine/trick_rules.h"
#include "players/call_search.h"

namespace quintrick {

// Values outside the listed policies also fall out of the switch and get "first".
std::string_view PolicyName(HumanPolicy policy) {
    switch (policy) {
        case HumanPolicy::kRules:
            return "rules";
        case HumanPolicy::kStrong:
            return "strong";
        case HumanPolicy::kRandom:
            return "random";
        case HumanPolicy::kCheat:
            return "cheat";
        case HumanPolicy::kFirst:
            break;
    }
    return "first";
}

// Each generator gets its own seed derived from `options.seed`; seed 5, for example, gives 11 to
// the session, 12 to the human seat's search and 13 to the random policy. The answer and suit
// hooks are installed only for policies other than kFirst, so the default policy gets the host's
// own answers.
MatchRunner::MatchRunner(int character, int startSeconds, int matches, const RunnerOptions& options)
    : m_host(startSeconds),
      m_session(m_host, {options.samples, options.seed * 2 + 1}),
      m_options(options),
      m_humanSearch(m_gs, m_players, m_log, options.samples, options.seed * 2 + 2),
      m_random(options.seed * 2 + 3) {
    m_session.m_levelPlayers.SetLevel(options.computers);
    m_host.m_matchesWanted = matches;
    m_host.m_character = character;
    m_host.m_fixedDeals = options.fixedDeals;
    // Auto-start and the entry number in the profile make the set-up tick start a game with this
    // character.
    Write(m_host.Profile(), entries::kAutoStart, 1);
    Write(m_host.Profile(), entries::kEntryNo, character);
    // `ruleCalls` turns call searching off on all three sampling players alike: the session's
    // strong and strongest players and the human seat's.
    m_strong.SetSearchCalls(!options.ruleCalls);
    m_session.m_strongest.SetSearchCalls(!options.ruleCalls);
    m_humanSearch.SetSearchCalls(!options.ruleCalls);
    m_host.AddObserver(&m_log);
    m_engine.SetObserver(&m_host);
    if (m_options.human != HumanPolicy::kFirst) {
        m_host.m_answer = [this](int stringId) { return AnswerQuestion(stringId); };
        m_host.m_suitAnswer = [this](std::string_view prompt) { return ChooseSuit(prompt); };
    }
}

void MatchRunner::Start() {
    m_gs.ResetAtInitialUpdate();
    // The set-up tick is fired directly after arming its timer instead of waiting for the host to
    // deliver it.
    m_gs.m_setupTimer = m_host.SetTimer(kSetupTimerEvent, 100);
    m_engine.OnTimer(kSetupTimerEvent);
}

bool MatchRunner::HumanToAct() const {
    // The human acts only while `m_busy` is exactly 1 and the engine reports that a human play is
    // allowed.
    return m_gs.m_busy == 1 && m_engine.HumanMayPlay();
}

void MatchRunner::Tell(const HumanChoice& choice) {
    if (m_onHumanChoice) m_onHumanChoice(choice);
}

// The card the policy plays at the human's turn; `suit` is the joker's called suit when led.
int MatchRunner::PolicyCard(int& suit, const SearchResult*& search) {
    // These are reset first, so the rules, random and first policies report no search and no suit
    // unless they set one.
    suit = -1;
    search = nullptr;
    const int seat = kHumanSeat;
    switch (m_options.human) {
        case HumanPolicy::kRules: {
            const CardChoice choice =
                m_gs.m_leader == seat ? m_players.ChooseLeadCard() : m_players.ChooseFollowCard();
            suit = choice.jokerSuit;
            return choice.pos;
        }
        case HumanPolicy::kStrong: {
            // The result is kept in a member so the pointer handed out through `search` stays
            // valid until the next search.
            m_lastSearch = m_humanSearch.Search();
            search = &m_lastSearch;
            suit = m_lastSearch.best.suit;
            return m_lastSearch.best.pos;
        }
        case HumanPolicy::kCheat: {
            m_lastSearch = SearchCardSeeingAll(m_gs, seat);
            search = &m_lastSearch;
            suit = m_lastSearch.best.suit;
            return m_lastSearch.best.pos;
        }
        case HumanPolicy::kRandom: {
            int legal[kHandSize];
            int n = 0;
            for (int pos = 0; pos < m_gs.m_handCount[seat]; ++pos) {
                if (IsLegalPlay(m_gs, seat, m_gs.m_hand[seat][pos]) == Rule::kNone)
                    legal[n++] = pos;
            }
            // If no card passes `IsLegalPlay`, position 0 is used. With legal positions {1, 4},
            // `Below(2)` picks one of the two entries.
            const int pos = n > 0 ? legal[m_random.Below(n)] : 0;
            if (m_gs.m_leader == seat && m_gs.m_hand[seat][pos] == kJoker) {
                suit = m_random.Below(kSuits);
            }
            return pos;
        }
        case HumanPolicy::kFirst:
            break;
    }
    return FirstLegalPosition(m_gs, seat);
}

void MatchRunner::HumanActs() {
    if (m_gs.m_phase == kShowingCards) {
        // Show cards: the characters' rule for the rules and sampling policies, else the two
        // lowest cards.
        int pos = 0;
        if (SearchesCalls()) {
            // The plan is made once, at the first show (`m_showCount` 0). `m_showCount & 1` then
            // takes its first card for the first show and its second card for the next show.
            if (m_gs.m_showCount == 0) {
                m_showPlan =
                    SearchShowCards(m_gs, m_log, m_options.samples, PositionSeed(m_gs, kHumanSeat))
                        .best.cards;
            }
        } else if (CallsByRules(m_options.human)) {
            if (m_gs.m_showCount == 0) m_showPlan = m_players.ShowCardsOf(kHumanSeat);
        }
        // If the wanted card is not found, `pos` stays 0. The random policy never enters this
        // branch, so it shows position 0 both times.
        if (CallsByRules(m_options.human)) {
            const CardId wanted = m_showPlan[m_gs.m_showCount & 1];
            for (int i = 0; i < m_gs.m_handCount[kHumanSeat]; ++i) {
                if (m_gs.m_hand[kHumanSeat][i] == wanted) pos = i;
            }
        }
        if (m_options.human != HumanPolicy::kFirst) {
            Tell({"show", pos, m_gs.m_hand[kHumanSeat][pos]});
        }
        m_gs.m_cursor = pos;
        m_engine.PlayCursorCard();
        return;
    }
    if (m_options.human == HumanPolicy::kFirst) {
        m_gs.m_cursor = FirstLegalPosition(m_gs, kHumanSeat);
        m_engine.PlayCursorCard();
        return;
    }
    int suit;
    const SearchResult* search;
    int pos = PolicyCard(suit, search);
    // A policy answer that is out of range or illegal is replaced by the first legal card.
    if (pos < 0 || pos >= m_gs.m_handCount[kHumanSeat] ||
        IsLegalPlay(m_gs, kHumanSeat, m_gs.m_hand[kHumanSeat][pos]) != Rule::kNone) {
        pos = FirstLegalPosition(m_gs, kHumanSeat);
    }
    const CardId card = m_gs.m_hand[kHumanSeat][pos];
    HumanChoice choice{"card", pos, card};
    // A suit is called only when the human leads the joker; if the policy named none, clubs is
    // used.
    choice.suit = card == kJoker && m_gs.m_leader == kHumanSeat ? (suit < 0 ? kClubs : suit) : -1;
    choice.search = search;
    Tell(choice);
    // The suit is held only while the card is played, so that `ChooseSuit` called with an empty
    // prompt during `PlayCursorCard` returns it. It is cleared afterwards.
    m_pendingSuit = choice.suit;
    m_gs.m_cursor = pos;
    m_engine.PlayCursorCard();
    m_pendingSuit = -1;
}

bool MatchRunner::SearchesCalls() const {
    return m_options.human == HumanPolicy::kStrong && !m_options.ruleCalls;
}

// The questions to the human seat under the rules and sampling policies are answered as a
// computer seat would decide them: the first leader by the clock's parity (the human seat is
// the higher-numbered holder), the declarations with the characters' draw; the strong policy
// searches them as a computer at the strong level would. The random policy answers as the
// default one.
int MatchRunner::AnswerQuestion(int stringId) {
    // The random policy answers 0 to every question.
    if (!CallsByRules(m_options.human)) return 0;
    const LocalTime now = m_host.LocalTimeOfDay();
    int answer = 0;
    const bool declaration = stringId == kMsgRelatedSweepAsk || stringId == kMsgUnrelatedSweepAsk;
    if (SearchesCalls() && (stringId == kMsgAskLead || declaration)) {
        const std::uint64_t seed = PositionSeed(m_gs, kHumanSeat);
        const CallResult result =
            declaration ? SearchDeclaration(m_gs, m_log, kHumanSeat, m_options.samples, seed)
                        : SearchLead(m_gs, m_log, m_options.samples, seed);
        // A searched answer of 1 becomes yes and any other value becomes no. Only the lead answer
        // is reported through `Tell`.
        answer = result.best.answer == 1 ? IDYES : IDNO;
        if (!declaration) Tell({"lead", -1, kNoCard, -1, result.best.answer});
    } else if (stringId == kMsgAskLead) {
        // An even second gives no and an odd one gives yes. An invalid time counts as not even, so
        // it gives yes.
        const bool even = now.valid && now.second % 2 == 0;
        answer = even ? IDNO : IDYES;
        Tell({"lead", -1, kNoCard, -1, answer == IDYES ? 1 : 0});
    } else if (stringId == kMsgRelatedSweepAsk || stringId == kMsgUnrelatedSweepAsk) {
        Lcg rng(ClockSeed(now));
        const int percent = stringId == kMsgRelatedSweepAsk ? 3 : 2;
        // The answer is yes when `Rand() % 10` falls below the threshold: residues 0 to 2 for the
        // related sweep, 0 to 1 for the unrelated one.
        answer = rng.Rand() % 10 < percent ? IDYES : IDNO;
    }
    return answer;
}

int MatchRunner::ChooseSuit(std::string_view prompt) {
    if (prompt.empty()) return m_pendingSuit;
    // The trump of battles 2 and 3: the longest suit of the hand, the joker counted as a club,
    // for the rules and sampling policies; clubs otherwise.
    int suit = kClubs;
    if (SearchesCalls()) {
        suit =
            SearchTrump(m_gs, m_log, m_options.samples, PositionSeed(m_gs, kHumanSeat)).best.answer;
    } else if (CallsByRules(m_options.human)) {
        std::array<int, kSuits> counts{};
        for (int i = 0; i < m_gs.m_handCount[kHumanSeat]; ++i) {
            ++counts[SuitOf(m_gs.m_hand[kHumanSeat][i])];
        }
        // The comparison is strict, so on a tie the earlier suit is kept.
        for (int s = 1; s < kSuits; ++s) {
            if (counts[s] > counts[suit]) suit = s;
        }
    }
    Tell({"trump", -1, kNoCard, suit});
    return suit;
}

void MatchRunner::Step() {
    if (HumanToAct()) {
        HumanActs();
        return;
    }
    // Whether the field was full is taken before the tick, so the check after it can tell whether
    // that tick resolved a trick.
    const bool complete = m_gs.FieldComplete();
    m_engine.OnTimer(kGameTimerEvent);
    // A trick was resolved when the field was cleared, or when it ended the run (the field of
    // the run's last trick stays on the table).
    if (complete && (!m_gs.FieldComplete() || m_host.m_closeRequested)) ++m_tricks;
}

bool MatchRunner::RunToEnd(long maxSteps) {
    // The loop stops early once the host asks to close. The result also reports false when
    // `maxSteps` runs out first.
    for (long i = 0; i < maxSteps && !m_host.m_closeRequested; ++i) Step();
    return m_host.m_closeRequested;
}

void MatchRunner::RunTricks(int tricks) {
    const int target = m_tricks + tricks;
    // The cap of one million steps bounds the loop if tricks stop being resolved and the run never
    // closes.
    for (long i = 0; i < 1'000'000 && m_tricks < target && !m_host.m_closeRequested; ++i) Step();
}

bool MatchRunner::RunUntilTrick(int tricks) {
    // The target is absolute: with 7 tricks played and `tricks` 10, three more are run. If the
    // runner is already past `tricks`, the loop does nothing and the result is false.
    RunTricks(tricks - m_tricks);
    return m_tricks == tricks && !m_host.m_closeRequested;
}

SavedMatch MatchRunner::Save(const ResumePoint& point) {
    RunnerState runner;
    runner.clock = m_host.m_clock;
    runner.matchesWanted = m_host.m_matchesWanted;
    runner.matchesEnded = m_host.m_matchesEnded;
    // The current match is the one after those already ended; with 2 ended, the index is 3.
    runner.matchIndex = m_host.m_matchesEnded + 1;
    for (int c = 0; c < kRosterSize; ++c) runner.stones[c] = GetStones(m_host.Profile(), c);
    // The saved match carries the runner's bookkeeping in serialized form. Its last two optional
    // parts are left empty.
    return SavedMatch{m_gs, point, WriteRunnerState(runner), std::nullopt, std::nullopt};
}

bool MatchRunner::Load(const SavedMatch& match, std::string* why) {
    if (!match.runner) {
        if (why) *why = "the saved match has no runner's part";
        return false;
    }
    const std::optional<RunnerState> runner = ReadRunnerState(*match.runner, why);
    // Nothing has been assigned before parsing succeeds, so a failed load leaves the runner as it
    // was.
    if (!runner) return false;
    m_gs = match.gs;
    m_point = match.point;
    m_host.m_clock = runner->clock;
    m_host.m_matchesWanted = runner->matchesWanted;
    m_host.m_matchesEnded = runner->matchesEnded;
    for (int c = 0; c < kRosterSize; ++c) {
        // Stones are written only for roster members whose saved count differs from the profile.
        if (runner->stones[c] != GetStones(m_host.Profile(), c)) {
            SetStones(m_host.Profile(), c, runner->stones[c]);
        }
    }
    return true;
}

}  // namespace quintrick
