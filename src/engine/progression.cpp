// A match from game to game and a game from battle to battle.
#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

#include "callout.h"
#include "deal.h"
#include "engine.h"
#include "first_leader.h"
#include "roster.h"
#include "settings_table.h"
#include "stone_account.h"
#include "strings.h"

namespace quintrick {

// Holds references only: the state, the settings copies, the host and the players belong to the
// caller and must outlive the engine.
CEngine::CEngine(GameState& gs, SettingCopies& settings, IHost& host, IComputerPlayers& players)
    : m_gs(gs), m_set(settings), m_host(host), m_players(players) {}

// Only a sound setting of exactly 1 plays; any other value stays silent.
void CEngine::Sound(int sound, bool toEnd) {
    if (m_set.m_soundOn == 1) m_host.PlaySound(sound, toEnd);
}

void CEngine::Callout(quintrick::Callout callout, int seat, int suit, int sound) {
    ShowCalloutFor(m_host, m_set, callout, seat, suit, sound);
}

int CEngine::Message(int stringId, int style) {
    return m_host.ShowMessage(stringId, {}, style);
}

// The host returns 0 when no timer could be set. The id is kept in m_gs so that ticks can test
// m_gameTimer, and callers stop the start when this returns false.
bool CEngine::StartGameTimer(int tickMs) {
    m_gs.m_gameTimer = m_host.SetTimer(kGameTimerEvent, tickMs);
    if (m_gs.m_gameTimer == 0) {
        Message(kMsgTimerFailed, kStyleError);
        return false;
    }
    return true;
}

// With no game running there is no timer to replace. The new speed goes into a copy so that TickMs
// reflects it while m_set keeps its own speed. The old timer is killed first so that two never run
// together.
bool CEngine::RestartGameTimer(int speed) {
    if (m_gs.m_phase == kNoGame) return true;
    m_host.KillTimer(kGameTimerEvent);
    SettingCopies trial = m_set;
    trial.m_speed = speed;
    return StartGameTimer(trial.TickMs());
}

int CEngine::StartGame() {
    // Game 1 with battle 0 marks the start of a match, and only then are the human's character and
    // all player names set.
    if (m_gs.m_game == 1 && m_gs.m_battle == 0) {
        IProfile& profile = m_host.Profile();
        int chosen;
        if (Read(profile, entries::kAutoStart) == 1) {
            chosen = Read(profile, entries::kEntryNo);
        } else {
            chosen = m_host.ChooseCharacter();
            // -1 means the choice was cancelled, and returning 0 starts nothing.
            if (chosen == -1) {
                // Nothing is in the middle now: leave the start command available.
                m_gs.m_phase = kNoGame;
                return 0;
            }
            Write(profile, entries::kEntryNo, chosen);
        }
        // A stored or chosen entry that is not selectable falls back to character 0.
        if (!IsSelectableCharacter(chosen)) chosen = 0;
        m_gs.m_entryNo = chosen;
        for (int player = 0; player < 4; ++player) {
            m_gs.m_playerName[player] = RosterName(ComputerCharacter(player));
        }
        m_gs.m_playerName[kHumanPlayer] = RosterName(chosen);
    }
    m_gs.m_battle = 0;
    // Games 1 to 9 cycle the trump through 0, 1 and 2; game 4, for example, gives (4-1)%3 = 0
    // again. Game 10 always uses spades.
    m_gs.m_trump = m_gs.m_game == 10 ? kSpades : (m_gs.m_game - 1) % 3;
    m_gs.m_holder.fill(kUnrelated);
    m_observer->OnGameStart(m_gs.m_game, m_gs.m_trump);

    PrepareBattle();
    int seed = Deal();
    // A deal in which one seat holds both the trump ace and the joker is dealt again from a fresh
    // clock seed, as often as needed.
    while (!CheckDoubleKan()) {
        m_observer->OnRedeal(seed);
        Callout(Callout::Redeal, -1, 0, 0);
        seed = Deal();
    }
    SeparateKanHolders();
    m_observer->OnRelated();
    m_gs.m_phase = kPlaying;
    m_host.RedrawTable();
    // Saved before the leader is chosen, so a resumed match re-enters at ContinueStartGame and
    // asks again.
    m_host.SaveResumePoint({ResumeAt::kLead});
    return ContinueStartGame();
}

int CEngine::ContinueStartGame() {
    ChooseFirstLeader();
    m_gs.m_turn = m_gs.m_leader;
    m_observer->OnLeader(m_gs.m_leader);
    for (int seat = 0; seat < 4; ++seat) {
        if (m_gs.m_holder[seat] != kUnrelated) Callout(Callout::Kan, seat, 0, kSoundKan);
    }
    // On failure m_busy stays 1 from PrepareBattle, so no game tick plays.
    if (!StartGameTimer(m_set.TickMs())) return 0;
    m_gs.m_busy = 0;
    return 1;
}

void CEngine::PrepareBattle() {
    ++m_gs.m_battle;
    // Battles 1 and 3 need 9 pictures for the related group and 8 for the other group; battle 2
    // needs 8 and 9. The two targets always sum to 17.
    m_gs.m_relatedTarget = m_gs.m_battle == 2 ? 8 : 9;
    m_gs.m_unrelatedTarget = 17 - m_gs.m_relatedTarget;
    ResetBattleCounters(m_gs);
    // Busy until the battle is set up, so timer ticks that arrive in between do nothing.
    m_gs.m_busy = 1;
    m_gs.m_dragging = 0;
    m_gs.m_showLastTrick = 0;
    m_gs.m_cursor = 0;
    m_gs.m_pickedCard = kNoCard;
    m_gs.m_pickedIndex = -1;
    m_gs.m_handCount.fill(kHandSize);
}

int CEngine::Deal() {
    const int seed = ClockSeed(m_host.LocalTimeOfDay());
    DealCards(m_gs, seed);
    m_observer->OnDeal(seed);
    return seed;
}

bool CEngine::CheckDoubleKan() {
    const CardId trumpAce = AceOf(m_gs.m_trump);
    for (int seat = 0; seat < kSeats; ++seat) {
        // Only the first card of the hand is checked for the joker, while the whole hand is
        // searched for the trump ace.
        int holder = m_gs.m_hand[seat][0] == kJoker ? kJokerHolder : kUnrelated;
        for (CardId card : m_gs.m_hand[seat]) {
            if (card == trumpAce) holder = holder == kUnrelated ? kTrumpAceHolder : kBothHolders;
        }
        m_gs.m_holder[seat] = holder;
        // Clears every mark so that the caller redeals; seats after this one are not examined.
        if (holder == kBothHolders) {
            m_gs.m_holder.fill(kUnrelated);
            return false;
        }
    }
    return true;
}

void CEngine::SeparateKanHolders() {
    struct Exchange {
        int holderA, holderB, seatA, seatB;
    };
    // In each row, if seats holderA and holderB both hold a kan card, the hands at seatA and seatB
    // trade places. Holders at 4 and 0, for example, match the first row: seats 0 and 1 swap,
    // which leaves the holders at 4 and 1.
    static constexpr Exchange kExchanges[] = {
        {4, 0, 0, 1}, {3, 4, 3, 2}, {0, 1, 1, 2}, {1, 2, 2, 3}, {2, 3, 2, 1},
    };
    for (const auto& e : kExchanges) {
        if (m_gs.m_holder[e.holderA] != kUnrelated && m_gs.m_holder[e.holderB] != kUnrelated) {
            std::swap(m_gs.m_hand[e.seatA], m_gs.m_hand[e.seatB]);
            std::swap(m_gs.m_holder[e.seatA], m_gs.m_holder[e.seatB]);
            std::swap(m_gs.m_seatPlayer[e.seatA], m_gs.m_seatPlayer[e.seatB]);
            m_observer->OnExchange(e.seatA, e.seatB);
            // Only the first matching row is applied per deal.
            return;
        }
    }
}

void CEngine::ChooseFirstLeader() {
    if (m_gs.m_holder[kHumanSeat] != kUnrelated) {
        const int answer = Message(kMsgAskLead, kStyleQuestion);
        m_gs.m_leader = answer == IDYES ? kHumanSeat : LeaderWhenHumanDeclines(m_gs);
        return;
    }
    const LocalTime now = m_host.LocalTimeOfDay();
    // An invalid time counts as an odd second, so the higher-numbered holder leads.
    m_gs.m_leader = ClockLeader(m_gs, now.valid && now.second % 2 == 0);
}

int LeaderWhenHumanDeclines(const GameState& gs) {
    // Seat 2 is returned without checking that it holds a kan card.
    return gs.m_holder[1] != kUnrelated ? 1 : 2;
}

int ClockLeader(const GameState& gs, bool evenSecond) {
    int low = -1;
    int high = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (gs.m_holder[seat] == kUnrelated) continue;
        if (low < 0) low = seat;
        high = seat;
    }
    // With no holder at all, both values stay -1.
    return evenSecond ? low : high;
}

void CEngine::StartNextBattle() {
    // Read before PrepareBattle increments it, so it is 1 after the first battle and 2 after the
    // second. Both seats default to 0 if no mark matches.
    const int won = m_gs.m_battle;
    int jokerHolder = 0;
    int aceHolder = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_gs.m_holder[seat] == kJokerHolder) jokerHolder = seat;
        if (m_gs.m_holder[seat] == kTrumpAceHolder) aceHolder = seat;
    }
    // After battle 1 the joker holder names the trump and the ace holder shows cards; after battle
    // 2 the roles swap.
    m_gs.m_trumpPartner = won == 1 ? jokerHolder : aceHolder;
    m_gs.m_showPartner = won == 1 ? aceHolder : jokerHolder;

    PrepareBattle();
    m_gs.m_phase = kPlaying;
    Deal();
    m_host.RedrawTable();
    m_host.SaveResumePoint({ResumeAt::kBattle});
    ContinueNextBattle();
}

void CEngine::ContinueNextBattle() {
    m_gs.m_showCount = 0;
    if (m_gs.m_trumpPartner == kHumanSeat) {
        m_gs.m_showCard = m_players.ChooseShowCards();
        m_gs.m_showCount = 2;
        m_host.RedrawTable();
        m_observer->OnShow(m_gs.m_showPartner, m_gs.m_showCard[0], m_gs.m_showCard[1]);
        // The mask keeps the suit within 0..3 whatever the host returns.
        const int suit = m_host.ChooseSuit("役に") & 3;
        m_gs.m_trump = suit;
        m_observer->OnTrump(kHumanSeat, suit);
        Sound(TrumpSound(suit), true);
    } else if (m_gs.m_showPartner == kHumanSeat) {
        // The human must first put down two show cards, so the engine stops here in kShowingCards
        // and FinishShowCards completes the setup.
        m_gs.m_busy = 1;
        Message(kMsgPutShowCards, kStyleInfo);
        m_gs.m_turn = kHumanSeat;
        m_gs.m_phase = kShowingCards;
        return;
    } else {
        NameTrump(m_players.ChooseTrumpAlone());
    }
    m_gs.m_showCount = 0;
    m_gs.m_busy = 0;
    // The trump partner leads the battle's first trick.
    m_gs.m_leader = m_gs.m_turn = m_gs.m_trumpPartner;
    m_observer->OnLeader(m_gs.m_leader);
}

void CEngine::NameTrump(int suit) {
    m_gs.m_trump = suit;
    Callout(Callout::TrumpCall, m_gs.m_trumpPartner, suit, TrumpSound(suit));
    m_observer->OnTrump(m_gs.m_trumpPartner, suit);
}

void CEngine::FinishShowCards() {
    m_observer->OnShow(kHumanSeat, m_gs.m_showCard[0], m_gs.m_showCard[1]);
    // The computer trump partner names the trump from the human's two cards before they go back
    // into the human's hand.
    NameTrump(m_players.ChooseTrumpFromShowCards());
    // The show cards return to the last two slots, 8 and 9, and SortHands then restores the hand
    // order.
    m_gs.m_hand[kHumanSeat][8] = m_gs.m_showCard[0];
    m_gs.m_hand[kHumanSeat][9] = m_gs.m_showCard[1];
    m_gs.m_handCount[kHumanSeat] = kHandSize;
    SortHands(m_gs);
    m_gs.m_leader = m_gs.m_turn = m_gs.m_trumpPartner;
    m_gs.m_field[kHumanSeat] = kNoCard;
    m_gs.m_showCount = 0;
    m_gs.m_phase = kPlaying;
    m_gs.m_busy = 0;
    m_observer->OnLeader(m_gs.m_leader);
    m_host.RedrawTable();
}

void CEngine::EndOfGame() {
    // Games 2 to 10 start straight away; only after the tenth does the match end.
    ++m_gs.m_game;
    if (m_gs.m_game <= 10) {
        m_host.GameOver();
        StartGame();
        return;
    }
    m_gs.m_showScore = 1;
    m_host.RedrawTable();
    CreditStones();
    m_host.GameOver();
    // Any answer other than yes closes the application.
    if (Message(kMsgContinue, kStyleQuestion) != IDYES) {
        m_host.RequestClose();
        return;
    }
    // Points, battle and game are reset to 0, 0 and 1, so StartGame takes its match-start branch
    // again.
    for (auto& row : m_gs.m_points) row.fill(0);
    m_gs.m_battle = 0;
    m_gs.m_showScore = 0;
    m_gs.m_game = 1;
    m_host.RedrawTable();
    StartGame();
}

void CEngine::CreditStones() {
    // The accounts to end at are worked out first and saved with the match; the saved match goes
    // only after every account is set. A run killed in between sets the same accounts again at
    // the next start, so the stones of a match count exactly once.
    IProfile& profile = m_host.Profile();
    ResumePoint credit{ResumeAt::kCredit};
    std::array<int, kSeats> deltas{};
    for (int player = 0; player < kSeats; ++player) {
        // Totals are summed in long long and clamped to int. The new count is clamped to
        // 0..INT_MAX, so a player with 5 stones and a total of -12 ends with 0 stones, while the
        // observer still receives the delta -12.
        long long total = 0;
        for (const auto& row : m_gs.m_points) total += row[player];
        deltas[player] = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
        const int character = player == kHumanPlayer ? m_gs.m_entryNo : ComputerCharacter(player);
        const long long sum =
            static_cast<long long>(GetStones(profile, character)) + deltas[player];
        credit.credit[player] = {character,
                                 static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX))};
    }
    m_host.SaveResumePoint(credit);
    ApplyCredit(profile, credit);
    for (int player = 0; player < kSeats; ++player) {
        const int character = credit.credit[player].character;
        m_observer->OnStones(player, character, deltas[player], GetStones(profile, character));
    }
    m_host.MatchCredited();
}

// Each account is set to its absolute count rather than added to, so applying the same point twice
// gives the same stones.
void CEngine::ApplyCredit(IProfile& profile, const ResumePoint& credit) {
    for (const StoneCredit& account : credit.credit) {
        SetStones(profile, account.character, account.stones);
    }
}

}  // namespace quintrick
