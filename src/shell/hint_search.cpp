/*
 * Runs the hint searches for the human seat on a worker thread and turns their results into tip
 * text. Ask and AskCall each wrap copies of the state and the log in a lambda and hand it to
 * Start. Start forgets any earlier question, keeps its own copy of the asked state, numbers the
 * question and watches a QtConcurrent run. The watcher's finished slot passes the answer on only
 * while that number is still the latest and the question is open. Forget clears the flag and the
 * stored state and detaches the watcher, so a late finish reaches no callback. HintText and
 * CallHintText build the tips from the UI string catalogue.
 */
#include "hint_search.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "engine/strings.h"
#include "text/ui_text.h"

namespace quintrick {
namespace {

QString Text(int id) {
    return UiText(id);
}

}  // namespace

CHintSearch::CHintSearch(Answer onAnswer, QObject* parent)
    : QObject(parent), m_onAnswer(std::move(onAnswer)) {}

CHintSearch::~CHintSearch() {
    // A search still running works on its own copies and its result is thrown away.
    Forget();
}

void CHintSearch::Ask(const GameState& gs, const CPlayLog& log, int samples) {
    // The log's copy still names the live state, but the search reads only what it recorded.
    Start(gs, [state = gs, facts = log, samples] {
        HintAnswer answer;
        answer.card =
            SearchCard(state, facts, kHumanSeat, samples, PositionSeed(state, kHumanSeat));
        return answer;
    });
}

void CHintSearch::AskCall(CallKind kind, const GameState& gs, const CPlayLog& log, int samples) {
    // The kind is captured with the copies, so the worker needs nothing from this object while it
    // runs.
    Start(gs, [kind, state = gs, facts = log, samples] {
        HintAnswer answer;
        answer.call = true;
        answer.decision =
            SearchCall(kind, state, facts, kHumanSeat, samples, PositionSeed(state, kHumanSeat));
        return answer;
    });
}

void CHintSearch::Start(const GameState& gs, std::function<HintAnswer()> search) {
    Forget();
    m_asked = std::make_unique<GameState>(gs);
    m_open = true;
    // Each Start raises the counter, and the slot compares its captured number with the latest
    // one, so only the newest question's answer can pass.
    const unsigned question = ++m_question;
    m_watcher = new QFutureWatcher<HintAnswer>(this);
    connect(m_watcher, &QFutureWatcher<HintAnswer>::finished, this, [this, question] {
        if (question != m_question || !m_open) return;
        // The result is read before Forget, because Forget nulls m_watcher.
        const HintAnswer answer = m_watcher->result();
        // The asked state is moved out first, since Forget resets m_asked; the callback runs after
        // Forget, so it may ask again at once.
        const std::unique_ptr<GameState> asked = std::move(m_asked);
        Forget();
        m_onAnswer(*asked, answer);
    });
    m_watcher->setFuture(QtConcurrent::run(std::move(search)));
}

void CHintSearch::Forget() {
    m_open = false;
    m_asked.reset();
    // The watcher goes through deleteLater, not delete, because Forget is also called from inside
    // the watcher's own finished slot.
    if (!m_watcher) return;
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void CHintSearch::WaitForWorker() {
    if (m_watcher) m_watcher->waitForFinished();
}

QString HintText(const GameState& gs, const SearchResult& result) {
    const int pos = result.best.pos;
    // A best position outside the human's hand, such as -1, gives an empty tip.
    if (pos < 0 || pos >= gs.m_handCount[kHumanSeat]) return {};
    const QString name = UiCardName(gs.m_hand[kHumanSeat][pos]);
    // One option or none means there was no choice to weigh, so no share is shown.
    if (result.options.size() <= 1) return Text(kHintOnlyCard).arg(name);
    if (result.worlds == 0) return Text(kHintPlain).arg(name);
    // A winShare of 0.666 becomes 66.6 and rounds to 67.
    const int percent = int(std::lround(result.best.winShare * 100.0));
    return Text(kHintTip).arg(name, QString::number(percent));
}

namespace {

int Percent(double share) {
    return int(std::lround(share * 100.0));
}

// What a choice of a call is called.
QString ChoiceName(CallKind kind, const CallOption& option) {
    switch (kind) {
        case CallKind::kShowCards:
            return Text(kHintCardPair)
                .arg(UiCardName(option.cards[0]), UiCardName(option.cards[1]));
        case CallKind::kTrump:
        case CallKind::kJokerSuit:
            return UiSuitName(option.answer);
        case CallKind::kLead:
            return Text(option.answer == 1 ? kHintLeadYes : kHintLeadNo);
        case CallKind::kDeclaration:
            return Text(option.answer == 1 ? kHintDeclareYes : kHintDeclareNo);
    }
    return {};
}

int CallHeadline(CallKind kind) {
    switch (kind) {
        case CallKind::kShowCards:
            return kHintShowCards;
        case CallKind::kTrump:
            return kHintTrump;
        case CallKind::kJokerSuit:
            return kHintJokerSuit;
        case CallKind::kLead:
            return kHintLead;
        case CallKind::kDeclaration:
            return kHintDeclare;
    }
    return kHintPlain;
}

}  // namespace

QString CallHintText(const CallResult& result) {
    // A result with no options gives an empty tip.
    if (result.options.empty()) return {};
    QStringList lines{Text(CallHeadline(result.kind)).arg(ChoiceName(result.kind, result.best))};
    // With no sampled worlds only the headline is shown, without per-choice lines.
    if (result.worlds == 0) return lines.front();
    for (const CallOption& option : result.options) {
        // Points are shown with one decimal, so 3.14 appears as 3.1.
        lines << Text(kHintChoiceWhy)
                     .arg(ChoiceName(result.kind, option),
                          QString::number(Percent(option.winShare)),
                          QString::number(option.points, 'f', 1));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quintrick
