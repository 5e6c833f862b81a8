// The game without a window: the state, the copies of the settings, the characters and their
// rules, what the table has seen, the two sampling players, the strength that chooses among them,
// and the engine, wired together for one host. The window owns one and is its host; the runner
// owns one with its scripted host, so tests drive the same wiring headless. The owner adds the
// observers it needs (the play log among them) in the order it wants them told.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/game_state.h"
#include "engine/setting_copies.h"
#include "fuda_dashi.h"
#include "level_players.h"
#include "play_log.h"
#include "sampling_player.h"

namespace quintrick {

struct SessionOptions {
    int samples = kDefaultSamples;                // worlds a strong decision searches
    std::uint64_t seed = CSamplingPlayer::kSeed;  // the strong players' own generators
    int strongestSamples = kStrongestSamples;     // worlds of a card at the 最強 level
};

class CGameSession {
  public:
    explicit CGameSession(IHost& host, const SessionOptions& options = {})
        : m_players(m_gs, host),
          m_playLog(m_gs),
          m_strong(m_gs, m_players, m_playLog, options.samples, options.seed),
          m_strongest(m_gs, m_players, m_playLog, options.strongestSamples, options.seed),
          m_levelPlayers(m_players, m_strong, m_strongest),
          m_engine(m_gs, m_set, host, m_levelPlayers) {
        // Its calls search as many worlds as the 強い level's: a call weighs every choice.
        m_strongest.SetCallSamples(options.samples);
    }
    CGameSession(const CGameSession&) = delete;
    CGameSession& operator=(const CGameSession&) = delete;

    GameState m_gs;
    SettingCopies m_set;
    CFudaDashi m_players;  // the characters' rules
    CPlayLog m_playLog;    // what the table has seen; to be added as an observer by the owner
    CSamplingPlayer m_strong;
    CSamplingPlayer m_strongest;
    CLevelPlayers m_levelPlayers;  // the computers: the rules (標準), 強い or 最強
    CEngine m_engine;
};

}  // namespace quintrick
