/*
 * Chooses this seat's cards with the sampling search and, unless told otherwise, its calls with
 * the call searches, falling back on the characters' rules in `rules`. A card is searched either
 * in place when it is asked for, or in the background: CardReady launches SearchCard on copies of
 * the state and the log, keyed by the state's dump, and Search takes that answer only while the
 * dump still matches. Each card decision draws one seed from the player's generator, at launch or
 * at the search in place. The calls take their seeds from the position, not from the generator.
 */
#include "sampling_player.h"

#include "call_search.h"

namespace quintrick {

// m_samples is declared, and so initialised, before m_callSamples, so the call count starts from
// the clamped card count.
CSamplingPlayer::CSamplingPlayer(GameState& gs, CFudaDashi& rules, const CPlayLog& log, int samples,
                                 std::uint64_t seed)
    : m_gs(gs),
      m_rules(rules),
      m_log(log),
      m_samples(samples < 1 ? 1 : samples),
      m_callSamples(m_samples),
      m_rng(seed) {}

CSamplingPlayer::~CSamplingPlayer() = default;

bool CSamplingPlayer::CardReady() {
    if (!m_background) return true;
    std::string position = m_gs.Dump();
    // An answer for another position (a match begun anew, a card taken back) is dropped.
    if (m_pending && m_pending->position != position) m_pending.reset();
    if (!m_pending) {
        // The log's copy still names the live state, but the search reads only what it recorded.
        auto search = [state = m_gs, facts = m_log, seat = m_gs.m_turn, samples = m_samples,
                       seed = m_rng.Next()] {
            return SearchCard(state, facts, seat, samples, seed);
        };
        m_pending = std::make_unique<Pending>(
            Pending{std::move(position), std::async(std::launch::async, std::move(search))});
    }
    return m_pending->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SearchResult CSamplingPlayer::Search() {
    if (m_pending) {
        // Moving the pending search out destroys a stale one here, and a future from std::async
        // waits for its task when destroyed. A mismatch therefore costs the rest of that search
        // before the fresh one starts.
        const std::unique_ptr<Pending> pending = std::move(m_pending);
        if (pending->position == m_gs.Dump()) return pending->answer.get();
    }
    return SearchCard(m_gs, m_log, m_gs.m_turn, m_samples, m_rng.Next());
}

namespace {

CardChoice ChoiceOf(const SearchResult& result) {
    // "no-world" marks several legal choices with no world played, as when the seat's knowledge
    // admits no deal; best is then the first legal choice.
    const char* why = result.options.size() == 1 ? "only-choice"
                      : result.worlds == 0       ? "no-world"
                                                 : "search";
    return {result.best.pos, result.best.suit, why};
}

}  // namespace

CardChoice CSamplingPlayer::ChooseFollowCard() {
    return ChoiceOf(Search());
}

CardChoice CSamplingPlayer::ChooseLeadCard() {
    return ChoiceOf(Search());
}

DeclarationChoice CSamplingPlayer::WantSixteen() {
    if (!m_searchCalls) return m_rules.WantSixteen();
    const int winner = SweepWinner(m_gs);
    const CallResult result =
        SearchDeclaration(m_gs, m_log, winner, m_callSamples, PositionSeed(m_gs, winner));
    return {result.best.answer == 1, 0, 0};
}

DeclarationChoice CSamplingPlayer::WantReverseSixteen() {
    if (!m_searchCalls) return m_rules.WantReverseSixteen();
    return WantSixteen();
}

std::array<CardId, 2> CSamplingPlayer::ChooseShowCards() {
    if (!m_searchCalls) return m_rules.ChooseShowCards();
    const int seat = m_gs.m_showPartner;
    return SearchShowCards(m_gs, m_log, m_callSamples, PositionSeed(m_gs, seat)).best.cards;
}

int CSamplingPlayer::ChooseTrumpAlone() {
    if (!m_searchCalls) return m_rules.ChooseTrumpAlone();
    const int seat = m_gs.m_trumpPartner;
    return SearchTrump(m_gs, m_log, m_callSamples, PositionSeed(m_gs, seat)).best.answer;
}

int CSamplingPlayer::ChooseTrumpFromShowCards() {
    if (!m_searchCalls) return m_rules.ChooseTrumpFromShowCards();
    return ChooseTrumpAlone();
}

}  // namespace quintrick
