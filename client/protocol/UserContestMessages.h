#pragma once

// The messages of user-created contests: creating, asking for details,
// registering, investing and the investment terms; the owner's and the
// managers' operations on stages, entrants, pairings, rounds, the stage text,
// the clock, the end, withdrawal and destruction; the kind-16 settings,
// readiness and entrant states. Every code, kind, side, count and list length
// of a received frame is checked before it reaches the target; a frame that
// fails a check reaches nobody.

#include "LeagueMessages.h"
#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/contest/TKXZKCntUsVsTableInfo.h"
#include "client/model/TDbListStrPkg.h"
#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace usercontest {
constexpr qint32 kFirstKind = 11;
constexpr qint32 kLastKind = 16;
constexpr qint32 kLastSide = 4;
// Request origins: the contest list or an information dialog, the owner's
// management dialog.
constexpr qint32 kFromList = 0;
constexpr qint32 kFromManage = 1;
// Owner operations: continue and stop registration, start, delete.
constexpr qint32 kOpeContinue = 1;
constexpr qint32 kOpeDelete = 4;
// Pairing requests: the owner's list, random pairing by the server.
constexpr qint32 kPairOwnList = 1;
constexpr qint32 kPairRandom = 2;
// Pairing operations: create rooms, delete rooms, make games ready.
constexpr qint32 kVtbCreateRooms = 4;
constexpr qint32 kVtbMakeReady = 6;
// Manager validation: not validated, validate, confirm.
constexpr qint32 kLastValidation = 2;
// Kind-16 count setting.
constexpr qint32 kFirstCount = 1;
constexpr qint32 kLastCount = 9;
// Entries of one received list.
constexpr int kMaxListEntries = 100000;

inline bool isKind(qint32 v) { return v >= kFirstKind && v <= kLastKind; }
inline bool isSide(qint32 v) { return v >= 0 && v <= kLastSide; }
inline bool isOrigin(qint32 v) { return v == kFromList || v == kFromManage; }
}  // namespace usercontest

// The inputs of a creation request, in the order they are sent.
struct TKXZKCmCCreate {
    QString cmcname;
    qint32 cmctp = usercontest::kFirstKind;
    qint32 chstp = 0;
    qint32 stdopmk = 1;
    qint32 rndcut = 1;
    qint32 usrgsmny = 0;
    qint32 ownoffer = 0;
    QString ownasgwn = QStringLiteral("0");
    bool pmtactmny = false;
    qint32 actminct = 0;
    bool gpgisrmd = false;
    bool isfullscreen = false;
    bool gocanjudge = true;
    bool rgsadif = false;
    qint32 maxct = 1;
    qint32 gmgoroad = 19;
    QString cmcnote;
    QString cmcstgnote;
    TKXOrvanGmTmMng cmctmruobj;
    QStringList dbstnms;
    std::vector<TKXZKCsmCntRgsRstnInfo> rgslmtlst;
    TKXZKCsmCntRwdMng rwdmng;
};

// An owner's stage operation answered (3811).
struct TKXZKCmCStgOpe {
    QString cntid;
    qint32 opemark = 0;
    qint32 ctnowstg = 0;
    qint32 ctnowtrn = 0;
    bool stgisactv = false;
    QString gpgsetord;
};

// An operation on pairings answered (3834).
struct TKXZKCmCVtbOpe {
    QString cntid;
    qint32 opmark = 0;
    bool issysauto = false;
    QString vtbnote;
    QStringList gmidlst;
};

// A kind-16 entrant's state (3867).
struct TKXZKCmCPlgUsSt {
    QString cntid;
    QString usid;
    qint32 ctwin = 0, ctlos = 0, ctstf = 0, ctlev = 0;
    qint32 usscr = 0, usseq = 0;
    qint32 nowstg = 0, hisstg = 0, ussts = 0;
};

// The receivers of the user-created contest messages.
class TKXZKCmCTarget {
public:
    virtual ~TKXZKCmCTarget() = default;
    // ---- creation, details, registration and investment
    virtual void dRec_CmC_AppCrt(const TKXZKContestInfo& cmcobj) = 0;
    virtual void dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd) = 0;
    virtual void dRec_CmC_ApClrIf(qint32 reqidx, const TKXZKCsmCntClrInfo& cmclrobj) = 0;
    virtual void dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd) = 0;
    virtual void dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset) = 0;
    virtual void dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid, const QString& ivtusnick,
                                 qint32 ivtcount, const QString& assigwin) = 0;
    virtual void dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode) = 0;
    virtual void dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct) = 0;
    virtual void dRec_CmC_UpdIvtErr(qint32 errcode) = 0;
    // ---- management, pairings, stages and rounds
    virtual void dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode) = 0;
    virtual void dRec_Cmc_MngSpcGtmLst(const QString& cntid, const QString& gtmlst) = 0;
    virtual void dRec_Cmc_MngSpcGtmLst_Err(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngSpcPlgDws(const QString& cntid, qint32 dwcts) = 0;
    virtual void dRec_Cmc_MngSpcPlgDws_Err(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_Ope(const TKXZKCmCStgOpe& ope) = 0;
    virtual void dRec_CmC_OpeError(const QString& cntid, qint32 opemark, qint32 errcode) = 0;
    virtual void dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemk, const QStringList& mvuslst) = 0;
    virtual void dRec_CmC_RgsUsUpdErr(qint32 errcode) = 0;
    virtual void dRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst) = 0;
    virtual void dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark,
                                     const std::vector<TKXZKCntUsVsTableInfo>& newvtblst,
                                     const std::vector<TDbListStrPkg>& usgmvtlst) = 0;
    virtual void dRec_CmC_CsVtbLstErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_VtbOpe(const TKXZKCmCVtbOpe& ope) = 0;
    virtual void dRec_CmC_VtbOpeErr(qint32 errcode) = 0;
    virtual void dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif) = 0;
    virtual void dRec_CmC_StgIfUpd_Err(qint32 errcode) = 0;
    virtual void dRec_CmC_GmTmUpd(const QString& cntid, const TKXOrvanGmTmMng& tmrule) = 0;
    virtual void dRec_CmC_GmTmUpd_Err(qint32 errcode) = 0;
    virtual void dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                                      qint32 overmark) = 0;
    virtual void dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote) = 0;
    virtual void dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngDestroyOk(const QString& cntid) = 0;
    virtual void dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_CsToNextRnd(const QString& cntid, const std::vector<TKXZKCntUsVsTableInfo>& newvtblst) = 0;
    virtual void dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                                     const QStringList& unklstfa) = 0;
    virtual void dRec_Cmc_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                                  const QStringList& usnklst) = 0;
    virtual void dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst) = 0;
    virtual void dRec_CmC_RgsUsMoveErr(qint32 errcode) = 0;
    virtual void dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode) = 0;
    virtual void dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode) = 0;
    virtual void dRec_Cmc_PlgUsStChg(const TKXZKCmCPlgUsSt& state) = 0;
};

// Sends the user-created contest requests; each returns false when nothing
// was sent (a value out of its range, a list too short, a socket refusing).
class TKXZKCmCSender {
public:
    TKXZKCmCSender(TKXGONETTransActionRoot& root, NetSender& net) : root_(root), net_(net) {}
    // Frames built here.
    bool dSnd_CmC_AppCrt(const TKXZKCmCCreate& crt);
    bool dSnd_Cmc_MngRmDel(const QString& cntid, const QList<qint32>& rmidlst);
    bool dSnd_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst);
    bool dSnd_CmC_CsVtbLst(const QString& cntid, qint32 opmark, const std::vector<TDbListStrPkg>& pkgs);
    bool dSnd_CmC_VtbOpe(const QString& cntid, qint32 opmark, bool sysautogm, const QString& vtbnote,
                         const QStringList& gmidlst);
    bool dSnd_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, const QStringList& usnklst);
    // Through the transaction root.
    bool dSnd_CmC_ApClrIf(qint32 reqidx, const QString& cmcseqid);
    bool dSnd_CmC_AppRgs(const QString& cntid, qint32 rgsset, const QStringList& rgsattif = {});
    bool dSnd_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtcount, const QString& assigwin);
    bool dSnd_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct);
    bool dSnd_CmC_Ope(const QString& cntid, qint32 opemark);
    bool dSnd_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst);
    bool dSnd_CmC_StgIfUpd(const QString& cntid, const QString& newstgif);
    bool dSnd_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct);
    bool dSnd_CmC_GdbNmOver(const QString& cntid);
    bool dSnd_Cmc_MngPreDel(const QString& cntid, const QString& predelnote);
    bool dSnd_Cmc_MngDestroy(const QString& cntid);
    bool dSnd_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst);
    bool dSnd_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy);
    bool dSnd_Cmc_PlgActvGm(const QString& cntid, bool isdoactv);
    bool dSnd_Cmc_MngSpcGtmLst(const QString& cntid, const QString& gtmlst);
    bool dSnd_Cmc_MngSpcPlgDws(const QString& cntid, qint32 dwcts);

private:
    TKXGONETTransActionRoot& root_;
    NetSender& net_;
};

// The game messages of user-created contests go to the league receivers.
void registerUserContestMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCmCTarget& target,
                                 TKXZKJSCntTarget& games);
