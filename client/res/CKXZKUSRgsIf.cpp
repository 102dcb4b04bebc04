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
    if (!utf8List) return;
    const KeyValueTextList list(textListLines(*utf8List));
    lvntstr_go = list.value(QStringLiteral("CT_LVNT_GO")).value_or(QString());
    lvntstr_cc = list.value(QStringLiteral("CT_LVNT_CC")).value_or(QString());
    lvntstr_ic = list.value(QStringLiteral("CT_LVNT_IC")).value_or(QString());
    rs_sx_m = list.intValue(QStringLiteral("SX_M"), 1);
    rs_sx_f = list.intValue(QStringLiteral("SX_F"), 0);
    readChoices(list, QStringLiteral("CT_AREA"), 7, QStringLiteral("AREA_"), rs_area_id, lstss_area, lstid_area);
    readChoices(list, QStringLiteral("CT_LEV_GO"), 20, QStringLiteral("LVGO_"), rs_lv_go, lstss_go, lstid_go);
    readChoices(list, QStringLiteral("CT_LEV_CC"), 12, QStringLiteral("LVCC_"), rs_lv_cc, lstss_cc, lstid_cc);
    readChoices(list, QStringLiteral("CT_LEV_IC"), 12, QStringLiteral("LVIC_"), rs_lv_ic, lstss_ic, lstid_ic);
    readChoices(list, QStringLiteral("CT_LEV_PD"), 12, QStringLiteral("LVPD_"), rs_lv_pd, lstss_pd, lstid_pd);
    readChoices(list, QStringLiteral("CT_LEV_WZQ"), 12, QStringLiteral("LVWZQ_"), rs_lv_wzq, lstss_wzq, lstid_wzq);
}

void TKXZKUSRgsIf::set_arlvids(qint32 arsel, qint32 gosel, qint32 ccsel, qint32 icsel, qint32 pdsel, qint32 wzqsel) {
    choose(lstid_area, arsel, rs_area_id);
    choose(lstid_go, gosel, rs_lv_go);
    choose(lstid_cc, ccsel, rs_lv_cc);
    choose(lstid_ic, icsel, rs_lv_ic);
    choose(lstid_pd, pdsel, rs_lv_pd);
    choose(lstid_wzq, wzqsel, rs_lv_wzq);
}
