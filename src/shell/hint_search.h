// The hint: the sampling player's choice for the human, the card or a call (show cards, trump,
// the joker's suit, the first lead, a declaration), searched on a worker thread over copies of
// the game state and the play log, so the window goes on while it thinks. The search is seeded
// from the position, so the same position gives the same hint. Only the answer to the latest
// question is passed on, on the GUI thread; the view drops it when the state has moved on.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "engine/game_state.h"
#include "players/call_search.h"
#include "players/play_log.h"
#include "players/sample_search.h"

template <typename T>
class QFutureWatcher;

namespace quintrick {

// What a hint answers: the card to play, or a call.
struct HintAnswer {
    bool call = false;
    SearchResult card;    // when !call
    CallResult decision;  // when call
};

class CHintSearch : public QObject {
  public:
    // `onAnswer` receives the state the question was asked in and the search's answer.
    using Answer = std::function<void(const GameState& asked, const HintAnswer& answer)>;
    CHintSearch(Answer onAnswer, QObject* parent);
    ~CHintSearch() override;

    // Asks for the human seat's card in `gs`. The worker reads only its own copies; it draws from
    // a generator of its own seeded from the position, never from the deal's. A question still
    // open is forgotten.
    void Ask(const GameState& gs, const CPlayLog& log, int samples = kDefaultSamples);
    // Asks for the human seat's call of `kind` in `gs` (for a declaration, after the sweep the
    // human's trick made).
    void AskCall(CallKind kind, const GameState& gs, const CPlayLog& log,
                 int samples = kDefaultSamples);
    // Forgets the open question: its answer will not be passed on.
    void Forget();
    bool Open() const { return m_open; }
    // Waits for the open question's search to end (tests).
    void WaitForWorker();

  private:
    void Start(const GameState& gs, std::function<HintAnswer()> search);

    Answer m_onAnswer;
    QFutureWatcher<HintAnswer>* m_watcher = nullptr;
    std::unique_ptr<GameState> m_asked;
    unsigned m_question = 0;
    bool m_open = false;
};

// The hint tip for a search result over the human's hand in `gs`.
QString HintText(const GameState& gs, const SearchResult& result);
// The hint tip for a call: the choice, then each choice searched with the share of worlds its
// group won and its average points.
QString CallHintText(const CallResult& result);

}  // namespace quintrick
