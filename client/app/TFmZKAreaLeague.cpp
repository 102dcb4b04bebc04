// The contest area's side of the league information dialog and the contest
// lists: the dialog reads the area's contest model and sends through the
// main window; the area's receivers update the model first and then pass
// what the dialog shows on to it.

#include "TFmZKArea.h"

#include "client/contest/dialogs/CDlgGrpCtRgsNt.h"
#include "client/contest/dialogs/CDlgZKCntMng.h"
#include "client/contest/dialogs/CDlgZKCntOpe.h"
#include "CZKMForm.h"
#include "CZKMFormGoContest.h"
#include "CZKMFormGroups.h"
#include "CZKMFormHall.h"
#include "ContestWebViews.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/TZKMDlgMnger.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/LeagueOps.h"
#include "client/social/CKXUserGroup.h"
#include "client/social/TKXZKGroupListMng.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"

#include <deque>
#include <optional>

namespace {

// Message number that both hosts send to the main window when their dialog closes, with the dialog
// type in both parameters.
constexpr quint32 kMsgDropDialog = 2032;
// The refusal of a participation search.
// A champion's notice stays up this long, in seconds.
constexpr int kChampionNoticeSeconds = 120;

// A group of the main window's group directory, by id; none when unknown.
const KXUsGrp_GrpInfo* directoryGroup(const TZKMForm& form, qint32 grpid) {
    // Both the groups part of the main window and its directory may be missing, and either case
    // gives null, just as for an unknown group.
    const TKXZKGroupListMng* directory = form.groups() ? form.groups()->GrpInfo_LstMng() : nullptr;
    return directory ? directory->get_GroupInfo(grpid) : nullptr;
}

// The league dialogs' groups: names from the directory, logos from the
// resources when the group has one.
TDlgCntUsVtbClrInfo::GroupLookup directoryLookup(const TZKMForm& form) {
    // The function keeps a reference to the main window and reads the directory at each call. It
    // sees later changes to the groups, but must not be used after the window is gone.
    return [&form](qint32 grpid) -> std::optional<TDlgCntUsVtbClrInfo::Group> {
        const KXUsGrp_GrpInfo* group = directoryGroup(form, grpid);
        // An empty optional means an unknown group. A known group without a usable logo still
        // returns its name, with a null image.
        if (!group) return std::nullopt;
        const QList<QImage> logos = form.RES_MIX ? form.RES_MIX->ListBmp_UsGrpLogo : QList<QImage>();
        // Image numbers start at 1. Number 1 gives logos[0]; number 0 becomes -1 and, like a
        // number beyond the list, gives an empty image.
        const qint32 logo = group->zkgrp_imgidx - 1;
        return TDlgCntUsVtbClrInfo::Group{group->zkgrp_name, logo >= 0 && logo < logos.size() ? logos[logo] : QImage()};
    };
}

// Connects the league information dialog to the area's contest model and the own user's standings,
// and lets it send requests, show errors and open modal windows through the main window. It hands
// out the area's live objects by reference, so the dialog works on the same data that the
// receivers update.
class LeagueInfoHost final : public TDlgZKCntOpeHost {
public:
    LeagueInfoHost(TZKMForm& form, TFmZKArea& area) : form_(form), area_(area) {}
    TKXZKCntGmMng& contests() override { return area_.ZKCnt_Mng; }
    TKXZKCntSelfInfo& selfParticipation() override { return area_.ZKCnt_SelfPtPMng; }
    // Gives an empty id, and selfNick an empty name, while there is no user record.
    QString selfId() const override { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }
    QString selfNick() const override { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }
    bool isNormalManager() const override { return form_.USER_INFO && form_.USER_INFO->ustype_IsNormMng(); }
    bool sendRequest(qint32 trs, const QStringList& fields) override { return form_.trsRoot().do_SendTrs(trs, fields); }
    QString errorText(qint32 errcode) const override { return form_.get_ErrorResultString(errcode); }
    void sendFailed() override { form_.showSendFailure(); }
    void dialogClosed() override { platform::sendMessage(form_, kMsgDropDialog, DLGTP_ZKCntOpe, DLGTP_ZKCntOpe); }
    TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const override { return directoryLookup(form_); }
    int showModal(QDialog& dlg) override { return form_.dialogs().showModelDlg_InCenter(dlg, true); }
    // The game type is first translated into an index of the hall's icon list; it is not an index
    // itself.
    QIcon gameIcon(qint32 chstype) const override { return form_.hallSide().listIcon(get_ChessTypeIconIdx(chstype)); }

private:
    TZKMForm& form_;
    TFmZKArea& area_;
};

// The counterpart of LeagueInfoHost for contest managers. It shares the same model and the same
// way of sending, but has no access to the own standings and adds group names, tree images and the
// switch for score contests.
class LeagueMngHost final : public TDlgZKCntMngHost {
public:
    LeagueMngHost(TZKMForm& form, TFmZKArea& area) : form_(form), area_(area) {}
    TKXZKCntGmMng& contests() override { return area_.ZKCnt_Mng; }
    // Read from the area at each call, so the dialog follows a change of the switch.
    bool scoreContestsOpen() const override { return area_.CANRGS_ZKSCRCNT; }
    bool sendRequest(qint32 trs, const QStringList& fields) override { return form_.trsRoot().do_SendTrs(trs, fields); }
    QString errorText(qint32 errcode) const override { return form_.get_ErrorResultString(errcode); }
    void message(const QString& text) override { form_.Show_KXFMsgDlg(text); }
    void dialogClosed() override { platform::sendMessage(form_, kMsgDropDialog, DLGTP_ZKCntMng, DLGTP_ZKCntMng); }
    TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const override { return directoryLookup(form_); }
    // Returns an empty string for an unknown group, so the dialog needs no separate test.
    QString groupName(qint32 grpid) const override {
        const KXUsGrp_GrpInfo* group = directoryGroup(form_, grpid);
        return group ? group->zkgrp_name : QString();
    }
    int showModal(QDialog& dlg) override { return form_.dialogs().showModelDlg_InCenter(dlg, true); }
    QIcon gameIcon(qint32 chstype) const override { return form_.hallSide().listIcon(get_ChessTypeIconIdx(chstype)); }
    QList<QImage> treeImages() const override {
        return form_.RES_MIX ? form_.RES_MIX->ZKGrpTvBmp_List : QList<QImage>();
    }

private:
    TZKMForm& form_;
    TFmZKArea& area_;
};

// Takes over only the id and the nickname, in that order, for the messages of the contest pane.
TKXWebMsgEntrant entrantOf(const TKXZKCsmCntUserInfo& user) { return {user.csmctuser_id, user.csmctuser_nick}; }

}  // namespace

// ---- the main window's dialog

TDlgZKCntOpe* TZKMForm::getDlg_ZKCntOpe() { return dialogs().getDlg_As<TDlgZKCntOpe>(DLGTP_ZKCntOpe); }

// Opens the league information dialog, or brings it forward. It is created with the area's host,
// which has to stay alive as long as the dialog does.
void TZKMForm::toShowDlg_ZkCntOpe() {
    DialogAccess& access = dialogs();
    TDlgZKCntOpe* dlg = access.getDlg_OrCreate<TDlgZKCntOpe>(
        DLGTP_ZKCntOpe, [this] { return std::make_unique<TDlgZKCntOpe>(*ui_, *boxes_, zkArea().leagueInfoHost()); });
    if (!dlg) return;
    // A visible dialog is restored without ini_Data, so a second request does not reload what the
    // user is looking at.
    if (dlg->isVisible()) {
        access.showDlg_InRestore(dlg);
        return;
    }
    // Loaded before showing, and again at each opening of a hidden dialog, because the contest
    // model may have changed in the meantime.
    dlg->ini_Data();
    access.showDlg_InCenter(*dlg);
}

TDlgZKCntMng* TZKMForm::getDlg_ZKCntMng() { return dialogs().getDlg_As<TDlgZKCntMng>(DLGTP_ZKCntMng); }

// Works like toShowDlg_ZkCntOpe for the management dialog. There is no test here whether the user
// is a manager; mngDialog makes that test when data arrives.
void TZKMForm::toShowDlg_ZkCntMng() {
    DialogAccess& access = dialogs();
    TDlgZKCntMng* dlg = access.getDlg_OrCreate<TDlgZKCntMng>(
        DLGTP_ZKCntMng, [this] { return std::make_unique<TDlgZKCntMng>(*ui_, *boxes_, zkArea().leagueMngHost()); });
    if (!dlg) return;
    if (dlg->isVisible()) {
        access.showDlg_InRestore(dlg);
        return;
    }
    dlg->ini_Show();
    access.showDlg_InCenter(*dlg);
}

// ---- the area

TDlgZKCntMngHost& TFmZKArea::leagueMngHost() {
    // Created at first use and then kept, so each management dialog opened later receives the same
    // host.
    if (!mngHost_) mngHost_ = std::make_unique<LeagueMngHost>(form_, *this);
    return *mngHost_;
}

// Returns the management dialog only for a contest manager, and null if there is no such dialog.
// Together with infoDialog it splits the receivers' updates: for one user, at most one of the two
// methods returns a dialog.
TDlgZKCntMng* TFmZKArea::mngDialog() const {
    const TKXGoUserInfo* me = self();
    return me && me->ustype_IsZKCntMng() ? form_.getDlg_ZKCntMng() : nullptr;
}

// Creates the host at first use, like leagueMngHost.
TDlgZKCntOpeHost& TFmZKArea::leagueInfoHost() {
    if (!leagueHost_) leagueHost_ = std::make_unique<LeagueInfoHost>(form_, *this);
    return *leagueHost_;
}

// Gives null for a contest manager, whose updates go to the management dialog. A missing user
// record is treated like an ordinary user here.
TDlgZKCntOpe* TFmZKArea::infoDialog() const {
    const TKXGoUserInfo* me = self();
    if (me && me->ustype_IsZKCntMng()) return nullptr;
    return form_.getDlg_ZKCntOpe();
}

// Asks for the dialog directly and not through infoDialog, so the answer to a participation search
// also reaches a manager who has the information dialog open.
void TFmZKArea::dRec_JSCnt_UsPtpInfo(const QString& usid, const QString& nick,
                                     const std::vector<TKXZKCntUserJSClrPtInfo>& standings) {
    if (TDlgZKCntOpe* dlg = form_.getDlg_ZKCntOpe()) dlg->ntRec_ClrJSCntIfLst(usid, nick, standings);
}

void TFmZKArea::dRec_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid,
                                           const std::vector<TKXZKCntUsVsTableInfo>& rows) {
    // For a manager without an open management dialog, infoDialog returns null as well, and the
    // rows are dropped.
    if (TDlgZKCntMng* mng = mngDialog())
        mng->ntRec_JsCtGrpVt_ClrUsVtInfo(levelid, vtid, rows);
    else if (TDlgZKCntOpe* dlg = infoDialog())
        dlg->ntRec_JsCtGrpVt_ClrUsVtInfo(levelid, vtid, rows);
}

// Directs a refused league request to the dialog it concerns. The refusal code names the request
// and selects the branch, while errcode carries the reason and is passed on unchanged.
void TFmZKArea::dRec_JSCnt_MngError(qint32 refusal, qint32 errcode) {
    // Handled before the manager's dialog is looked up, because the search belongs to the
    // information dialog and is open to users of either kind.
    if (refusal == leagueops::kOpSearchRefused) {
        if (TDlgZKCntOpe* dlg = form_.getDlg_ZKCntOpe()) dlg->ntRec_ClrJSCntIfLstError(errcode);
        return;
    }
    // A manager's refusals go to his open management dialog only; anyone else drops them.
    TDlgZKCntMng* mng = mngDialog();
    // Each listed case returns, whether or not its dialog is open. Only an unlisted code leaves
    // the switch and reaches the general error display at the end.
    switch (refusal) {
    case 4503:
    case 4525:  // creation
        if (mng) return mng->ntRec_CrtNewJsCnt_Error(errcode);
        return;
    case 4505:
    case 4527:
    case 4507:
    case 4529:
    case 4509:  // ending, stage, games
        if (mng) return mng->ntRec_StageOpeError(errcode);
        return;
    case 4511:  // information texts
        if (mng) return mng->ntRec_UpdJsCntInfo_Error(errcode);
        return;
    case 4513:
    case 4515:  // personal pairing table and operation
        if (mng) return mng->ntRec_JSPSCnt_VtIfLstError(errcode);
        return;
    case 4531:
    case 4535:  // team pairing table and operation
        if (mng) return mng->ntRec_JSGRPCnt_VtIfLstError(errcode);
        return;
    case 4543:
    case 4547:  // a group's league registration and line-up
        // These two refusals belong to the group's own contest dialog, so being a manager plays no
        // part. 4543 is the registration and 4547 the line-up, each with its own receiver.
        if (TDlgZKGrpJnCnt* dlg = form_.groups() ? form_.groups()->getDlg_GrpCnt() : nullptr)
            return refusal == 4543 ? dlg->ntRec_AppJSPtpError(errcode) : dlg->ntRec_AppUsVtpError(errcode);
        return;
    default: break;
    }
    showError(errcode, false);
}

// The contests at login: each kind through its own receiver, then the own
// league standings, the knockout buttons and the contest pane.
void TFmZKArea::zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState& state) {
    // The records carry only their ids: the kind, game and texts come from them.
    const auto parsed = [](auto data) {
        // The lambda takes its record by value, so the id is broken down in a copy and the
        // received state stays as it is.
        data.cntinfo.set_ContestSeqID(data.cntinfo.zkcnt_seqid);
        return data;
    };
    for (const TKXZKCntData_PSScrCnt& data : state.psScore) zkcnt_Rec_PsScrCntInfo(parsed(data));
    for (const TKXZKCntData_GRPScrCnt& data : state.groupScore) zkcnt_Rec_GrpScrCntInfo(parsed(data));
    // Shared by personal and team leagues. The kind is checked only after parsing, because it is
    // derived from the id; a record whose root is of another kind is skipped together with its
    // levels.
    const auto addLeague = [this, &parsed](const auto& received, qint32 rootKind) {
        auto data = parsed(received);
        if (data.cntinfo.zkcnt_type != rootKind) return;
        // The levels carry only ids too, so each is broken down before the league enters the
        // model.
        for (TKXZKContestInfo& level : data.ctslist) level.set_ContestSeqID(level.zkcnt_seqid);
        ZKCnt_Mng.add_NewJSContest(&data.cntinfo, data.ctslist);
    };
    for (const TKXZKCntData_PSJSCnt& data : state.psLeagues) addLeague(data, ZKCNT_TYPE_JSPSROOT);
    for (const TKXZKCntData_GrpJSCnt& data : state.teamLeagues) addLeague(data, ZKCNT_TYPE_JSUNTROOT);
    ZKCnt_Mng.add_LstGmInfo(state.psLeagueGames);
    ZKCnt_Mng.add_LstGmInfo(state.teamLeagueGames);
    // A working copy, as the received state is const.
    std::vector<TKXZKCntUserJSClrPtInfo> standings = state.standings;
    // The standings are set up against the contest store, so the leagues above must already be in
    // it.
    ZKCnt_SelfPtPMng.ini_SelfJsCntInfo(standings, ZKCnt_Mng.store());
    // Refreshes one button for each knockout game, with indexes from 0 to kKnockoutGames - 1. It
    // comes after the standings have been set, so that the buttons can reflect them.
    for (qint32 n = 0; n < kKnockoutGames; ++n) rfsh_SelfJsCntBtn(n);
    addJSInfo_ToWeb();
    std::vector<TKXZKContestInfo> csmContests = state.csmContests;
    // Marks the contests as created by users before they enter the model.
    for (TKXZKContestInfo& contest : csmContests) contest.zkcnt_IsCsmCnt = true;
    ZKCnt_Mng.add_NewCsmCtBaseInfo_List(csmContests);
    dRec_JSPSCnt_NewCntGame(state.csmGames);
    addCsmCtInfo_ToWeb();
}

// Builds the pane text for one league from the root and its levels.
QString TFmZKArea::jsInfoHtml(const TKXZKContestInfo& root) const {
    // A deque keeps its elements in place when more are appended. subViews stores their addresses,
    // which a growing vector would invalidate.
    std::deque<TKXWebContestInfo> subs;
    QList<const TKXWebContestInfo*> subViews;
    for (const TKXZKContestInfo* sub : ZKCnt_Mng.store().get_AllJSSubInfo(root.zkcnt_seqid, true))
        subViews.append(&subs.emplace_back(ContestWebViews::contest(*sub)));
    return form_.webMsgUtil().getJSCntHtmlStr(ContestWebViews::contest(root), subViews);
}

// Collects all leagues into one text and writes to the pane once; with no leagues, nothing is
// written.
void TFmZKArea::addJSInfo_ToWeb() {
    QString html;
    for (TKXZKContestInfo* root : ZKCnt_Mng.store().get_AllJSInfo()) html += jsInfoHtml(*root);
    if (!html.isEmpty()) toPane(html);
}

// Writes one league to the pane again. An unknown id, or the id of a level instead of a root, is
// ignored.
void TFmZKArea::reLoad_OneJSInfo_ToWeb(const QString& rootid) {
    const TKXZKContestInfo* root = ZKCnt_Mng.get_ContestInfo(rootid);
    if (root && (root->zkcnt_type == ZKCNT_TYPE_JSPSROOT || root->zkcnt_type == ZKCNT_TYPE_JSUNTROOT))
        toPane(jsInfoHtml(*root));
}

// Does the same for user-created contests as addJSInfo_ToWeb does for leagues, in a single write.
void TFmZKArea::addCsmCtInfo_ToWeb() {
    QString html;
    for (const TKXZKContestInfo* contest : ZKCnt_Mng.store().get_AllCsmCntBSCInfo()) {
        const TKXWebContestInfo view = ContestWebViews::contest(*contest);
        html += form_.webMsgUtil().get_CsmCntHtmlStr(&view);
    }
    if (!html.isEmpty()) toPane(html);
}

// Takes in a changed level of a personal league. The contest part of the main window processes it
// first; the open dialog, the pane and the game's button are refreshed afterwards.
void TFmZKArea::zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo& level) {
    form_.goContest().zkcnt_Rec_UpJSCntInfo_PS(level);
    if (TDlgZKCntMng* mng = mngDialog()) mng->reLoad_ZkJSCntInfo();
    if (TDlgZKCntOpe* dlg = infoDialog()) dlg->ini_Data();
    // The level's parent is the one it is held under.
    if (const TKXZKContestInfo* held = ZKCnt_Mng.get_ContestInfo(level.zkcnt_seqid))
        reLoad_OneJSInfo_ToWeb(held->zkcnt_prntseqid);
    // Game types outside 0 to kKnockoutGames - 1 have no button, so the index is checked before
    // use.
    if (level.zkcnt_chstype >= 0 && level.zkcnt_chstype < kKnockoutGames) rfsh_SelfJsCntBtn(level.zkcnt_chstype);
}

// Stores the entrants in the model before the dialog is told, so a dialog that reads the model
// finds the new list.
void TFmZKArea::rec_CntUsListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) {
    ZKCnt_Mng.add_CntUsListInfo(cntid, users);
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_UsLstIf_PsJS(cntid, users);
    if (TDlgZKCntOpe* dlg = infoDialog()) dlg->ntRec_UsLstIf_PsJS(cntid, users);
}

// Stores a result list and passes it on. The management dialog receives it through the same method
// as an entrant list, whereas the information dialog has a separate one for results.
void TFmZKArea::rec_JSPS_RstListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) {
    ZKCnt_Mng.add_CntJSPSRstListInfo(cntid, users);
    if (TDlgZKCntMng* mng = mngDialog()) mng->ntRec_UsLstIf_PsJS(cntid, users);
    if (TDlgZKCntOpe* dlg = infoDialog()) dlg->ntRec_CntRstIf_PsJS(cntid, users);
}

// Team results are only stored; neither dialog is notified from here.
void TFmZKArea::rec_JSGRP_RstListInfo(const QString& cntid, const std::vector<TKXZKCntUntJSGrpInfo>& teams) {
    ZKCnt_Mng.add_CntJSGRPRstListInfo(cntid, teams);
}

// Announces the end of a personal league level. The pane line appears for any user, the message
// window only for the winner and the runner-up. An unknown level is ignored.
void TFmZKArea::zkcnt_Rec_JSPSLastGmOverChpIf(const QString& levelid, const TKXZKCsmCntUserInfo& champion,
                                              const TKXZKCsmCntUserInfo& second) {
    const TKXZKContestInfo* level = ZKCnt_Mng.get_ContestInfo(levelid);
    if (!level) return;
    // Builds the title from the parent league and, if the level has a display name, that name in
    // parentheses: level "A" gives "【 League ( A ) 】".
    QString show = QStringLiteral("【 ") + TKXZKContestInfo::get_JSALL_ShowInfo(level->zkcnt_prntseqid);
    if (!level->zkcnt_levelshow.isEmpty())
        show += QStringLiteral(" ( ") + level->zkcnt_levelshow + QStringLiteral(" )");
    show += QStringLiteral(" 】");
    toPane(form_.webMsgUtil().get_PSJSLastGmOverChpIf(show, entrantOf(champion), entrantOf(second)));
    const TKXGoUserInfo* me = self();
    if (!me) return;
    // A match on either the id or the nickname is enough. The tests for empty text keep a user
    // without an id or nickname from matching a record in which that field is empty too.
    const auto is = [me](const TKXZKCsmCntUserInfo& u) {
        return (!me->user_id.isEmpty() && u.csmctuser_id == me->user_id) ||
               (!me->user_nickname.isEmpty() && u.csmctuser_nick == me->user_nickname);
    };
    // The champion is tested first, so a user who matched both records would be greeted as the
    // winner. Anyone else gets null and no message.
    const char* place = is(champion) ? "ZKGM_WINNAME_1" : is(second) ? "ZKGM_WINNAME_2" : nullptr;
    if (place)
        form_.Show_KXFMsgDlg(platform::fillPlaceholders(text("ZKCNT_MSG_PSJSCHPUS"), {show, text(place)}),
                             kChampionNoticeSeconds);
}

// ---- group score registrations

void TFmZKArea::zkcnt_Rec_GrpScrCt_AppOk(const TKXZKGrpScrAppOk& reply) {
    // The group part is optional, and only the chat message depends on a known branch.
    // grpScr_AppOk is called even if the branch is not found, so fund and line-up still reach the
    // group.
    if (TZKMFormGroups* groups = form_.groups()) {
        const TKXUserGroup& own = groups->SelfGrp_Obj();
        if (const KXUsGrp_GUnit* unit = own.getUnitRcd(reply.bchid)) {
            // The number of registrations needed depends on the branch's game and level, and is
            // shown next to the count reached so far.
            const qint32 needed = rgsStatus_.get_GrpScrCt_NeedCt(unit->gunit_chstype, unit->gunit_level);
            groups->add_WebShowMsg(form_.webMsgUtil().getGrpScrCntAppOkHtml(
                unit->gunit_name, get_ChessTypeCaption(unit->gunit_chstype, false), reply.mnyct,
                get_MnyKindCaption(reply.mnytp), own.getUserNickByID_List(reply.uslist), reply.rgscount, needed));
        }
        groups->grpScr_AppOk(reply.bchid, reply.nowfdct, reply.uslist);
    }
    // Placed outside the group test, so the notice does not depend on the group part; the method
    // itself checks whether the own user is in the line-up.
    show_GrpCtRgsNotice(reply.uslist);
}

void TFmZKArea::zkcnt_Rec_GrpScrCt_Cancel(const TKXZKGrpScrCancel& reply) {
    TZKMFormGroups* groups = form_.groups();
    if (!groups) return;
    // The message is written before grpScr_Cancel runs, while the branch record is as it was. An
    // unknown branch only loses the message; the new fund is still passed on.
    if (const KXUsGrp_GUnit* unit = groups->SelfGrp_Obj().getUnitRcd(reply.bchid))
        groups->add_WebShowMsg(form_.webMsgUtil().getGrpScrCntCancelHtml(
            unit->gunit_name, get_ChessTypeCaption(unit->gunit_chstype, false), reply.mnyct,
            get_MnyKindCaption(reply.mnytp)));
    groups->grpScr_Cancel(reply.bchid, reply.nowfdct);
}

// Hands an accepted league registration to the group part; without one, it is dropped.
void TFmZKArea::dRec_GrpCnt_AppJSPtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid) {
    if (TZKMFormGroups* groups = form_.groups()) groups->grpJS_AppOk(rootid, levelid, grpid, bchid);
}

void TFmZKArea::dRec_GrpCnt_AppUsVtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid,
                                     const QStringList& usids) {
    if (TZKMFormGroups* groups = form_.groups()) groups->grpJS_AppUsVtp(rootid, levelid, grpid, bchid, usids);
}

// The refusal is shown only in an open group contest dialog and is dropped otherwise.
// ntRec_CancelScrPtpError follows the same rule.
void TFmZKArea::ntRec_AppScrPtpError(qint32 errcode) {
    if (TDlgZKGrpJnCnt* dlg = form_.groups() ? form_.groups()->getDlg_GrpCnt() : nullptr)
        dlg->ntRec_AppScrPtpError(errcode);
}

void TFmZKArea::ntRec_CancelScrPtpError(qint32 errcode) {
    if (TDlgZKGrpJnCnt* dlg = form_.groups() ? form_.groups()->getDlg_GrpCnt() : nullptr)
        dlg->ntRec_CancelScrPtpError(errcode);
}

// Handles a score contest result of the own group: the reward record is put together first, then
// branch and fund are updated, and finally first and second place are announced.
void TFmZKArea::zkcnt_Rec_GrpScrCntSfWin(const TKXZKGrpScrWin& win) {
    TZKMFormGroups* groups = form_.groups();
    if (!groups) return;
    const TKXUserGroup& own = groups->SelfGrp_Obj();
    const KXUsGrp_GUnit* unit = own.getUnitRcd(win.bchid);
    if (!unit) {
        // With an unknown branch there is nothing to record or announce, so only the group's fund
        // is updated.
        groups->dRec_GnGrp_GpFndChg(win.nowfd);
        return;
    }
    // Copied because the name is needed again after grpScr_Win has updated the group.
    const QString branch = unit->gunit_name;
    bool number = false;
    // The amount arrives as text and is parsed only to see whether it is positive. Text that is
    // not a number gives 0 and counts as no prize.
    const qint64 won = win.winmny.toLongLong(&number);
    std::optional<TKXZKGroupWinCntObj> reward;
    // A record is made if either the money or the diamonds are positive: "500" with 0 gives one,
    // "0" with 20 does too, and "0" with 0 gives none.
    if ((number && won > 0) || win.rwddmd > 0) {
        reward.emplace();
        reward->wct_bchid = unit->gunit_id;
        reward->wct_bchname = branch;
        // If the contest is no longer in the model, the level stays unset and the rest of the
        // record is still filled.
        if (const TKXZKContestInfo* contest = ZKCnt_Mng.get_ContestInfo(win.cntid))
            reward->wct_cttp = QString::number(contest->zkcnt_level);
        reward->wct_mytp = win.mnytp;
        reward->wct_count = win.winmny;
        reward->wct_position = win.winseq;
        reward->wct_date = TKXGoUtils::get_SysNowDate(form_.clock());
        // Translates the registered line-up into names, skipping ids that have no member record.
        // It runs before grpScr_Win, so it reads the line-up as it stood before the update.
        for (const QString& id : unit->gunit_cnt_scr.ctgrp_uslst)
            if (const KXUsGrp_GUser* user = own.getUserRcd(id)) reward->wct_uslst << user->guser_name;
    }
    // Called even without a prize, with null as the reward, because the branch and the fund have
    // to be updated either way. The pointer refers to a local object.
    groups->grpScr_Win(win.bchid, win.nowfd, reward ? &*reward : nullptr);
    // Only places 1 and 2 are announced. Place 3, for example, has its reward and fund recorded
    // above and then ends here.
    const char* place = win.winseq == 1 ? "ZKGM_WINNAME_1" : win.winseq == 2 ? "ZKGM_WINNAME_2" : nullptr;
    if (!place) return;
    const TKXZKContestInfo* contest = ZKCnt_Mng.get_ContestInfo(win.cntid);
    // Holds the view in a local object so that its address can be passed on; an unknown contest is
    // passed as null.
    const std::optional<TKXWebContestInfo> shown =
        contest ? std::optional<TKXWebContestInfo>(ContestWebViews::contest(*contest)) : std::nullopt;
    groups->add_WebShowMsg(form_.webMsgUtil().getGrpScrCntWinHtml(
        shown ? &*shown : nullptr, branch, text(place), win.winmny, get_MnyKindCaption(win.mnytp), win.rwddmd));
}

// Reminds the own user of having been entered in a group contest. It needs settings and a user
// record, the reminder must be switched on, and the user must be in the line-up.
void TFmZKArea::show_GrpCtRgsNotice(const QStringList& uslist) {
    TKXGOSettingInfoDic* settings = form_.SETTING_DIC.get();
    const TKXGoUserInfo* me = self();
    if (!settings || !me || !settings->INFO_USER_IsGrpCtRmd || !uslist.contains(me->user_id)) return;
    TDlgGrpCtRgsNt notice(form_.uiContext(), form_.queryBoxes(), form_.clock());
    // If runGrpCtRgsNt is set, it runs the notice in place of the modal window. Its return value
    // is treated like a dialog result.
    const int result = runGrpCtRgsNt ? runGrpCtRgsNt(notice) : form_.dialogs().showModelDlg_InCenter(notice, true);
    // Settings are written only if the user closed the notice and at least one of its two flags is
    // off. With act_note off and act_gpct on, for example, the reminder is switched off.
    if (result != TDlgGrpCtRgsNt::kClosedByUser || (notice.act_note && notice.act_gpct)) return;
    const bool acceptedBefore = settings->INFO_USER_IsAcGrpCt;
    settings->INFO_USER_IsGrpCtRmd = notice.act_note;
    settings->INFO_USER_IsAcGrpCt = notice.act_gpct;
    settings->saveSettingInfo();
    // Only a change in accepting group contests triggers an update request. A change to the
    // reminder alone is saved with the settings and sends nothing.
    if (settings->INFO_USER_IsAcGrpCt != acceptedBefore) form_.dotrs_ReqUpdateUserSetInfo();
}

// The registration list is meant for managers: without an open management dialog it is dropped and
// not stored.
void TFmZKArea::dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>& records) {
    if (TDlgZKCntMng* mng = mngDialog()) mng->dRec_GrpScrRgsList(records);
}
