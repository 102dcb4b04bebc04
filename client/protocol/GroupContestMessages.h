#pragma once

// The own group's contest history and its branches' standings in the
// current team leagues: the requests and the replies.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"
#include "client/social/CKXUserGroup.h"

#include <memory>
#include <vector>

class TKXGroupContestRecvTarget {
public:
    virtual ~TKXGroupContestRecvTarget() = default;
    virtual void dRec_GrpCnt_HisInfo(const TKXGrpCntHisInfo& history) = 0;
    // Each standing carries the group id of the reply.
    virtual void dRec_GrpCnt_JSCtInfo(qint32 grpid, const std::vector<TKXGrpBchCntClrInfo>& standings) = 0;
};

class TKXGroupContestSender {
public:
    explicit TKXGroupContestSender(TKXGONETTransActionRoot& root) : root_(root) {}
    // False when nothing was sent.
    bool dSnd_GrpCnt_HisInfo(qint32 grpid) { return root_.do_SendTrs(3668, {QString::number(grpid)}); }
    bool dSnd_GrpCnt_JSCtInfo(qint32 grpid) { return root_.do_SendTrs(3667, {QString::number(grpid)}); }

private:
    TKXGONETTransActionRoot& root_;
};

void registerGroupContestMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupContestRecvTarget& target);
