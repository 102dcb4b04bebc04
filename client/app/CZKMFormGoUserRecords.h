#pragma once

// The main window's Go user record list: the user information dialog asks
// for a user's records page by page, a double click for one record, which
// opens in the Go watching window; closing that gives the list back.

#include "client/go/records/CDialogUserSGF.h"
#include "client/go/records/TKXGoRecordRouter.h"

#include <memory>

class TZKMForm;
class TKXGoRecordRequests;

class TZKMFormGoUserRecords final : public TKXGoUserSGFTarget, private TKXUserQPListHost {
public:
    TZKMFormGoUserRecords(TZKMForm& form, TKXGoRecordRequests& requests);
    ~TZKMFormGoUserRecords() override;

    // The list, made when first asked for and kept.
    TDialogUserSGF& USSGF_DLG();
    // The list when it was made, else null.
    TDialogUserSGF* keptList() const { return list_.get(); }
    void doFree_Dialogs() { list_.reset(); }
    // A page of a user's records asked for (1701): the list takes the user,
    // and a first page starts its paging anew.
    void dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 pageindex);

    // ---- TKXGoUserSGFTarget
    void dotrs_GetRspUserSGFListSingle(const GoSgfList& sgflist) override;
    void dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) override;

private:
    // ---- TKXUserQPListHost
    void dotrs_ReqUserQPList(const QString& usid, const QString& usnick, qint32 pageindex) override {
        dotrs_ReqUserSGFListSingle(usid, usnick, pageindex);
    }
    void dotrs_ReqUserQPInfo(const QString& qpnum) override;
    void userQPListClosed() override;

    TZKMForm& form_;
    TKXGoRecordRequests& requests_;
    std::unique_ptr<TDialogUserSGF> list_;
};
