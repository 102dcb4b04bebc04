#pragma once

// The main window's side of the draughts contest rooms: the shared contest
// room side with the draughts hall, chat lines and full-screen window.

#include "CZKMFormContestRooms.h"

#include "client/draughts/room/CFmPDZKCntGmRm.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormPDContest final : public TZKMFormContestRooms {
public:
    explicit TZKMFormPDContest(TZKMForm& form);

    // The contest room of a number: in its full-screen window, else on a tab.
    draughts::TFmPDZKCntGmRm* get_PDZKCntGmRm(qint32 roomid) const;

    // ---- TKXContestRoomHost
    void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) override;
    QString chatLine(const QString& userid, const QString& msg) const override;
    void removeOnlineUser(const QString& usid) override;

private:
    std::unique_ptr<TDlgCtGmFullScrRoom> crt_FullScreenWindow() override;
};

// A new draughts contest room for the room table.
std::unique_ptr<TKXGoFrameInterface> crt_PDContestRoom(TZKMForm& form);
