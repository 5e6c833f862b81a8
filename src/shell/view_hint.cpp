// The view's strength setting and its hint: the computers' decisions object by the setting, and
// the sampling player's choice for the human (the card, the show cards or the call a question
// asks for), asked off the GUI thread and shown near the card or in the question's window.
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "engine/settings_table.h"
#include "hint_search.h"
#include "shell/extras/tip_window.h"
#include "view.h"

namespace quintrick {

void CT40913View::SetComputerLevel(Level level) {
    Write(m_profile, entries::kTsuyosa, static_cast<int>(level));
    m_levelPlayers.SetLevel(level);
}

bool CT40913View::HintAvailable() const {
    if (m_question) return true;
    const bool choosing =
        m_gs.m_phase == kPlaying || (m_gs.m_phase == kShowingCards && m_gs.m_showCount < 2);
    return choosing && !m_callout.active && m_engine.HumanMayPlay() &&
           m_engine.HeldNow() == CEngine::Held::kNothing && m_gs.m_handCount[kHumanSeat] > 0;
}

bool CT40913View::RequestHint() {
    if (!HintAvailable()) return false;
    if (m_question) {
        m_hint->AskCall(*m_question, m_gs, m_playLog);
    } else if (m_gs.m_phase == kShowingCards) {
        m_hint->AskCall(CallKind::kShowCards, m_gs, m_playLog);
    } else {
        m_hint->Ask(m_gs, m_playLog);
    }
    return true;
}

namespace {

// The answer still fits when the human has not acted and the game has not moved on.
bool SameQuestion(const GameState& asked, const GameState& now) {
    return asked.m_game == now.m_game && asked.m_turn == now.m_turn &&
           asked.m_handCount == now.m_handCount &&
           asked.m_hand[kHumanSeat] == now.m_hand[kHumanSeat] && asked.m_field == now.m_field &&
           asked.m_cardPlayed == now.m_cardPlayed && asked.m_phase == now.m_phase &&
           asked.m_showCount == now.m_showCount && asked.m_battle == now.m_battle;
}

}  // namespace

void CT40913View::ShowHint(const GameState& asked, const HintAnswer& answer) {
    if (!HintAvailable() || !SameQuestion(asked, m_gs)) return;
    if (answer.call && m_question) {
        if (answer.decision.kind != *m_question) return;
        m_lastCall = answer.decision;
        m_lastHint = CallHintText(answer.decision);
        m_dialogs->ShowHint(m_lastHint);
        return;
    }
    if (m_question) return;
    int pos = answer.card.best.pos;
    QString text;
    if (answer.call) {
        // The show card to put out next.
        if (answer.decision.kind != CallKind::kShowCards || m_gs.m_showCount > 1) return;
        const CardId next = answer.decision.best.cards[m_gs.m_showCount];
        const auto& hand = m_gs.m_hand[kHumanSeat];
        pos = int(std::find(hand.begin(), hand.begin() + m_gs.m_handCount[kHumanSeat], next) -
                  hand.begin());
        m_lastCall = answer.decision;
        text = CallHintText(answer.decision);
    } else {
        text = HintText(m_gs, answer.card);
    }
    if (pos < 0 || pos >= m_gs.m_handCount[kHumanSeat]) return;
    // The keyboard mark moves as the arrow keys move it.
    if (!m_engine.MoveCursor(pos - m_gs.CursorInHand())) return;
    m_lastHint = text;
    repaint();
    ShowHintTip(text, pos);
}

void CT40913View::ShowHintTip(const QString& text, int pos) {
    if (!m_hintTip) {
        // A balloon in the colours of the explanation tip, above the card.
        m_hintTip = new QLabel(this);
        m_hintTip->setObjectName(QStringLiteral("hintTip"));
        m_hintTip->setAutoFillBackground(true);
        QPalette palette = m_hintTip->palette();
        palette.setColor(QPalette::Window, CTipWindow::kBackground);
        palette.setColor(QPalette::WindowText, CTipWindow::kTextColour);
        m_hintTip->setPalette(palette);
        m_hintTip->setFrameShape(QFrame::Box);
        m_hintTip->setMargin(3);
        m_hintTipTimer = new QTimer(this);
        m_hintTipTimer->setSingleShot(true);
        connect(m_hintTipTimer, &QTimer::timeout, m_hintTip, &QWidget::hide);
    }
    m_hintTip->setText(text);
    m_hintTip->adjustSize();
    const Rect card = m_table.CardRect(pos);
    const Scales& s = m_table.m_scales;
    const int x =
        std::clamp(m_area.left() + s.X(card.left), 0, std::max(0, width() - m_hintTip->width()));
    const int y = std::max(0, m_area.top() + s.Y(card.top - 30) - m_hintTip->height());
    m_hintTip->move(x, y);
    m_hintTip->show();
    m_hintTip->raise();
    m_hintTipTimer->start(kHintTipMs);
}

void CT40913View::HideHintTip() {
    if (m_hintTip) m_hintTip->hide();
}

}  // namespace quintrick
