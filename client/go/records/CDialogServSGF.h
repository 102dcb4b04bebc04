#pragma once

// The Go server record dialog: the shared server record list over the Go
// record requests and the Go record entries.

#include "client/dlgfrms/TKXSrvQPListDialog.h"
#include "client/protocol/GoRecordMessages.h"

#include <map>

// What the dialog reaches of the program.
class TKXGoServSGFHost {
public:
    virtual ~TKXGoServSGFHost() = default;
    virtual QString ownUserId() const = 0;
    virtual QString ownUserNick() const = 0;
    virtual TKXGoRecordRequests& recordRequests() = 0;
};

class TDialogServSGF final : public TKXSrvQPListDialog {
    Q_OBJECT
public:
    TDialogServSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoServSGFHost& host, QWidget* parent = nullptr);

    void add_SgfListInfo(const QString& usid, const GoSgfList& list);
    void add_VRGmQPListInfo(const GoVRGmQPList& list);
    void add_BocQPListInfo(const GoVRGmQPList& list);

    // The entries of each list by record id.
    const std::map<QString, KXGoSGF_Info>& sgfEntries(Tab tab) const;
    const std::map<QString, KXGoVRGmQPList_Info>& gameEntries(Tab tab) const;

private:
    QString ownUserId() const override { return host_.ownUserId(); }
    QString ownUserNick() const override { return host_.ownUserNick(); }
    void request_List(Tab tab, qint32 key, const QString& text, qint32 page) override;
    bool request_Record(Tab tab, const QString& id) override;
    void forget_Entries(Tab tab) override;
    void add_GameRows(Tab tab, const GoVRGmQPList& list);

    TKXGoServSGFHost& host_;
    std::map<QString, KXGoSGF_Info> ListMap_SelfSGF;
    std::map<QString, KXGoSGF_Info> ListMap_OtherSGF;
    std::map<QString, KXGoVRGmQPList_Info> ListMap_VrGmSGF;
    std::map<QString, KXGoVRGmQPList_Info> ListMap_BocSGF;
};
