#pragma once

// The Go record-list messages: pages of a user's records, of a room's
// record library, of relayed and broadcast games, of the server's record
// units and recorded lessons, and one record of each. Requests go out
// through TKXGoRecordRequests; answers reach a TKXGoRecordTarget.

#include "GoRecordTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

namespace gorecord {
// Transaction ids of the requests.
inline constexpr qint32 kTrsUserList = 1701;
inline constexpr qint32 kTrsRoomList = 1702;
inline constexpr qint32 kTrsUserInfo = 1703;
inline constexpr qint32 kTrsRoomInfo = 1704;
inline constexpr qint32 kTrsUnitList = 2100;
inline constexpr qint32 kTrsUnitInfo = 2101;
inline constexpr qint32 kTrsVidList = 2110;
inline constexpr qint32 kTrsVidInfo = 2111;
inline constexpr qint32 kTrsVRGmList = 2500;
inline constexpr qint32 kTrsBocList = 2501;
inline constexpr qint32 kTrsVRGmInfo = 2502;
inline constexpr qint32 kTrsViewRoomInfo = 2503;
inline constexpr qint32 kTrsViewVRGmInfo = 2504;
inline constexpr qint32 kTrsViewBocInfo = 2505;
// Search keys of the record lists.
inline constexpr qint32 kKeyOwn = 1001;
inline constexpr qint32 kKeyRecordId = 1002;
inline constexpr qint32 kKeyAll = 1003;
inline constexpr qint32 kKeyNick = 1004;
}  // namespace gorecord

// The record requests; each returns false when nothing was sent.
class TKXGoRecordRequests {
public:
    explicit TKXGoRecordRequests(TKXGONETTransActionRoot& root) : root_(root) {}

    bool dotrs_ReqUserSGFListSingle(const QString& usid, qint32 pageindex);
    bool dotrs_ReqUserSGFInfoSingle(const QString& sgfnum);
    bool dts_GOSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    // A game record for a room: the viewing room's message for a negative number.
    bool dts_GOSclAppQPINFO(qint32 rmid, const QString& qpnum);
    bool dts_GOAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    bool dts_GOAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    bool dts_GOAppVRGmQPInfo(qint32 rmid, const QString& qpnum);
    // Only for a negative room number.
    bool dts_GOAppBocQPInfo(qint32 rmid, const QString& qpnum);
    bool dotrs_ReqSRVSGFUNLIST(qint32 srchkey, const QString& srchdata, qint32 schgrpid, qint32 schopmark,
                               qint32 pageindex);
    bool dotrs_ReqSRVSGFUNINFO(const QString& seqid, const QString& pwd);
    bool dotrs_ReqSRVVIDLIST(qint32 srchkey, const QString& srchdata, qint32 schgrpid, qint32 schopmark,
                             qint32 pageindex);
    bool dotrs_ReqSRVVIDINFO(const QString& seqid, const QString& pwd);

private:
    TKXGONETTransActionRoot& root_;
};

void registerGoRecordMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGoRecordTarget& target);
