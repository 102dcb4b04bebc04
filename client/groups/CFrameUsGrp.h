#pragma once

// The group page of the hall: the own group's logo and caption, the member
// tree, the group menu (settings, fund, contests, leaving) and the member
// menu. Every group notice the client shows goes through the page to the
// hall's group chat pane.

#include "TKXUsGrpTreeModel.h"

#include "client/controls/TKXUiContext.h"
#include "client/social/TKXZKGroupListMng.h"

#include <QWidget>

#include <memory>

class QLabel;
class QMenu;
class QAction;
class QTreeView;
class TKXImgGdiBitBtn;

// What the page needs of the main window, the hall and the game handlers.
class TFrameUsGrpHost {
public:
    virtual ~TFrameUsGrpHost() = default;
    virtual TKXUserGroup& selfGroup() = 0;
    virtual const TKXZKGroupListMng& groupDirectory() const = 0;
    virtual const TKXGoUserInfo& selfUser() const = 0;
    virtual QList<QImage> treeImages() const = 0;
    virtual QList<QImage> groupLogos() const = 0;
    // The hall's lists.
    virtual bool isUserOnline(const QString& usid) const = 0;
    virtual bool isUserBlocked(const QString& usid) const = 0;
    virtual bool isUserFriend(const QString& usid) const = 0;
    virtual QString onlineNick(const QString& usid) const = 0;
    virtual bool canInviteToGame(const QString& usid) const = 0;
    // The yes/no box; true for yes.
    virtual bool askSure(const QString& text, int seconds) = 0;
    // The group settings (41), fund (42) and contest (43) dialogs.
    virtual void openGroupDialog(int dlgtype) = 0;
    virtual void dSnd_GnGrp_UserLeave() = 0;
    virtual void playApply(const QString& usid) = 0;
    // mark 2 asks where the user is.
    virtual void dotrs_ReqUserInfo(const QString& usid, qint32 mark) = 0;
    // type 3 friends, 2 blocked users.
    virtual void dotrs_ReqAddUserToSAct(qint32 type, const QString& usid) = 0;
    virtual void dotrs_ToWriteMail_UsNick(const QString& nick) = 0;
    virtual void dts_AppSndVRMny(const QString& usid) = 0;
    // Appends a fragment to the hall's group chat pane.
    virtual void hallGroupPane(const QString& html) = 0;
    // HTML lines of a chat text, a prepared phrase and a shared diagram.
    virtual QString chatLine(const QString& usid, const QString& text) const = 0;
    virtual QString chatLine(const QString& usid, qint32 phraseid) const = 0;
    virtual QString diagramLine(const TKXOrvanSmcDgm& dgm) const = 0;
    virtual void toShowStudyDlg(qint32 chstype, const TKXOrvanSmcDgm& dgm) = 0;
};

class TFrameUsGrp final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDlgSettings = 41, kDlgFund = 42, kDlgContests = 43;

    TFrameUsGrp(const TKXUiContext& ctx, TFrameUsGrpHost& host, QWidget* parent = nullptr);
    ~TFrameUsGrp() override;

    void zkgrp_RecGpSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                           const std::vector<const KXUsGrp_GUnit*>& units,
                           const std::vector<const KXUsGrp_GUser*>& users);
    void reUpdate_GrpTitleDscShow();
    void add_WebShowMsg(const QString& html);
    void zkgrp_Web_RecChatInfo(const QString& usid, const QString& text);
    void zkgrp_Web_RecChatInfo(const QString& usid, qint32 phraseid);
    void show_ScmInfoToWeb(const TKXOrvanSmcDgm& dgm);
    void Show_UsWebOpeMenu(const QString& usid);
    void Show_UsScmDgmDlg(const QString& dgmid);

    // ---- what tests look at
    QTreeView* tree() const { return TrVw_UsGrpList; }
    QLabel* caption() const { return Label_GpShowCap; }
    QLabel* logo() const { return Image_SfGrp; }
    TKXImgGdiBitBtn* menuButton() const { return SBtn_GpSet; }
    QMenu* groupMenu() const { return PMenu_Gp; }
    QMenu* memberMenu() const { return PopMenu_User; }
    TKXUsGrpTreeModel* treeModel() const { return model_.get(); }
    // Sets the group menu up for the own user's role.
    void set_PopMenu_Gp();
    // Sets the member menu up for a user (empty: none), from the tree or a pane.
    void set_PopMenu_GpUsOpe(const QString& usid, const QString& nick, bool fromtree);
    void GpMenu_ExtClick();

private:
    void SBtn_GpSetClick();
    void TrVw_UsGrpListMouseDown(const QPoint& pos, Qt::MouseButton button);
    void expandAll(bool expand);
    QAction* addEntry(QMenu* menu, const char* name, const char* key, void (TFrameUsGrp::*slot)());
    void MenuUs_PlayApplyClick();
    void MenuUs_UsinfoClick();
    void MenuUs_ShUsPosClick();
    void MenuUs_UsAddFdClick();
    void MenuUs_UsSetPrisClick();
    void MenuUs_SdMsgClick();
    void MenuUs_TrsMoneyClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TKXUiContext& ctx_;
    TFrameUsGrpHost& host_;
    std::unique_ptr<TKXUsGrpTreeModel> model_;
    QWidget* Panel_UsGrp_Mng = nullptr;
    QLabel* Image_SfGrp = nullptr;
    QLabel* Label_GpShowCap = nullptr;
    TKXImgGdiBitBtn* SBtn_GpSet = nullptr;
    QTreeView* TrVw_UsGrpList = nullptr;
    QMenu* PMenu_Gp = nullptr;
    QMenu* PopMenu_User = nullptr;
    std::map<QString, QAction*> entries_;
    bool TreeVw_Sel = false;
    QString Sel_UsID;
    QString Sel_UsNick;
};
