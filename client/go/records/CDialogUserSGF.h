#pragma once

// One user's Go game records kept by the server, fetched page by page
// while the user scrolls; a double click asks for the record. The main
// window sends the requests and hands the answers in.

#include "client/dlgfrms/TKXQPListModel.h"
#include "client/dlgfrms/TKXQPListPages.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/protocol/GoRecordTargets.h"

#include <map>

class QTreeView;

// What the dialog asks of the main window.
class TKXGoUserSGFHost {
public:
    virtual ~TKXGoUserSGFHost() = default;
    virtual void dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 pageindex) = 0;
    virtual void dotrs_ReqUserSGFInfoSingle(const QString& sgfnum) = 0;
    // The dialog closed: the user information dialog is shown again.
    virtual void userSgfClosed() = 0;
};

class TDialogUserSGF final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    TDialogUserSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoUserSGFHost& host, QWidget* parent = nullptr);
    ~TDialogUserSGF() override;

    void set_UserID(const QString& usid) { user_id = usid; }
    void set_UserNick(const QString& usnick);
    // Page 0 also clears the completion and the pending request.
    void set_PageIndex(qint32 pgidx);
    void clr_allList();
    void add_SgfListInfo(const GoSgfList& list);
    void set_ListEnable(bool enabled);
    void LstVw_UserSGFDblClick();
    void to_PaintInnerBkImg(bool) override {}

    const QString& userId() const { return user_id; }
    const TKXQPListPages& pages() const { return pages_; }
    const TKXQPListModel& model() const { return *model_; }

    QTreeView* LstVw_UserSGF;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void dotrs_ReqMoreSGF();

    TKXGoUserSGFHost& host_;
    TKXQPListModel* model_;
    TKXQPListPages pages_;
    QString user_id;
    QString user_nick;
    std::map<QString, KXGoSGF_Info> SSgf_ListMap;
};
