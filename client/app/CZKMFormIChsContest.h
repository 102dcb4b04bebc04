#pragma once

// The main window's side of the chess contest rooms: the shared contest room
// side with the chess hall, chat lines and full-screen window, and the
// handler's opener and finder of the rooms.

#include "CZKMFormContestRooms.h"

#include "client/ichess/room/CFmICZKCntGmRm.h"
#include "client/protocol/IChsContestTargets.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormIChsContest final : public TZKMFormContestRooms, public ichess::TKXIChsContestOpener {
public:
    explicit TZKMFormIChsContest(TZKMForm& form);

    // ---- TKXIChsContestOpener
    TFmICZKCntGmRm* get_ICZKCntGmRm(qint32 roomid) const override;
    ichess::TFmICZKCntGmRmTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen) override;
    void showContestRoom(ichess::TFmICZKCntGmRmTarget& room) override;
    bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const override {
        return TZKMFormContestRooms::contestWantsFullScreen(cntid, gmid);
    }

    // ---- TKXContestRoomHost
    void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) override;
    QString chatLine(const QString& userid, const QString& msg) const override;
    void removeOnlineUser(const QString& usid) override;

private:
    std::unique_ptr<TDlgCtGmFullScrRoom> crt_FullScreenWindow() override;
};

// A new chess contest room for the room table.
std::unique_ptr<TKXGoFrameInterface> crt_ICContestRoom(TZKMForm& form);
