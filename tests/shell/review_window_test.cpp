// The review window on a kept game: a frame at every card and battle start, the keys that step
// through them, the human's choices with their values once the review is made off the GUI
// thread, the review kept and read back instantly, and a cancelled review.
#include "shell/review_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "match_runner.h"
#include "shell/play_reason.h"
#include "shell/result_panel.h"

namespace quintrick::testing {
namespace {

// Plays one match from seed `start` with the human's seat run by the rule policy and returns the
// first game's moves. The recorder is added as an observer before Start, so it sees every move
// from the deal on. If the host asks to close first, the moves come back incomplete, which is why
// callers assert Complete().
GameMoves FirstGame(int start, ComputerLevel computers = ComputerLevel::kRules) {
    RunnerOptions options;
    options.human = HumanPolicy::kRules;
    options.computers = computers;
    options.samples = 8;
    MatchRunner runner(3, start, 1, options);
    runner.m_host.m_keepLog = false;
    CMoveRecorder recorder(runner.m_gs);
    runner.m_host.AddObserver(&recorder);
    runner.Start();
    while (!recorder.Moves().Complete() && !runner.m_host.m_closeRequested) runner.Step();
    return recorder.Moves();
}

// For show and trump moves, v[0] holds the seat that made them, so only the human's own calls
// count here.
bool IsHumansShowOrTrump(const Move& m) {
    return (m.kind == MoveKind::kShow || m.kind == MoveKind::kTrump) && m.v[0] == kHumanSeat;
}

// sendEvent delivers the press at once, so the widget's key handler has run when Press returns. No
// key release is sent.
void Press(QWidget& w, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// The expected frame count comes from the move list: one frame per play, one per leader move (a
// battle start) and one per call of the human.
TEST(ReviewWindow, StepsThroughTheGameAndShowsTheChoicesOnceReviewed) {
    const GameMoves moves = FirstGame(5151);
    ASSERT_TRUE(moves.Complete());
    int plays = 0, battles = 0, calls = 0;
    for (const Move& m : moves.moves) {
        plays += m.kind == MoveKind::kPlay;
        battles += m.kind == MoveKind::kLeader;
        // A declaration counts as one of the human's calls when its v[1] is 0, alongside the
        // human's shows and trumps.
        calls += IsHumansShowOrTrump(m) || (m.kind == MoveKind::kDeclare && m.v[1] == 0);
    }
    std::string kept;
    int stored = 0;
    // The cache reads and writes the local `kept` string, and `stored` counts the writes. It
    // starts empty, so the first window has nothing kept and must make its own review.
    ReviewCache cache{[&kept] { return kept; },
                      [&](const std::string& text) {
                          kept = text;
                          ++stored;
                      }};
    const ReviewSettings settings{16, kMistakeThreshold};
    {
        CReviewWindow window(moves, cache, nullptr, settings);
        // The frame count is ready at construction while the review still runs, as the visible
        // progress bar shows.
        EXPECT_EQ(window.Frames(), plays + battles + calls);
        EXPECT_TRUE(window.findChild<QProgressBar*>("reviewProgress")->isVisibleTo(&window));
        // WaitForReview blocks until the review made off the GUI thread is done. After it, the bar
        // is hidden, the cache was written exactly once, and the summary text contains a colon.
        window.WaitForReview();
        ASSERT_TRUE(window.Reviewed());
        EXPECT_FALSE(window.findChild<QProgressBar*>("reviewProgress")->isVisibleTo(&window));
        EXPECT_EQ(stored, 1);
        EXPECT_NE(window.findChild<QLabel*>("reviewSummary")->text().indexOf(u':'), -1);
        // The keys: one card on, the end, the start, a trick on.
        Press(window, Qt::Key_Right);
        EXPECT_EQ(window.Frame(), 1);
        Press(window, Qt::Key_End);
        EXPECT_EQ(window.Frame(), window.Frames() - 1);
        Press(window, Qt::Key_Home);
        EXPECT_EQ(window.Frame(), 0);
        Press(window, Qt::Key_PageDown);  // the first card of the first trick
        // Frame 0 comes before any card, so the first PageDown lands on frame 1. The next one
        // moves five cards, to 6, and PageUp goes back from 6 to 1.
        EXPECT_EQ(window.Frame(), 1);
        Press(window, Qt::Key_PageDown);  // five cards on: the first of the second trick
        EXPECT_EQ(window.Frame(), 6);
        Press(window, Qt::Key_PageUp);
        EXPECT_EQ(window.Frame(), 1);
        // At each of the human's plays with a choice, the choices with the card played marked.
        const auto* choices = window.findChild<QTableWidget*>("reviewChoices");
        // Only frames at the human's decisions fill the choices table. Every such frame must mark
        // exactly one row in bold: the card actually played.
        int shown = 0;
        for (int f = 0; f < window.Frames(); ++f) {
            window.ShowFrame(f);
            if (choices->rowCount() == 0) continue;
            ++shown;
            int marked = 0;
            for (int r = 0; r < choices->rowCount(); ++r)
                marked += choices->item(r, 0)->font().bold();
            EXPECT_EQ(marked, 1) << "frame " << f;
        }
        // Equal counts mean every reviewed decision has a frame with choices, and no other frame
        // shows any.
        EXPECT_EQ(shown, static_cast<int>(window.Review()->decisions.size()));
        EXPECT_GT(shown, 0);
    }
    // Opened again: the kept review is there at once, nothing is made again.
    CReviewWindow again(moves, cache, nullptr, settings);
    EXPECT_TRUE(again.Reviewed());
    EXPECT_FALSE(again.findChild<QProgressBar*>("reviewProgress")->isVisibleTo(&again));
    again.WaitForReview();
    EXPECT_EQ(stored, 1);
}

// Tries seeds 5000, 5007, 5014 and so on, below 5200, and keeps the first game in which the human
// shows cards or names trump.
TEST(ReviewWindow, TheHumansCallsHaveTheirFramesAndTheirChoices) {
    GameMoves moves;
    int showOrTrump = 0;
    for (int start = 5000; start < 5200 && showOrTrump == 0; start += 7) {
        moves = FirstGame(start);
        showOrTrump =
            int(std::count_if(moves.moves.begin(), moves.moves.end(), IsHumansShowOrTrump));
    }
    ASSERT_GT(showOrTrump, 0) << "no first game in which the human shows cards or names trump";
    CReviewWindow window(moves, {}, nullptr, {16, kMistakeThreshold});
    window.WaitForReview();
    ASSERT_TRUE(window.Reviewed());
    int calls = 0;
    // Any decision that is not a card play is a call, and each call must have its own frame.
    for (const DecisionReview& d : window.Review()->decisions)
        calls += d.kind != DecisionKind::kCard;
    const auto* choices = window.findChild<QTableWidget*>("reviewChoices");
    const auto* caption = window.findChild<QLabel*>("reviewCaption");
    int callFrames = 0, named = 0;
    for (int f = 0; f < window.Frames(); ++f) {
        window.ShowFrame(f);
        // Call frames are told from card frames by the first column's header text.
        if (choices->rowCount() == 0 || choices->horizontalHeaderItem(0)->text() != "選べた答え")
            continue;
        ++callFrames;
        int marked = 0;
        for (int r = 0; r < choices->rowCount(); ++r) marked += choices->item(r, 0)->font().bold();
        EXPECT_EQ(marked, 1) << "frame " << f;
        // Only shows and trumps put one of these two phrases in the caption, so `named` must equal
        // the number of such moves, not the number of all calls.
        named += caption->text().contains("見せ札に") || caption->text().contains("切り札を");
    }
    EXPECT_EQ(callFrames, calls);
    EXPECT_EQ(named, showOrTrump);
}

// Cancelling right after construction still lets WaitForReview return. Nothing is reviewed or
// stored, yet the frames stay available and End reaches the last one.
TEST(ReviewWindow, ACancelledReviewLeavesTheGameToStepThrough) {
    const GameMoves moves = FirstGame(777);
    int stored = 0;
    CReviewWindow window(moves, {{}, [&](const std::string&) { ++stored; }}, nullptr,
                         {kDefaultSamples, kMistakeThreshold});
    window.CancelReview();
    window.WaitForReview();
    EXPECT_FALSE(window.Reviewed());
    EXPECT_EQ(stored, 0);
    EXPECT_GT(window.Frames(), 10);
    Press(window, Qt::Key_End);
    EXPECT_EQ(window.Frame(), window.Frames() - 1);
}

TEST(ReviewWindow, ADamagedGameIsRefusedWithItsReason) {
    GameMoves moves = FirstGame(4000);
    for (Move& m : moves.moves) {
        if (m.kind == MoveKind::kPlay && m.v[0] == kHumanSeat) {
            // The swap always changes the card: 51 becomes 50, and any other value, say 12,
            // becomes 51. This changes the human's first play, so the game no longer replays as
            // recorded.
            m.v[1] = m.v[1] == 51 ? 50 : 51;
            break;
        }
    }
    // A refused game has no frames and no review, and its caption's text must contain "move".
    CReviewWindow window(moves, {}, nullptr, {8, kMistakeThreshold});
    EXPECT_EQ(window.Frames(), 0);
    EXPECT_FALSE(window.Reviewed());
    EXPECT_NE(window.findChild<QLabel*>("reviewCaption")->text().indexOf(QStringLiteral("move")),
              -1);
}

TEST(ReviewWindow, EveryComputerCardShowsWhyItWasChosen) {
    // The characters' orders and the sampling player: every step they name has its words, and
    // the caption at each card says them for a computer's card and nothing for the human's.
    for (const ComputerLevel level : {ComputerLevel::kRules, ComputerLevel::kStrong}) {
        const GameMoves moves = FirstGame(2024, level);
        ASSERT_TRUE(moves.Complete());
        CReviewWindow window(moves, {}, nullptr, {8, kMistakeThreshold});
        // The captions come from the recorded moves, not from the review, so they are read after
        // cancelling. The WaitForReview call at the end lets the worker finish before the window
        // goes.
        window.CancelReview();
        const auto* caption = window.findChild<QLabel*>("reviewCaption");
        const QString line = PlayReasonLine("search");
        // `head` is the part of the reason line that comes before the reason's own words. It must
        // be non-empty, or the absence check for human cards would prove nothing.
        const QString head = line.left(line.indexOf(PlayReasonText("search")));
        ASSERT_FALSE(head.isEmpty());
        int computerCards = 0, humanCards = 0;
        for (int move = 0; move < int(moves.moves.size()); ++move) {
            const Move& m = moves.moves[size_t(move)];
            if (m.kind != MoveKind::kPlay) continue;
            window.ShowFrame(window.FrameOfMove(move));
            const QString shown = caption->text();
            // A play with no recorded step name is the human's card, and its caption must carry no
            // reason line.
            if (m.why.empty()) {
                ++humanCards;
                EXPECT_EQ(shown.indexOf(head), -1) << shown.toStdString();
                continue;
            }
            ++computerCards;
            const QString reason = PlayReasonText(m.why);
            EXPECT_FALSE(reason.isEmpty()) << "no words for the step " << m.why;
            EXPECT_NE(shown.indexOf(PlayReasonLine(m.why)), -1)
                << m.why << ": " << shown.toStdString();
        }
        EXPECT_GT(computerCards, 3 * humanCards);
        EXPECT_GT(humanCards, 0);
        window.WaitForReview();
    }
}

TEST(ReviewWindow, StepNamesTurnIntoTheirOwnWords) {
    struct Case {
        const char* why;
        bool words;
    };
    // Each known step name has its own distinct words, and its line contains those words. The
    // empty name, the name with a trailing space and an unknown name give empty text and an empty
    // line, so the lookup matches exact names only.
    const Case cases[] = {
        {"take-trick", true},   {"lowest-of-suit", true}, {"joker-lead", true},   {"search", true},
        {"only-choice", true},  {"no-world", true},       {"lowest-legal", true}, {"", false},
        {"take-trick ", false}, {"unknown-step", false},
    };
    QStringList seen;
    for (const Case& c : cases) {
        const QString text = PlayReasonText(c.why);
        EXPECT_EQ(!text.isEmpty(), c.words) << c.why;
        EXPECT_EQ(!PlayReasonLine(c.why).isEmpty(), c.words) << c.why;
        if (c.words) {
            EXPECT_FALSE(seen.contains(text)) << c.why << " says what another step says";
            EXPECT_NE(PlayReasonLine(c.why).indexOf(text), -1) << c.why;
            seen << text;
        }
    }
}

TEST(ResultPanel, TheReviewButtonAndVAskForTheReviewTheOtherKeysJustClose) {
    GameResult result;
    result.game = 4;
    struct Case {
        int key;  // 0: the review button is clicked
        int answer;
    };
    // V and the review button answer kReview. Return, Space and Escape just close with Accepted.
    const Case cases[] = {{Qt::Key_V, CResultPanel::kReview},
                          {0, CResultPanel::kReview},
                          {Qt::Key_Return, QDialog::Accepted},
                          {Qt::Key_Space, QDialog::Accepted},
                          {Qt::Key_Escape, QDialog::Accepted}};
    for (const Case& c : cases) {
        CResultPanel panel(result);
        // A zero-delay timer tied to the panel fires only once exec's event loop runs, so the
        // click or key reaches the dialog while it is open.
        QTimer::singleShot(0, &panel, [&panel, key = c.key] {
            if (key == 0) {
                panel.findChild<QPushButton*>("resultReview")->click();
            } else {
                Press(panel, key);
            }
        });
        EXPECT_EQ(panel.exec(), c.answer) << c.key;
    }
}

}  // namespace
}  // namespace quintrick::testing
