#pragma once

#include "CKXPDSMngItfc.h"

namespace draughts {

// The board of the record study dialog and of the record replay room:
// records, a set-up board on which pieces are placed by hand, a standard
// board played freely, and free study. Nothing it plays is sent.
class TKXPDQPStudyMnger final : public TKXPDSMngItfc {
    Q_OBJECT
public:
    TKXPDQPStudyMnger(QWidget* owner, const TKXPDShowServices& services, bool smallbd = false)
        : TKXPDSMngItfc(owner, services, smallbd) {}

    void doAddStn_Start();
    void doAddStn_Stop();
    void doCBd_NewDftGm();
    void doParse_BdStn(qint32 stcol);
    void doReSet_GmResultIf() {}

    void isStMv_DrawOver() override;
    void to_RePaintAll() override;
    void doMouse_Down(Qt::MouseButton button, qint32 x, qint32 y) override;
    void doSel_Stone(const QPoint& pt) override;
    void doMouse_DblClick() override;

private:
    void doAddStn_At(const QPoint& c, qint32 colour);
    void playStudy(const TPDMvPsMk* path, const QPoint& dst);
};

}  // namespace draughts
