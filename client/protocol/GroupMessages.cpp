/*
 * Turns group requests into messages for the server and received group messages into calls on a
 * TKXGroupRecvTarget. A TKXGroupSender method puts its arguments into a flat QStringList and
 * passes it with a transaction number to root_.do_SendTrs; the do_SendTrs overrides here take such
 * a list, check it and build the body. In the other direction a do_ReceiveTrs reads the whole body
 * first and returns kDropped if it does not fit, so the target is called once per accepted message
 * and not at all for a dropped one. The classes become known to the root through
 * registerGroupMessages, which also gives them the sender and the target they share.
 */
#include "GroupMessages.h"
#include "MessageParams.h"
#include "TargetMessage.h"
#include "GroupWire.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/GroupOps.h"

namespace {

using K = FieldKind;
using net::SequenceBuilder;

// Operation types of the pending lists: none, applications, invitations.
bool isOpeType(qint32 type) { return type >= 0 && type <= 2; }

// sendStrings serves bodies of variable length, where the fixed list of kinds that sendExact takes
// cannot be written down.
class GroupMessage : public TargetMessage<TKXGroupRecvTarget> {
public:
    using TargetMessage<TKXGroupRecvTarget>::TargetMessage;

protected:
    // One String per parameter; nothing without one.
    bool sendStrings(qint32 op, const QStringList& p) const {
        if (p.isEmpty()) return false;
        SequenceBuilder body;
        for (const QString& id : p) body.string(id);
        return net::sendBody(sender_, NetSocket::Normal, op, body.build());
    }
};

// Beyond kMaxListRecords ids the rest is cut off and the result is still true. After a false
// result out may already hold the ids before the bad item, so callers drop the message and do not
// use the list.
bool readIds(BodyReader& r, QStringList& out) { return groupwire::readIds(r, out); }

// False only when list is null or no Sequence. An element that is no Sequence, does not convert or
// fails keep is skipped: three groups, one of them with id 0, give two records and true under
// knownGroup. An empty Sequence gives true and an empty list, so the target is called with it.
template <typename T>
bool readRecords(const TKXGONETSERObject* list, std::unique_ptr<T> (*convert)(const TKXGONETSERObject*),
                 bool (*keep)(const T&), std::vector<std::unique_ptr<T>>& out) {
    return groupwire::readRecords(list, convert, keep, out);
}

// Group ids start at 1 here, unlike branch ids, where 0 is accepted.
bool knownGroup(const KXUsGrp_GrpInfo& g) { return g.zkgrp_id > 0; }
bool knownEntry(const KXUsGrp_AppOrVteInfo& a) { return a.zkapvt_gp_id > 0; }
// Every branch record is kept: a short one is a branch with id 0 and no
// name, which the group model does not add.
bool anyBranch(const KXUsGrp_GUnit&) { return true; }
// Branch 0 passes, a negative branch does not. The same test decides on a single record in
// TXAct_ZKGrpNewUserInfo, where failing it drops the message and not just one list element.
bool knownMember(const KXUsGrp_GUser& u) { return !u.guser_id.isEmpty() && u.guser_gunit >= 0; }

class TXAct_ZKGrpInfoList final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        TKXGrpInfoList groups;
        if (!readRecords(m.MSG_Body.get(), trs_SERToGrpInfo, knownGroup, groups)) return kDropped;
        target_.dRec_GnGrp_InfoList(groups);
        return 0;
    }
};

class TXAct_ZKGrpOpInfoList final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 type = r.integer(0);
        TKXGrpAppOrVteList entries;
        // The conditions run from left to right, so the records are converted only once the type
        // has been read and lies in 0 to 2; a type of 3 drops the message with all its entries.
        if (!r.ok() || !isOpeType(type) || !readRecords(r.value(1), trs_SERToGrpAppOrVte, knownEntry, entries))
            return kDropped;
        target_.dRec_GnGrp_AppOrVteInfoList(type, entries);
        return 0;
    }
};

// 114 after login and 2212 after joining: the same body.
template <bool IsNew>
class GroupSelfInfo final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 gid = r.integer(0);
        const QString name = r.string(1);
        const QString fund = r.string(2);
        const QString fundmng = r.string(3);
        TKXGrpUnitList units;
        TKXGrpUserList users;
        // One ok() after the four reads covers them all, so a wrong kind in any of them drops the
        // message. Name and fund texts may be empty. Both lists must be present as Sequences: a
        // single bad member is merely left out, but a missing member list drops the whole message,
        // so the target does not get a group with only half of its structure.
        if (!r.ok() || gid <= 0 || !readRecords(r.value(4), trs_SERToGrpUnit, anyBranch, units) ||
            !readRecords(r.value(5), trs_SERToGrpUser, knownMember, users))
            return kDropped;
        target_.dRec_GnGrp_SfInfo(IsNew, gid, name, fund, fundmng, units, users);
        return 0;
    }
};
using TXAct_ZKGrpSelfInfo = GroupSelfInfo<false>;
using TXAct_ZKGrpNewSelfInfo = GroupSelfInfo<true>;

class TXAct_ZKGrpApVtClrLst final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(groupops::kOpReqLists, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 type = r.integer(0);
        TKXGrpAppOrVteList entries;
        TKXGrpInfoList groups;
        // The groups go through trs_SERToGrpInfoEx here, while TXAct_ZKGrpInfoList uses
        // trs_SERToGrpInfo for the same record type; the two converters are not interchangeable
        // just because both compile.
        if (!r.ok() || !isOpeType(type) || !readRecords(r.value(1), trs_SERToGrpAppOrVte, knownEntry, entries) ||
            !readRecords(r.value(2), trs_SERToGrpInfoEx, knownGroup, groups))
            return kDropped;
        target_.dRec_GnGrp_ApVtGpClrList(type, entries, groups);
        return 0;
    }
};

class TXAct_ZKGrpCrtNewBrnch final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(groupops::kOpCrtBranch, p, {K::String, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const TKXGONETSERObject* body = m.MSG_Body.get();
        // The body itself is the branch record, so the Sequence test that readRecords makes for
        // list elements has to be made here. The branch id is not checked, in line with anyBranch.
        if (!body || body->get_Type() != SER_TAG_SEQUENCE) return kDropped;
        const auto branch = trs_SERToGrpUnit(body);
        target_.dRec_GnGrp_CrtNewBranch(*branch);
        return 0;
    }
};

class TXAct_ZKGrpDelBrnch final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(groupops::kOpDelBranch, p, K::Integer); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The body is a bare Integer and not a Sequence, hence serInteger and no BodyReader. Id 0
        // is passed on, a negative one is dropped.
        const auto id = serInteger(m.MSG_Body.get());
        if (!id || *id < 0) return kDropped;
        target_.dRec_GnGrp_DelBranch(*id);
        return 0;
    }
};

class TXAct_ZKGrpAppTkPtIn final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(groupops::kOpApply, p, {K::Integer, K::String, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // The read is still needed: a first item that is no Integer makes ok() false below, and
        // the message is dropped.
        r.integer(0);  // the group id: the own group's, not used
        const QString usid = r.string(1);
        const QString nick = r.string(2);
        const QString note = r.string(3);
        // Only the applicant's id is required, since an answer has to name it; an empty nickname
        // or note is passed on.
        if (!r.ok() || usid.isEmpty()) return kDropped;
        target_.dRec_GnGrp_NewAppInfo(usid, nick, note);
        return 0;
    }
};

// The two directions have different bodies: the request is [I, S, S] with the invitee in the
// middle, the received invitation is [group id, note] and names no user.
class TXAct_ZKGrpVtUsCmIn final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendExact(groupops::kOpInvite, p, {K::Integer, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 gid = r.integer(0);
        const QString note = r.string(1);
        if (!r.ok() || gid <= 0) return kDropped;
        target_.dRec_GnGrp_NewVteInfo(gid, note);
        return 0;
    }
};

// The two answers: [group id, user id, accept]; nothing leads back to them.
template <qint32 Op>
class GroupAnswer final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override { return sendExact(Op, p, {K::Integer, K::String, K::Boolean}); }
};
using TXAct_ZKGrpAgeOrRjtGpVte = GroupAnswer<groupops::kOpAnswerInvite>;
using TXAct_ZKGrpAgeOrRjtGpAppTPIn = GroupAnswer<groupops::kOpAnswerApply>;

class TXAct_ZKGrpNewUserInfo final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const TKXGONETSERObject* body = m.MSG_Body.get();
        if (!body || body->get_Type() != SER_TAG_SEQUENCE) return kDropped;
        const auto user = trs_SERToGrpUser(body);
        if (!knownMember(*user)) return kDropped;
        target_.dRec_GnGrp_NewPeopleCmIn(*user);
        return 0;
    }
};

class TXAct_ZKGrpMvUsToBrnch final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    // [I source, I target, Sequence of the remaining parameters as Strings].
    bool do_SendTrs(const QStringList& p) override {
        // With exactly two parameters the inner Sequence would go out empty; that case is stopped
        // earlier, in dSnd_GnGrp_MvUserToBranch.
        if (p.size() < 2) return false;
        bool srcok = false, dstok = false;
        const qint32 src = p[0].toInt(&srcok);
        const qint32 dst = p[1].toInt(&dstok);
        // The body is built by hand and not by sendExact, so the conversion of the two ids must be
        // checked here; otherwise text that is no number would be sent as branch 0, because toInt
        // returns 0 on failure.
        if (!srcok || !dstok) return false;
        SequenceBuilder ids;
        for (const QString& id : p.mid(2)) ids.string(id);
        SequenceBuilder body;
        body.integer(src).integer(dst).sequence(ids);
        return net::sendBody(sender_, NetSocket::Normal, groupops::kOpMoveUsers, body.build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 src = r.integer(0);
        const qint32 dst = r.integer(1);
        // The inner reader keeps its own state: readIds checks it for the user ids, while r.ok()
        // below covers the two branch ids. An empty id list is accepted.
        BodyReader idr = r.sequence(2);
        QStringList ids;
        if (!r.ok() || src < 0 || dst < 0 || !readIds(idr, ids)) return kDropped;
        target_.dRec_GnGrp_MvUserToBranch(src, dst, ids);
        return 0;
    }
};

// The whole body is one String per user id.
template <void (TKXGroupRecvTarget::*Call)(const QStringList&), qint32 Op>
class GroupIdsMessage final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override { return sendStrings(Op, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        QStringList ids;
        // readIds looks only at items, so a body without any would pass as an empty list;
        // isSequence is what refuses a body of another type.
        if (!r.isSequence() || !readIds(r, ids)) return kDropped;
        (target_.*Call)(ids);
        return 0;
    }
};
using TXAct_ZKGrpAsgDupMng = GroupIdsMessage<&TKXGroupRecvTarget::dRec_GnGrp_AsDpMng, groupops::kOpAsgDeputy>;
using TXAct_ZKGrpRvkDupMng = GroupIdsMessage<&TKXGroupRecvTarget::dRec_GnGrp_RvkDpMng, groupops::kOpRvkDeputy>;
using TXAct_ZKGrpTckOffUser = GroupIdsMessage<&TKXGroupRecvTarget::dRec_GnGrp_TickOffUser, groupops::kOpTickOff>;

// [I branch id, S text] both ways.
template <void (TKXGroupRecvTarget::*Call)(qint32, const QString&), qint32 Op>
class BranchTextMessage final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override { return sendExact(Op, p, {K::Integer, K::String}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 bchid = r.integer(0);
        const QString text = r.string(1);
        // The text is not checked, so an empty one reaches the target; branch 0 is valid here as
        // well.
        if (!r.ok() || bchid < 0) return kDropped;
        (target_.*Call)(bchid, text);
        return 0;
    }
};
using TXAct_ZKGrpAsgOrRvkBchMng =
    BranchTextMessage<&TKXGroupRecvTarget::dRec_GnGrp_AsOrRvkBchMng, groupops::kOpBranchMng>;
using TXAct_ZKGrpRenBchName = BranchTextMessage<&TKXGroupRecvTarget::dRec_GnGrp_RenBchName, groupops::kOpRenBranch>;

class TXAct_ZKGrpUserLeave final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(groupops::kOpLeave, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The body is a bare String with the id of the user who left; an empty id would name
        // nobody and is dropped.
        const auto id = serString(m.MSG_Body.get());
        if (!id || id->isEmpty()) return kDropped;
        target_.dRec_GnGrp_UserLeave(*id);
        return 0;
    }
};

// An error reply: a Sequence whose first item is the code.
template <TKXGrpOpe Ope>
class GroupError final : public GroupMessage {
public:
    using GroupMessage::GroupMessage;
    // The body does not say which operation failed. That comes from the template argument, which
    // is why each operation has its own registration below. The code is passed on unchecked, 0 and
    // negative values included, and further items are ignored.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        if (!r.ok()) return kDropped;
        target_.dRec_GnGrp_Err(Ope, code);
        return 0;
    }
};

}  // namespace

// selfid_ is called anew for each request, so the id is the one valid at sending time and not the
// one at construction.
bool TKXGroupSender::dSnd_GnGrp_ReqApVtClrLst() { return root_.do_SendTrs(2600, {selfid_()}); }

// Numbers travel as text in the list and become Integers again in the message class. Order and
// count must therefore match the kinds given to sendExact there: String, Integer, Integer for this
// request. The compiler cannot notice a swap.
bool TKXGroupSender::dSnd_GnGrp_CrtNewBranch(const QString& bchname, qint32 bchestp, qint32 blevel) {
    return root_.do_SendTrs(2601, {bchname, num(bchestp), num(blevel)});
}

bool TKXGroupSender::dSnd_GnGrp_DelBranch(qint32 bchid) { return root_.do_SendTrs(2602, {num(bchid)}); }

bool TKXGroupSender::dSnd_GnGrp_RenBchName(qint32 bchid, const QString& newname) {
    return root_.do_SendTrs(2611, {num(bchid), newname});
}

bool TKXGroupSender::dSnd_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) {
    return root_.do_SendTrs(2610, {num(bchid), usid});
}

bool TKXGroupSender::dSnd_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist) {
    if (usidlist.isEmpty()) return false;
    // Source 3, target 5 and users a and b give {"3", "5", "a", "b"}; TXAct_ZKGrpMvUsToBrnch
    // splits the list after the second entry and sends [3, 5, [a, b]].
    return root_.do_SendTrs(2607, QStringList{num(srcbchid), num(dstbchid)} + usidlist);
}

// An empty list is refused before the root is asked, so the three requests below return false for
// it.
bool TKXGroupSender::sendIds(qint32 trsid, const QStringList& usidlist) {
    return !usidlist.isEmpty() && root_.do_SendTrs(trsid, usidlist);
}

bool TKXGroupSender::dSnd_GnGrp_AsDpMng(const QStringList& usidlist) { return sendIds(2608, usidlist); }
bool TKXGroupSender::dSnd_GnGrp_RvkDpMng(const QStringList& usidlist) { return sendIds(2609, usidlist); }
bool TKXGroupSender::dSnd_GnGrp_TickOffUser(const QStringList& usidlist) { return sendIds(2612, usidlist); }

// The own id goes second, between group id and nickname, where the receiving side of the same
// class reads the applicant's id.
bool TKXGroupSender::dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& usnick, const QString& appnote) {
    return root_.do_SendTrs(2603, {num(gpid), selfid_(), usnick, appnote});
}

// The leading Integer is iptp and not a group id; the request does not carry the own group at all.
// Values other than 1 and 2 are not caught here.
bool TKXGroupSender::dSnd_GnGrp_ToVteUsIn(qint32 iptp, const QString& usidornick, const QString& vtnote) {
    return root_.do_SendTrs(2604, {num(iptp), usidornick, vtnote});
}

// Answers an invitation: grpid is the inviting group and the user is oneself. The next method
// answers an application, so there the group is the own one and the user is the applicant.
bool TKXGroupSender::dSnd_GnGrp_ToOpeTPInGrp(qint32 grpid, bool isagree) {
    return root_.do_SendTrs(2605, {num(grpid), selfid_(), flag(isagree)});
}

bool TKXGroupSender::dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree) {
    return root_.do_SendTrs(2606, {num(selfgrpid_()), usid, flag(isagree)});
}

bool TKXGroupSender::dSnd_GnGrp_UserLeave() { return root_.do_SendTrs(2613, {selfid_()}); }

// TKXGroupRecvTarget is abstract, so the message classes can only refer to the target and not copy
// it; it has to live for as long as the root may deliver messages.
void registerGroupMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupRecvTarget& target) {
    root.registerClassOf<TXAct_ZKGrpInfoList>("TXAct_ZKGrpInfoList", sender, target);
    root.registerClassOf<TXAct_ZKGrpOpInfoList>("TXAct_ZKGrpOpInfoList", sender, target);
    root.registerClassOf<TXAct_ZKGrpSelfInfo>("TXAct_ZKGrpSelfInfo", sender, target);
    root.registerClassOf<TXAct_ZKGrpApVtClrLst>("TXAct_ZKGrpApVtClrLst", sender, target);
    root.registerClassOf<TXAct_ZKGrpCrtNewBrnch>("TXAct_ZKGrpCrtNewBrnch", sender, target);
    // The enum value and the registered name must belong to the same operation. A mismatch still
    // compiles, but the target would then be told that a different operation had failed.
    root.registerClassOf<GroupError<TKXGrpOpe::CrtBch>>("TXAct_ZKGrp_ERRCrtBch", sender, target);
    root.registerClassOf<TXAct_ZKGrpDelBrnch>("TXAct_ZKGrpDelBrnch", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::DelBch>>("TXAct_ZKGrp_ERRDelBch", sender, target);
    root.registerClassOf<TXAct_ZKGrpAppTkPtIn>("TXAct_ZKGrpAppTkPtIn", sender, target);
    root.registerClassOf<TXAct_ZKGrpVtUsCmIn>("TXAct_ZKGrpVtUsCmIn", sender, target);
    root.registerClassOf<TXAct_ZKGrpAgeOrRjtGpVte>("TXAct_ZKGrpAgeOrRjtGpVte", sender, target);
    // The same template as TXAct_ZKGrpSelfInfo with IsNew set to true; the name it is registered
    // under is what makes the target see isnew true or false.
    root.registerClassOf<TXAct_ZKGrpNewSelfInfo>("TXAct_ZKGrpNewSelfInfo", sender, target);
    root.registerClassOf<TXAct_ZKGrpNewUserInfo>("TXAct_ZKGrpNewUserInfo", sender, target);
    root.registerClassOf<TXAct_ZKGrpAgeOrRjtGpAppTPIn>("TXAct_ZKGrpAgeOrRjtGpAppTPIn", sender, target);
    root.registerClassOf<TXAct_ZKGrpMvUsToBrnch>("TXAct_ZKGrpMvUsToBrnch", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::MvUsToBh>>("TXAct_ZKGrp_ERRMvUsToBh", sender, target);
    root.registerClassOf<TXAct_ZKGrpAsgDupMng>("TXAct_ZKGrpAsgDupMng", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::AsgDpMng>>("TXAct_ZKGrp_ERRAsgDpMng", sender, target);
    root.registerClassOf<TXAct_ZKGrpRvkDupMng>("TXAct_ZKGrpRvkDupMng", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::DelDpMng>>("TXAct_ZKGrp_ERRDelDpMng", sender, target);
    root.registerClassOf<TXAct_ZKGrpAsgOrRvkBchMng>("TXAct_ZKGrpAsgOrRvkBchMng", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::BhMngAsg>>("TXAct_ZKGrp_ERRBhMngAsg", sender, target);
    root.registerClassOf<TXAct_ZKGrpRenBchName>("TXAct_ZKGrpRenBchName", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::BhRenNM>>("TXAct_ZKGrp_ERRBhRenNM", sender, target);
    root.registerClassOf<TXAct_ZKGrpTckOffUser>("TXAct_ZKGrpTckOffUser", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::TckOffUs>>("TXAct_ZKGrp_ERRTckOffUs", sender, target);
    root.registerClassOf<TXAct_ZKGrpUserLeave>("TXAct_ZKGrpUserLeave", sender, target);
    root.registerClassOf<GroupError<TKXGrpOpe::SelfLeave>>("TXAct_ZKGrp_ERRSelfLeave", sender, target);
}
