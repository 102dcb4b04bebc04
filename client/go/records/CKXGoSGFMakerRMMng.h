#pragma once

// The board of the record maker room: a position made on an empty board
// (mode 12), a loaded record browsed move by move (mode 10), and trial
// moves from the position on the board (mode 11). A left click places a
// stone of the side to move or of a chosen colour, or the next number or
// letter label; the made or tried position is handed out as a new record.
// The board sends nothing to the server.

#include "client/go/CKXGoStudyRMMng.h"

#include <memory>

// The lesson board's host for a board that sends nothing.
class TKXGoSilentStudyHost : public TKXGoStudyRMHost {
public:
    void sendTrs(qint32, const QStringList&) override {}
    void boardNotice(int, int, int, bool) override {}
};

// (No meta-object of its own: the silent host goes first, so that it is
// made before the board that refers to it.)
class TKXGoSGFMakerRMMng final : private TKXGoSilentStudyHost, public TKXGoStudyRMMng {
public:
    static constexpr int kModMaking = kModFree;
    static constexpr int kModBrowsing = kModRecord;
    static constexpr int kModTrying = kModRecordStudy;

    TKXGoSGFMakerRMMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services);

    // An empty making board of the current size, Black to move; gives 1.
    int clear_RMBoard(bool send) override;
    // Removes the labels and leaves no label armed: 1 when there were any.
    int clear_Marks(bool send);
    // Marks are chosen while making or trying; otherwise stones alternate.
    void set_MarkMode(int mode);
    // Who moves next, only while trying.
    void set_IsBlackFirst(bool black);
    // Trying from the position on the board: 1, or 0 when already trying.
    int set_ToStudyPlay();
    // Back to making or browsing: 1, or 0 when not trying.
    int set_ToStudyOnly();

    // A jump to a move of the record; nothing below move 1.
    int go_ToNum(int num) { return num < 1 ? 0 : TKXGoStudyRMMng::go_ToNum(num); }
    // A copy of a record, browsed; one without setup stones opens at its
    // last move. 1, or -1 for none.
    int load_SGFObject(const TKXGoSGFInfo* sgfobj);

    // The record to keep, by mode: the made position, the loaded record, or
    // the tried line from its start position.
    std::unique_ptr<TKXGoSGFInfo> get_SaveSGFObj(const QString& name, const QString& result) const;
    QString get_SaveSGFString(const QString& name, const QString& result) const;

    int Stdy_TempMod() const { return stdy_tempmod; }
    // The stones on the board when trying began.
    const QList<TKXGoStone>& Study_IniStoneList() const { return NowBdStones(); }
    // The labels on the board.
    const QList<Stone_Mark>& board_Marks() const { return modeMarks(); }

protected:
    bool regret_MarksLast(bool restored) const override { return restored; }

private:
    // The stones the user placed that still stand, in placing order.
    QList<TKXGoStone> standing_Placed() const;

    int stdy_tempmod = kModMaking;
};
