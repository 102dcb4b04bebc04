// The record's stage operations, manager validation, results and texts,
// and its copy and update from a received record.

#include "TKXZKCsmCntClrOpe.h"
#include "TKXZKCsmCntRgsRstnOpe.h"
#include "UserContestGameRows.h"
#include "client/model/GameTypes.h"

using namespace usercontest;

namespace {

using usercontest::kStatusKept;
using usercontest::kStatusOver;
// The inner spaces belong to the bracket texts, so an empty value between them still shows as 【
// 】.
const QString kOpen = QStringLiteral("【 ");
const QString kClose = QStringLiteral(" 】");

}  // namespace

// Takes over a whole record, then rebuilds the parts that depend on each other. Stage, round and
// kind come with the plain copy, so the later steps already see the received values. Entrants and
// investments go through the same upd_ functions as a partial update, and pairings are sorted anew
// into current and past ones.
void TKXZKCsmCntClrOpe::fill(const TKXZKCsmCntClrInfo& src, bool isUpdate) {
    // Filling a record from itself must stop here: the maps and lists cleared below would be those
    // of src too, and nothing would be left to file again.
    if (&src == &rec_) return;
    // Both values are saved before the copy overwrites them. They exist on this side only: an
    // update puts them back, a first fill resets them.
    const QString resultShow = rec_.zkcsmct_ResultShow;
    const qint32 selfStatus = rec_.zkcsmct_plgstatus_self;
    // Plain fields and owned tables; the entrants, investments and pairings
    // are filed again below.
    rec_ = src;
    // An empty text makes get_CsmCntResult_Str build the result again when it is next asked for.
    rec_.zkcsmct_ResultShow = isUpdate ? resultShow : QString();
    rec_.zkcsmct_plgstatus_self = isUpdate ? selfStatus : 0;
    rec_.zkcsmct_rwdmng.CsmCt_Type = rec_.zkcsmct_cttype;
    rec_.zkcsmct_rwdmng.Set_AllRwdInfo(&src.zkcsmct_rwdmng);
    rec_.zkcsmct_jnvtmap.clear();
    rec_.zkcsmct_usermap.clear();
    rec_.zkcsmct_nowvtlist.clear();
    rec_.zkcsmct_hisvtlist.clear();
    // A received record names no creator id: its investments all stay
    // entries; the creator id comes from the base record at the end.
    upd_AllIjtInfo(src.zkcsmct_jnvtmap);
    upd_AllRgsUsInfo(src.zkcsmct_usermap);
    const bool over = cntStg_IsOver();
    // On the first fill of a kind 16 contest the pairings all go to the past list, even those of
    // the running round.
    const bool kind16First = !isUpdate && rec_.zkcsmct_cttype == 16;
    // The received past list goes first, so its rows stay ahead of those that move over from the
    // received current list.
    for (const auto* list : {&src.zkcsmct_hisvtlist, &src.zkcsmct_nowvtlist}) {
        for (const TKXZKCntUsVsTableInfo& row : *list) {
            // The round decides, not the list a row came in. With round 3 running, a row of round
            // 2 is filed as past even if it was received as current; once the contest is over, no
            // row is current.
            const bool now = !over && !kind16First && row.usvt_ctrnd == rec_.zkcsmct_nowround;
            (now ? rec_.zkcsmct_nowvtlist : rec_.zkcsmct_hisvtlist).push_back(row);
        }
    }
    // Runs only after the entrants and pairings are in place again.
    reset_UsGmOrderData();
    // Without a base record the creator id copied from src stays.
    if (const TKXZKContestInfo* base = env_.base(rec_.zkcsmct_seqid)) rec_.zkcsmct_owuserid = base->zkcnt_csm_ownusid;
}

// Tells whether a stage operation is allowed now. Marks 1 and 2 ask doShk_GdbEnb for its continue
// and stop flags, 3 runs the entrant and money checks, and 4 looks at the stage, the user and the
// rooms. A refusal puts its reason in msg, except for an unknown mark, which is refused with an
// empty msg.
bool TKXZKCsmCntClrOpe::can_StgOpe(qint32 opemark, QString& msg) {
    msg.clear();
    bool maystop = false, maycontinue = false;
    switch (opemark) {
    case 1:
        doShk_GdbEnb(maystop, maycontinue);
        if (maycontinue) return true;
        msg = env_.text("ZKCSMCT_MSG_RGSCNERR");
        return false;
    case 2:
        doShk_GdbEnb(maystop, maycontinue);
        if (maystop) return true;
        msg = env_.text("ZKCSMCT_MSG_RGSSPERR");
        return false;
    case 3:
        if (cntStg_IsOver()) {
            msg = env_.text("ZKCSMCT_MSG_SLCTOV");
            return false;
        }
        if (Is_InGmingStg()) {
            msg = env_.text("ZKCSMCT_MSG_CSTSTED");
            return false;
        }
        // The money check runs only when the entrant list has passed, so msg holds the reason of
        // the first check that failed.
        if (!chk_RgsUsList(msg) || !chk_MnyEnough(msg)) return false;
        msg.clear();
        return true;
    case 4: {
        if (cntStg_IsOver()) {
            msg = env_.text("ZKCSMCT_MSG_SLCTOV");
            return false;
        }
        // While registration runs, neither the user's type nor the rooms matter. In the other
        // stages that get this far, the own user must be a contest manager and no room may be in
        // play.
        if (Is_InRgsStg()) return true;
        if (!env_.self || !env_.self->ustype_IsZKCntMng()) {
            msg = env_.text("ZKCSMCT_MSG_CSTNOTDEL");
            return false;
        }
        // A lookup that is not set counts as no rooms, so the operation is then allowed.
        const QString rooms = env_.roomsInPlay ? env_.roomsInPlay(rec_.zkcsmct_seqid) : QString();
        if (rooms.isEmpty()) return true;
        msg = env_.fill("ZKCSMCT_MSG_CTEGMINGCLR", {rooms});
        return false;
    }
    default: return false;
    }
}

// Stores the outcome of a stage operation in the record. It checks nothing itself; can_StgOpe is
// the place for that.
void TKXZKCsmCntClrOpe::doRfsh_CntStgOpe(qint32 opemark, qint32 stage, qint32 round, bool active,
                                         const QString& gporder) {
    rec_.zkcsmct_nowstage = stage;
    rec_.zkcsmct_nowround = round;
    rec_.zkcsmct_stgisactive = active;
    rec_.zkcsmct_gporder = gporder;
    const qint32 kind = rec_.zkcsmct_cttype;
    // Has to follow the assignments above, because the own playing status is worked out from the
    // new stage and active flag.
    if (kind == 16) ini_Plg_SelfGmStatus();
    // Only marks 1 and 2 are remembered, and only for kinds 13 and 16; another mark leaves the
    // earlier value in place.
    if ((kind == 13 || kind == 16) && (opemark == 1 || opemark == 2)) rec_.zkcsmct_gdbrgsstus = opemark;
}

// Closes the contest in the record: the stage becomes over, and the current pairings are either
// filed as past or dropped.
void TKXZKCsmCntClrOpe::doStgOpe_PreDel() {
    rec_.zkcsmct_nowstage = kStageOver;
    rec_.zkcsmct_stgisactive = false;
    for (TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist) {
        // A pairing of status 0 is not filed, so the clear() after the loop drops it for good.
        if (row.usvt_gmstus == 0) continue;
        // A kept pairing (8) stays 8, any other becomes over (5). Rows of status 0, 2 and 8 thus
        // leave two past rows, with 5 and 8.
        if (row.usvt_gmstus != kStatusKept) row.usvt_gmstus = kStatusOver;
        rec_.zkcsmct_hisvtlist.push_back(std::move(row));
    }
    rec_.zkcsmct_nowvtlist.clear();
}

void TKXZKCsmCntClrOpe::doStgOpe_PreDel(const QString& note) {
    rec_.zkcsmct_stgnote = note;
    doStgOpe_PreDel();
}

// Asks for kind 13, 15 or 16, a contest manager or the contest's creator, and the playing stage.
// The creator is recognised by nickname or by id, one match being enough.
bool TKXZKCsmCntClrOpe::can_GdbNmOver() const {
    const qint32 kind = rec_.zkcsmct_cttype;
    if (kind != 13 && kind != 15 && kind != 16) return false;
    // Has to come before the next test, which reads the own user through this pointer.
    if (!env_.self) return false;
    if (!env_.self->ustype_IsZKCntMng() && env_.self->user_nickname != rec_.zkcsmct_owusernick &&
        env_.self->user_id != rec_.zkcsmct_owuserid)
        return false;
    return Is_InGmingStg();
}

// Adds the room check to the plain form. A false with an empty msg means the kind, user or stage
// did not fit; a false with text names the rooms still ready or in play.
bool TKXZKCsmCntClrOpe::can_GdbNmOver(QString& msg) const {
    msg.clear();
    if (!can_GdbNmOver()) return false;
    const QString rooms = env_.roomsReadyOrPlaying ? env_.roomsReadyOrPlaying(rec_.zkcsmct_seqid) : QString();
    if (rooms.isEmpty()) return true;
    msg = env_.fill("ZKCSMCT_MSG_CTERDGMNGCR", {rooms});
    return false;
}

// Play can be activated only while it is inactive and stopped only while it is active, both in the
// playing stage. msg is written on refusal only, so on success it keeps what the caller had in it.
bool TKXZKCsmCntClrOpe::can_CtGmActv(bool activate, QString& msg) const {
    if (activate && !(Is_InGmingStg() && !rec_.zkcsmct_stgisactive)) {
        msg = env_.text("ZKCSMCT_CAP_STGBGNER");
        return false;
    }
    if (!activate && !(Is_InGmingStg() && rec_.zkcsmct_stgisactive)) {
        msg = env_.text("ZKCSMCT_CAP_STGSTPER");
        return false;
    }
    return true;
}

// Sets the status from scratch, and so also asks for kind 16 and for the own user to be an
// entrant. upd_Plg_SelfGmStatus looks at stage and active flag alone.
void TKXZKCsmCntClrOpe::ini_Plg_SelfGmStatus() {
    rec_.zkcsmct_plgstatus_self =
        rec_.zkcsmct_cttype == 16 && selfIsEntrant() && Is_InGmingStg() && rec_.zkcsmct_stgisactive ? 1 : 0;
}

void TKXZKCsmCntClrOpe::upd_Plg_SelfGmStatus() {
    rec_.zkcsmct_plgstatus_self = Is_InGmingStg() && rec_.zkcsmct_stgisactive ? 1 : 0;
}

// Refreshes the stored status first, so an old value cannot decide. canOpenRoom is called only if
// that status is 1, and an empty function counts as no.
bool TKXZKCsmCntClrOpe::can_MorePlgGm(const std::function<bool()>& canOpenRoom) {
    upd_Plg_SelfGmStatus();
    return rec_.zkcsmct_plgstatus_self == 1 && canOpenRoom && canOpenRoom();
}

// The conditions are tried in order and the first that fails gives the message. Validation needs
// kind 13, a state still 0, a contest not yet playing or over, and mark 2 on the registration
// limits; an empty limit list passes.
bool TKXZKCsmCntClrOpe::mngvd_CanVd(QString& msg) const {
    if (rec_.zkcsmct_cttype != 13)
        msg = env_.text("ZKCSMCT_MNG_CTPNP");
    else if (rec_.zkcsmct_mngvdst != 0)
        msg = env_.text("ZKCSMCT_MNG_VDBED");
    else if (Is_InGmingStg() || cntStg_IsOver())
        msg = env_.text("ZKCSMCT_MNG_CTBST");
    else if (std::any_of(rec_.zkcsmct_rrgslist.begin(), rec_.zkcsmct_rrgslist.end(),
                         [](const TKXZKCsmCntRgsRstnInfo& r) { return r.csmctrgs_mark != 2; }))
        msg = env_.text("ERR_CSCT_17024");
    else {
        msg.clear();
        return true;
    }
    return false;
}

bool TKXZKCsmCntClrOpe::mngvd_CanEdRgs(QString& msg) const {
    if (rec_.zkcsmct_cttype != 13)
        msg = env_.text("ZKCSMCT_MNG_CTPNP");
    else if (Is_InGmingStg() || cntStg_IsOver())
        msg = env_.text("ZKCSMCT_MNG_CTBST");
    else {
        msg.clear();
        return true;
    }
    return false;
}

// Needs a validated contest that is over. State 0 and state 2 each have their own message, and
// both are reported before the stage is looked at.
bool TKXZKCsmCntClrOpe::mngvd_CanSdRwd(QString& msg) const {
    if (rec_.zkcsmct_cttype != 13)
        msg = env_.text("ZKCSMCT_MNG_CTPNP");
    else if (rec_.zkcsmct_mngvdst == 0)
        msg = env_.text("ZKCSMCT_MNG_CTNVD");
    else if (rec_.zkcsmct_mngvdst == 2)
        msg = env_.text("ZKCSMCT_MNG_CTBRD");
    else if (!cntStg_IsOver())
        msg = env_.text("ZKCSMCT_MNG_CTNOV");
    else {
        msg.clear();
        return true;
    }
    return false;
}

void TKXZKCsmCntClrOpe::mngvd_DoUpdRgsLmt(qint32 state, qint32 group1, qint32 group2) {
    rec_.zkcsmct_mngvdst = state;
    // The state is stored in any case, but the limits change only as a pair: both group ids must
    // be positive and two entries must already exist.
    if (group1 <= 0 || group2 <= 0 || rec_.zkcsmct_rrgslist.size() < 2) return;
    // Mark 2 with the id as decimal text is the form mngvd_GetRgsLmt reads back: group 412 is
    // stored as {2, {"412"}}.
    rec_.zkcsmct_rrgslist[0] = {2, {QString::number(group1)}};
    rec_.zkcsmct_rrgslist[1] = {2, {QString::number(group2)}};
}

bool TKXZKCsmCntClrOpe::mngvd_GetRgsLmt(qint32& group1, qint32& group2) const {
    const auto& list = rec_.zkcsmct_rrgslist;
    if (list.size() < 2 || !TKXZKCsmCntRgsRstnOpe::Is_LmtOnlyOneGrp(list[0]) ||
        !TKXZKCsmCntRgsRstnOpe::Is_LmtOnlyOneGrp(list[1]))
        return false;
    // Both texts are parsed into locals first, so the caller's two values stay untouched unless
    // both are numbers.
    bool ok1 = false, ok2 = false;
    const qint32 g1 = list[0].csmctrgs_dsc.first().toInt(&ok1);
    const qint32 g2 = list[1].csmctrgs_dsc.first().toInt(&ok2);
    if (!ok1 || !ok2) return false;
    group1 = g1;
    group2 = g2;
    return true;
}

void TKXZKCsmCntClrOpe::upd_CsmCtResult(const QString& winner, const QString& winscr) {
    rec_.zkcsmct_winner = winner;
    rec_.zkcsmct_winscr = winscr;
    set_CsmCtResult();
}

// Builds the result text from winner and score, whose meaning depends on the kind: for 11 and 15
// the winner is the name itself, for 12, 13 and 14 it is a side number. A contest that is not over
// has its text cleared.
void TKXZKCsmCntClrOpe::set_CsmCtResult() {
    if (!cntStg_IsOver()) {
        rec_.zkcsmct_ResultShow.clear();
        return;
    }
    const QString& w = rec_.zkcsmct_winner;
    const QString& s = rec_.zkcsmct_winscr;
    // 0 when the winner text is no side number in range; kinds 12 to 14 then end with an empty
    // result.
    const qint32 n = sideOf(w, sideCount());
    QString text;
    switch (rec_.zkcsmct_cttype) {
    case 11:
    case 15:
        if (!w.isEmpty()) text = env_.text("ZKGM_WINNAME_1") + kOpen + w + kClose;
        break;
    case 12:
        if (n > 0) {
            // For kind 12 the score field carries the names, separated by the character U+0001.
            // "A", separator, "B" shows A under the first caption and B under the second; without
            // a separator only the first part appears.
            const QStringList parts = s.split(QChar(0x0001));
            text = env_.text("ZKGM_WINNAME_1") + kOpen + parts.value(0) + kClose;
            if (parts.size() >= 2)
                text += QStringLiteral(" ; ") + env_.text("ZKGM_WINNAME_2") + kOpen + parts.at(1) + kClose;
        }
        break;
    case 13:
        if (n > 0) {
            // Counts past and current pairings together: 6 past and 2 current rows give 8.
            const qint64 rows = qint64(rec_.zkcsmct_hisvtlist.size() + rec_.zkcsmct_nowvtlist.size());
            text = env_.text("CAP_BETTOTAL") + QStringLiteral(" : ") +
                   env_.fill("ZKCNT_GMUTTN_CAP", {QString::number(rows)}) + QStringLiteral(" ; ") +
                   env_.text("CAP_SCRRATE") + QStringLiteral(" ") + QStringLiteral("『  ") + s +
                   QStringLiteral("  』 ; ");
            if (!sideName(n).isEmpty()) text += QStringLiteral(" ") + env_.fill("ZKGM_WINNAME_CNT", {sideName(n)});
        }
        break;
    case 14:
        if (n > 0) {
            if (!s.isEmpty()) text = s + QStringLiteral(" ; ");
            if (!sideName(n).isEmpty()) text += env_.fill("ZKGM_WINNAME_CNT", {sideName(n)});
        }
        break;
    // Other kinds, 16 among them, leave the stored text as it is.
    default: return;
    }
    rec_.zkcsmct_ResultShow = text;
}

QString TKXZKCsmCntClrOpe::get_CsmCntResult_Str() {
    if (!cntStg_IsOver()) return {};
    // The text is built on first use and then reused. An empty result is not remembered as done,
    // so it is tried again on the next call.
    if (rec_.zkcsmct_ResultShow.isEmpty()) set_CsmCtResult();
    return rec_.zkcsmct_ResultShow;
}

QString TKXZKCsmCntClrOpe::get_CsmCntTpStr(qint32 kind) const {
    const QString key = kindKey(kind);
    return key.isEmpty() ? QString() : env_.text(key);
}

QString TKXZKCsmCntClrOpe::get_CsmCnt_TypeShowStr() const {
    // Kind 16 has a type text, which get_CsmCntTpStr still returns, but it is left out here; its
    // brackets in get_CsmCnt_CNameCrStr therefore stay empty.
    return rec_.zkcsmct_cttype == 16 ? QString() : get_CsmCntTpStr(rec_.zkcsmct_cttype);
}

QString TKXZKCsmCntClrOpe::get_CsmCnt_StgClrStr() const {
    switch (rec_.zkcsmct_nowstage) {
    case 1: return env_.text("ZKCNT_JSSTAGE_1_NM");
    case kStageRegister: return env_.text(rec_.zkcsmct_stgisactive ? "ZKCNT_JSUNTSTG_2_1" : "ZKCNT_JSUNTSTG_2_2");
    case kStagePlaying: return env_.fill("ZKCNT_JSUNTSTG_3_3", {QString::number(rec_.zkcsmct_nowround)});
    case kStageOver: return env_.text("ZKCNT_JSUNTSTG_4");
    default: return {};
    }
}

QString TKXZKCsmCntClrOpe::get_CsmCnt_CNameCrStr() const {
    // A game type without a row gives an empty name between the brackets.
    const UserContestGameRow* game = userContestGameRow(rec_.zkcsmct_chstype);
    const QString gameName = game ? env_.text(game->caption) : QString();
    return rec_.zkcsmct_name + kOpen + get_CsmCnt_TypeShowStr() + kClose + kOpen + gameName + kClose;
}

QString TKXZKCsmCntClrOpe::getCsmOpe_ErrMsg(qint32, qint32 errcode) const {
    const QString p = env_.text("MSG_OPE_FAIL") + QStringLiteral(" : ");
    const QString a = env_.text("ZKCSMCT_CAP_APRGSER");
    const auto code = [&](qint32 c) { return env_.text(QStringLiteral("ERR_CSCT_%1").arg(c)); };
    // These codes have a text of their own, found by number: 17005 reads ERR_CSCT_17005. The
    // switch below handles codes with a borrowed text or the other prefix, and an unlisted code
    // such as 17025 gives an empty string.
    if ((errcode >= 17001 && errcode <= 17016) || (errcode >= 17018 && errcode <= 17021) || errcode == 17024)
        return p + code(errcode);
    switch (errcode) {
    case 17017: return p + env_.text("ZKGM_VT_USALLBEVTD");
    case 17022: return a + QStringLiteral(" : ") + env_.text("KXR_SGSXP");
    case 17023: return a + env_.text("KXR_SGAPER");
    case 17026: return a + env_.text("ZKCSMCT_MNG_SPRGS");
    case 17027: return p + env_.text("ZKCSMCT_MNG_SPRGS");
    case 17028: return a + code(17028);
    default: return {};
    }
}

int TKXZKCsmUsSort_Compare(const TKXZKCsmCntUserInfo* left, const TKXZKCsmCntUserInfo* right,
                           const TKXGoUserInfo* self) {
    // Without an own user or with a missing entrant the two count as equal, so a stable sort
    // leaves their order alone.
    if (!left || !right || !self) return 0;
    const auto own = [self](const TKXZKCsmCntUserInfo* e) {
        return e->csmctuser_id == self->user_id || e->csmctuser_nick == self->user_nickname;
    };
    if (own(left)) return -1;
    if (own(right)) return 1;
    // The higher score comes first, and on equal scores the lower sequence number: 5 points go
    // before 3, and at 5 each number 2 goes before number 7.
    if (left->csmctuser_score != right->csmctuser_score) return left->csmctuser_score > right->csmctuser_score ? -1 : 1;
    if (left->csmctuser_seqnum != right->csmctuser_seqnum)
        return left->csmctuser_seqnum < right->csmctuser_seqnum ? -1 : 1;
    return 0;
}

int TKXZKCsmVtbSort_Compare(TKXZKCntUsVsTableInfo* left, TKXZKCntUsVsTableInfo* right) {
    if (!left || !right) return 0;
    // The round outranks the order number: number 9 of round 1 comes before number 1 of round 2.
    if (left->usvt_ctrnd != right->usvt_ctrnd) return left->usvt_ctrnd < right->usvt_ctrnd ? -1 : 1;
    const qint32 a = left->get_GmInCtOdSeqNo();
    const qint32 b = right->get_GmInCtOdSeqNo();
    return a == b ? 0 : (a < b ? -1 : 1);
}
