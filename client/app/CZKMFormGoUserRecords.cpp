/*
 * Carries a user's Go records between the request sender and a list dialog that is made on first
 * use and then kept. Requests leave through requests_, and the two GetRsp methods take the
 * answers: one fills a page of the list, the other opens a single record in the watching window.
 * The dialog turns pages, asks for records and reports its closing through the private host
 * interface.
 */
#include "CZKMFormGoUserRecords.h"

#include "CZKMForm.h"
#include "CZKMFormGoWatch.h"
#include "UserRecordLists.h"

#include "client/protocol/GoRecordMessages.h"

TZKMFormGoUserRecords::TZKMFormGoUserRecords(TZKMForm& form, TKXGoRecordRequests& requests)
    : form_(form), requests_(requests) {}

TZKMFormGoUserRecords::~TZKMFormGoUserRecords() = default;

TDialogUserSGF& TZKMFormGoUserRecords::USSGF_DLG() {
    if (!list_)
        list_ = std::make_unique<TDialogUserSGF>(form_.uiContext(), form_.queryBoxes(),
                                                 static_cast<TKXUserQPListHost&>(*this));
    return *list_;
}

void TZKMFormGoUserRecords::dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 pageindex) {
    TDialogUserSGF& list = USSGF_DLG();
    list.set_UserID(usid);
    list.set_UserNick(usnick);
    // Page 0 starts the paging anew; a request for page 3, say, leaves the list's page number as
    // it is.
    if (pageindex == 0) list.set_PageIndex(0);
    requests_.dotrs_ReqUserSGFListSingle(usid, pageindex);
}

void TZKMFormGoUserRecords::dotrs_ReqUserQPInfo(const QString& qpnum) { requests_.dotrs_ReqUserSGFInfoSingle(qpnum); }

void TZKMFormGoUserRecords::dotrs_GetRspUserSGFListSingle(const GoSgfList& sgflist) {
    userrecords::showPage(form_, USSGF_DLG(), sgflist.isEmpty(),
                          [&](TDialogUserSGF& dlg) { dlg.add_SgfListInfo(sgflist); });
}

// The record opens in a new watching window of no room, at its end; the
// list hides until that window closes.
void TZKMFormGoUserRecords::dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) {
    TDialogUserSGF& list = USSGF_DLG();
    list.set_ListEnable(true);
    form_.goWatch().toShowStudyDlgOwned_Go(sgfinfo, list);
    // new_LookOn hides the list only when it replaces an earlier window, so the first window needs
    // this call.
    list.hide();
}

void TZKMFormGoUserRecords::userQPListClosed() { userrecords::showUserInfoAgain(form_); }
