#pragma once

// The main window's side of the Chinese chess contest rooms: the shared
// contest room side with the Chinese chess hall, chat lines and full-screen
// window.

#include "CZKMFormContestRooms.h"

#include "client/cchess/room/CFmCCZKCntGmRm.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormCChsContest final : public TZKMFormContestRooms, public TKXCChsPreparedChat {
public:
    explicit TZKMFormCChsContest(TZKMForm& form);

    // The contest room of a number: in its full-screen window, else on a tab.
    TFmCCZKCntGmRm* get_CCZKCntGmRm(qint32 roomid) const;

    // ---- TKXContestRoomHost
    void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) override;
    QString chatLine(const QString& userid, const QString& msg) const override;
    void removeOnlineUser(const QString& usid) override;
    // ---- TKXCChsPreparedChat
    QString preparedChatLine(const QString& userid, qint32 msgid) const override;

private:
    std::unique_ptr<TDlgCtGmFullScrRoom> crt_FullScreenWindow() override;
};

// A new Chinese chess contest room for the room table.
std::unique_ptr<TKXGoFrameInterface> crt_CCContestRoom(TZKMForm& form);
