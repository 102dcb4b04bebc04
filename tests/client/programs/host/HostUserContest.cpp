/*
 * Reads and drives the contests that users set up themselves, through the hall's list, the contest
 * area and its dialogs. userContestState walks the rows of the list model and uses each contest id
 * to fetch the detailed record from the area, then adds the dialogs on screen and the user's
 * copper. The acting functions either pass their arguments to the area's own methods or work the
 * widgets: a double click on the list, or the pages of the creation wizard. userContestDialog
 * reads one visible information dialog back as the texts it shows.
 */
#include "HostUserContest.h"

#include "client/usercontest/dialogs/CDlgCsmCtCrt.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"
#include <QLabel>
#include "client/app/CZKMForm.h"
#include "client/dlgfrms/TZKMDlgMnger.h"
#include "client/app/TFmZKArea.h"
#include "client/app/TFmZKAreaCsm.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TKXZKCntListModels.h"
#include "client/hall/CFrameHall.h"

#include <QTreeView>
#include <QJsonArray>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QPointer>

namespace programs {

QJsonObject userContestState(TZKMForm& form) {
    QJsonArray rows;
    const TFrameHall* hall = form.hallFrame();
    // A missing hall or list view leaves the model null, the cast below then gives null too, and
    // the loop never runs. The answer still carries ok, with empty rows and entrants.
    const QAbstractItemModel* model = hall && hall->LstVw_CsmCnt_All ? hall->LstVw_CsmCnt_All->model() : nullptr;
    const auto* contests = dynamic_cast<const TKXZKCsmCntModel*>(model);
    TFmZKArea& area = form.zkArea();
    QJsonObject entrants;
    for (int row = 0; contests && row < model->rowCount(); ++row) {
        // The contest's id first, then the cells as the list shows them.
        const QString id = contests->contestAt(row) ? contests->contestAt(row)->zkcnt_seqid : QString();
        // The id takes position 0, so the list's column n is found at position n + 1.
        QJsonArray cells{id};
        for (int col = 0; col < model->columnCount(); ++col) cells.append(model->index(row, col).data().toString());
        rows.append(cells);
        // A contest without a detailed record still appears in rows but has no key in entrants, so
        // a test can tell listed from loaded.
        if (const TKXZKCsmCntClrInfo* record = area.csmEvents().get_CsmCntClrInfo(id)) {
            // Each pairing row: the two nicks, its round, game, status, winner and result.
            const auto rowsOf = [](const std::vector<TKXZKCntUsVsTableInfo>& list) {
                QJsonArray out;
                for (const TKXZKCntUsVsTableInfo& row : list)
                    out.append(QJsonObject{{"users", row.usvt_usnick_1 + QStringLiteral(" - ") + row.usvt_usnick_2},
                                           {"round", row.usvt_ctrnd},
                                           {"game", row.usvt_gmid},
                                           {"status", row.usvt_gmstus},
                                           {"winner", row.usvt_winner},
                                           {"result", row.usvt_resscr}});
                return out;
            };
            // Each entrant's standing by nickname: wins, losses, draws, score, rank.
            // And each entrant's side by nickname.
            QJsonObject standings, sides;
            // Both objects are keyed by nickname while the map is keyed by user id: of two
            // entrants with the same nickname the later one replaces the earlier. The "entrants"
            // count below comes from the map and still counts both.
            for (const auto& [usid, e] : record->zkcsmct_usermap) {
                standings.insert(e.csmctuser_nick,
                                 QJsonArray{e.csmctuser_wincunt, e.csmctuser_losscunt, e.csmctuser_sdofcunt,
                                            e.csmctuser_score, e.csmctuser_seqnum});
                sides.insert(e.csmctuser_nick, e.csmctuser_appwhich);
            }
            // The same list as "current", reduced to the nickname pairs.
            QJsonArray pairings;
            for (const TKXZKCntUsVsTableInfo& row : record->zkcsmct_nowvtlist)
                pairings.append(row.usvt_usnick_1 + QStringLiteral(" - ") + row.usvt_usnick_2);
            entrants.insert(
                id,
                QJsonObject{{"entrants", int(record->zkcsmct_usermap.size())},
                            {"stage", record->zkcsmct_nowstage},
                            {"round", record->zkcsmct_nowround},
                            {"pairings", pairings},
                            {"current", rowsOf(record->zkcsmct_nowvtlist)},
                            {"history", rowsOf(record->zkcsmct_hisvtlist)},
                            {"investments", int(record->zkcsmct_jnvtmap.size())},
                            {"active", record->zkcsmct_stgisactive},
                            {"standings", standings},
                            {"sides", sides},
                            {"result", record->zkcsmct_ResultShow},
                            {"winner", record->zkcsmct_winner},
                            {"validation", record->zkcsmct_mngvdst},
                            {"clock", QJsonArray{record->zkcsmct_tmrule.tm_all, record->zkcsmct_tmrule.tm_stp,
                                                 record->zkcsmct_tmrule.tm_scnd, record->zkcsmct_tmrule.tm_scount}}});
        }
    }
    // The information dialogs shown, by kind.
    QJsonObject dialogs;
    // Both ends are included, and hidden dialogs are left out. If only kind 12 is visible, the
    // object has the single key "12" with the id of the contest it shows.
    for (qint32 kind = 11; kind <= 16; ++kind)
        if (const TDlgCsmCtIfInterface* dlg = form.zkArea().csmEvents().getDlg_CsmCtIf(kind); dlg && dlg->isVisible())
            dialogs.insert(QString::number(kind), dlg->get_CsmCntSeqId());
    // The management dialog: the contest it shows, its status and whether it waits.
    QJsonObject manage;
    // The object stays empty unless the dialog is visible. An empty "shown" inside a filled object
    // therefore means that the dialog is open with no contest selected.
    if (const TDlgCsmCntManage* mng = form.zkArea().csmEvents().mngDialog(); mng && mng->isVisible()) {
        const TKXZKContestInfo* shown = mng->get_NowSelCntObj();
        manage = {{"shown", shown ? shown->zkcnt_seqid : QString()},
                  {"status", mng->Lbl_SfNoOwnCsmCt->text()},
                  {"page", mng->shownPage()},
                  {"waiting", mng->isWaiting()}};
    }
    // Copper travels as text because a JSON number read as a double is exact only up to 2^53.
    // Without user information it reads "0", the same as an empty purse.
    return {{"ok", true},
            {"manage", manage},
            {"infoDialogs", dialogs},
            {"rows", rows},
            {"entrants", entrants},
            {"copper", QString::number(form.USER_INFO ? form.USER_INFO->omny_copp : 0)}};
}

// Overwrites the amount held in the client's user information and sends nothing itself. Without
// user information the call has no effect.
void setOwnCopper(TZKMForm& form, qint64 copper) {
    if (form.USER_INFO) form.USER_INFO->omny_copp = copper;
}

// The side is a number here but a text in investInUserContest. Both functions hand their arguments
// on unchanged and return the area's own answer.
bool registerForUserContest(TZKMForm& form, const QString& cntid, qint32 side) {
    return form.zkArea().csmEvents().do_RgsCsmCnt(cntid, side);
}

bool investInUserContest(TZKMForm& form, const QString& cntid, const QString& side, qint64 amount) {
    return form.zkArea().csmEvents().do_IjtCsmCnt(cntid, side, amount);
}

bool operateUserContest(TZKMForm& form, const QString& cntid, qint32 opemark) {
    return form.zkArea().csmEvents().do_CsmStgOpe(cntid, opemark);
}

// True means that the contest was found in the list and the double click was reported, not that a
// dialog opened. An absent hall, view or matching row gives false.
bool openUserContest(TZKMForm& form, const QString& cntid) {
    const TFrameHall* hall = form.hallFrame();
    QTreeView* view = hall ? hall->LstVw_CsmCnt_All : nullptr;
    const auto* contests = view ? dynamic_cast<const TKXZKCsmCntModel*>(view->model()) : nullptr;
    for (int row = 0; contests && row < view->model()->rowCount(); ++row) {
        if (!contests->contestAt(row) || contests->contestAt(row)->zkcnt_seqid != cntid) continue;
        const QModelIndex index = view->model()->index(row, 0);
        // The list's page may be hidden: the view reports the double click itself.
        view->setCurrentIndex(index);
        // The current row is set before the signal, as a real double click would leave it, so a
        // handler may read either the current row or the index it receives.
        emit view->doubleClicked(index);
        return true;
    }
    return false;
}

// True means only that the wizard was found and worked through; whether the contest came into
// being has to be read from the state afterwards.
bool createUserContest(TZKMForm& form, qint32 kind, const QString& name, const QStringList& sides) {
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    area.toShowDlg_CsmCntCrt(kind);
    TDlgCsmCtCrt* wizard = area.getDlg_CsmCntCrt(kind);
    if (!wizard) return false;
    wizard->Edt_FQ_CtNm->setText(name);
    // The selection starts at two sides, so three sides choose index 1 and four choose index 2.
    // Two sides leave the box as the wizard set it. This comes before the fields are filled, so a
    // field that the choice shows or hides is judged correctly below.
    if (kind == 14 && sides.size() > 2) wizard->Cbx_FQ_RndTp->setCurrentIndex(int(sides.size()) - 2);
    // Sides beyond the fourth are ignored, and a side whose field is missing or hidden is dropped
    // rather than moved to the next field. isVisibleTo judges the field relative to the wizard, so
    // it works even if the wizard itself is not on screen.
    for (int i = 0; i < sides.size() && i < 4; ++i)
        if (wizard->Edt_FQ_Set[size_t(i)] && wizard->Edt_FQ_Set[size_t(i)]->isVisibleTo(wizard))
            wizard->Edt_FQ_Set[size_t(i)]->setText(sides[i]);
    // A click on Next may close or delete the wizard. The QPointer turns null on deletion, so the
    // loop ends early instead of touching a dead object; at most three clicks are made.
    const QPointer<TDlgCsmCtCrt> alive(wizard);
    for (int page = 0; page < 3 && alive && alive->isVisible(); ++page) alive->Btn_NextClick();
    return true;
}

QJsonObject userContestDialog(TZKMForm& form, qint32 kind) {
    const auto* dlg = dynamic_cast<const TDlgCsmCtIfPages*>(form.zkArea().csmEvents().getDlg_CsmCtIf(kind));
    // A dialog that is absent, of another type or hidden gives the same plain ok false, with no
    // reason attached.
    if (!dlg || !dlg->isVisible()) return {{"ok", false}};
    // Reads column 1, the nickname, of each row. It uses the list's model unchecked, so callers
    // test the model first.
    const auto nicks = [](const TDlgCsmCtIfList& list) {
        QJsonArray names;
        for (int r = 0; r < list.rows(); ++r) names.append(list.model->index(r, 1).data().toString());
        return names;
    };
    QJsonArray entrants;
    // The rows of the entrant lists as shown: nickname, score and rank.
    QJsonArray scores;
    for (const TDlgCsmCtIfList& l : dlg->LstVw_UsIf_RgsLst)
        if (l.model) {
            // Appends one nested array per list, whereas scores runs flat across the lists. Two
            // lists of 3 and 2 entrants give 2 arrays here and 5 rows there.
            entrants.append(nicks(l));
            for (int r = 0; r < l.rows(); ++r) {
                QJsonArray row;
                for (int col = 1; col <= 3; ++col) row.append(l.model->index(r, col).data().toString());
                scores.append(row);
            }
        }
    // The rows of the pairing lists as shown, each its cells' texts.
    QJsonArray pairings;
    // Current pairings come first and past ones follow in the same flat array, with no mark
    // between them.
    for (const TDlgCsmCtIfList* l : {&dlg->LstVw_VtbIf_Now, &dlg->LstVw_VtbIf_His})
        for (int r = 0; l->model && r < l->rows(); ++r) {
            QJsonArray cells;
            for (int col = 0; col < l->model->columnCount(); ++col)
                cells.append(l->model->index(r, col).data().toString());
            pairings.append(cells);
        }
    QJsonArray investments;
    QJsonArray sums;
    for (const TDlgCsmCtIfList& l : dlg->LstVw_FdIf_IjtIfSet)
        if (l.model) {
            // Investments and sums grow together, so the same position in both belongs to the same
            // list. Lists without a model are skipped in both.
            investments.append(nicks(l));
            sums.append(l.sum->text());
        }
    // isHidden looks only at whether the panel itself was hidden, not at its parents, so the terms
    // are read even while another page is in front.
    return {{"ok", true},
            {"contest", dlg->get_CsmCntSeqId()},
            {"entrants", entrants},
            {"scores", scores},
            {"pairings", pairings},
            {"stage", dlg->Edt_BsIf_NowStage->text()},
            {"result", dlg->Lbl_CtResult ? dlg->Lbl_CtResult->text() : QString()},
            {"investments", investments},
            {"sums", sums},
            // The investment terms of the funds page; empty while investing is not allowed.
            {"least", dlg->Pnl_TshBs_22->isHidden() ? QString() : dlg->Edt_FdIf_IJtMin->text()},
            {"backed", dlg->Pnl_TshBs_22->isHidden() ? QString() : dlg->Edt_FdIf_OwDtWin->text()},
            {"status", dlg->Lbl_SysIf->text()}};
}

}  // namespace programs
