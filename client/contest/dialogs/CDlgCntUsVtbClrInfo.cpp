#include "CDlgCntUsVtbClrInfo.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

constexpr int kClientW = 620;
constexpr int kClientH = 330;
constexpr int kMargin = 8;
constexpr int kButtonH = 34;

}  // namespace

TDlgCntUsVtbClrInfo::TDlgCntUsVtbClrInfo(const TKXUiContext& ctx, GroupLookup groups, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), groups_(std::move(groups)) {
    halldlg::setUpDialog(*this, "TDlgCntUsVtbClrInfo", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    LstVw_UsVtb = halldlg::make<QTreeWidget>(Panel_SPF_ContBase, "LstVw_UsVtb");
    LstVw_UsVtb->setGeometry(kMargin, kMargin, kClientW - 2 * kMargin, kClientH - 3 * kMargin - kButtonH);
    LstVw_UsVtb->setRootIsDecorated(false);
    LstVw_UsVtb->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UsVtb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UsVtb->setFont(ctx.fonts.SFT_NORM.font);
    const int listW = LstVw_UsVtb->width() - 4;
    const std::pair<const char*, int> columns[] = {
        {nullptr, 1},     {"ZKCNT_LVCLM_CTSET", 50}, {"ZKCNT_LVCLM_SETNM", 50}, {"CAP_USNICK", 90},
        {"USGP_CAP", 80}, {"CAP_USNICK", 90},        {"USGP_CAP", 80},          {"CAP_SGFRESULT", listW - 470}};
    QStringList captions;
    for (const auto& [key, width] : columns) captions << (key ? ctx.text(key) : QString());
    LstVw_UsVtb->setHeaderLabels(captions);
    LstVw_UsVtb->header()->setDefaultAlignment(Qt::AlignCenter);
    LstVw_UsVtb->header()->setMinimumSectionSize(1);
    for (int i = 0; i < int(std::size(columns)); ++i) LstVw_UsVtb->header()->resizeSection(i, columns[i].second);
    Btn_Close = halldlg::make<TKXImgGdiBitBtn>(Panel_SPF_ContBase, "Btn_Close");
    Btn_Close->setGeometry(kClientW - kMargin - 110, kClientH - kMargin - kButtonH, 110, kButtonH);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(Btn_Close, ctx.pictures, ctx.fonts.SFT_BIG, true);
    Btn_Close->setCaption(ctx.text("CAP_CLOSE"));
    connect(Btn_Close, &TKXImgGdiBitBtn::OnClick, this, &TDlgCntUsVtbClrInfo::Btn_CloseClick);
}

void TDlgCntUsVtbClrInfo::add_VtbLst(const std::vector<TKXZKCntUsVsTableInfo>& list) {
    found1_ = found2_ = false;
    gpnm1.clear();
    gpnm2.clear();
    gpidx1 = gpidx2 = -1;
    gpimg1 = gpimg2 = QImage();
    for (const TKXZKCntUsVsTableInfo& vt : list) addRow(vt);
}

void TDlgCntUsVtbClrInfo::addRow(const TKXZKCntUsVsTableInfo& vt) {
    const auto remember = [this](bool& found, qint32 grpid, QString& name, qint32& id, QImage& logo) {
        if (found || !groups_) return;
        if (const auto group = groups_(grpid)) {
            found = true;
            name = group->name;
            id = grpid;
            logo = group->logo;
        }
    };
    remember(found1_, vt.usvt_usgrpid_1, gpnm1, gpidx1, gpimg1);
    remember(found2_, vt.usvt_usgrpid_2, gpnm2, gpidx2, gpimg2);
    QString letter, table;
    get_GmSetTableByGmId(vt.usvt_gmid, letter, table);
    // Each player stands beside his own group, whichever side the server
    // lists first; a group not known stays empty.
    const auto groupOf = [this](qint32 grpid) -> std::pair<QString, QImage> {
        if (found1_ && grpid == gpidx1) return {gpnm1, gpimg1};
        if (found2_ && grpid == gpidx2) return {gpnm2, gpimg2};
        return {};
    };
    const auto [nameA, logoA] = groupOf(vt.usvt_usgrpid_1);
    const auto [nameB, logoB] = groupOf(vt.usvt_usgrpid_2);
    auto* row = new QTreeWidgetItem(
        {QString(), letter, table, vt.usvt_usnick_1, nameA, vt.usvt_usnick_2, nameB, vt.get_rstShowString()});
    if (!logoA.isNull()) row->setIcon(4, QPixmap::fromImage(logoA));
    if (!logoB.isNull()) row->setIcon(6, QPixmap::fromImage(logoB));
    for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
    LstVw_UsVtb->addTopLevelItem(row);
}
