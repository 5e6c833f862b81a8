// The stronger computer player: its cards come from the sampling search over the hidden hands,
// the joker's called suit with them. Its calls (show cards, the trump of battles 2 and 3, "16"
// and reverse 16) are searched the same way, each seeded from the position, unless it is told
// to keep the characters' rules for them.
#pragma once

#include <cstdint>
#include <future>
#include <memory>

#include "fuda_dashi.h"
#include "play_log.h"
#include "sample_search.h"

namespace quintrick {

class CSamplingPlayer : public IComputerPlayers {
  public:
    // The seed of the player's own generator in the game.
    static constexpr std::uint64_t kSeed = 0x5157494E54524943ull;
    // `rules` makes the calls; `log` must see the match's events.
    CSamplingPlayer(GameState& gs, CFudaDashi& rules, const CPlayLog& log,
                    int samples = kDefaultSamples, std::uint64_t seed = kSeed);
    // A search still running is waited for: it takes at most one decision's time.
    ~CSamplingPlayer() override;
    CSamplingPlayer(const CSamplingPlayer&) = delete;
    CSamplingPlayer& operator=(const CSamplingPlayer&) = delete;

    // In the background the card is searched on a thread of its own over copies of the state and
    // the log: CardReady starts the search for the position and says whether its answer is in.
    // The answers are those of a search in place, the generator moving on the same way.
    void SetInBackground(bool background) { m_background = background; }
    bool CardReady() override;

    CardChoice ChooseFollowCard() override;
    CardChoice ChooseLeadCard() override;
    DeclarationChoice WantSixteen() override;
    DeclarationChoice WantReverseSixteen() override;
    int OpponentWinningRank() override { return m_rules.OpponentWinningRank(); }
    std::array<CardId, 2> ChooseShowCards() override;
    int ChooseTrumpAlone() override;
    int ChooseTrumpFromShowCards() override;

    // The search for the seat m_turn, without playing anything: its own generator moves on.
    SearchResult Search();
    // False: the calls are the characters' rules, as before the calls were searched.
    void SetSearchCalls(bool search) { m_searchCalls = search; }
    bool SearchCalls() const { return m_searchCalls; }
    int Samples() const { return m_samples; }
    // The worlds of each call (show cards, trump, declarations); the card's count unless set.
    void SetCallSamples(int samples) { m_callSamples = samples < 1 ? 1 : samples; }

  private:
    // A card searched in the background, and the position it was asked for.
    struct Pending {
        std::string position;
        std::future<SearchResult> answer;
    };

    GameState& m_gs;
    CFudaDashi& m_rules;
    const CPlayLog& m_log;
    int m_samples;
    int m_callSamples;
    SampleRng m_rng;
    bool m_searchCalls = true;
    bool m_background = false;
    std::unique_ptr<Pending> m_pending;
};

}  // namespace quintrick
