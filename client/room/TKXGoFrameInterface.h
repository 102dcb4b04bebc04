#pragma once

// The frame from which every room of every game derives. The main window
// finds a room by number, type and game and reaches it only through these
// operations; the base also keeps the room's user list (rows, icons, sort
// order, double click), the ready states of its users and the room-bet
// strip.

#include "TKXGoFrameHost.h"
#include "TKXRoomUserList.h"
#include "TRmUsGmRdyMng.h"

#include "client/model/TKXZKRmBetClrInfo.h"
#include "client/protocol/GnrlTargets.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QTreeView;
class TKXGoResourceMIX;

class TKXGoFrameInterface : public QWidget, public TKXGoFrameTarget {
    Q_OBJECT
public:
    // Room types of get_RoomType.
    enum RoomType : qint32 {
        kRmTeacherSchool = 1,
        kRmGamePlay = 2,
        kRmGameLookOn = 3,
        kRmSchoolLookOn = 4,
        kRmBocCommentator = 5,
        kRmBocLookOn = 6,
        kRmRelay = 7,
        kRmRecordView = 10,
        kRmContestGame = 20,
        kRmGoLessonReplay = 38,
        kRmGoRecordMaker = 39,
        kRmCChsLessonReplay = 40,
        kRmIChsLessonReplay = 42,
        kRmLottery = 100,
        kRmReward = 101,
        kRmWebBroadcast = 102,
    };
    // Icons of the main window's small image list used by the user list.
    static constexpr qint32 kIconReady = 26;
    // Posted to the main window: leave (tell the server) and close only.
    static constexpr quint32 kWmLeaveRoom = 2024;
    static constexpr quint32 kWmCloseRoom = 2030;

    TKXGoFrameInterface(TKXGoFrameHost& host, QWidget* parent = nullptr);
    ~TKXGoFrameInterface() override;

    // ---- virtual operations
    virtual void reset_GoImg(const TKXGoResourceMIX& res) = 0;
    virtual void reset_WebFont() = 0;
    qint32 get_RoomType() const override = 0;
    virtual void add_user(const TKXGoUserInfo* usinfo, bool isroom_user);
    virtual void del_user(const QString& userid);
    void update_user(const TKXGoUserInfo& usinfo) override = 0;
    virtual void set_RoomNum(qint32 roomnum) { Room_Num = roomnum; }
    qint32 get_ChessType() const override = 0;
    virtual void game_goStone(qint32 px, qint32 py, qint32 stcol) = 0;
    virtual void game_goMark(qint32 px, qint32 py, QChar addmark) = 0;
    void add_ChatMsg(const QString& html) override = 0;
    void exit_Room() override = 0;
    void set_CanChat(bool canchat) override = 0;
    virtual void set_StoneSoundAffect(bool issd) = 0;
    virtual QString get_FrameTitleInfo() const = 0;
    virtual void dNet_SclRc_OwnDoSelMicPw(const QString& usid) = 0;
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override = 0;
    void dNet_SclRc_PmFtDgm(bool ispms) override = 0;
    void dNet_SclRc_PmFtHnd(bool ispms) override = 0;
    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override = 0;
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override = 0;
    void dNet_SclRc_OwDsOff() override = 0;
    virtual void betCtrl_Spt_Paint();
    virtual void do_RmBet_RcBsIf(const TKXZKRmBetBsInfo* btbsif);
    void doRec_UsOwnerId(const QString& usid) override { rmown_user_id = usid; }
    void dRec_GmRdyCnl(const QString&, bool) override {}
    void dRec_GmRdyCnl_Err(qint32 errcode) override;
    void dRec_GmUsPair(const QString&, const QString&, bool) override {}
    void dRec_UsRdyIf(const QStringList& usrdlst) override;
    // Whether a manager may be called to this room now.
    virtual bool can_CallManager() const { return false; }
    // Whether the room still takes bets on its game.
    virtual bool can_CntinBet() const { return true; }

    // ---- the room
    qint32 get_RoomNum() const override { return Room_Num; }
    bool is_SelfInGmRdy() const;
    void set_AllUsCnlRdy() { rmusrdy_mng.set_AllUsrCnlRdy(); }
    const TRmUsGmRdyMng& readyList() const { return rmusrdy_mng; }
    // Leaves the room: the main window closes its tab and tells the server
    // (or, for tellServer false, only closes it).
    void post_CloseRoom(bool tellServer);

    // ---- user list (the room's own list view)
    void doUs_LstVw_IniAllColumns(QTreeView* view);
    void doUs_LstVw_AddNew(const TKXGoUserInfo& usinfo);
    void doUs_LstVw_Update(const TKXGoUserInfo& usinfo);
    void doUs_LstVw_Delete(const QString& usid);
    // The model row of a user, or -1.
    int doUs_LstVw_GetUsItem(const QString& userid) const;
    QString doUs_LstVw_getUsid(int row) const;
    qint32 doUs_LstVw_GmUsIconIdx(bool isfst) const;
    void doUs_LstVw_Update_DoRdy(const QString& usid, bool isrdy);
    void doUs_LstVw_Update_ReRdy();
    void doUs_LstVw_Update_ReGm();
    void doUs_LstVw_Update_All();
    void doUs_LstVw_ReDrawAll();
    void doUs_LstVw_AllColumnClick(int column);
    void ListView_UsInfo_AllDblClick(const QModelIndex& index);
    void doUs_LstVw_SetUsWFStr(const TKXGoUserInfo& usinfo, QString& winstr, QString& losstr) const;
    // The order the list sorts by now and the colours of its cells; each
    // kind of room gives its own.
    virtual TKXRoomUserOrder userOrder() const;
    // The user ids of the list in the order shown.
    QStringList shownUserIds() const { return userProxy_->shownUserIds(); }
    TKXRoomUserModel& userModel() { return *userModel_; }
    TKXRoomUserSortProxy& userProxy() { return *userProxy_; }

    // ---- room bets
    void do_RmBet_IniCtrl(QWidget* fmpnl, QWidget* pnlspt);
    void do_RmBet_BsIfChg(qint32 nowareaid, qint32 btstus, const QString& betusid, const QString& betusnk,
                          qint32 betdrt, const QString& betcount, qint32 bettoolid);
    void do_RmBet_RecClrIf(qint32 opemark, const TKXZKRmBetClrInfo* btclrif);
    void do_RmBet_RecToBetErr(qint32 errcd);
    void do_RmBet_ReqClrIf(qint32 opemark);
    QString get_BetDrt_ShowStr(qint32 btdrt) const;
    QString get_RmBetErr_ShowMsg(qint32 errcd) const;
    void SBtn_ToBet_Click() { do_RmBet_ReqClrIf(1); }
    void SBtn_BetInfo_Click() { do_RmBet_ReqClrIf(2); }
    const TKXZKRmBetBsInfo& betBase() const { return RmBetIf_Base; }
    const TKXZKRmBetClrInfo* betRecord() const { return RmBetIf_Clr.get(); }
    TKXRmBetOverview* betOverview() const { return betovewWidget_ ? fm_betovew : nullptr; }

    // ---- notices
    // A non-empty text in the room's full-screen window when it has one,
    // else in the main window's message box.
    void Show_KXFMsgDlg_Ifc(const QString& showstr);
    QString get_SdOpeNoteStr(qint32 opmark, const QString& usnick) const;
    QString get_SdOpeNoteStr(qint32 opmark) const { return get_SdOpeNoteStr(opmark, QString()); }

    // ---- lifetime
    // Marks code of the room that may open a box (and so run the message
    // loop): a room closed meanwhile is freed only when the last scope ends.
    class BusyScope {
    public:
        explicit BusyScope(TKXGoFrameInterface& frame);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QPointer<TKXGoFrameInterface> frame_;
    };
    // Frees the room together with its container (its tab page) once no
    // busy scope of the room is open.
    void release_WithContainer(QWidget* container);
    bool is_Busy() const { return busy_ > 0; }

protected:
    QString text(const char* key) const;
    TKXGoFrameHost& host() const { return host_; }

    qint32 Room_Num = 0;
    bool Is_recSound_Udp = true;
    QString rmown_user_id;
    TRmUsGmRdyMng rmusrdy_mng;
    bool is_rm_gming = false;
    QString gmusid_fst;
    QString gmusid_sct;
    qint32 UsComp_Sort = 0;
    bool Sort_FQ = false;
    bool Is_IniBetCtrl = false;
    TKXZKRmBetBsInfo RmBetIf_Base;
    std::unique_ptr<TKXZKRmBetClrInfo> RmBetIf_Clr;
    TKXRmBetOverview* fm_betovew = nullptr;  // a child of the bet panel
    QPointer<QWidget> betovewWidget_;
    QPointer<QWidget> betCtrl_Pnl;
    QPointer<QWidget> betCtrl_Split;
    QPointer<QTreeView> ListView_UsInfo_All;

private:
    void showBetOverview();
    void refillBetOverview(TKXRmBetOverview& overview);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString betStakeText(const QString& betcount, qint32 bettoolid) const;

    TKXGoFrameHost& host_;
    TKXRoomUserModel* userModel_;
    TKXRoomUserSortProxy* userProxy_;
    int busy_ = 0;
    QPointer<QWidget> pendingRelease_;
    bool releasePending_ = false;
};
