/*
 * Turns a contest's reward rows into a display, either as rows of a list or as read-only fields.
 * The constructor picks the form by kind and builds just the widgets that kind needs, leaving the
 * other pointers null; set_RwdInfo() then fills them and tells by those null pointers which form
 * it has. The free functions do the list work and can also serve a list outside the sheet:
 * ini_LstVwColumn() sets up the columns, toShowData_ToLstVw() refills the rows.
 */
#include "CsmRewardSheet.h"

#include "CsmVtbDialogParts.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"
#include "client/usercontest/UserContestGameRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

namespace csmreward {

namespace {

QString money(qint32 amount) { return TKXGoUtils::to_splitMoneyStr(qint64(amount)); }

}  // namespace

Columns columnsOf(qint32 kind) {
    return kind == 12 ? Columns::Rounds : kind == 16 ? Columns::Stages : Columns::General;
}

// The labels are set before the widths, since they create the columns. 80 pixels of the width are
// kept back, 51 of them for the first two columns: a width of 360 leaves 280 for the prize, or 140
// each for copper and diamonds. A width under 80 gives 0, not a negative size.
void ini_LstVwColumn(QTreeWidget* list, Columns form, int width, const Text& text) {
    if (!list) return;
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (form == Columns::Stages) {
        const int half = std::max(width - 80, 0) / 2;
        list->setHeaderLabels({QString(), text("ZKCSMCT_CAP_PGSTG"), text("MNY_COPPER"), text("USIF_CLRIF_ZKPTCAP")});
        list->setColumnWidth(2, half);
        list->setColumnWidth(3, half);
    } else {
        list->setHeaderLabels({QString(), text(form == Columns::Rounds ? "ZKCNT_LVCLM_RNDCAP" : "ZKCSMCT_CAP_RANK"),
                               text("ZKCSMCT_CAP_BONUS")});
        list->setColumnWidth(2, std::max(width - 80, 0));
    }
    list->setColumnWidth(0, 1);
    list->setColumnWidth(1, 50);
    for (int c = 0; c < list->columnCount(); ++c) list->headerItem()->setTextAlignment(c, Qt::AlignCenter);
}

void toShowData_ToLstVw(QTreeWidget* list, const TKXZKCsmCntRwdMng& rwd, qint32 kind, const Text& text) {
    if (!list) return;
    list->clear();
    const auto add = [list](const QStringList& cells) {
        // The empty first cell fills the 1-pixel column, so the given cells start at column 1.
        auto* item = new QTreeWidgetItem(list, QStringList{QString()} + cells);
        for (int c = 1; c <= int(cells.size()); ++c) item->setTextAlignment(c, Qt::AlignCenter);
    };
    const auto& rows = rwd.Rwd_ListMap;
    if (kind == 16) {
        // Stages are looked up from 1 to the number of rows, so they must be numbered without
        // gaps: with rows 1, 2 and 4, stage 4 would not be listed.
        for (qint32 n = 1; n <= qint32(rows.size()); ++n) {
            const auto found = rows.find(n);
            if (found != rows.end())
                add({QString::number(n), money(found->second.rwd_cop), money(found->second.rwd_dmd)});
        }
        return;
    }
    // at() requires that rewardRows() names only rows present in the table.
    for (const TCsmRewardRow& r : rewardRows(rwd, kind, text)) add({r.caption, money(rows.at(r.seq).rwd_cop)});
}

}  // namespace csmreward

TCsmRewardSheet::TCsmRewardSheet(qint32 kind, const TKXUiContext& ctx, QWidget* parent, int listWidth)
    : QWidget(parent), kind_(kind) {
    // The language texts are held by reference and read again in set_RwdInfo(), so they must
    // outlive the sheet.
    text_ = [&lang = ctx.lang](const char* key) { return lang.text(QLatin1String(key)); };
    setObjectName(QStringLiteral("TbSht_RwdIf_%1").arg(kind - 10));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    const QFont& font = ctx.fonts.SFT_NORM.font;
    int row = 0;
    if (kind == 13) {
        Lab_Gdb_RwdIsGp = halldlg::make<TKXPlainLabel>(this, "Lab_Gdb_RwdIsGp");
        halldlg::setLabelStyle(Lab_Gdb_RwdIsGp, font, true, QColor(0, 128, 0));
        g->addWidget(Lab_Gdb_RwdIsGp, row++, 0, 1, 2);
    }
    if (kind == 12 || kind == 15 || kind == 16) {
        LstVw_RwdPrew = halldlg::make<QTreeWidget>(this, "LstVw_RwdPrew");
        csmreward::ini_LstVwColumn(LstVw_RwdPrew, csmreward::columnsOf(kind), listWidth, text_);
        g->addWidget(LstVw_RwdPrew, row++, 0, 1, 2);
    } else {
        const char* prefix = kind == 14 ? "Gpg" : kind == 13 ? "Gdb" : "FQ";
        // Kind 14 gets fields for four places at once, as the number of sides arrives only with
        // set_RwdInfo(), which hides the surplus.
        for (int i = 0; i < (kind == 14 ? 4 : 2); ++i) {
            const QString caption =
                kind == 14 ? platform::fillPlaceholders(text_("ZKCSMCT_CAP_RKGP"), {QStringLiteral(" %1 ").arg(i + 1)})
                           : text_(i == 0 ? "ZKCSMCT_CAP_RW_1" : "ZKCSMCT_CAP_RW_2");
            Lbl_RwdMny[size_t(i)] = halldlg::makeLabel(this, "", caption);
            Edt_RwdMny[size_t(i)] = halldlg::make<QLineEdit>(this, "");
            Edt_RwdMny[size_t(i)]->setObjectName(
                QStringLiteral("Edt_%1_RwdMny_%2").arg(QLatin1String(prefix)).arg(i + 1));
            Edt_RwdMny[size_t(i)]->setReadOnly(true);
            Edt_RwdMny[size_t(i)]->setAlignment(Qt::AlignCenter);
            g->addWidget(Lbl_RwdMny[size_t(i)], row, 0);
            g->addWidget(Edt_RwdMny[size_t(i)], row++, 1);
        }
    }
    Lab_RwdFbd = halldlg::make<TKXPlainLabel>(this, kind == 13 ? "Lab_Gdb_RwdFbd" : "Lab_RwdFbd");
    halldlg::setLabelStyle(Lab_RwdFbd, font, true, QColor(255, 0, 0));
    Lab_RwdFbd->setWordWrap(true);
    g->addWidget(Lab_RwdFbd, row++, 0, 1, 2);
    // The note of kind 11 is set once here and later just shown or hidden; the other kinds except
    // 16 get theirs by game in set_RwdInfo().
    if (kind == 11) Lab_RwdFbd->setText(text_("ZKCSMCT_RWDFBD_PIT"));
    Lab_RwdFbd->setVisible(kind != 16);
}

void TCsmRewardSheet::set_RwdInfo(qint32 chstp, qint32 gpcut, const TKXZKCsmCntRwdMng& rwd) {
    const auto rowText = [&rwd](qint32 seq) {
        // A place without a row in the table shows as 0.
        const auto found = rwd.Rwd_ListMap.find(seq);
        return found == rwd.Rwd_ListMap.end() ? QStringLiteral("0") : csmreward::money(found->second.rwd_cop);
    };
    if (kind_ == 11) {
        Lab_RwdFbd->setVisible(rwd.Is_RwdRulVad);
    } else if (kind_ != 16) {
        const UserContestGameRow* game = userContestGameRow(chstp);
        // A game not found gets the ZKCSMCT_RWDFBD_IC text. managedNotes_ is read here, so
        // setManagedNotes() takes effect with the next call.
        const char* note = !game ? "ZKCSMCT_RWDFBD_IC" : managedNotes_ ? game->managedRewardNote : game->rewardNote;
        Lab_RwdFbd->setText(rwd.Is_RwdRulVad ? text_(note) : QString());
    }
    if (kind_ == 13) {
        const bool group = rwd.Is_RwdToGrpAll;
        Lab_Gdb_RwdIsGp->setText(text_(group ? "ZKCSMCT_CAP_RWGRP" : "ZKCSMCT_CAP_RWSGM"));
        Lbl_RwdMny[0]->setText(text_(group ? "ZKCSMCT_CAP_RWGP1" : "ZKCSMCT_CAP_RWSGM1"));
        Lbl_RwdMny[1]->setText(text_(group ? "ZKCSMCT_CAP_RWGP2" : "ZKCSMCT_CAP_RWSGM2"));
    }
    if (LstVw_RwdPrew) {
        csmreward::toShowData_ToLstVw(LstVw_RwdPrew, rwd, kind_, text_);
        return;
    }
    // gpcut counts for kind 14 alone, where a value other than 2 or 3 shows four places. With
    // gpcut 3 the fourth field is still filled but hidden.
    const int places = kind_ == 14 ? (gpcut == 2 ? 2 : gpcut == 3 ? 3 : 4) : 2;
    for (int i = 0; i < 4; ++i) {
        if (!Edt_RwdMny[size_t(i)]) continue;
        const bool shown = i < places;
        Edt_RwdMny[size_t(i)]->setVisible(shown);
        Lbl_RwdMny[size_t(i)]->setVisible(shown);
        Edt_RwdMny[size_t(i)]->setText(rowText(i + 1));
    }
}
