#pragma once

// The main window's side of the hall: the host of the hall frame and of the
// hall dialogs, and the hall frame as the general handler's receivers reach
// it. One instance, owned by the main window for its whole life; it also
// installs the main window (and so its own user) as the shared model's
// services.

#include "CZKMModelServices.h"

#include "client/hall/CFrameHall.h"
#include "client/hall/THallHost.h"
#include "client/hall/TKXHallDlgHost.h"
#include "client/protocol/GnrlTargets.h"

#include <QIcon>
#include <QPointer>

class TZKMForm;

class TZKMFormHall final : public THallHost, public TKXHallDlgHost, public TFrameHallTarget {
public:
    explicit TZKMFormHall(TZKMForm& form);
    TZKMFormHall(const TZKMFormHall&) = delete;
    TZKMFormHall& operator=(const TZKMFormHall&) = delete;

    // Creates the hall frame on its page, filling it (the icon list first).
    // The main window owns it through its page.
    TFrameHall* crt_FrameHall(QWidget& page);
    TFrameHall* frame() const { return frame_; }

    // ---- THallHost
    TKXGoUserInfo* selfUser() const override;
    qint32 gameType() const override;
    QIcon listIcon(qint32 index) const override;
    QString contestGameLine(const QString& gameId) const override;
    QImage skinBackground() const override;
    QImage logoPicture() const override;
    bool hasRoomFrame(qint32 rmid) const override;
    // Also TKXHallDlgHost's.
    void Show_KXFMsgDlg(const QString& text) override;
    void dotrs_CloseCurRoom(qint32 rmid, bool tellServer) override;
    // Also TKXHallDlgHost's.
    void dotrs_AppComInRoom(qint32 rmid) override;
    void dotrs_RecInfoOver(bool loginDone) override;
    void doRec_NBcRmMsgUpd(qint32 rmid, const QString& msg) override;
    void doRec_NetBocRmCls(qint32 rmid) override;
    void sgrp_GpUsInCome(const QString& userid) override;
    void sgrp_GpUsOutLeave(const QString& userid) override;

    // ---- TKXHallDlgHost
    TKXGoUserInfo* USER_INFO() const override;
    qint32 PT_GM_TYPE() const override;
    QString get_GroupName(qint32 grpid) const override;
    const KXUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 grpid) const override;
    const TKXGoServerInfo* get_OneServerInfo(const QString& servid) const override;
    bool MngFnc_Set_IsRecMsg() const override;
    void set_MngFnc_Set_IsRecMsg(bool value) override;
    const TKXGoResourceMIX& RES_MIX() const override;
    const TKXLangUrlDic& URL_DIC() const override;
    const QList<QImage>& IMGLIST_ICONS() const override { return icons_; }
    platform::WindowMessageReceiver& ZKMForm() override;
    void dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) override;
    void dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 page) override;
    void dotrs_ReqAddUserToSAct(qint32 ustype, const QString& usid) override;
    void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 page) override;
    void dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 page) override;
    void dSnd_QPALL_UsQpList(const QString& usid, qint32 gmtp, qint32 page) override;
    void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) override;
    void dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt) override;
    void dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick) override;
    TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override;
    TKXGoUserInfo* get_UserInfo_InPS(const QString& usid) const override;
    TKXGoUserInfo* get_UserInfo_InFD(const QString& usid) const override;

    // ---- TFrameHallTarget: the hall frame's receivers
    void roomAll_Add(TKXGoRoomListManager& listmng_room) override;
    void roomAll_Add(const TKXGoRoomInfo& room, bool tosort) override;
    void roomAll_Delete(qint32 rmid) override;
    void user_Add(qint32 ustype, TKXGoUserListManager& listmng_user) override;
    void user_Add(qint32 ustype, const TKXGoUserInfo& user, bool toct) override;
    void user_Delete(qint32 ustype, const QString& usid) override;
    void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isrdy) override;
    void add_HallInfo(const QString& html, bool isbr) override;
    void doSetBtnEnb_SrchUser(bool enabled) override;
    void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override;
    void user_updprops(const QList<TKXGoUserPropUpd>& updates) override;
    void roomall_updprops(const QList<TKXGoRoomPropUpd>& updates) override;
    // ---- board diagrams posted in the hall
    bool user_IsInPS(const QString& usid) const override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override;

private:
    // IMGLIST_ICONS: the room icon strip (5 rows of 20), then the country
    // flags and the group logos, each 18 x 18.
    void ini_RoomIconList();
    // Writes the manager icons of the chat lines, "-1.bmp" and "-2.bmp" in
    // other/usicon, from the strip's cells of w x h.
    void save_MngChatIcons(const QImage& strip, int w, int h) const;
    static constexpr int kNormalManagerCell = 5;
    static constexpr int kContestManagerCell = 16;

    TZKMForm& form_;
    TZKMModelServices services_;
    platform::model::SharedModelServicesScope servicesScope_;
    QPointer<TFrameHall> frame_;
    QList<QImage> icons_;
    QList<QIcon> iconCache_;
};
