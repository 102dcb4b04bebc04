// The management dialog's exports: the registration list, the scores, the
// current and the past pairings, to a text file or a workbook.

#include "CDlgCsmCntManage.h"
#include "CsmVtbDialogParts.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntExport.h"
#include "client/usercontest/TLstvwToXLSUtil.h"

#include <QFile>
#include <QMenu>
#include <QTreeView>

namespace {

// Lets the user save what the pages list, as text or as a workbook. An export button opens one
// shared menu; showExportMenu stores the button's number in dt_ope first, and the chosen menu
// entry reads it back to tell doDtOut what to write. The registration list is written from the
// shown record, the other three from the list models the pages hold, so those come out as last
// displayed. Nothing is written when the user chooses no file name.
constexpr qint32 kRegistration = 1, kScores = 2, kNowPairings = 3, kHistory = 4;

}  // namespace

// Makes the shared menu with the first button, so later pages only add their own. ope must be 1 to
// 4: it indexes both the names and SBtn_DtOut, so 3 gives the third of each.
TKXImgGdiBitBtn* TDlgCsmCntManage::exportButton(QWidget* page, qint32 ope) {
    if (!PMnu_DtOut) {
        PMnu_DtOut = new QMenu(this);
        PMnu_DtOut->setObjectName(QStringLiteral("PMnu_DtOut"));
        MnuDt_ToXls = PMnu_DtOut->addAction(text("DTT_XLSF"), this, [this] { doDtOut(dt_ope, true); });
        MnuDt_ToXls->setObjectName(QStringLiteral("MnuDt_ToXls"));
        PMnu_DtOut->addSeparator();
        MnuDt_ToTxt = PMnu_DtOut->addAction(text("DTT_TXTF"), this, [this] { doDtOut(dt_ope, false); });
        MnuDt_ToTxt->setObjectName(QStringLiteral("MnuDt_ToTxt"));
    }
    static const char* const names[] = {"SBtn_DtOut_RgsUs", "SBtn_DtOut_UsScr", "SBtn_DtOut_NowVtb",
                                        "SBtn_DtOut_HisVtb"};
    auto* b = halldlg::makeButton(page, names[ope - 1], text("DTT_OUT"), ctx());
    b->setFixedSize(96, 28);
    connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, ope] { showExportMenu(ope); });
    SBtn_DtOut[size_t(ope - 1)] = b;
    return b;
}

void TDlgCsmCntManage::showExportMenu(qint32 ope) {
    if (ope < kRegistration || ope > kHistory) return;
    dt_ope = ope;
    const TKXImgGdiBitBtn* b = SBtn_DtOut[size_t(ope - 1)];
    PMnu_DtOut->popup(b->mapToGlobal(QPoint(2, b->height() - 2)));
}

void TDlgCsmCntManage::doDtOut(qint32 ope, bool book) {
    switch (ope) {
    case kRegistration: exportRegistration(book); break;
    case kScores: exportList(scoresModel_.get(), "ZKCSMCT_MNG_USSC", book); break;
    case kNowPairings: exportList(pairingModel_.get(), "ZKCNT_PSOPE_LSTVSTBCAP", book); break;
    case kHistory: exportList(historyModel_.get(), "ZKCSMCT_VTBINFO_HIS", book); break;
    default: break;
    }
}

void TDlgCsmCntManage::exportRegistration(bool book) {
    if (!haveRecord()) return;
    const TKXZKCsmCntEnv e = env();
    QString suggested;
    // suggested carries two things: the file name to propose on success, the message to show on
    // refusal.
    if (!canDtOut_RgsUsLst(*sel_cntclobj, e, suggested)) return box(suggested);
    const QString name = chooseExportFileFor(*this, suggested, book);
    if (name.isEmpty()) return;
    TKXZKCsmCntExport out(*sel_cntclobj, e);
    QString err;
    const bool ok = book ? out.doDtOut_XLS_RgsUs(name, err, true) : out.doDtOut_Txt_RgsUs(name, err, true);
    box(ok ? text("MSG_OPE_OK") : err);
}

void TDlgCsmCntManage::exportList(const TKXZKCsmCntListModel* model, const char* titleKey, bool book) {
    // A missing model and one without rows are answered alike, before the record is looked at.
    if (!model || model->rowCount() == 0) return box(text("DTT_MSG_NODTT"));
    if (!haveRecord()) return;
    // A contest named Cup gives "『 Cup 』 " followed by the title.
    const QString suggested =
        QStringLiteral("『 ") + sel_cntclobj->zkcsmct_name + QStringLiteral(" 』 ") + text(titleKey);
    const QString name = chooseExportFileFor(*this, suggested, book);
    if (name.isEmpty()) return;
    // Written as the list shows it, the suggested name only naming the file.
    const TLstvwContent list = TLstvwToXLSUtil::get_LstVwContent(*model, model->columnWidths(), model->numberColumns());
    if (!book) return showExportResult(*this, ctx(), TLstvwToXLSUtil::LstvwDataToTxtFile(name, list, true), false);
    // A workbook that could not be made has its own message; other failures share the default one.
    switch (TLstvwToXLSUtil::LstvwDataToXLSFile(name, list, true, sheetFontsOf(ctx().fonts))) {
    case TLstvwToXLSUtil::kWritten: box(text("MSG_OPE_OK")); break;
    case TLstvwToXLSUtil::kNoBook: Show_NPSelDlg(text("DTT_MSG_NOXLS")); break;
    default: Show_NPSelDlg(text("DTT_MSG_XLSET")); break;
    }
}
