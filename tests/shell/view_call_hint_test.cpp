// The hint at every decision of the human on the real view: the show cards, the trump, the
// joker's suit, the first lead and the declarations are answered, with an answer the game takes,
// and the same position gives the same hint.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <map>

#include "engine/strings.h"
#include "engine/trick_rules.h"
#include "shell/hint_search.h"
#include "window_fixture.h"

namespace quintrick::testing {
namespace {

class ViewCallHint : public StartedWindow {
  protected:
    // Asks for the hint and waits for its answer; the hint's text (empty when none came).
    QString AskAndWait() {
        const size_t before = dialogs.hints.size();
        view().HideHintTip();
        EXPECT_TRUE(view().RequestHint());
        view().Hint().WaitForWorker();
        for (int i = 0; i < 1000 && view().Hint().Open(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        if (dialogs.hints.size() > before) return dialogs.hints.back();
        const bool shown = view().HintTip() && view().HintTip()->isVisible();
        return shown ? view().LastHintText() : QString();
    }

    // The hint at an open question, twice: the same both times and one the game takes.
    void CheckQuestion(CallKind kind) {
        const QString first = AskAndWait();
        ASSERT_FALSE(first.isEmpty()) << "kind " << int(kind);
        const CallResult call = view().LastHintCall();
        EXPECT_EQ(call.kind, kind);
        ASSERT_FALSE(call.options.empty());
        if (kind == CallKind::kTrump || kind == CallKind::kJokerSuit) {
            EXPECT_TRUE(call.best.answer >= 0 && call.best.answer < kSuits);
        } else {
            EXPECT_TRUE(call.best.answer == 0 || call.best.answer == 1);
        }
        EXPECT_TRUE(first.startsWith(QStringLiteral("ヒント: "))) << first.toStdString();
        // The second hint for the same position is the same; the tip gives a line per choice.
        EXPECT_EQ(AskAndWait(), first);
        if (call.worlds > 0) {
            EXPECT_EQ(first.count(QLatin1Char('\n')), qsizetype(call.options.size()));
        }
        ++seen[kind];
    }

    // The show card hint: the marked card is the first of the pair, in the hand, and taken.
    void CheckShowCards() {
        const QString first = AskAndWait();
        ASSERT_FALSE(first.isEmpty());
        const CallResult call = view().LastHintCall();
        EXPECT_EQ(call.kind, CallKind::kShowCards);
        const int pos = gs().m_cursor;
        ASSERT_TRUE(pos >= 0 && pos < gs().m_handCount[kHumanSeat]);
        EXPECT_EQ(gs().m_hand[kHumanSeat][pos], call.best.cards[gs().m_showCount]);
        EXPECT_NE(call.best.cards[0], call.best.cards[1]);
        ASSERT_NE(view().HintTip(), nullptr);
        EXPECT_TRUE(view().HintTip()->isVisible());
        EXPECT_EQ(AskAndWait(), first);
        ++seen[CallKind::kShowCards];
    }

    std::map<CallKind, int> seen;
};

TEST_F(ViewCallHint, EveryDecisionOfTheHumanGetsAStableLegalHint) {
    dialogs.realPauses = false;
    dialogs.onMessage = [this](int id) {
        if (id == kMsgAskLead) CheckQuestion(CallKind::kLead);
        if (id == kMsgRelatedSweepAsk || id == kMsgUnrelatedSweepAsk) {
            CheckQuestion(CallKind::kDeclaration);
        }
    };
    dialogs.onSuit = [this](std::string_view prompt) {
        CheckQuestion(prompt.empty() ? CallKind::kJokerSuit : CallKind::kTrump);
    };
    const auto enough = [this] {
        return seen[CallKind::kShowCards] >= 1 && seen[CallKind::kTrump] >= 1 &&
               seen[CallKind::kJokerSuit] >= 1 && seen[CallKind::kLead] >= 1;
    };
    for (long step = 0; step < 200'000 && !enough(); ++step) {
        if (::testing::Test::HasFailure()) return;
        if (view().HintAvailable() && gs().m_phase == kShowingCards) {
            CheckShowCards();
            QTest::keyClick(&view(), Qt::Key_Return);  // puts out the hinted card
            continue;
        }
        if (view().HintAvailable() && gs().m_phase == kPlaying) {
            // The joker first when it may be led, so that its suit is asked for.
            int pos = 0;
            const auto& hand = gs().m_hand[kHumanSeat];
            if (!(gs().m_leader == kHumanSeat && hand[0] == kJoker &&
                  IsLegalPlay(gs(), kHumanSeat, kJoker) == Rule::kNone)) {
                pos = FirstLegalPosition(gs(), kHumanSeat);
            }
            gs().m_cursor = pos;
            QTest::keyClick(&view(), Qt::Key_Return);
            continue;
        }
        view().FireTimer(kGameTimerEvent);
    }
    EXPECT_TRUE(enough()) << "show " << seen[CallKind::kShowCards] << ", trump "
                          << seen[CallKind::kTrump] << ", joker " << seen[CallKind::kJokerSuit]
                          << ", lead " << seen[CallKind::kLead];
}

}  // namespace
}  // namespace quintrick::testing
