#include "CKXZKUSRgsIf.h"

#include "client/model/ModelValues.h"
#include "TextListLines.h"

#include <algorithm>

namespace {

// Reads count entries "<prefix>ST_n" / "<prefix>ID_n" into texts and ids.
using platform::model::KeyValueTextList;

void readChoices(const KeyValueTextList& list, const QString& countKey, qint32 defaultCount, const QString& prefix,
                 qint32 defaultId, QStringList& texts, QList<qint32>& ids) {
    const qint32 count = std::min(list.intValue(countKey, defaultCount), TKXZKUSRgsIf::kMaxListEntries);
    for (qint32 n = 1; n <= count; ++n) {
        const QString number = QString::number(n);
        texts.append(list.value(prefix + QStringLiteral("ST_") + number).value_or(QString()));
        ids.append(list.intValue(prefix + QStringLiteral("ID_") + number, defaultId));
    }
}

void choose(const QList<qint32>& ids, qint32 position, qint32& choice) {
    if (position >= 0 && position < ids.size()) choice = ids[position];
}

}  // namespace

TKXZKUSRgsIf::TKXZKUSRgsIf(const std::optional<QByteArray>& utf8List) {
    rs_lv.fill(1);
    if (!utf8List) return;
    const KeyValueTextList list(textListLines(*utf8List));
    lvntstr_go = list.value(QStringLiteral("CT_LVNT_GO")).value_or(QString());
    lvntstr_cc = list.value(QStringLiteral("CT_LVNT_CC")).value_or(QString());
    lvntstr_ic = list.value(QStringLiteral("CT_LVNT_IC")).value_or(QString());
    rs_sx_m = list.intValue(QStringLiteral("SX_M"), 1);
    rs_sx_f = list.intValue(QStringLiteral("SX_F"), 0);
    readChoices(list, QStringLiteral("CT_AREA"), 7, QStringLiteral("AREA_"), rs_area_id, lstss_area, lstid_area);
    for (size_t game = 0; game < kRgsLevelRows.size(); ++game) {
        const TKXZKUSRgsLevelRow& row = kRgsLevelRows[game];
        readChoices(list, QString::fromLatin1(row.countKey), row.defaultCount, QString::fromLatin1(row.entryPrefix),
                    rs_lv[game], lstss_lv[game], lstid_lv[game]);
    }
}

void TKXZKUSRgsIf::set_arlvids(qint32 arsel, const std::array<qint32, kChessTypeCount>& levelsel) {
    choose(lstid_area, arsel, rs_area_id);
    for (size_t game = 0; game < levelsel.size(); ++game) choose(lstid_lv[game], levelsel[game], rs_lv[game]);
}
