// The stronger computer player: its cards come from the sampling search over the hidden hands,
// the joker's called suit with them. Its calls (show cards, the trump of battles 2 and 3, "16"
// and reverse 16) are searched the same way, each seeded from the position, unless it is told
// to keep the characters' rules for them.
#pragma once

#include <cstdint>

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

  private:
    GameState& m_gs;
    CFudaDashi& m_rules;
    const CPlayLog& m_log;
    int m_samples;
    SampleRng m_rng;
    bool m_searchCalls = true;
};

}  // namespace quintrick
