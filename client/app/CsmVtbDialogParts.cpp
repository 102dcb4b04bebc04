#include "CsmVtbDialogParts.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/hall/HallDlgWidgets.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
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

QTreeWidget* orderList(QWidget* parent, const QString& name, const QString& numberCaption, const TKXUiContext& ctx) {
    auto* l = halldlg::make<QTreeWidget>(parent, "");
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderLabels({QString(), numberCaption, ctx.text("CNTWSG_USJNCTCAP")});
    l->setColumnWidth(0, 22);
    l->setColumnWidth(1, 38);
    return l;
}

TCsmOrderColumn orderColumn(QWidget* parent, QChar letter, const QColor& captionColour, const TKXUiContext& ctx) {
    TCsmOrderColumn c;
    c.column = halldlg::make<QWidget>(parent, "");
    c.column->setObjectName(QStringLiteral("Pnl_Set_%1").arg(letter));
    c.layout = new QVBoxLayout(c.column);
    c.layout->setContentsMargins(0, 0, 0, 0);
    c.caption = halldlg::makeLabel(c.column, "", ctx.text("ZKGM_VT_ODCAP"));
    c.caption->setObjectName(QStringLiteral("Lbl_SetOpeCap_%1").arg(letter));
    halldlg::setLabelStyle(c.caption, ctx.fonts.SFT_NORM.font, true, captionColour);
    c.layout->addWidget(c.caption);
    c.unplaced = halldlg::make<QTreeWidget>(c.column, "");
    c.unplaced->setObjectName(QStringLiteral("LstVw_OriSet_%1").arg(letter));
    c.unplaced->setRootIsDecorated(false);
    c.unplaced->setHeaderHidden(true);
    c.unplaced->setMaximumHeight(150);
    c.layout->addWidget(c.unplaced);
    auto* arrows = new QHBoxLayout;
    c.right = halldlg::makeButton(c.column, "", QStringLiteral("↓"), ctx);
    c.left = halldlg::makeButton(c.column, "", QStringLiteral("↑"), ctx);
    c.right->setObjectName(QStringLiteral("SBtn_TnRgt_%1").arg(letter));
    c.left->setObjectName(QStringLiteral("SBtn_TnLft_%1").arg(letter));
    for (TKXImgGdiBitBtn* b : {c.right, c.left}) {
        b->setFixedSize(48, 26);
        b->setEnabled(false);
        arrows->addWidget(b);
    }
    c.layout->addLayout(arrows);
    return c;
}
