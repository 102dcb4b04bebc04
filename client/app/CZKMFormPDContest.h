#pragma once

// The main window's side of the draughts contest rooms: what a contest room
// needs of the program (the guess-first dialog, the full-screen window, the
// hall, the contest texts), and where the rooms open (a tab, or a
// full-screen window for a player).

#include "client/draughts/room/CFmPDZKCntGmRm.h"
#include "client/room/TDlgZKCntGuessFst.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormPDContest final : public draughts::TKXPDCntRoomHost {
public:
    explicit TZKMFormPDContest(TZKMForm& form);

    // The contest room of a number: in its full-screen window, else on a tab.
    draughts::TFmPDZKCntGmRm* get_PDZKCntGmRm(qint32 roomid) const;
    // The full-screen window of a room, made when there is none.
    draughts::TFmPDZKCntGmRm* fullScreenRoom(qint32 roomid, const QString& gmid, bool showNow);

    // ---- TKXPDCntRoomHost
    qint32 guessFirst(qint32 rmid, bool isfst) override;
    void dSnd_ZKGm_GmGusFst(qint32 rmid, bool firstchoice, bool isfst) override;
    void setFullScreen(qint32 rmid, bool full) override;
    void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) override;
    QString contestGameText(const QString& cntid, const QString& gmid) const override;
    QString doMsg_CntGmOver(const QString& cntid, const QString& gmid, bool iswin, bool isstdoff) override;
    QString chatLine(const QString& userid, const QString& msg) const override;

private:
    TZKMForm& form_;
    TKXZKGuessPictures guessPictures_;
};

// A new draughts contest room for the room table.
std::unique_ptr<TKXGoFrameInterface> crt_PDContestRoom(TZKMForm& form);
