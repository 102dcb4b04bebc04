#include "CsmVtbDialogParts.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/hall/HallDlgWidgets.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

QVBoxLayout* setUpPairingDialog(TXPanelSkinForm& dlg, const char* name, QSize size, const TKXUiContext& ctx,
                                QWidget*& ground) {
    halldlg::setUpDialog(dlg, name, size, ctx.fonts.SFT_NORM.font, false);
    dlg.setS_FixedContextSkin(ctx);
    dlg.setS_Title(ctx.text("ZKGM_VT_MGCAP"));
    ground = halldlg::make<QWidget>(dlg.Panel_SPF_ContBase, "Img_MndBak");
    setCsmPageGround(*ground);
    (new QVBoxLayout(dlg.Panel_SPF_ContBase))->addWidget(ground);
    return new QVBoxLayout(ground);
}

void addPairingButtons(QDialog& dlg, QWidget* ground, QVBoxLayout* column, const TKXUiContext& ctx,
                       TKXImgGdiBitBtn*& ok, TKXImgGdiBitBtn*& cancel) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = halldlg::makeButton(ground, "Btn_Ok", ctx.text("CAP_OK"), ctx);
    cancel = halldlg::makeButton(ground, "Btn_Cancel", ctx.text("CAP_CANCEL"), ctx);
    for (TKXImgGdiBitBtn* b : {ok, cancel}) {
        b->setFixedSize(96, 30);
        buttons->addWidget(b);
    }
    QObject::connect(cancel, &TKXImgGdiBitBtn::OnClick, &dlg, [&dlg] { dlg.done(2); });
    column->addLayout(buttons);
}

QTreeWidget* pairingList(QWidget* parent, const char* name, const QStringList& captions) {
    auto* l = halldlg::make<QTreeWidget>(parent, name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderLabels(captions);
    return l;
}
