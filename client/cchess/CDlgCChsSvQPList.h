#pragma once

// The Chinese chess server record list: the shared server record dialog over
// the Chinese chess record requests and entries. Rows keep their arrival
// order; an entry whose record id is listed already is skipped.

#include "CKXCCLogicDef.h"

#include "client/dlgfrms/TKXSrvQPListDialog.h"

#include <map>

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

class TDlgCChsSvQPList final : public TKXSrvQPListDialog {
    Q_OBJECT
public:
    TDlgCChsSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXCChsSvQPListHost& host,
                     QWidget* parent = nullptr);

    void add_SgfListInfo(const QString& usid, const QList<KXCChsQPList_Info>& list);
    void add_VRGmQPListInfo(const QList<KXCCVRGmQPList_Info>& list);
    void add_BocQPListInfo(const QList<KXCCVRGmQPList_Info>& list);

    // The captions of a game record's columns and the row of one record
    // (coloured for refUser); the user record list shows the same.
    static QStringList recordHeaders(const platform::LanguageTexts& lang);
    static TKXQPListModel::Row recordRow(const KXCChsQPList_Info& e, const QString& refUser,
                                         const platform::LanguageTexts& lang);
    // The row colour of a record for a reference user: maroon when he won,
    // blue for a draw, grey otherwise; an empty reference keeps black's side.
    static QColor rowColour(const KXCChsQPList_Info& e, const QString& refUser);
    // The listed entries of a list, by record id.
    qsizetype entryCount(Tab tab) const;

private:
    QString ownUserId() const override { return host_.ownUserId(); }
    QString ownUserNick() const override { return host_.ownUserNick(); }
    void request_List(Tab tab, qint32 key, const QString& text, qint32 page) override;
    bool request_Record(Tab tab, const QString& id) override;
    void forget_Entries(Tab tab) override;
    void add_GameRows(Tab tab, const QList<KXCCVRGmQPList_Info>& list);

    TKXCChsSvQPListHost& host_;
    std::map<QString, KXCChsQPList_Info> ListMap_SelfSGF;
    std::map<QString, KXCChsQPList_Info> ListMap_OtherSGF;
    std::map<QString, KXCCVRGmQPList_Info> ListMap_VrGmSGF;
    std::map<QString, KXCCVRGmQPList_Info> ListMap_BocSGF;
};

}  // namespace cchess
