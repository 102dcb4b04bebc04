/*
 * Connects the shared lesson playback to the Chinese chess services. The static functions turn its
 * generic list and record requests into calls on the protocol handler, while the overrides take
 * resources, sounds, level names and study windows from the game object.
 */
#include "CZKMFormCChsLessons.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"

#include "client/protocol/CKXCChsTrsBean.h"

#include <limits>

TKXCChsTrsBean* CChsLessonsGame::bean(TZKMForm& form) { return form.cchsTrsBean(); }

// The handler comes in as a reference although bean() yields a pointer, so the caller has to rule
// out null first.
void CChsLessonsGame::reqList(TKXCChsTrsBean& bean, qint32 srchkey, const QString& text, qint32 page, qint32 grpid,
                              qint32 mark) {
    bean.dts_CCReqVIDLIST(srchkey, text, page, grpid, mark);
}

void CChsLessonsGame::reqItem(TKXCChsTrsBean& bean, const QString& id, const QString& password) {
    bean.dts_CCReqVIDINFO(id, password);
}

TZKMFormCChsLessons::TZKMFormCChsLessons(TZKMForm& form, TZKMFormCChsGame& game)
    : TZKMFormChsLessons(form), game_(game) {}

TKXGoResourceMIX& TZKMFormCChsLessons::resMix() { return game_.resourceMix(); }
TKXGoSoundOutput& TZKMFormCChsLessons::soundOutput() { return game_.soundOutput(); }
cchess::TKXCCQiPu::LevelName TZKMFormCChsLessons::levelName() const { return game_.levelName(); }

// The study window opens on the board shown, at its last move; it sends
// diagrams while the user may chat.
void TZKMFormCChsLessons::toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid) {
    // The chat permission is passed explicitly because that parameter defaults to true; the value
    // is the one at this call.
    game_.toShowStudyDlgText_CC(qpinfo, rmid, std::numeric_limits<qint32>::max(), form_.IS_CanChatAll);
}

void TZKMFormCChsLessons::toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid) {
    game_.toShowStudyDlgDgm_CC(dgm, rmid, form_.IS_CanChatAll);
}
