#pragma once

// The international chess server record list: the shared server record
// dialog over the chess record requests and entries, white in the first
// player's columns. Rows keep their arrival order; an entry whose record id
// is listed already is skipped.

#include "CKXICLogicDef.h"

#include "client/dlgfrms/TKXSrvQPListDialog.h"

#include <map>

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

class TDlgIChsSvQPList final : public TKXSrvQPListDialog {
    Q_OBJECT
public:
    TDlgIChsSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXIChsSvQPListHost& host,
                     QWidget* parent = nullptr);

    void add_SgfListInfo(const QString& usid, const QList<KXIChsQPList_Info>& list);
    void add_VRGmQPListInfo(const QList<KXICVRGmQPList_Info>& list);
    void add_BocQPListInfo(const QList<KXICVRGmQPList_Info>& list);

    // The listed entries of a list, by record id.
    qsizetype entryCount(Tab tab) const;

private:
    QString ownUserId() const override { return host_.ownUserId(); }
    QString ownUserNick() const override { return host_.ownUserNick(); }
    void request_List(Tab tab, qint32 key, const QString& text, qint32 page) override;
    bool request_Record(Tab tab, const QString& id) override;
    void forget_Entries(Tab tab) override;
    void add_GameRows(Tab tab, const QList<KXICVRGmQPList_Info>& list);

    TKXIChsSvQPListHost& host_;
    std::map<QString, KXIChsQPList_Info> ListMap_SelfSGF;
    std::map<QString, KXIChsQPList_Info> ListMap_OtherSGF;
    std::map<QString, KXICVRGmQPList_Info> ListMap_VrGmSGF;
    std::map<QString, KXICVRGmQPList_Info> ListMap_BocSGF;
};

}  // namespace ichess
