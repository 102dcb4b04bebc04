/*
 * Turns hall requests about users into typed message bodies and turns the server's replies into
 * calls on the handler or the form. A send method names an operation and the wire kind of each
 * text, and leaves the encoding to the shared send functions. A receive method reads the whole
 * body first and makes its one call afterwards, so a reply that cannot be read changes nothing. It
 * returns 0 in both cases, so the return value does not tell a caller whether the reply was used.
 */
#include "HallUserMessages.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/HallOps.h"

namespace {

using K = FieldKind;

// These numbers go to the form as its usertype argument. They let the two helpers below serve both
// personal lists.
constexpr qint32 kListBlocked = 2;
constexpr qint32 kListFriends = 3;

// Reads items one after the other.
class ItemCursor {
public:
    // Holds a reference, so the reader must outlive the cursor.
    explicit ItemCursor(BodyReader& reader) : r_(reader) {}
    // The index moves on after the read: the first call takes item 0, the next item 1. The order
    // of calls is therefore the wire order, and a skipped or added call shifts everything after
    // it.
    qint32 integer() { return r_.integer(next_++); }
    QString string() { return r_.string(next_++); }
    bool boolean() { return r_.boolean(next_++); }
    // A nested list counts as one item here. Its own items are numbered from 0 in the returned
    // reader.
    BodyReader sequence() { return r_.sequence(next_++); }

private:
    BodyReader& r_;
    int next_ = 0;
};

// Takes 14 consecutive items. The 12 items that readUserClrInfo reads outside its two loops leave
// 75 of the 87, which one score and one such block for each of five games fill exactly (5 + 70).
void readGameBlock(ItemCursor& c, TKXUsGameClrInfo& g) {
    g.level = c.integer();
    g.maxct = c.integer();
    g.nowsc = c.string();
    g.nowlvsc = c.string();
    g.ctsc = c.string();
    g.fdsc = c.string();
    g.scrctscr = c.string();
    g.jsctscr = c.string();
    g.csmctscr = c.string();
    g.zkctchp_psscr = c.integer();
    g.zkctchp_gpscr = c.integer();
    g.zkctchp_psjs = c.integer();
    g.zkctchp_gpjs = c.integer();
    g.zkctchp_csm = c.integer();
}

// A user record; the user must at least have an id.
qint32 receiveUserRecord(TZKMFormTarget& form, qint32 usertype, const TKXGONETSERMessage& recmsg) {
    const TKXGONETSERObject* body = recmsg.MSG_Body.get();
    // The body must be present and a sequence before it is converted to a user record.
    if (!body || body->get_Type() != SER_TAG_SEQUENCE) return 0;
    const auto usinfo = trs_SERToUserInfo(body);
    if (usinfo && !usinfo->user_id.isEmpty()) form.dotrs_RspAddUserToSAct(usertype, *usinfo);
    return 0;
}

qint32 receiveUserId(TZKMFormTarget& form, qint32 usertype, const TKXGONETSERMessage& recmsg) {
    // Here the body itself is the id, a single string and not a list.
    if (const auto usid = serString(recmsg.MSG_Body.get())) form.dotrs_RspDelUserToSAct(usertype, *usid);
    return 0;
}

}  // namespace

QStringList USER_SETTING::wireParams() const {
    QStringList params;
    // kWireBytes gives the positions in bytes to send, in wire order. The receiving side of
    // TKXGONTAct_USELFSETINFO uses the same table, so a change to it moves both directions
    // together.
    for (const int byte : kWireBytes) params.append(TKXGONETUtils::crt_SERBooleanStrPmt(bytes[size_t(byte)]));
    return params;
}

// usopemark may already be written when the result is empty, so callers should use it only
// together with a result.
std::optional<TKXUsAllInfo> readUserClrInfo(const TKXGONETSERObject* body, qint32& usopemark) {
    BodyReader r(body);
    // A longer body passes; items after the 87th are not read.
    if (r.count() < TKXGONTAct_USERCLNINFO::kReplyItems) return std::nullopt;
    ItemCursor c(r);
    TKXUsAllInfo info;
    info.usid = c.string();
    info.usnick = c.string();
    info.cuntyid = c.integer();
    info.grpid = c.integer();
    info.scrini = c.boolean();
    // The scores come in game order, the order of the game types.
    for (qint32& score : info.zkscr) score = c.integer();
    info.faceid = c.string();
    info.lastlgdt = c.string();
    info.virmoney = c.string();
    for (TKXUsGameClrInfo& game : info.games) readGameBlock(c, game);
    info.zkgv_points = c.integer();
    info.usposid = c.string();
    BodyReader positions = c.sequence();
    // The mark follows the list of positions in the outer body, so it is read before the positions
    // are unpacked.
    usopemark = c.integer();
    for (int i = 0; r.ok() && i < positions.count(); ++i) {
        BodyReader p = positions.sequence(i);
        const UserPos_Info pos{p.integer(0), p.integer(1), p.integer(2), p.integer(3)};
        info.posinfo.append(pos);
    }
    // The reads above are not checked one by one; this check stands for them, and a half-filled
    // record is dropped.
    if (!r.ok()) return std::nullopt;
    return info;
}

qint32 TKXGONTAct_USERCLNINFO::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    qint32 usopemark = 0;
    if (const auto info = readUserClrInfo(recmsg.MSG_Body.get(), usopemark))
        handler().dRec_Grl_UserClrInfo(*info, usopemark);
    return 0;
}

bool TKXGONTAct_USERCLNINFO::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpUserInfo, parmeters, {K::Integer, K::String, K::Integer});
}

bool TKXGONTAct_USERPOSINFO::do_SendTrs(const QStringList& parmeters) {
    return sendList(hallops::kOpUserPosition, parmeters, {K::Integer, K::String});
}

qint32 TKXGONTAct_USERADDFD::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    return receiveUserRecord(form(), kListFriends, recmsg);
}

bool TKXGONTAct_USERADDFD::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpAddFriend, parmeters, K::String);
}

qint32 TKXGONTAct_USERADDPS::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    return receiveUserRecord(form(), kListBlocked, recmsg);
}

bool TKXGONTAct_USERADDPS::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpAddBlocked, parmeters, K::String);
}

qint32 TKXGONTAct_USERDELFD::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    return receiveUserId(form(), kListFriends, recmsg);
}

bool TKXGONTAct_USERDELFD::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpDelFriend, parmeters, K::String);
}

qint32 TKXGONTAct_USERDELPS::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    return receiveUserId(form(), kListBlocked, recmsg);
}

bool TKXGONTAct_USERDELPS::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpDelBlocked, parmeters, K::String);
}

qint32 TKXGONTAct_USELFSETINFO::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    USER_SETTING ust_info;
    // Item i of the reply lands in bytes[kWireBytes[i]], the reverse of wireParams.
    for (size_t i = 0; i < USER_SETTING::kWireBytes.size(); ++i)
        ust_info.bytes[size_t(USER_SETTING::kWireBytes[i])] = r.boolean(int(i));
    if (r.ok()) form().dotrs_RspUserSetInfo(ust_info);
    return 0;
}

bool TKXGONTAct_USELFSETINFO::do_SendTrs(const QStringList& parmeters) {
    return sendSingle(hallops::kOpOwnSettings, parmeters, K::String);
}

bool TKXGONTAct_UPDTUSELFSETINFO::do_SendTrs(const QStringList& parmeters) {
    // One kind for each switch. A change to the number of entries in kWireBytes needs the same
    // change here.
    return sendList(hallops::kOpStoreSettings, parmeters,
                    {K::Boolean, K::Boolean, K::Boolean, K::Boolean, K::Boolean, K::Boolean, K::Boolean});
}

// The strings are the names under which the root knows the classes. Renaming a class in C++ does
// not change its string.
void registerHallUserMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_USERCLNINFO>("TKXGONTAct_USERCLNINFO", handler);
    root.registerClassOf<TKXGONTAct_USERPOSINFO>("TKXGONTAct_USERPOSINFO", handler);
    root.registerClassOf<TKXGONTAct_USERADDFD>("TKXGONTAct_USERADDFD", handler);
    root.registerClassOf<TKXGONTAct_USERADDPS>("TKXGONTAct_USERADDPS", handler);
    root.registerClassOf<TKXGONTAct_USERDELFD>("TKXGONTAct_USERDELFD", handler);
    root.registerClassOf<TKXGONTAct_USERDELPS>("TKXGONTAct_USERDELPS", handler);
    root.registerClassOf<TKXGONTAct_USELFSETINFO>("TKXGONTAct_USELFSETINFO", handler);
    root.registerClassOf<TKXGONTAct_UPDTUSELFSETINFO>("TKXGONTAct_UPDTUSELFSETINFO", handler);
}
