#include "HostUserContest.h"

#include "client/app/CZKMForm.h"
#include "client/app/TFmZKArea.h"
#include "client/app/TFmZKAreaCsm.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TKXZKCntListModels.h"
#include "client/hall/CFrameHall.h"

#include <QTreeView>
#include <QJsonArray>

namespace programs {

QJsonObject userContestState(TZKMForm& form) {
    QJsonArray rows;
    const TFrameHall* hall = form.hallFrame();
    const QAbstractItemModel* model = hall && hall->LstVw_CsmCnt_All ? hall->LstVw_CsmCnt_All->model() : nullptr;
    const auto* contests = dynamic_cast<const TKXZKCsmCntModel*>(model);
    TFmZKArea& area = form.zkArea();
    QJsonObject entrants;
    for (int row = 0; contests && row < model->rowCount(); ++row) {
        // The contest's id first, then the cells as the list shows them.
        const QString id = contests->contestAt(row) ? contests->contestAt(row)->zkcnt_seqid : QString();
        QJsonArray cells{id};
        for (int col = 0; col < model->columnCount(); ++col) cells.append(model->index(row, col).data().toString());
        rows.append(cells);
        if (const TKXZKCsmCntClrInfo* record = area.csmEvents().get_CsmCntClrInfo(id)) {
            QJsonArray pairings;
            for (const TKXZKCntUsVsTableInfo& row : record->zkcsmct_nowvtlist)
                pairings.append(row.usvt_usnick_1 + QStringLiteral(" - ") + row.usvt_usnick_2);
            entrants.insert(id, QJsonObject{{"entrants", int(record->zkcsmct_usermap.size())},
                                            {"stage", record->zkcsmct_nowstage},
                                            {"round", record->zkcsmct_nowround},
                                            {"pairings", pairings},
                                            {"investments", int(record->zkcsmct_jnvtmap.size())}});
        }
    }
    return {{"ok", true},
            {"rows", rows},
            {"entrants", entrants},
            {"copper", QString::number(form.USER_INFO ? form.USER_INFO->omny_copp : 0)}};
}

void setOwnCopper(TZKMForm& form, qint64 copper) {
    if (form.USER_INFO) form.USER_INFO->omny_copp = copper;
}

bool registerForUserContest(TZKMForm& form, const QString& cntid, qint32 side) {
    return form.zkArea().csmEvents().do_RgsCsmCnt(cntid, side);
}

bool investInUserContest(TZKMForm& form, const QString& cntid, const QString& side, qint64 amount) {
    return form.zkArea().csmEvents().do_IjtCsmCnt(cntid, side, amount);
}

bool operateUserContest(TZKMForm& form, const QString& cntid, qint32 opemark) {
    return form.zkArea().csmEvents().do_CsmStgOpe(cntid, opemark);
}

}  // namespace programs
