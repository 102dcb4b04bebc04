#pragma once

// The Chinese chess server record list: the shared chess record list over
// the Chinese chess record requests and entries. Rows keep their arrival
// order.

#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/dlgfrms/TKXChessSvQPList.h"

namespace platform {
class LanguageTexts;
}

namespace cchess {

// The requests the dialog sends, each for the dialog's room.
class TKXCChsSvQPListHost {
public:
    virtual ~TKXCChsSvQPListHost() = default;
    virtual QString ownUserId() const = 0;
    virtual QString ownUserNick() const = 0;
    virtual void dts_CChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) = 0;
    virtual void dts_CCAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) = 0;
    virtual void dts_CCAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) = 0;
    virtual void dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpnum) = 0;
    virtual void dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpnum) = 0;
    virtual void dts_CCAppBocQPInfo(qint32 rmid, const QString& qpnum) = 0;
};

// The Chinese chess entries, rows and requests of the shared chess list.
struct CChsSvQPListTraits {
    using Record = KXCChsQPList_Info;
    using Game = KXCCVRGmQPList_Info;
    using Host = TKXCChsSvQPListHost;
    static const QString& id(const Record& e) { return e.cchsqp_id; }
    static const QString& id(const Game& e) { return e.cchsqp_id; }
    static TKXQPListModel::Row recordRow(const Record& e, const QString& refUser, const platform::LanguageTexts& lang);
    static TKXQPListModel::Row gameRow(const Game& e);
    // Own and another user's records, relayed games, broadcasts.
    static constexpr void (Host::*kListAsks[4])(qint32, const QString&, qint32, qint32) = {
        &Host::dts_CChsSclAppQPLIST, &Host::dts_CChsSclAppQPLIST, &Host::dts_CCAppVRGmQPList,
        &Host::dts_CCAppBocQPList};
    static constexpr void (Host::*kRecordAsks[4])(qint32, const QString&) = {
        &Host::dts_CChsSclAppQPINFO, &Host::dts_CChsSclAppQPINFO, &Host::dts_CCAppVRGmQPInfo,
        &Host::dts_CCAppBocQPInfo};
};

class TDlgCChsSvQPList final : public TKXChessSvQPList<CChsSvQPListTraits> {
    Q_OBJECT
public:
    TDlgCChsSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXCChsSvQPListHost& host,
                     QWidget* parent = nullptr);

    // The captions of a game record's columns and the row of one record
    // (coloured for refUser); the user record list shows the same.
    static QStringList recordHeaders(const platform::LanguageTexts& lang);
    static TKXQPListModel::Row recordRow(const KXCChsQPList_Info& e, const QString& refUser,
                                         const platform::LanguageTexts& lang) {
        return CChsSvQPListTraits::recordRow(e, refUser, lang);
    }
    // The row colour of a record for a reference user: maroon when he won,
    // blue for a draw, grey otherwise; an empty reference keeps black's side.
    static QColor rowColour(const KXCChsQPList_Info& e, const QString& refUser);
};

}  // namespace cchess
