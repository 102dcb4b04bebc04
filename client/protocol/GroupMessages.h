#pragma once

// The group messages other than the fund: the lists of all groups and of
// pending applications and invitations, the own group's structure, applying,
// inviting and answering, branches, managers, members moved, removed or
// leaving, and the error replies of these operations. Received records and
// lists belong to the message class; a receiver copies what it keeps.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"
#include "client/social/CKXUserGroup.h"
#include "GroupWire.h"

#include <functional>
#include <memory>
#include <vector>

using TKXGrpInfoList = std::vector<std::unique_ptr<KXUsGrp_GrpInfo>>;
using TKXGrpAppOrVteList = std::vector<std::unique_ptr<KXUsGrp_AppOrVteInfo>>;
using TKXGrpUnitList = std::vector<std::unique_ptr<KXUsGrp_GUnit>>;
using TKXGrpUserList = std::vector<std::unique_ptr<KXUsGrp_GUser>>;

// The group operations whose failures the server reports.
enum class TKXGrpOpe { CrtBch, DelBch, MvUsToBh, AsgDpMng, DelDpMng, BhMngAsg, BhRenNM, TckOffUs, SelfLeave };

// The group state of the main window as the received messages reach it.
class TKXGroupRecvTarget {
public:
    virtual ~TKXGroupRecvTarget() = default;
    virtual void dRec_GnGrp_InfoList(const TKXGrpInfoList& gplist) = 0;
    virtual void dRec_GnGrp_AppOrVteInfoList(qint32 opetype, const TKXGrpAppOrVteList& gpoplist) = 0;
    virtual void dRec_GnGrp_ApVtGpClrList(qint32 opetype, const TKXGrpAppOrVteList& gpoplist,
                                          const TKXGrpInfoList& gplist) = 0;
    // The own group after login (isnew false) or just joined (isnew true).
    virtual void dRec_GnGrp_SfInfo(bool isnew, qint32 gid, const QString& gname, const QString& gpfndcnt,
                                   const QString& gpfndmnger, const TKXGrpUnitList& gutlist,
                                   const TKXGrpUserList& guslist) = 0;
    virtual void dRec_GnGrp_NewAppInfo(const QString& usid, const QString& usnick, const QString& appnote) = 0;
    virtual void dRec_GnGrp_NewVteInfo(qint32 grpid, const QString& vtnte) = 0;
    virtual void dRec_GnGrp_NewPeopleCmIn(const KXUsGrp_GUser& newus) = 0;
    virtual void dRec_GnGrp_CrtNewBranch(const KXUsGrp_GUnit& newbch) = 0;
    virtual void dRec_GnGrp_DelBranch(qint32 bchid) = 0;
    virtual void dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname) = 0;
    virtual void dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) = 0;
    virtual void dRec_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_AsDpMng(const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_RvkDpMng(const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_TickOffUser(const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_UserLeave(const QString& usid) = 0;
    virtual void dRec_GnGrp_Err(TKXGrpOpe ope, qint32 errcode) = 0;
};

// The group requests; each returns false when nothing was sent.
class TKXGroupSender {
public:
    // selfid gives the own user id, selfgrpid the own user's group id.
    TKXGroupSender(TKXGONETTransActionRoot& root, std::function<QString()> selfid, std::function<qint32()> selfgrpid)
        : root_(root), selfid_(std::move(selfid)), selfgrpid_(std::move(selfgrpid)) {}

    bool dSnd_GnGrp_ReqApVtClrLst();
    bool dSnd_GnGrp_CrtNewBranch(const QString& bchname, qint32 bchestp, qint32 blevel);
    bool dSnd_GnGrp_DelBranch(qint32 bchid);
    bool dSnd_GnGrp_RenBchName(qint32 bchid, const QString& newname);
    bool dSnd_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid);
    bool dSnd_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist);
    bool dSnd_GnGrp_AsDpMng(const QStringList& usidlist);
    bool dSnd_GnGrp_RvkDpMng(const QStringList& usidlist);
    bool dSnd_GnGrp_TickOffUser(const QStringList& usidlist);
    bool dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& usnick, const QString& appnote);
    // iptp 1 names the invitee by user id, 2 by nickname.
    bool dSnd_GnGrp_ToVteUsIn(qint32 iptp, const QString& usidornick, const QString& vtnote);
    bool dSnd_GnGrp_ToOpeTPInGrp(qint32 grpid, bool isagree);
    bool dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree);
    bool dSnd_GnGrp_UserLeave();

private:
    bool sendIds(qint32 trsid, const QStringList& usidlist);

    TKXGONETTransActionRoot& root_;
    std::function<QString()> selfid_;
    std::function<qint32()> selfgrpid_;
};

// Most records a received list keeps; the rest are dropped.
inline constexpr int kMaxGroupListRecords = groupwire::kMaxListRecords;

void registerGroupMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupRecvTarget& target);
