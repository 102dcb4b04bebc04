/*
 * Builds the widgets that the pairing dialogs have in common and carries their export from menu
 * click to result message. addPairingButtons hands each menu entry the dialog's collect function;
 * a click runs exportPairings, which collects the data, asks for a file, writes it and passes the
 * writer's code to showExportResult. The entrant lists divide their columns:
 * addRgsInfo_ToLstVw_Single fills the nick column, while followSelectionMark rewrites the icons of
 * column 0. Nothing is kept here between calls; the widgets and the connected lambdas hold what is
 * needed later.
 */
#include "CsmVtbDialogParts.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/usercontest/TKXZKCsmCntEnv.h"
#include "client/usercontest/TKXZKCsmCntListModel.h"
#include "platform/TextSafety.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The returned layout is already installed on ground, so callers add their rows to it and must not
// give ground another one.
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

// ok and cancel are set for the caller. Only cancel is connected here; what OK does is left to the
// dialog.
void addPairingButtons(TKXDlgRpSkinIntface& dlg, QWidget* ground, QVBoxLayout* column, const TKXUiContext& ctx,
                       TKXImgGdiBitBtn*& ok, TKXImgGdiBitBtn*& cancel, TCsmExportCollect collect) {
    auto* buttons = new QHBoxLayout;
    auto* dataOut = halldlg::makeButton(ground, "Btn_DataOut", ctx.text("DTT_OUT"), ctx);
    dataOut->setFixedSize(96, 30);
    buttons->addWidget(dataOut);
    auto* menu = new QMenu(&dlg);
    menu->setObjectName(QStringLiteral("PMnu_DtOut"));
    const auto item = [&](const char* name, const char* key, bool book) {
        // collect is copied into the action and runs at the click, so the export shows the
        // arrangement of that moment. ctx is captured by reference and must outlive the dialog.
        QAction* a = menu->addAction(ctx.text(key), &dlg,
                                     [&dlg, &ctx, book, collect] { exportPairings(dlg, ctx, book, collect); });
        a->setObjectName(QString::fromLatin1(name));
    };
    item("MnuDt_ToXls", "DTT_XLSF", true);
    menu->addSeparator();
    item("MnuDt_ToTxt", "DTT_TXTF", false);
    // The menu opens 2 pixels in from the button's left edge and 2 above its bottom: at height 30
    // that is the point (2, 28).
    QObject::connect(dataOut, &TKXImgGdiBitBtn::OnClick, &dlg,
                     [menu, dataOut] { menu->popup(dataOut->mapToGlobal(QPoint(2, dataOut->height() - 2))); });
    buttons->addStretch();
    ok = halldlg::makeButton(ground, "Btn_Ok", ctx.text("CAP_OK"), ctx);
    cancel = halldlg::makeButton(ground, "Btn_Cancel", ctx.text("CAP_CANCEL"), ctx);
    for (TKXImgGdiBitBtn* b : {ok, cancel}) {
        b->setFixedSize(96, 30);
        buttons->addWidget(b);
    }
    // Result 2 differs from QDialog's Rejected (0) and Accepted (1), so a caller can tell this
    // button from a plain rejection.
    QObject::connect(cancel, &TKXImgGdiBitBtn::OnClick, &dlg, [&dlg] { dlg.done(2); });
    column->addLayout(buttons);
}

// An empty cell counts as missing too, so every line has the same number of cells. Columns {A, B}
// and {C} with missing "-" give "1, A, C" and "2, B, -", tabs standing for the commas. Without
// columns there are no lines.
TDbListStrPkg numberedLines(const std::vector<QStringList>& columns, const QString& missing) {
    qsizetype rows = 0;
    for (const QStringList& c : columns) rows = std::max(rows, c.size());
    TDbListStrPkg lines;
    for (qsizetype k = 0; k < rows; ++k) {
        QStringList cells{QString::number(k + 1)};
        for (const QStringList& c : columns) cells << (k < c.size() && !c[k].isEmpty() ? c[k] : missing);
        lines.str_list << cells.join(u'\t');
    }
    return lines;
}

TDbListStrPkg packageOf(const QStringList& texts) {
    TDbListStrPkg p;
    p.str_list = texts;
    return p;
}

// Zero or a negative n gives an empty package.
TDbListStrPkg numbersTo(qsizetype n) {
    TDbListStrPkg numbers;
    for (qsizetype k = 1; k <= n; ++k) numbers.str_list << QString::number(k);
    return numbers;
}

void exportPairings(TKXDlgRpSkinIntface& dlg, const TKXUiContext& ctx, bool book, const TCsmExportCollect& collect) {
    // The test for an empty function is needed because calling one throws. The data is taken
    // before the file is chosen, so an arrangement with nothing to export never opens the file
    // dialog.
    const std::optional<TCsmPairingExport> data = collect ? collect() : std::nullopt;
    if (!data) return dlg.Show_NPMsgDlg(ctx.text("DTT_MSG_NODTT"), 20);
    const QString name = chooseExportFileFor(dlg, dlg.S_Title().trimmed(), book);
    // No name means no file: the export ends without any message.
    if (name.isEmpty()) return;
    // This value stands when no writer runs, which happens for an unsectioned text export without
    // sections; it is then reported as a failure. An unsectioned export writes sections[0] only,
    // and titles.value(0) gives an empty title when there are none.
    qint32 code = TLstvwToXLSUtil::kRefused;
    if (book)
        code =
            TLstvwToXLSUtil::LstvwDataToXLSFile(name, data->bookTitle, data->widths, data->bookCaptions, data->columns,
                                                data->merges, data->numberColumns, true, sheetFontsOf(ctx.fonts));
    else if (data->sectioned)
        code = TLstvwToXLSUtil::LstvwDataToTxtFile(name, data->captions, data->sections, data->titles, true);
    else if (!data->sections.empty())
        code =
            TLstvwToXLSUtil::LstvwDataToTxtFile(name, data->captions, data->sections[0], data->titles.value(0), true);
    showExportResult(dlg, ctx, code, book);
}

QString chooseExportFileFor(TKXDlgRpSkinIntface& dlg, const QString& title, bool book) {
    return dlg.chooseExportFile(platform::sanitizeFileName(title), book);
}

// The first two codes read the same for both formats. Whatever remains, kRefused included, depends
// on book: a workbook gets a selection box with one of two texts, a text file the general failure
// message.
void showExportResult(TKXDlgRpSkinIntface& dlg, const TKXUiContext& ctx, qint32 code, bool book) {
    if (code == TLstvwToXLSUtil::kWritten)
        dlg.Show_NPMsgDlg(ctx.text("MSG_OPE_OK"), 20);
    else if (code == TLstvwToXLSUtil::kWriteFailed)
        dlg.Show_NPMsgDlg(ctx.text("MSG_SGFSAVE_FAIL"), 20);
    else if (book)
        dlg.Show_NPSelDlg(ctx.text(code == TLstvwToXLSUtil::kBookFailed ? "DTT_MSG_XLSET" : "DTT_MSG_NOXLS"));
    else
        dlg.Show_NPMsgDlg(ctx.text("MSG_OPE_FAIL"), 20);
}

QTreeWidget* pairingList(QWidget* parent, const char* name, const QStringList& captions) {
    auto* l = halldlg::make<QTreeWidget>(parent, name);
    // Lets the view take one row's height for all, so rows of differing heights must not be added.
    l->setUniformRowHeights(true);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderLabels(captions);
    return l;
}

TLvXlsFonts sheetFontsOf(const TKXUiFonts& fonts) {
    // pointSizeF() is -1 for a font sized in pixels; the pixel size is then converted, 16 pixels
    // giving 12 points.
    const auto points = [](const QFont& f) { return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75; };
    return {fonts.SFT_NORM.font.family(), points(fonts.SFT_NORM.font), points(fonts.SFT_BIG.font),
            points(fonts.SFT_XBIG.font)};
}

TCsmIcons iconsOf(const TKXZKCsmCntEnv& env) {
    // env is captured by value, so the returned function does not need the caller's env object to
    // stay alive.
    return [env](qint32 index) { return env.icon(index); };
}

QTreeWidget* entrantList(QWidget* parent, const QString& name) {
    auto* l = halldlg::make<QTreeWidget>(parent, "");
    l->setUniformRowHeights(true);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderHidden(true);
    l->setColumnCount(2);
    l->setColumnWidth(0, 22);
    return l;
}

TKXZKCsmCntClrInfo* recordOrClose(TKXDlgRpSkinIntface& dlg, const TKXZKCsmCntEnv& env, const QString& cntid) {
    // The record stays owned by others. On a null answer the dialog has already been told to
    // close, so the caller should return without further set-up.
    if (TKXZKCsmCntClrInfo* record = env.record(cntid)) return record;
    dlg.Show_NPMsgDlg(env.text("USGP_CNT_SCRDATALOSE"), 20);
    dlg.done(2);
    return nullptr;
}

QTreeWidgetItem* addRgsInfo_ToLstVw_Single(QTreeWidget* list, const TKXZKCsmCntUserInfo* entrant,
                                           const TCsmIcons& icons) {
    if (!list || !entrant) return nullptr;
    // Constructing the item with the list appends it and gives the list ownership; the returned
    // pointer is valid only while the row exists.
    auto* row = new QTreeWidgetItem(list);
    row->setText(kCsmNickColumn, entrant->csmctuser_nick);
    row->setData(kCsmNickColumn, Qt::UserRole, entrant->csmctuser_id);
    if (icons) row->setIcon(kCsmNickColumn, icons(usercontest::get_UserImgIdx(*entrant)));
    return row;
}

// The connection is to the selection model the list has now; if that were replaced, the marks
// would stop following.
void followSelectionMark(QTreeWidget* list, const TCsmIcons& icons) {
    constexpr qint32 kMarkIcon = 20;
    // The selection model's own signal: it also tells what the list does
    // while its signals are blocked.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, [list, icons] {
        const QIcon mark = icons ? icons(kMarkIcon) : QIcon();
        // All rows are redone at each change, which also clears the mark from rows just
        // deselected.
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = list->topLevelItem(r);
            row->setIcon(0, row->isSelected() ? mark : QIcon());
        }
    });
}

void sortOnHeaderClick(QAbstractItemView* view, QHeaderView* header) {
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 shows no arrow until the first click.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sectionClicked, view, [view, header](int column) {
        // The model is looked up at each click, so it may be set or exchanged after this call;
        // with another type of model the click does nothing.
        auto* model = dynamic_cast<TKXZKCsmCntListModel*>(view->model());
        if (!model) return;
        model->LstVw_ColumnClick(column);
        // The arrow is read back from the model, which decides column and direction, and overrides
        // what the header itself showed on the click.
        header->setSortIndicator(model->sortColumn(),
                                 model->sortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

QTreeWidget* orderList(QWidget* parent, const QString& name, const QString& numberCaption, const TKXUiContext& ctx) {
    auto* l = halldlg::make<QTreeWidget>(parent, "");
    l->setUniformRowHeights(true);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Three captions also make the three columns; the first is blank because it holds only the
    // mark.
    l->setHeaderLabels({QString(), numberCaption, ctx.text("CNTWSG_USJNCTCAP")});
    l->setColumnWidth(0, 22);
    l->setColumnWidth(1, 38);
    return l;
}

// The letter ends the object names, 'B' giving Pnl_Set_B and LstVw_OriSet_B, so the sides of one
// dialog need different letters.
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
    c.unplaced = entrantList(c.column, QStringLiteral("LstVw_OriSet_%1").arg(letter));
    c.unplaced->setMaximumHeight(150);
    c.layout->addWidget(c.unplaced);
    auto* arrows = new QHBoxLayout;
    // The order lists are added to the layout later and so stand below the arrows: down leads into
    // the order, up back out.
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

std::vector<TCsmRewardRow> rewardRows(const TKXZKCsmCntRwdMng& rwd, qint32 kind,
                                      const std::function<QString(const char*)>& text) {
    const auto& rows = rwd.Rwd_ListMap;
    std::vector<TCsmRewardRow> out;
    if (kind == 12) {
        if (rows.count(1)) out.push_back({text("ZKGM_WINNAME_1"), 1});
        if (rows.count(2)) out.push_back({text("ZKGM_WINNAME_2"), 2});
        // Round n is stored under key -n. Taking 2 off the size assumes that rows 1 and 2 exist
        // and that rounds run from -1 without gaps: keys -3, -2, -1, 1, 2 give size 5, so n runs
        // 3, 2, 1. The cast comes before the subtraction so that an empty table gives -2 and no
        // pass, not a huge unsigned number.
        for (qint32 n = qint32(rows.size()) - 2; n >= 1; --n)
            if (rows.count(-n)) out.push_back({QString::number(n), -n});
        return out;
    }
    // Row 0 is held back and added last under its own caption: keys 0, 1, 2 are listed as 1, 2, 0.
    for (const auto& entry : rows)
        if (entry.first != 0) out.push_back({QString::number(entry.first), entry.first});
    if (rows.count(0)) out.push_back({text("ZKCSMCT_CAP_OTH"), 0});
    return out;
}
