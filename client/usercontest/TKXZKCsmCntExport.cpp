/*
 * Writes a contest's entrants, registered users or investments to a text file or a workbook. The
 * public functions pick the list and pass it to text or book; both get their rows from sides, one
 * block per side or a single block for a contest without sides. The writing is done by
 * TLstvwToXLSUtil, whose code answer turns into a bool and a message. Rows, captions, widths and
 * number columns are defined apart from each other and must keep the same column order.
 */
#include "TKXZKCsmCntExport.h"

#include "TKXZKCsmCntClrOpe.h"
#include "TLstvwToXLSUtil.h"

#include "client/model/CKXGoUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kFirstGroupId = 400;
constexpr qint32 kGapWidth = 2;
constexpr qint32 kSideColours[] = {255, 16711680, 32768, 8388736};  // red, blue, green, purple (BGR)

}  // namespace

// Empty for a lower group id or when no name lookup is set.
QString TKXZKCsmCntExport::groupText(const TKXZKCsmCntUserInfo& entrant) const {
    return entrant.csmctuser_grpid >= kFirstGroupId && env_.groupName ? env_.groupName(entrant.csmctuser_grpid)
                                                                      : QString();
}

// Collects the rows of a list as ready texts, grouped by side. The pointers it works on lead into
// the record and are used only during the call; the returned rows are copies.
std::vector<TKXZKCsmCntExport::Side> TKXZKCsmCntExport::sides(List list, bool sorted) const {
    std::vector<Side> out;
    TKXZKCsmCntClrOpe ope(rec_, env_);
    const auto entrantRow = [&](const TKXZKCsmCntUserInfo& e) {
        return list == List::Entrants ? QStringList{e.csmctuser_nick, groupText(e), QString::number(e.csmctuser_score),
                                                    QString::number(e.csmctuser_seqnum)}
                                      : QStringList{e.csmctuser_nick, groupText(e)};
    };
    const auto investmentRow = [&](const TKXZKCsmCntJnVntInfo& i) {
        QStringList row{i.csmctjvt_usernick, TKXGoUtils::to_splitMoneyStr(i.csmctjvt_count)};
        // Kind 15 has a third column; captions and widths add theirs under the same condition.
        if (rec_.zkcsmct_cttype == 15) row << i.csmctjvt_asgnwin;
        return row;
    };
    const auto addEntrants = [&](Side& side, std::vector<const TKXZKCsmCntUserInfo*> entrants) {
        // Stable, so entrants who compare as equal keep their order. Without an own user that
        // holds for each pair, and the sort changes nothing.
        if (sorted)
            std::stable_sort(entrants.begin(), entrants.end(),
                             [this](auto* l, auto* r) { return TKXZKCsmUsSort_Compare(l, r, env_.self) < 0; });
        for (const TKXZKCsmCntUserInfo* e : entrants) side.rows.push_back(entrantRow(*e));
    };
    if (!hasSides()) {
        Side& all = out.emplace_back();
        all.name = rec_.zkcsmct_name;
        if (list == List::Investments) {
            for (const auto& [id, ijt] : rec_.zkcsmct_jnvtmap) all.rows.push_back(investmentRow(ijt));
        } else {
            std::vector<const TKXZKCsmCntUserInfo*> entrants;
            for (const auto& [id, e] : rec_.zkcsmct_usermap) entrants.push_back(&e);
            for (const TKXZKCsmCntUserInfo* e : entrants) all.rows.push_back(entrantRow(*e));
        }
        return out;
    }
    qint32 count = 2;
    // Only kind 14 can have more than two sides: a set count of 4 gives four, 3 gives three, 2 or
    // less gives two.
    if (rec_.zkcsmct_cttype == 14) count = rec_.zkcsmct_setcount == 4 ? 4 : rec_.zkcsmct_setcount > 2 ? 3 : 2;
    for (qint32 n = 1; n <= count; ++n) {
        Side& side = out.emplace_back();
        // Sides count from 1, the name list from 0. value() gives an empty name where the list is
        // too short.
        side.name = rec_.zkcsmct_gpnmlist.value(n - 1);
        if (list == List::Investments) {
            for (const TKXZKCsmCntJnVntInfo* ijt : ope.get_JtMnyLst(n)) side.rows.push_back(investmentRow(*ijt));
        } else {
            addEntrants(side, ope.get_RgsUsLst(n));
        }
    }
    return out;
}

// The order must match the cells built in sides, since text and book pair captions and cells by
// position alone.
QStringList TKXZKCsmCntExport::captions(List list) const {
    QStringList keys;
    switch (list) {
    case List::Entrants: keys = {"CAP_USNICK", "CAP_GROUP", "ZKCNT_LVCLM_SCORE", "ZKCNT_LVCLM_JSSEQC"}; break;
    case List::Registered: keys = {"CAP_USNICK", "CAP_GROUP"}; break;
    case List::Investments:
        keys = {"ZKCSMCT_LVM_JTUSER", "ZKCSMCT_LVM_JTCUNT"};
        if (rec_.zkcsmct_cttype == 15) keys << "ZKCSMCT_SEFMNYCHG_N";
        break;
    }
    QStringList out;
    for (const QString& key : keys) out << env_.text(key);
    return out;
}

QList<qint32> TKXZKCsmCntExport::widths(List list) const {
    switch (list) {
    case List::Entrants: return {14, 12, 5, 3};
    case List::Registered: return {14, 12};
    case List::Investments: return rec_.zkcsmct_cttype == 15 ? QList<qint32>{14, 14, 14} : QList<qint32>{14, 14};
    }
    return {};
}

// Positions from 0 within one side's captions: score and sequence number for entrants, the amount
// for investments. book converts them to sheet columns.
QList<qint32> TKXZKCsmCntExport::numberCaptions(List list) const {
    switch (list) {
    case List::Entrants: return {2, 3};
    case List::Registered: return {};
    case List::Investments: return {1};
    }
    return {};
}

QString TKXZKCsmCntExport::sectionTitle(List list, const QString& sideTitle) const {
    switch (list) {
    case List::Entrants: return sideTitle + env_.text("ZKCSMCT_UIF_USER");
    case List::Registered: return env_.fill("ZKCSMCT_RGSSOME", {sideTitle});
    case List::Investments: return env_.fill("ZKCSMCT_JTMNYIF_CAP", {sideTitle});
    }
    return {};
}

// Turns a writer's code into the result. Codes without a case of their own get a general message,
// which differs for workbooks and text files.
bool TKXZKCsmCntExport::answer(qint32 code, bool isBook, QString& errmsg) const {
    errmsg.clear();
    switch (code) {
    case TLstvwToXLSUtil::kWritten: return true;
    case TLstvwToXLSUtil::kExists: errmsg = env_.text("DTT_MSG_FRPSE"); return false;
    case TLstvwToXLSUtil::kBookFailed: errmsg = env_.text("DTT_MSG_XLSET"); return false;
    case TLstvwToXLSUtil::kWriteFailed: errmsg = env_.text("MSG_SGFSAVE_FAIL"); return false;
    default: errmsg = env_.text(isBook ? "DTT_MSG_NOXLS" : "MSG_OPE_FAIL"); return false;
    }
}

// Writes the rows one below the other, each side under its own title, with tabs between the cells.
bool TKXZKCsmCntExport::text(List list, const QString& filename, QString& errmsg, bool replace) {
    const std::vector<Side> all = sides(list, false);
    const auto lines = [](const Side& side) {
        TDbListStrPkg pkg;
        for (const QStringList& row : side.rows) {
            QStringList cells;
            // Tabs and line breaks inside a cell would be read as a new cell or row, so each
            // becomes a space. The loop variable is a copy, which leaves the collected rows
            // unchanged.
            for (QString cell : row) cells << cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
            pkg.str_list << cells.join(u'\t');
        }
        return pkg;
    };
    // Without sides there is exactly one block, so front() is valid even when the list has no
    // rows.
    if (!hasSides()) {
        const QString title = sectionTitle(list == List::Entrants ? List::Registered : list,
                                           QStringLiteral("『 ") + rec_.zkcsmct_name + QStringLiteral(" 』 "));
        return answer(TLstvwToXLSUtil::LstvwDataToTxtFile(filename, captions(list), lines(all.front()), title, replace),
                      false, errmsg);
    }
    // Packages and titles run in parallel: entry i of one belongs to entry i of the other.
    std::vector<TDbListStrPkg> packages;
    QStringList titles;
    for (const Side& side : all) {
        packages.push_back(lines(side));
        titles << sectionTitle(list, QStringLiteral("『 ") + side.name + QStringLiteral(" 』 "));
    }
    return answer(TLstvwToXLSUtil::LstvwDataToTxtFile(filename, captions(list), packages, titles, replace), false,
                  errmsg);
}

// Lays the sides out next to each other, a narrow empty column between them. Two sides of four
// entrant columns take columns 1 to 4 and 6 to 9, with the gap at 5; their number columns are 3,
// 4, 8 and 9.
bool TKXZKCsmCntExport::book(List list, const QString& filename, QString& errmsg, bool replace) {
    const std::vector<Side> all = sides(list, list == List::Entrants);
    const QStringList caps = captions(list);
    const QList<qint32> wids = widths(list);
    const QList<qint32> numeric = numberCaptions(list);
    QStringList colcaps;
    QList<qint32> colwids;
    QList<qint32> numcols;
    std::vector<TDbListStrPkg> columns;
    std::vector<TLvXlsMergeDscObj> merges;
    for (size_t s = 0; s < all.size(); ++s) {
        // The gap is entered in captions, widths and columns alike. If one were left out, the
        // later columns would shift against each other.
        if (s > 0) {
            colcaps << QString();
            colwids << kGapWidth;
            columns.emplace_back();
        }
        // Sheet columns count from 1 and this side's are not added yet: after four columns and a
        // gap the next side starts at 6.
        const qint32 first = qint32(colwids.size()) + 1;
        for (qsizetype c = 0; c < caps.size(); ++c) {
            colcaps << caps[c];
            colwids << wids.value(c);
            // The width has just been added, so the size of the list is this column's number.
            if (numeric.contains(qint32(c))) numcols << qint32(colwids.size());
            TDbListStrPkg column;
            // The writer takes columns, so the rows are turned here. value() fills a missing cell
            // with an empty text, which keeps the rows level across columns.
            for (const QStringList& row : all[s].rows) column.str_list << row.value(c);
            columns.push_back(std::move(column));
        }
        // Only a contest with sides gets a coloured heading across each block, and below only such
        // a contest gets a sheet title.
        if (hasSides())
            merges.push_back({first, first + qint32(caps.size()) - 1,
                              sectionTitle(list, QStringLiteral("『") + all[s].name + QStringLiteral("』")),
                              kSideColours[s % 4]});
    }
    const QString title =
        hasSides() ? sectionTitle(list, QStringLiteral("『") + rec_.zkcsmct_name + QStringLiteral("』")) : QString();
    return answer(TLstvwToXLSUtil::LstvwDataToXLSFile(filename, title, colwids, colcaps, columns, merges, numcols,
                                                      replace, env_.sheetFonts),
                  true, errmsg);
}

// The export functions from here on differ only in list and target: f is the file name, e receives
// the message and r says whether to replace a file.
bool TKXZKCsmCntExport::doDtOut_Txt_CntUs(const QString& f, QString& e, bool r) {
    return text(List::Entrants, f, e, r);
}
bool TKXZKCsmCntExport::doDtOut_XLS_CntUs(const QString& f, QString& e, bool r) {
    return book(List::Entrants, f, e, r);
}
bool TKXZKCsmCntExport::doDtOut_Txt_RgsUs(const QString& f, QString& e, bool r) {
    return text(List::Registered, f, e, r);
}
bool TKXZKCsmCntExport::doDtOut_XLS_RgsUs(const QString& f, QString& e, bool r) {
    return book(List::Registered, f, e, r);
}
bool TKXZKCsmCntExport::doDtOut_Txt_IjtInfo(const QString& f, QString& e, bool r) {
    return text(List::Investments, f, e, r);
}
bool TKXZKCsmCntExport::doDtOut_XLS_IjtInfo(const QString& f, QString& e, bool r) {
    return book(List::Investments, f, e, r);
}
