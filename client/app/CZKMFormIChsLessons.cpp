/*
 * Fills in what the shared lesson playback needs for international chess: requests go out through
 * the form's international chess handler, while resources, board services and the study window
 * come from the form's game part. A lesson's record text is parsed here before it reaches that
 * window.
 */
#include "CZKMFormIChsLessons.h"

#include "CZKMForm.h"
#include "CZKMFormIChsGame.h"

#include "client/protocol/CKXIChsTrsBean.h"
#include "platform/LanguageTexts.h"

TKXIChsTrsBean* IChsLessonsGame::bean(TZKMForm& form) { return form.ichsTrsBean(); }

void IChsLessonsGame::reqList(TKXIChsTrsBean& bean, qint32 srchkey, const QString& text, qint32 page, qint32 grpid,
                              qint32 mark) {
    bean.dts_ICReqVIDLIST(srchkey, text, page, grpid, mark);
}

void IChsLessonsGame::reqItem(TKXIChsTrsBean& bean, const QString& id, const QString& password) {
    bean.dts_ICReqVIDINFO(id, password);
}

const TKXGoResourceMIX& TZKMFormIChsLessons::resMix() { return form_.ichsGame().resourceMix(); }
ichess::TKXICBoardServices TZKMFormIChsLessons::boardServices() { return form_.ichsGame().boardServices(); }

// The study window opens on the board shown, at its last move; it sends
// diagrams while the user may chat.
void TZKMFormIChsLessons::toShowStudyDlg_IC(const QString& qpinfo, qint32 rmid) {
    ichess::TKXICQiPu record(&form_.langTexts());
    // Only a negative result means the text could not be read; the user then gets a message box
    // and no study window opens. Zero or more goes on to the window.
    if (record.loadFromString(qpinfo, false) < 0) {
        form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ERR_SGFERROR")));
        return;
    }
    form_.ichsGame().toShowStudyDlg_IC(record, rmid, form_.IS_CanChatAll, -1, -1);
}

void TZKMFormIChsLessons::toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 rmid) {
    form_.ichsGame().toShowStudyDlgDgm_IC(dgm, rmid, form_.IS_CanChatAll);
}
