/*
 * Builds a title bar over a member tree and turns presses and menu choices into calls on the host.
 * The constructor creates the menu actions and files them by name in entries_; the set_PopMenu
 * methods later look them up there to show, hide or enable them before a menu pops up. The member
 * menu's handlers take no argument: they act on Sel_UsID and Sel_UsNick, which a press in the tree
 * or Show_UsWebOpeMenu must set first. The group's data lives in the host's group object, which
 * zkgrp_RecGpSfInfo refills and which the tree model and the caption read.
 */
#include "CFrameUsGrp.h"

#include "TKXUsGrpTreeDelegate.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"

#include "platform/LanguageTexts.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeView>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace {

constexpr int kTitleH = 34;
constexpr int kLogo = 24;
// Handed to the yes/no box that asks before the user leaves the group.
constexpr int kLeaveSeconds = 20;

}  // namespace

TFrameUsGrp::TFrameUsGrp(const TKXUiContext& ctx, TFrameUsGrpHost& host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(host) {
    setObjectName(QStringLiteral("Panel_UsGroup_Base"));
    setFont(ctx.fonts.SFT_NORM.font);
    auto* base = new QVBoxLayout(this);
    base->setContentsMargins(0, 0, 0, 0);
    base->setSpacing(0);

    Panel_UsGrp_Mng = new QWidget(this);
    Panel_UsGrp_Mng->setObjectName(QStringLiteral("Panel_UsGrp_Mng"));
    Panel_UsGrp_Mng->setFixedHeight(kTitleH);
    auto* title = new QHBoxLayout(Panel_UsGrp_Mng);
    title->setContentsMargins(4, 2, 4, 2);
    Image_SfGrp = new TKXPlainLabel(Panel_UsGrp_Mng);
    Image_SfGrp->setObjectName(QStringLiteral("Image_SfGrp"));
    Image_SfGrp->setFixedSize(kLogo, kLogo);
    // Scales a logo of another size to fill the fixed 24 by 24 label.
    Image_SfGrp->setScaledContents(true);
    Label_GpShowCap = new TKXPlainLabel(Panel_UsGrp_Mng);
    Label_GpShowCap->setObjectName(QStringLiteral("Label_GpShowCap"));
    Label_GpShowCap->setTextFormat(Qt::PlainText);
    Label_GpShowCap->setFont(ctx.fonts.SFT_BIG.font);
    Label_GpShowCap->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SBtn_GpSet = new TKXImgGdiBitBtn(Panel_UsGrp_Mng);
    SBtn_GpSet->setObjectName(QStringLiteral("SBtn_GpSet"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_GpSet, ctx.pictures, ctx.fonts.SFT_NORM, false);
    SBtn_GpSet->setCaption(ctx.text("CAP_MENU"));
    SBtn_GpSet->setFixedSize(56, 28);
    // Stays hidden until zkgrp_RecGpSfInfo has filled the group, since the menu acts on that
    // group.
    SBtn_GpSet->hide();
    title->addWidget(Image_SfGrp);
    // The stretch of 1 gives the caption the spare width and so keeps the button at the right
    // edge.
    title->addWidget(Label_GpShowCap, 1);
    title->addWidget(SBtn_GpSet);
    base->addWidget(Panel_UsGrp_Mng);

    TrVw_UsGrpList = new QTreeView(this);
    TrVw_UsGrpList->setObjectName(QStringLiteral("TrVw_UsGrpList"));
    TrVw_UsGrpList->setHeaderHidden(true);
    TrVw_UsGrpList->setIndentation(27);
    TrVw_UsGrpList->setRootIsDecorated(false);
    TrVw_UsGrpList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TrVw_UsGrpList->setUniformRowHeights(true);
    TrVw_UsGrpList->setIconSize(QSize(20, 20));
    TrVw_UsGrpList->setStyleSheet(QStringLiteral("QTreeView { background: white; }"));
    // Mouse presses in a scroll area reach its viewport, not the tree widget itself, so the filter
    // has to sit there.
    TrVw_UsGrpList->viewport()->installEventFilter(this);
    base->addWidget(TrVw_UsGrpList, 1);

    // The model is bound to the host's group object itself, so refilling that object later needs
    // no new model.
    model_ = std::make_unique<TKXUsGrpTreeModel>(host.selfGroup(), ctx.lang, host.treeImages());
    TrVw_UsGrpList->setModel(model_.get());
    TrVw_UsGrpList->setItemDelegate(new TKXUsGrpTreeDelegate(*TrVw_UsGrpList, host.treeImages()));
    connect(model_.get(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        // An invalid parent means top-level rows were added; they are opened at once so that the
        // members under them show.
        if (!parent.isValid()) TrVw_UsGrpList->expandAll();
    });
    connect(TrVw_UsGrpList, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        // For a row that holds no user, userAt gives null and the double click asks for nothing.
        if (const KXUsGrp_GUser* user = model_->userAt(index)) host_.dotrs_ReqUserInfo(user->guser_id, 1);
    });

    PMenu_Gp = new QMenu(this);
    PMenu_Gp->setObjectName(QStringLiteral("PMenu_Gp"));
    // Entries added with a null slot call something that needs an argument; lambdas connect them
    // further down.
    addEntry(PMenu_Gp, "GpMenu_Set", "USGP_ST_CAP", nullptr);
    // Separators are filed as well, because each has to disappear together with the entry beside
    // it.
    entries_["N1"] = PMenu_Gp->addSeparator();
    addEntry(PMenu_Gp, "GpMenu_Mny", "USGP_ST_MNY", nullptr);
    entries_["N2"] = PMenu_Gp->addSeparator();
    addEntry(PMenu_Gp, "GpMenu_Cnt", "CAP_PTZKCNT", nullptr);
    entries_["N3"] = PMenu_Gp->addSeparator();
    addEntry(PMenu_Gp, "GpMenu_Ext", "USGP_SELFLEAVE", &TFrameUsGrp::GpMenu_ExtClick);
    connect(entries_["GpMenu_Set"], &QAction::triggered, this, [this] { host_.openGroupDialog(kDlgSettings); });
    connect(entries_["GpMenu_Mny"], &QAction::triggered, this, [this] { host_.openGroupDialog(kDlgFund); });
    connect(entries_["GpMenu_Cnt"], &QAction::triggered, this, [this] { host_.openGroupDialog(kDlgContests); });
    connect(SBtn_GpSet, &TKXImgGdiBitBtn::OnClick, this, &TFrameUsGrp::SBtn_GpSetClick);

    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    addEntry(PopMenu_User, "MenuUs_PlayApply", "MENU_PLAYAPPLY", &TFrameUsGrp::MenuUs_PlayApplyClick);
    entries_["MenuItem2"] = PopMenu_User->addSeparator();
    addEntry(PopMenu_User, "MenuUs_Usinfo", "MENU_USINFO_CAP", &TFrameUsGrp::MenuUs_UsinfoClick);
    addEntry(PopMenu_User, "MenuUs_ShUsPos", "MENU_SHUSPOS", &TFrameUsGrp::MenuUs_ShUsPosClick);
    entries_["MnItem_Split_1"] = PopMenu_User->addSeparator();
    addEntry(PopMenu_User, "MenuUs_UsAddFd", "MENU_ADDFD", &TFrameUsGrp::MenuUs_UsAddFdClick);
    addEntry(PopMenu_User, "MenuUs_UsSetPris", "MENU_ADDPRS", &TFrameUsGrp::MenuUs_UsSetPrisClick);
    entries_["MnItem_Split_2"] = PopMenu_User->addSeparator();
    addEntry(PopMenu_User, "MenuUs_SdMsg", "MENU_SSDMSG", &TFrameUsGrp::MenuUs_SdMsgClick);
    entries_["MnItem_Split_3"] = PopMenu_User->addSeparator();
    addEntry(PopMenu_User, "MenuUs_TrsMoney", "MENU_TRSMNY", &TFrameUsGrp::MenuUs_TrsMoneyClick);
    entries_["MnItem_Split_4"] = PopMenu_User->addSeparator();
    addEntry(PopMenu_User, "MenuUs_AllExPandTree", "USGP_TVOPE_EXPDALL", nullptr);
    addEntry(PopMenu_User, "MenuUs_AllCollpseTree", "USGP_TVOPE_CLSPALL", nullptr);
    connect(entries_["MenuUs_AllExPandTree"], &QAction::triggered, this, [this] { expandAll(true); });
    connect(entries_["MenuUs_AllCollpseTree"], &QAction::triggered, this, [this] { expandAll(false); });
    entries_["MnItem_Split_5"] = PopMenu_User->addSeparator();
    addEntry(PopMenu_User, "Menu_LeaveSelf", "USGP_SELFLEAVE", &TFrameUsGrp::GpMenu_ExtClick);
    // Runs after both menus are filled, so that entries and separators alike get their map key as
    // object name.
    for (auto& [name, action] : entries_) action->setObjectName(name);
}

// The tree model drops its binding to the group with the page.
TFrameUsGrp::~TFrameUsGrp() { TrVw_UsGrpList->setModel(nullptr); }

// The name is the key under which other methods find the action. It must match their spelling
// exactly: entries_[...] on an unknown key inserts a null pointer, and the setVisible that follows
// would dereference it.
QAction* TFrameUsGrp::addEntry(QMenu* menu, const char* name, const char* key, void (TFrameUsGrp::*slot)()) {
    QAction* action = menu->addAction(ctx_.text(key));
    entries_[QLatin1String(name)] = action;
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
}

// ---- the own group arrived

void TFrameUsGrp::zkgrp_RecGpSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt,
                                    const QString& gpfndmnger, const std::vector<const KXUsGrp_GUnit*>& units,
                                    const std::vector<const KXUsGrp_GUser*>& users) {
    // The group is filled before the caption is refreshed below, because the caption text comes
    // from the group.
    TKXUserGroup& grp = host_.selfGroup();
    grp.IniKXGroup(gid, gname, 1, units, users);
    grp.group_mnycount = gpfndcnt;
    grp.group_mnyopeusid = gpfndmnger;
    TrVw_UsGrpList->expandAll();
    SBtn_GpSet->show();
    reUpdate_GrpTitleDscShow();
    // The logo only when the directory knows the group and the number names
    // one of the pictures held.
    Image_SfGrp->clear();
    const KXUsGrp_GrpInfo* info = host_.groupDirectory().get_GroupInfo(gid);
    const QList<QImage> logos = host_.groupLogos();
    // With 12 pictures, number 12 shows logos[11], while 0 and 13 leave the label empty as cleared
    // above.
    if (info && info->zkgrp_imgidx >= 1 && info->zkgrp_imgidx <= logos.size())
        Image_SfGrp->setPixmap(QPixmap::fromImage(logos[info->zkgrp_imgidx - 1]));
}

// Reads the caption from the group anew, so change the group first and call this afterwards.
void TFrameUsGrp::reUpdate_GrpTitleDscShow() { Label_GpShowCap->setText(host_.selfGroup().get_GrpShowCap()); }

// ---- notices

void TFrameUsGrp::add_WebShowMsg(const QString& html) {
    // An empty fragment is dropped here, so the callers can pass on whatever line the host made
    // without checking it.
    if (!html.isEmpty()) host_.hallGroupPane(html);
}

void TFrameUsGrp::zkgrp_Web_RecChatInfo(const QString& usid, const QString& text) {
    add_WebShowMsg(host_.chatLine(usid, text));
}

// The overload for a prepared phrase: the host turns the number into the line.
void TFrameUsGrp::zkgrp_Web_RecChatInfo(const QString& usid, qint32 phraseid) {
    add_WebShowMsg(host_.chatLine(usid, phraseid));
}

void TFrameUsGrp::show_ScmInfoToWeb(const TKXOrvanSmcDgm& dgm) { add_WebShowMsg(host_.diagramLine(dgm)); }

void TFrameUsGrp::Show_UsWebOpeMenu(const QString& usid) {
    TreeVw_Sel = false;
    Sel_UsID = usid;
    // A pane hands over only the id. The nick of an earlier choice must go, or a mail could be
    // addressed to the wrong user; set_PopMenu_GpUsOpe then looks up the right one.
    Sel_UsNick.clear();
    set_PopMenu_GpUsOpe(Sel_UsID, Sel_UsNick, false);
    PopMenu_User->popup(QCursor::pos());
}

void TFrameUsGrp::Show_UsScmDgmDlg(const QString& dgmid) {
    const TKXOrvanSmcDgm* dgm = host_.selfGroup().List_ShowDgm.get_SmcDgm(dgmid);
    // An id not in the group's list, or a diagram without position data, opens nothing.
    if (!dgm || dgm->sdgm_qpinfo.isEmpty()) return;
    // Gomoku has no study window.
    if (dgm->sdgm_chstype < kChessTypeGo || dgm->sdgm_chstype > kChessTypeDraughts) return;
    host_.toShowStudyDlg(dgm->sdgm_chstype, *dgm);
}

// ---- the group menu

void TFrameUsGrp::set_PopMenu_Gp() {
    const TKXGoUserInfo& self = host_.selfUser();
    // A plain member sees fund, contests and leaving; the creator sees settings, fund and
    // contests. N1 follows the settings entry and N3 the leave entry, so no separator is left at
    // an end of the menu.
    const bool member = self.ustype_IsZKGroupAndNotMng();
    entries_["GpMenu_Set"]->setVisible(!member);
    entries_["N1"]->setVisible(!member);
    entries_["GpMenu_Ext"]->setVisible(!self.ustype_IsZKGroupCrt());
    entries_["N3"]->setVisible(!self.ustype_IsZKGroupCrt());
}

void TFrameUsGrp::SBtn_GpSetClick() {
    // Done at each click, so the entries fit the user's role at that moment.
    set_PopMenu_Gp();
    PMenu_Gp->popup(SBtn_GpSet->mapToGlobal(QPoint(0, SBtn_GpSet->height() + 1)));
}

void TFrameUsGrp::GpMenu_ExtClick() {
    const TKXGoUserInfo& self = host_.selfUser();
    // Both menus lead here and the method is public, so the role is checked again instead of
    // relying on the entry being hidden.
    if (!self.ustype_IsInZKGroup() || self.ustype_IsZKGroupCrt()) return;
    QString text = ctx_.text("USGP_MSG_SUREEXTGRP");
    // The placeholder is %1% with a closing percent sign, which QString::arg would leave behind in
    // the text.
    text.replace(QStringLiteral("%1%"), host_.selfGroup().group_name);
    if (host_.askSure(text, kLeaveSeconds)) host_.dSnd_GnGrp_UserLeave();
}

// ---- the member menu

void TFrameUsGrp::set_PopMenu_GpUsOpe(const QString& usid, const QString& nick, bool fromtree) {
    const auto show = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names) entries_[QLatin1String(n)]->setVisible(on);
    };
    // The callers in this class pass Sel_UsID and Sel_UsNick themselves by reference. Clearing the
    // members before this point would therefore empty the arguments too.
    Sel_UsID = usid;
    Sel_UsNick = nick;
    entries_["MenuUs_PlayApply"]->setVisible(true);
    // The invitation entry stays in view but grey; only the last line of the method can enable it.
    entries_["MenuUs_PlayApply"]->setEnabled(false);
    // Everything that depends on the user is hidden first, then each passed check below adds
    // entries. An early return thus leaves a smaller but complete menu.
    show({"MenuUs_Usinfo", "MenuUs_ShUsPos", "MnItem_Split_1", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MnItem_Split_2",
          "MenuUs_SdMsg", "MnItem_Split_3", "MenuUs_TrsMoney", "MnItem_Split_4", "MnItem_Split_5", "Menu_LeaveSelf"},
         false);
    const bool creator = host_.selfUser().ustype_IsZKGroupCrt();
    show({"MenuUs_AllExPandTree", "MenuUs_AllCollpseTree"}, fromtree);
    show({"MnItem_Split_5", "Menu_LeaveSelf"}, fromtree && !creator);
    // Without a user, as after a press beside the members, only the grey invitation and the tree's
    // own entries remain.
    if (usid.isEmpty()) return;
    show({"MnItem_Split_4", "MenuUs_Usinfo"}, true);
    // This separator divides the user entries from the tree entries, which a menu opened from a
    // pane does not have.
    if (!fromtree) entries_["MnItem_Split_4"]->setVisible(false);
    // For the own user the menu ends with the information entry; the rest concerns other people.
    if (usid == host_.selfUser().user_id) return;
    const bool online = host_.isUserOnline(usid);
    show({"MenuUs_ShUsPos"}, online);
    // A blocked user keeps the information entry and, when online, the position entry.
    if (host_.isUserBlocked(usid)) return;
    // For an offline friend chosen in a pane this leaves information, the money transfer and, if a
    // nick is found, the message, besides the grey invitation.
    if (!host_.isUserFriend(usid)) show({"MnItem_Split_1", "MenuUs_UsAddFd", "MenuUs_UsSetPris"}, true);
    show({"MnItem_Split_3", "MenuUs_TrsMoney"}, true);
    // The nick is taken from the caller, else from the online list, else from the group's member
    // record. Mail goes by nick, so without one the message entry stays hidden.
    if (Sel_UsNick.isEmpty()) Sel_UsNick = host_.onlineNick(usid);
    if (Sel_UsNick.isEmpty())
        if (const KXUsGrp_GUser* member = host_.selfGroup().getUserRcd(usid)) Sel_UsNick = member->guser_name;
    if (!Sel_UsNick.isEmpty()) show({"MnItem_Split_2", "MenuUs_SdMsg"}, true);
    if (online) entries_["MenuUs_PlayApply"]->setEnabled(host_.canInviteToGame(usid));
}

bool TFrameUsGrp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TrVw_UsGrpList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        TrVw_UsGrpListMouseDown(mouse->position().toPoint(), mouse->button());
    }
    // The press is only observed: the base returns false, so the tree goes on to handle it as
    // usual.
    return QWidget::eventFilter(watched, event);
}

void TFrameUsGrp::TrVw_UsGrpListMouseDown(const QPoint& pos, Qt::MouseButton button) {
    const QModelIndex index = TrVw_UsGrpList->indexAt(pos);
    TreeVw_Sel = true;
    // Cleared before the lookup, so that a press beside the members leaves no earlier user for the
    // menu to act on.
    Sel_UsID.clear();
    Sel_UsNick.clear();
    if (const KXUsGrp_GUser* user = model_->userAt(index)) {
        TrVw_UsGrpList->setCurrentIndex(index);
        Sel_UsID = user->guser_id;
        Sel_UsNick = user->guser_name;
    } else {
        TrVw_UsGrpList->clearSelection();
    }
    if (button == Qt::RightButton) {
        set_PopMenu_GpUsOpe(Sel_UsID, Sel_UsNick, true);
        PopMenu_User->popup(TrVw_UsGrpList->viewport()->mapToGlobal(pos));
    } else if (button == Qt::LeftButton && model_->unitAt(index) && model_->rowCount(index) > 0) {
        // Branch decorations are switched off, so a left press on a unit that has rows opens or
        // closes it.
        TrVw_UsGrpList->setExpanded(index, !TrVw_UsGrpList->isExpanded(index));
    }
}

void TFrameUsGrp::expandAll(bool expand) {
    TKXUserGroup& grp = host_.selfGroup();
    // The flag is down while the rows open or close and must be up again before the single repaint
    // at the end.
    grp.Trv_Repnt = false;
    if (expand)
        TrVw_UsGrpList->expandAll();
    else
        TrVw_UsGrpList->collapseAll();
    TrVw_UsGrpList->clearSelection();
    grp.Trv_Repnt = true;
    TrVw_UsGrpList->viewport()->update();
}

void TFrameUsGrp::MenuUs_PlayApplyClick() {
    // Each handler checks its selection, because the menu can also be set up with no user.
    if (!Sel_UsID.isEmpty()) host_.playApply(Sel_UsID);
}
void TFrameUsGrp::MenuUs_UsinfoClick() {
    if (!Sel_UsID.isEmpty()) host_.dotrs_ReqUserInfo(Sel_UsID, 1);
}
void TFrameUsGrp::MenuUs_ShUsPosClick() {
    if (!Sel_UsID.isEmpty()) host_.dotrs_ReqUserInfo(Sel_UsID, 2);
}
void TFrameUsGrp::MenuUs_UsAddFdClick() {
    if (!Sel_UsID.isEmpty()) host_.dotrs_ReqAddUserToSAct(3, Sel_UsID);
}
void TFrameUsGrp::MenuUs_UsSetPrisClick() {
    if (!Sel_UsID.isEmpty()) host_.dotrs_ReqAddUserToSAct(2, Sel_UsID);
}
void TFrameUsGrp::MenuUs_SdMsgClick() {
    // Tests the nick, not the id, since the mail is addressed by nick.
    if (!Sel_UsNick.isEmpty()) host_.dotrs_ToWriteMail_UsNick(Sel_UsNick);
}
void TFrameUsGrp::MenuUs_TrsMoneyClick() {
    if (!Sel_UsID.isEmpty()) host_.dts_AppSndVRMny(Sel_UsID);
}
