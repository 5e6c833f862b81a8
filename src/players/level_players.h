// The computers' decisions at the chosen strength: the characters' rules (標準), the sampling
// player (強い), or the sampling player with many more worlds for each card (最強). The engine
// holds this one object; the level can change between any two decisions.
#pragma once

#include "fuda_dashi.h"
#include "sampling_player.h"

namespace quintrick {

// The strengths, numbered as the profile keeps them.
enum class Level { kRules = 0, kStrong = 1, kStrongest = 2 };

// The level a stored value names; any other value is 標準.
constexpr Level LevelOf(int stored) {
    return stored == 1 ? Level::kStrong : stored == 2 ? Level::kStrongest : Level::kRules;
}

class CLevelPlayers : public IComputerPlayers {
  public:
    CLevelPlayers(CFudaDashi& rules, CSamplingPlayer& strong, CSamplingPlayer& strongest)
        : m_rules(rules), m_strong(strong), m_strongest(strongest) {}

    void SetLevel(Level level) {
        m_level = level;
        m_current = level == Level::kStrong      ? &m_strong
                    : level == Level::kStrongest ? &m_strongest
                                                 : &static_cast<IComputerPlayers&>(m_rules);
    }
    Level CurrentLevel() const { return m_level; }
    // The object that decides now.
    IComputerPlayers& Current() const { return *m_current; }

    bool CardReady() override { return m_current->CardReady(); }
    CardChoice ChooseFollowCard() override { return m_current->ChooseFollowCard(); }
    CardChoice ChooseLeadCard() override { return m_current->ChooseLeadCard(); }
    DeclarationChoice WantSixteen() override { return m_current->WantSixteen(); }
    DeclarationChoice WantReverseSixteen() override { return m_current->WantReverseSixteen(); }
    int OpponentWinningRank() override { return m_current->OpponentWinningRank(); }
    std::array<CardId, 2> ChooseShowCards() override { return m_current->ChooseShowCards(); }
    int ChooseTrumpAlone() override { return m_current->ChooseTrumpAlone(); }
    int ChooseTrumpFromShowCards() override { return m_current->ChooseTrumpFromShowCards(); }

  private:
    CFudaDashi& m_rules;
    CSamplingPlayer& m_strong;
    CSamplingPlayer& m_strongest;
    IComputerPlayers* m_current = &m_rules;
    Level m_level = Level::kRules;
};

}  // namespace quintrick
