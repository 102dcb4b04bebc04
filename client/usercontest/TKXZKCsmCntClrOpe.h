#pragma once

// The operations on the record of one user-created contest: registration
// and entrants, investments and the money check at start, rounds and
// pairing tables, stage operations, manager validation, results and texts.
// The record stays the single holder of the contest's state; these
// operations read and change it with what they need from outside (texts,
// rule values, the own user, the contest area's lookups) passed in.

#include "TKXZKCsmCntEnv.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace usercontest {
constexpr qint32 kStageRegister = 2;
constexpr qint32 kStagePlaying = 3;
constexpr qint32 kStageOver = 99;
}  // namespace usercontest

class TKXZKCsmCntClrOpe {
public:
    TKXZKCsmCntClrOpe(TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env) : rec_(rec), env_(env) {}

    // ---- the whole record
    // A held record made from a received one (first) or replaced by it.
    void copy_CsmCtInfo(const TKXZKCsmCntClrInfo& src) { fill(src, false); }
    void update_CsmCtInfo(const TKXZKCsmCntClrInfo* src) {
        if (src) fill(*src, true);
    }
    qint32 get_CsmCnt_Type() const { return rec_.zkcsmct_cttype; }
    bool Is_InRgsStg() const { return rec_.zkcsmct_nowstage == usercontest::kStageRegister; }
    bool Is_InGmingStg() const { return rec_.zkcsmct_nowstage == usercontest::kStagePlaying; }
    bool Is_InOverStg() const { return rec_.zkcsmct_nowstage == usercontest::kStageOver; }
    bool cntStg_IsOver() const { return Is_InOverStg(); }

    // ---- registration and entrants
    bool can_RgsCsmCt() const;
    bool can_RgsCsmCt(qint32 side) const;
    bool chk_ToRgsCsmct(QString& msg) const { return chk_ToRgsCsmct(0, msg); }
    bool chk_ToRgsCsmct(qint32 side, QString& msg) const;
    void doShk_GdbEnb(bool& maystop, bool& maycontinue);
    void doSetGdp_RgsSts(qint32 state) { rec_.zkcsmct_gdbrgsstus = state; }
    bool Is_CanOpeRgsLst() const { return Is_InRgsStg() && !rec_.zkcsmct_stgisactive; }
    bool Is_CanOpeRgsLst_Gdb() const { return Is_InRgsStg() || Is_InGmingStg(); }
    bool Is_SelfIsCntCreater() const;
    bool chk_MUsBeRgsd(const QStringList& nicks, QString& msg) const;
    bool chk_MUsBeIjtd(const QStringList& nicks, qint32 side, QString& msg) const;
    bool chk_MUsBeIjtd_UsId(const QStringList& ids, qint32 side, QString& msg) const;
    TKXZKCsmCntUserInfo* add_OneRgsUsInfo(const TKXZKCsmCntUserInfo* entrant, bool ownstatus);
    void upd_AllRgsUsInfo(const std::map<QString, TKXZKCsmCntUserInfo>& entrants);
    void del_OneRgsUsInfo(const QString& usid);
    void del_SomeRgsUsInfo(const QStringList& ids);
    void dorgsus_move(qint32 oldside, qint32 newside, const QStringList& ids);
    const TKXZKCsmCntUserInfo* get_OneRgsUsInfo_UsNick(const QString& nick) const;
    // Entrants of side "1" and "2" (kinds 11 to 13) or "1" to "4" (kind 14).
    std::vector<const TKXZKCsmCntUserInfo*> get_RgsUsLst(qint32 side) const;
    // Entrants per side 1 to 4; all zero for the kinds without sides.
    std::array<qint32, 4> get_RgsUsCount() const;
    QString get_GpNameWithRgsAsg(const TKXZKCsmCntUserInfo& entrant) const;
    bool chk_RgsUsList(QString& msg) const;
    bool get_UsRgsLmt_ShowStr(qint32 mark, QString& text) const;

    // ---- investments and the money check
    void upd_AllIjtInfo(const std::map<QString, TKXZKCsmCntJnVntInfo>& investments);
    void upd_CsmOwnerIjtInfo(const QString& side, qint64 amount);
    const TKXZKCsmCntJnVntInfo* get_SelfIjtObj() const;
    bool get_SelfIjtName(QString& name, qint32& side) const;
    QString get_OwnAssWin_ShowStr() const;
    bool can_ThirdIjtCt() const;
    bool chk_SelfIjt_IsOk(const QString& side, qint64 amount, QString& msg) const;
    std::vector<const TKXZKCsmCntJnVntInfo*> get_JtMnyLst(qint32 side) const;
    qint64 get_AllOthIjtMny() const;
    qint64 get_AllUsRgsMny() const;
    qint64 get_AllRwd_Pdb() const;
    qint64 get_AllRwdEcOth_Prt(qint32& rows) const;
    qint64 get_AllRwdEcOth_Pdb(qint32& rows) const;
    bool chk_MnyEnough(QString& msg) const;

    // ---- rounds and pairing tables
    void upd_NowVtbList(const std::vector<TKXZKCntUsVsTableInfo>& rows);
    void upd_NowVtbList_NextRnd(const std::vector<TKXZKCntUsVsTableInfo>& rows);
    void move_NewVtbToHisVtb();
    void upd_UsOrdVtInfo(const std::vector<TDbListStrPkg>& pkgs) { rec_.zkcsmct_usgmvtlist = pkgs; }
    void upd_LstVtInfo(qint32 opmark, const QStringList& gmids);
    void upd_OneVtbInfo(const QString& gmid, qint32 winner, const QString& resscr);
    void reset_UsGmOrderData();
    TKXZKCntUsVsTableInfo* get_NowLstVtInfo(const QString& gmid);
    const TKXZKCntUsVsTableInfo* get_SomeVtInfo(const QString& gmid) const;
    bool can_OpeVtbInfo() const;
    bool is_GrpBeSetVtOrder() const;
    bool is_EqualOriUsOrder(const std::vector<TDbListStrPkg>& pkgs) const;
    bool is_UsInVtbOrder(const QString& id1, const QString& id2, qint32 table = -1) const;
    // Kind 12: four seat lists (first and second seats of side 1, then of
    // side 2) that the current pairings hold table by table.
    bool is_EqualOriUsOrder_Pdb(const std::vector<TDbListStrPkg>& pkgs) const;
    // Kind 12: the current pairings by the side of their first entrant (else
    // the second), each in round and table order.
    void get_NowVtbSetList_Pdb(std::vector<const TKXZKCntUsVsTableInfo*>& side1,
                               std::vector<const TKXZKCntUsVsTableInfo*>& side2) const;
    // Kind 13: users who played or play (played), users whose game waits.
    void load_BeGamedUsMap_Gdb(std::map<QString, QString>& played, std::map<QString, QString>* waiting) const;
    // Kind 13: entrants of a side not in the played map.
    std::vector<const TKXZKCsmCntUserInfo*> get_RgsUsLst_Gdb(qint32 side) const;
    // Kind 13: the entrants of sides "1" and "2" by state: free, placed in
    // a game still waiting, or played (outside play every entrant is free).
    struct GdbSide {
        std::vector<const TKXZKCsmCntUserInfo*> free, waiting, played;
    };
    std::array<GdbSide, 2> get_RgsUsLst_Gdb_Clr() const;
    bool is_Gdb_SpsUsNotGm(qint32 tables) const;
    bool is_Gdb_SpsUsNotVtb(qint32 tables) const;
    // Kind 13 in play with a known base record: the largest table count and
    // the tables taken (played and waiting users, each halved); else empty.
    QString get_CanOpVtbCtNote() const;
    QString getCsmGpg_OrderNote(const QString& order) const;
    QString get_CsmGpg_OrderNoteShow(bool chosen) const;

    // ---- stages, validation, results and texts
    bool can_StgOpe(qint32 opemark, QString& msg);
    void doRfsh_CntStgOpe(qint32 opemark, qint32 stage, qint32 round, bool active, const QString& gporder);
    void doStgOpe_PreDel();
    void doStgOpe_PreDel(const QString& note);
    bool can_GdbNmOver(QString& msg) const;
    bool can_GdbNmOver() const;
    bool can_CtGmActv(bool activate, QString& msg) const;
    void ini_Plg_SelfGmStatus();
    void upd_Plg_SelfGmStatus();
    // After a game of the own user ends: whether he may go on to another
    // game (ready status 1 and canOpenRoom, asked only then, agrees).
    bool can_MorePlgGm(const std::function<bool()>& canOpenRoom);
    bool mngvd_CanVd(QString& msg) const;
    bool mngvd_CanEdRgs(QString& msg) const;
    bool mngvd_CanSdRwd(QString& msg) const;
    void mngvd_DoUpdRgsLmt(qint32 state, qint32 group1, qint32 group2);
    bool mngvd_GetRgsLmt(qint32& group1, qint32& group2) const;
    bool mngvd_IsBeSet() const { return rec_.zkcsmct_mngvdst != 0; }
    void upd_CsmCtResult(const QString& winner, const QString& winscr);
    void set_CsmCtResult();
    QString get_CsmCntResult_Str();
    QString get_CsmCntTpStr(qint32 kind) const;
    QString get_CsmCnt_TypeShowStr() const;
    QString get_CsmCnt_StgClrStr() const;
    QString get_CsmCnt_CNameCrStr() const;
    QString getCsmOpe_ErrMsg(qint32 errcode) const { return getCsmOpe_ErrMsg(-99, errcode); }
    QString getCsmOpe_ErrMsg(qint32 opemark, qint32 errcode) const;

private:
    void fill(const TKXZKCsmCntClrInfo& src, bool isUpdate);
    bool isSelf(const TKXZKCsmCntUserInfo& entrant) const;
    bool selfIsEntrant() const;
    bool selfManages() const { return env_.self && env_.self->ustype_CanMnyZKCntRm(); }
    const TKXZKCsmCntRgsRstnInfo* restrictionOf(qint32 side) const;
    QString sideName(qint32 side) const;
    qint32 sideCount() const { return qint32(rec_.zkcsmct_gpnmlist.size()); }
    qint64 rewardOf(qint32 seq) const;
    QString failOnOtherSide(const QString& nick, const QString& backed, qint32 side) const;

    TKXZKCsmCntClrInfo& rec_;
    const TKXZKCsmCntEnv& env_;
};

// Entrant order of the exports: the own user first, then higher score, then
// smaller rank. Negative puts left first.
int TKXZKCsmUsSort_Compare(const TKXZKCsmCntUserInfo* left, const TKXZKCsmCntUserInfo* right,
                           const TKXGoUserInfo* self);
// Pairing order: round, then order number within the round.
int TKXZKCsmVtbSort_Compare(TKXZKCntUsVsTableInfo* left, TKXZKCntUsVsTableInfo* right);
