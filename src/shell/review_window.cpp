/*
 * Builds a modal review of a finished game. The recorded moves are replayed into frames: one at
 * each battle's start, one at each card played and one at each human call. The slider and the keys
 * move between frames through ShowFrame, which draws the board and caption and lists the human's
 * choices at that move with their values under seen and all-seen information. The review comes
 * from the cache when its game and settings match; otherwise ReviewGame runs on a worker thread.
 * The worker and the window share handles m_stop, m_done and m_total, which a 100 ms timer polls
 * for progress. Finished stores the result, caches it and refreshes the table and summary.
 */
#include "review_window.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "engine/roster.h"
#include "engine/strings.h"
#include "hint_search.h"
#include "images/image_files.h"
#include "play_reason.h"
#include "review/replay.h"
#include "text/ui_text.h"

namespace quintrick {
namespace {

// The context of this file's texts in the catalogue.
struct Review {
    // Gives Review::tr, so every text in this file is translated under the context "Review".
    Q_DECLARE_TR_FUNCTIONS(Review)
};

QString SeatName(const GameState& gs, int seat) {
    // m_seatPlayer maps a seat to a player. The human gets the "you" text and every other player
    // gets a roster name.
    const int player = gs.m_seatPlayer[seat];
    return player == kHumanPlayer ? UiText(kRecYou) : UiRosterName(ComputerCharacter(player));
}

QString Points(double value) {
    // Only positive values get a sign. For example, 1.5 gives "+1.50", -0.25 gives "-0.25" and 0
    // gives "0.00".
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 2);
}

QString SuitName(int suit) {
    // Splits the comma-separated suit names and indexes them by suit; value() yields an empty
    // string for an index outside the list, such as -1.
    return UiText(kCardSuitNames).split(u',').value(suit);
}

// Whether a move is a call the human made (its show cards, its trump, a declaration or not).
bool IsHumanCall(const Move& m) {
    // For show and trump moves, v[0] is the seat. A declaration counts only when its v[1] is 0.
    return ((m.kind == MoveKind::kShow || m.kind == MoveKind::kTrump) && m.v[0] == kHumanSeat) ||
           (m.kind == MoveKind::kDeclare && m.v[1] == 0);
}

// What the human called at a call's frame, in words.
QString CallLine(const Move& m) {
    switch (m.kind) {
        case MoveKind::kShow:
            //: The human's two show cards: %1 and %2 the cards.
            return Review::tr("あなたは見せ札に%1と%2を出しました")
                .arg(UiCardName(m.v[1]), UiCardName(m.v[2]));
        case MoveKind::kTrump:
            //: The trump the human named: %1 the suit.
            return Review::tr("あなたは切り札を%1にしました").arg(SuitName(m.v[1]));
        default:
            // Reached for declarations, the only other kind IsHumanCall admits; v[2] of 1 means
            // the human declared.
            return m.v[2] == 1 ? Review::tr("あなたは宣言しました")
                               : Review::tr("あなたは宣言しませんでした");
    }
}

// A choice of a decision in words: a card (a led joker with its suit), two show cards, a trump,
// to lead or not, to declare or not.
QString ChoiceName(DecisionKind kind, const ChoiceValue& c) {
    switch (kind) {
        case DecisionKind::kShowCards:
            //: Two show cards: %1 and %2 the cards.
            return Review::tr("%1と%2").arg(UiCardName(c.card), UiCardName(c.second));
        case DecisionKind::kTrump:
            return SuitName(c.suit);
        case DecisionKind::kLead:
            return c.answer == 1 ? Review::tr("先に出す") : Review::tr("先に出さない");
        case DecisionKind::kDeclaration:
            return c.answer == 1 ? Review::tr("宣言する") : Review::tr("宣言しない");
        case DecisionKind::kCard:
            // A card choice falls through to the joker-aware wording below.
            break;
    }
    //: A joker led with its called suit: %1 the joker, %2 the suit.
    return c.suit >= 0 ? Review::tr("%1（%2を請求）").arg(UiCardName(c.card), SuitName(c.suit))
                       : UiCardName(c.card);
}

}  // namespace

// The table of the frame shown: each seat's hand face up, the card it put on the field, the
// card just played marked.
class CReviewBoard : public QWidget {
  public:
    CReviewBoard() {
        setObjectName(QStringLiteral("reviewBoard"));
        // The height leaves room for five rows of kRow plus a 20 px margin.
        setMinimumSize(760, 5 * kRow + 20);
    }
    void Show(const GameState& gs, int seat, CardId card) {
        // Keeps its own GameState copy so repaints do not depend on the caller's frame; update()
        // only schedules the repaint.
        m_gs = gs;
        m_seat = seat;
        m_card = card;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(24, 92, 58));
        QFont font(PreferredGothicFamily());
        font.setPointSize(10);
        p.setFont(font);
        // The field column sits kCardW plus 24 px in from the right edge, whatever the window
        // width.
        const int fieldX = width() - kCardW - 24;
        for (int seat = 0; seat < kSeats; ++seat) {
            const int y = 10 + seat * kRow;
            // The row of the seat that acted at this frame is lit; at a battle's start m_seat is
            // -1, so no row is lit.
            if (seat == m_seat)
                p.fillRect(QRect(4, y - 4, width() - 8, kRow - 2), QColor(40, 120, 80));
            p.setPen(Qt::white);
            const QString mark = m_gs.IsRelated(seat) ? QStringLiteral("★ ") : QString();
            p.drawText(QRect(10, y, 120, kCardH), Qt::AlignVCenter | Qt::TextWordWrap,
                       mark + SeatName(m_gs, seat));
            for (int i = 0; i < m_gs.m_handCount[seat]; ++i) {
                // Hand cards start at x = 136 and are kCardW + 4 = 44 px apart, so the fifth card
                // (i = 4) is drawn at x = 312.
                DrawCard(p, QPoint(136 + i * (kCardW + 4), y), m_gs.m_hand[seat][i], false);
            }
            const CardId field = m_gs.m_field[seat];
            // Only the field card equal to the card just played gets the thick gold border.
            if (field != kNoCard) DrawCard(p, QPoint(fieldX, y), field, field == m_card);
        }
        p.setPen(QColor(220, 230, 220));
        // The separator runs 12 px left of the field column, splitting the hands from the cards on
        // the field.
        p.drawLine(fieldX - 12, 6, fieldX - 12, height() - 6);
    }

  private:
    static constexpr int kCardW = 40, kCardH = 56, kRow = 68;

    static void DrawCard(QPainter& p, QPoint at, CardId card, bool marked) {
        const QRect r(at, QSize(kCardW, kCardH));
        p.setPen(QPen(marked ? QColor(250, 200, 40) : QColor(90, 90, 90), marked ? 3 : 1));
        p.setBrush(QColor(252, 252, 248));
        p.drawRoundedRect(r, 5, 5);
        // Diamonds and hearts are drawn red, other suits black, and the joker purple.
        const bool red = SuitOf(card) == kDiamonds || SuitOf(card) == kHearts;
        p.setPen(card == kJoker ? QColor(120, 40, 150) : red ? QColor(200, 30, 30) : Qt::black);
        static const QString kSuits[4] = {QStringLiteral("♣"), QStringLiteral("♦"),
                                          QStringLiteral("♥"), QStringLiteral("♠")};
        static const QString kRanks[13] = {
            QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
            QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
            QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"),
            QStringLiteral("A")};
        const QString text = card == kJoker ? QStringLiteral("JK")
                                            : kRanks[Slot(card)] + u'\n' + kSuits[SuitOf(card)];
        p.drawText(r, Qt::AlignCenter, text);
    }

    GameState m_gs;
    int m_seat = -1;
    CardId m_card = kNoCard;
};

CReviewWindow::CReviewWindow(const GameMoves& moves, ReviewCache cache, QWidget* parent,
                             const ReviewSettings& settings)
    : QDialog(parent), m_moves(moves), m_cache(std::move(cache)), m_settings(settings) {
    setObjectName(QStringLiteral("reviewWindow"));
    setWindowTitle(Review::tr("振り返り"));
    QFont font(PreferredGothicFamily());
    font.setPointSize(10);
    setFont(font);

    // The game played again, a frame at each card and at each battle's start.
    CGameReplay replay(m_moves);
    // Called for every move during the replay. A battle start gets seat -1 and no card, a play
    // takes its seat and card from v[0] and v[1], and a human call gets kHumanSeat.
    replay.m_onMove = [this](const GameState& gs, int move) {
        const Move& m = m_moves.moves[move];
        if (m.kind == MoveKind::kLeader) m_frames.push_back({gs, move, -1, kNoCard});
        if (m.kind == MoveKind::kPlay) m_frames.push_back({gs, move, m.v[0], m.v[1]});
        if (IsHumanCall(m)) m_frames.push_back({gs, move, kHumanSeat, kNoCard});
    };
    // On a failed replay m_failure holds the reason, and every frame is dropped so no partial game
    // is shown.
    if (!replay.Run(true, &m_failure)) m_frames.clear();

    m_caption = new QLabel;
    m_caption->setObjectName(QStringLiteral("reviewCaption"));
    m_board = new CReviewBoard;
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("reviewSlider"));
    // With no frames the range becomes 0 to 0 rather than 0 to -1.
    m_slider->setRange(0, std::max(0, Frames() - 1));
    // With no focus on the slider, the arrow and page keys reach keyPressEvent instead of being
    // taken by the slider.
    m_slider->setFocusPolicy(Qt::NoFocus);
    // ShowFrame sets the slider only when its value differs, so this connection cannot loop.
    connect(m_slider, &QSlider::valueChanged, this, &CReviewWindow::ShowFrame);
    m_choices = new QTableWidget(0, 4);
    m_choices->setObjectName(QStringLiteral("reviewChoices"));
    m_choices->setHorizontalHeaderLabels(
        {Review::tr("出せた札"), Review::tr("見えていた情報での価値"),
         Review::tr("全員の手札が見えた場合の価値"), Review::tr("判定")});
    m_choices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_choices->setFocusPolicy(Qt::NoFocus);
    m_choices->verticalHeader()->setVisible(false);
    m_choices->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("reviewSummary"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("reviewProgress"));
    m_cancel = new QPushButton(Review::tr("取りやめ"));
    m_cancel->setObjectName(QStringLiteral("reviewCancel"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    connect(m_cancel, &QPushButton::clicked, this, &CReviewWindow::CancelReview);
    auto* close = new QPushButton(Review::tr("閉じる"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_board, 3);
    layout->addWidget(m_slider);
    layout->addWidget(m_choices, 2);
    layout->addLayout(progressRow);
    layout->addLayout(bottom);
    resize(960, 760);

    if (m_cache.load) {
        if (auto kept = DecodeReview(m_cache.load());
            kept && kept->game == m_moves.game && kept->settings == m_settings) {
            m_review = std::move(kept);
        }
    }
    m_progress->setVisible(false);
    m_cancel->setVisible(false);
    // A game that cannot be replayed shows the reason and never starts a review.
    if (!m_failure.empty()) {
        //: A kept game that cannot be played again: %1 the reason.
        m_caption->setText(Review::tr("この対局は記録が壊れているため再現できません（%1）")
                               .arg(QString::fromStdString(m_failure)));
    } else if (!m_review) {
        StartReview();
    }
    // ShowFrame returns at once when there are no frames, leaving the caption as set above.
    ShowFrame(0);
    ShowSummary();
}

CReviewWindow::~CReviewWindow() {
    // The worker stops at its next play; what it finds is no longer shown.
    m_stop->store(true);
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->waitForFinished();
    }
}

void CReviewWindow::WaitForReview() {
    if (m_watcher) {
        m_watcher->waitForFinished();
        // Delivers the watcher's queued finished signal now, so Finished has run and m_review is
        // set before this returns.
        QCoreApplication::sendPostedEvents(m_watcher);
    }
}

void CReviewWindow::StartReview() {
    m_progress->setVisible(true);
    m_cancel->setVisible(true);
    // A 0-to-0 range shows a busy bar until the worker first reports a total.
    m_progress->setRange(0, 0);
    m_watcher = new QFutureWatcher<std::optional<GameReview>>(this);
    connect(m_watcher, &QFutureWatcher<std::optional<GameReview>>::finished, this,
            &CReviewWindow::Finished);
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, [this] {
        const int total = m_total->load();
        // Until a total above zero arrives the bar stays busy; after that it shows done out of
        // total.
        if (total > 0) {
            m_progress->setRange(0, total);
            m_progress->setValue(m_done->load());
        }
    });
    m_poll->start(100);
    m_watcher->setFuture(QtConcurrent::run(
        [moves = m_moves, settings = m_settings, stop = m_stop, done = m_done, total = m_total] {
            return ReviewGame(moves, settings, nullptr, [&](int d, int t) {
                done->store(d);
                total->store(t);
                // The callback returns false once a cancel has been asked for.
                return !stop->load();
            });
        }));
}

void CReviewWindow::CancelReview() {
    // Only raises the flag; Finished still runs when the worker returns.
    m_stop->store(true);
}

void CReviewWindow::Finished() {
    if (m_poll) m_poll->stop();
    m_progress->setVisible(false);
    m_cancel->setVisible(false);
    std::optional<GameReview> result = m_watcher->result();
    // An empty result, as after a cancel, leaves m_review empty and stores nothing in the cache.
    if (result) {
        m_review = std::move(result);
        if (m_cache.store) m_cache.store(EncodeReview(*m_review));
    }
    ShowChoices();
    ShowSummary();
}

void CReviewWindow::ShowSummary() {
    if (!m_failure.empty()) return;
    if (!m_review) {
        // With no review, the stop flag decides between the cancelled text and the in-progress
        // text.
        m_summary->setText(m_stop->load() ? Review::tr("振り返りの計算を取りやめました")
                                          : Review::tr("あなたの札を検討しています…"));
        return;
    }
    //: The review's summary: %1 points lost to mistakes, %2 the number of mistakes, %3 the
    //: points lost in all plays with all cards seen.
    m_summary->setText(
        Review::tr("ミスで失った点: %1（ミス %2 回）　全員の手札が見えた場合の損失: %3")
            .arg(QString::number(MistakeLoss(*m_review), 'f', 2),
                 QString::number(m_review->mistakes), QString::number(m_review->lossSeen, 'f', 2)));
}

void CReviewWindow::ShowFrame(int frame) {
    if (m_frames.empty()) return;
    // Out-of-range requests are clamped; for example, Left at frame 0 asks for -1 and stays at 0.
    m_frame = std::clamp(frame, 0, Frames() - 1);
    if (m_slider->value() != m_frame) m_slider->setValue(m_frame);
    const FrameState& f = m_frames[size_t(m_frame)];
    m_board->Show(f.gs, f.seat, f.card);
    // At a battle's start and at a call before a card the trick to come; a declaration follows
    // the trick that swept.
    const Move& shown = m_moves.moves[size_t(f.move)];
    // Battle starts and show or trump calls come before their trick, so one is added. At a
    // battle's start, with all kHandSize cards still in hand, the caption reads trick 1. A
    // battle-start frame has seat -1, so seat 0's hand count is used.
    const bool before = f.seat < 0 || (IsHumanCall(shown) && shown.kind != MoveKind::kDeclare);
    const int trick = kHandSize - f.gs.m_handCount[f.seat < 0 ? 0 : f.seat] + (before ? 1 : 0);
    //: Where the review is: %1 the game, %2 the battle, %3 the trick, %4 the trump suit.
    QString caption = Review::tr("第%1ゲーム　第%2バトル　%3トリック目　切り札: %4")
                          .arg(QString::number(m_moves.game), QString::number(f.gs.m_battle),
                               QString::number(trick), SuitName(f.gs.m_trump));
    if (IsHumanCall(shown)) {
        caption += u'\n' + CallLine(shown);
    } else if (f.seat >= 0) {
        //: Who played which card: %1 the player, %2 the card.
        caption += u'\n' +
                   Review::tr("%1が%2を出しました").arg(SeatName(f.gs, f.seat), UiCardName(f.card));
        // A computer's card: the step of its order that chose it.
        const QString reason = PlayReasonLine(m_moves.moves[size_t(f.move)].why);
        // An empty reason adds nothing to the caption.
        if (!reason.isEmpty()) caption += QStringLiteral("　") + reason;
    } else {
        caption += u'\n' + Review::tr("バトル開始時の全員の手札");
    }
    m_caption->setText(caption);
    ShowChoices();
}

void CReviewWindow::ShowChoices() {
    // Rows are cleared first, so a frame without a reviewed decision shows an empty table.
    m_choices->setRowCount(0);
    if (m_frames.empty() || !m_review) return;
    const FrameState& f = m_frames[size_t(m_frame)];
    const DecisionReview* d = nullptr;
    for (const DecisionReview& each : m_review->decisions) {
        // When several decisions share this move, the last one is used.
        if (each.move == f.move) d = &each;
    }
    // The first column's heading follows the decision shown (the cards' one where there is none).
    const bool card = !d || d->kind == DecisionKind::kCard;
    m_choices->horizontalHeaderItem(0)->setText(card ? Review::tr("出せた札")
                                                     : Review::tr("選べた答え"));
    // With no decision only the heading is reset, to the cards' wording.
    if (!d) return;
    double best = d->choices.front().known;
    for (const ChoiceValue& c : d->choices) best = std::max(best, c.known);
    m_choices->setRowCount(int(d->choices.size()));
    for (int i = 0; i < int(d->choices.size()); ++i) {
        const ChoiceValue& c = d->choices[size_t(i)];
        const QString name = ChoiceName(d->kind, c);
        QStringList marks;
        if (i == d->chosen) marks << (card ? Review::tr("出した札") : Review::tr("選んだ答え"));
        // Equality is exact, so every choice tied with the best value gets the mark.
        if (c.known == best) marks << Review::tr("最善");
        if (i == d->chosen && d->mistake)
            marks << Review::tr("ミス（%1点）").arg(Points(-d->lossKnown));
        const QString cells[4] = {name, Points(c.known), Points(c.seen), marks.join(u'　')};
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (i == d->chosen) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                // Only the chosen row of a mistaken decision is tinted red; a sound choice stays
                // bold only.
                if (d->mistake) item->setBackground(QColor(250, 200, 200));
            }
            m_choices->setItem(i, col, item);
        }
    }
}

int CReviewWindow::FrameOfMove(int move) const {
    // Returns the first frame made at this move, or -1 when the move made no frame.
    for (int i = 0; i < Frames(); ++i) {
        if (m_frames[size_t(i)].move == move) return i;
    }
    return -1;
}

int CReviewWindow::TrickFrame(int step) const {
    // A trick's first frame is the one whose field holds one card (or a battle's start).
    const auto first = [this](int i) {
        const FrameState& f = m_frames[size_t(i)];
        return f.seat < 0 || f.gs.FieldCount() == 1;
    };
    int i = m_frame;
    // The do-while moves at least one frame, so a trick start is never returned when already
    // standing on it.
    do {
        i += step;
    } while (i > 0 && i < Frames() - 1 && !first(i));
    return std::clamp(i, 0, Frames() - 1);
}

void CReviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            return ShowFrame(m_frame - 1);
        case Qt::Key_Right:
            return ShowFrame(m_frame + 1);
        case Qt::Key_Home:
            return ShowFrame(0);
        case Qt::Key_End:
            return ShowFrame(Frames() - 1);
        case Qt::Key_PageUp:
            return ShowFrame(TrickFrame(-1));
        case Qt::Key_PageDown:
            return ShowFrame(TrickFrame(+1));
        // Other keys go to QDialog, so Escape still closes the window.
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace quintrick
