#pragma once

// The main window's side of the contest rooms of draughts and Chinese chess:
// what a contest room needs of the program (the guess-first dialog, the
// full-screen window, the contest texts), and where the rooms open (a tab,
// or a full-screen window for a player). Each game's side adds its hall,
// its chat lines and the making of its room and window.

#include "client/room/TDlgCtGmFullScrRoom.h"
#include "client/room/TDlgZKCntGuessFst.h"

#include <memory>

class TZKMForm;

class TZKMFormContestRooms : public TKXContestRoomHost {
public:
    // The contest room of a number of this game: in its full-screen window,
    // else on a tab; null for none.
    TKXContestGameFrame* contestRoom(qint32 roomid) const;
    // The room of a number: in a full-screen window (the kept one, else a
    // new one, shown at once when showNow), else the open one or a new tab.
    TKXContestGameFrame* openRoom(qint32 roomid, const QString& gmid, bool fullscreen, bool showNow);
    // Shows a room just set up: its window, or its tab (brought to the
    // front when activateTab).
    void showRoom(TKXContestGameFrame& room, bool activateTab);
    // Whether a player's game of the contest opens full screen: a
    // user-created contest's own flag decides, else the game's kind; full
    // screen when the contest area knows neither.
    bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const;

    // ---- TKXContestRoomHost
    qint32 guessFirst(qint32 rmid, bool isfst) override;
    void dSnd_ZKGm_GmGusFst(qint32 rmid, bool firstchoice, bool isfst) override;
    void dts_ZKCTGM_JdgResult(qint32 rmid, qint32 jdg) override;
    void setFullScreen(qint32 rmid, bool full) override;
    QString contestGameText(const QString& cntid, const QString& gmid) const override;
    QString firstMoveText(const QString& gmid, bool isaddgm) const override;
    QString doMsg_CntGmOver(const QString& cntid, const QString& gmid, bool iswin, bool isstdoff) override;
    void rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) override;
    bool secondCuesSilenced() const override;
    QByteArray clockCueWave(TKXClockCue cue) const override;

protected:
    TZKMFormContestRooms(TZKMForm& form, qint32 chessType);
    // A new full-screen window of the game.
    virtual std::unique_ptr<TDlgCtGmFullScrRoom> crt_FullScreenWindow() = 0;

    TZKMForm& form_;
    TKXZKGuessPictures guessPictures_;

private:
    qint32 chessType_;
};
