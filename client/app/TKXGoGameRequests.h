#pragma once

// Agreeing on the conditions of a Go game in a paired play room: the room
// owner's first proposal, the answer to a proposal (agree, refuse or change),
// the challenger's refusal, and the notices when one side's room tabs are
// full. The main window owns one and forwards its methods of the same names.

#include "client/protocol/GoPlayMessages.h"

#include <functional>
#include <memory>

class TDialogGameRequest;
class TKXGoUserInfo;

// What the conditions reach of the main window.
class TKXGoGameRequestsHost {
public:
    virtual ~TKXGoGameRequestsHost() = default;
    virtual QString text(const char* key) const = 0;
    virtual const TKXGoUserInfo* selfUser() const = 0;
    // The hall's record of an online user; null when the hall does not list him.
    virtual const TKXGoUserInfo* hallUser(const QString& usid) const = 0;
    virtual bool isBlocked(const QString& usid) const = 0;
    // The Go play or watching room of a number on the tabs (room types 2
    // and 3), and the room type of any room on a tab (0 for none).
    virtual TKXGoPlayRoomTarget* playRoom(qint32 roomid) = 0;
    virtual qint32 roomType(qint32 roomid) = 0;
    // A new conditions dialog, and showing it modally in the centre.
    virtual std::unique_ptr<TDialogGameRequest> crt_GameRequestDlg() = 0;
    virtual int showModal(TDialogGameRequest& dlg) = 0;
    virtual void set_GmResting(bool resting) = 0;
    // The owner starts the agreed game.
    virtual void dotrs_GMStart(qint32 roomid) = 0;
    virtual void do_SendUsCmd(const QString& userid, const QString& cmdmsg) = 0;
    virtual void Show_KXFMsgDlg(const QString& showstr) = 0;
    virtual void add_HallInfo(const QString& html) = 0;
};

class TKXGoGameRequests {
public:
    TKXGoGameRequests(TKXGoGameRequestsHost& host, TKXGONETTransActionRoot& root) : host_(host), send_(root) {}

    // The owner's first proposal, from a rule (a rematch) or from the
    // dialog's defaults for a kind of game.
    void dotrs_FirstShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleif, const QString& userother);
    void dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& userother);
    // Answers a proposal of the other player.
    void dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo);
    // Sends changed conditions back.
    void dotrs_EditGameArrange(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo);
    // The challenger seat's result; 3: the challenger refused.
    void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok);
    // The own side cancelled the game before it began.
    void game_CnlSelf(qint32 roomid);
    // The own room tabs were full when a game with the user was to open.
    void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype);
    // The other user's room tabs were full.
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid);

private:
    // Shows the first proposal set up by setup (given the level difference)
    // and sends what the owner chose.
    void firstProposal(qint32 roomid, const QString& userother,
                       const std::function<void(TDialogGameRequest&, qint32 leveldiff)>& setup);
    // The refusal of the room's game: heart beat off, challenger gone, cancel.
    void refuse(qint32 roomid, TKXGoPlayRoomTarget& room);
    QString userLabel(const TKXGoUserInfo* user) const;

    TKXGoGameRequestsHost& host_;
    TKXGoPlaySender send_;
};
