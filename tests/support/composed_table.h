// A table composed offscreen with the real artwork, for the tests that look at its pixels: the
// surfaces, the card sheet from the card data file beside the test, the card backs, and a game
// in its first battle in which every seat holds ten cards (seat s the cards s, s + 5, ...).
#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>

#include "memory_profile.h"
#include "recording_box.h"
#include "table/card_backs.h"
#include "table/table.h"

namespace quintrick::test {

struct ComposedTable {
    // Called from a fixture's SetUp (ASSERT_NO_FATAL_FAILURE(PrepareTable())).
    void PrepareTable() {
        ASSERT_TRUE(table.BuildSurfaces());
        ASSERT_TRUE(table.LoadCardSheet(CardDataFolder())) << "the card data file beside the test";
        CardBackContext ctx{table.m_s, profile, messages, {}};
        ASSERT_TRUE(PrepareCardBacks(ctx, true));
        gs.ResetAtInitialUpdate();
        gs.m_notReady = 0;
        gs.m_phase = 1;
        gs.m_game = 1;
        gs.m_battle = 1;
        gs.m_trump = 0;
        const char* names[kSeats] = {"大鴉", "百舌", "喜鵲", "蒼鷺", "紅隼"};
        for (int player = 0; player < kSeats; ++player) gs.m_playerName[player] = names[player];
        gs.m_seatPlayer = {0, 1, 2, 3, 4};
        for (int seat = 0; seat < kSeats; ++seat) {
            gs.m_handCount[seat] = kHandSize;
            for (int i = 0; i < kHandSize; ++i) gs.m_hand[seat][i] = CardId(seat + 5 * i);
        }
        gs.m_field.fill(kNoCard);
        gs.m_turn = 2;
        gs.m_leader = 2;
        gs.m_pictureTaker.fill(-1);
        table.SetKakudo(21);
    }

    static QString CardDataFolder() {
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    }

    GameState gs;
    SettingCopies settings;
    MemoryProfile profile;
    RecordingBox messages;
    CTable table{gs, settings, profile, messages};
};

}  // namespace quintrick::test
