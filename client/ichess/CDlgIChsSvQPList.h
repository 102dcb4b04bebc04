#pragma once

// The international chess server record list: the shared chess record list
// over the chess record requests and entries, white in the first player's
// columns. Rows keep their arrival order.

#include "client/dlgfrms/TKXChessSvQPList.h"
#include "client/ichess/core/CKXICLogicDef.h"

namespace platform {
class LanguageTexts;
}

namespace ichess {

// The requests the dialog sends, each for the dialog's room.
class TKXIChsSvQPListHost {
public:
    virtual ~TKXIChsSvQPListHost() = default;
    virtual QString ownUserId() const = 0;
    virtual QString ownUserNick() const = 0;
    virtual void dts_IChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) = 0;
    virtual void dts_ICAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) = 0;
    virtual void dts_ICAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) = 0;
    virtual void dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpnum) = 0;
    virtual void dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpnum) = 0;
    virtual void dts_ICAppBocQPInfo(qint32 rmid, const QString& qpnum) = 0;
};

// The chess entries, rows and requests of the shared chess list.
struct IChsSvQPListTraits {
    using Record = KXIChsQPList_Info;
    using Game = KXICVRGmQPList_Info;
    using Host = TKXIChsSvQPListHost;
    static const QString& id(const Record& e) { return e.ichsqp_id; }
    static const QString& id(const Game& e) { return e.ichsqp_id; }
    static TKXQPListModel::Row recordRow(const Record& e, const QString& refUser, const platform::LanguageTexts& lang);
    static TKXQPListModel::Row gameRow(const Game& e);
    // Own and another user's records, relayed games, broadcasts.
    static constexpr void (Host::*kListAsks[4])(qint32, const QString&, qint32, qint32) = {
        &Host::dts_IChsSclAppQPLIST, &Host::dts_IChsSclAppQPLIST, &Host::dts_ICAppVRGmQPList,
        &Host::dts_ICAppBocQPList};
    static constexpr void (Host::*kRecordAsks[4])(qint32, const QString&) = {
        &Host::dts_IChsSclAppQPINFO, &Host::dts_IChsSclAppQPINFO, &Host::dts_ICAppVRGmQPInfo,
        &Host::dts_ICAppBocQPInfo};
};

class TDlgIChsSvQPList final : public TKXChessSvQPList<IChsSvQPListTraits> {
    Q_OBJECT
public:
    TDlgIChsSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXIChsSvQPListHost& host,
                     QWidget* parent = nullptr);
};

}  // namespace ichess
