#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "client/model/GameTypes.h"

#include <array>
#include <optional>

// The choices of the first-login profile and the lists they are chosen from,
// read once from the registration list.
class TKXZKUSRgsIf {
public:
    // Entries read per list at most: the counts come from outside.
    static constexpr qint32 kMaxListEntries = 1000;

    // utf8List: the registration list; nullopt when the library has none
    // (the lists then stay empty).
    explicit TKXZKUSRgsIf(const std::optional<QByteArray>& utf8List);

    // Each argument is a position in its text list; one outside the list
    // leaves that choice unchanged.
    void set_arlvids(qint32 arsel, qint32 gosel, qint32 ccsel, qint32 icsel, qint32 pdsel, qint32 wzqsel);

    QString rs_usnick;
    QString rs_faceid = QStringLiteral("U10001");
    qint32 rs_sx = 1;
    qint32 rs_sx_m = 1;
    qint32 rs_sx_f = 0;
    qint32 rs_area_id = 100;
    qint32 rs_lv_go = 1, rs_lv_cc = 1, rs_lv_ic = 1, rs_lv_pd = 1, rs_lv_wzq = 1;

    QStringList lstss_area, lstss_go, lstss_cc, lstss_ic, lstss_pd, lstss_wzq;
    QList<qint32> lstid_area, lstid_go, lstid_cc, lstid_ic, lstid_pd, lstid_wzq;
    QString lvntstr_go, lvntstr_cc, lvntstr_ic;
};

// The level choice of each game, by game type: the list's count key, its
// largest count, the prefix of its entries and the members it fills.
struct TKXZKUSRgsLevelRow {
    const char* countKey;
    qint32 defaultCount;
    const char* entryPrefix;
    qint32 TKXZKUSRgsIf::*chosen;
    QStringList TKXZKUSRgsIf::*texts;
    QList<qint32> TKXZKUSRgsIf::*ids;
};
inline constexpr std::array<TKXZKUSRgsLevelRow, kChessTypeCount> kRgsLevelRows{{
    {"CT_LEV_GO", 20, "LVGO_", &TKXZKUSRgsIf::rs_lv_go, &TKXZKUSRgsIf::lstss_go, &TKXZKUSRgsIf::lstid_go},
    {"CT_LEV_CC", 12, "LVCC_", &TKXZKUSRgsIf::rs_lv_cc, &TKXZKUSRgsIf::lstss_cc, &TKXZKUSRgsIf::lstid_cc},
    {"CT_LEV_IC", 12, "LVIC_", &TKXZKUSRgsIf::rs_lv_ic, &TKXZKUSRgsIf::lstss_ic, &TKXZKUSRgsIf::lstid_ic},
    {"CT_LEV_PD", 12, "LVPD_", &TKXZKUSRgsIf::rs_lv_pd, &TKXZKUSRgsIf::lstss_pd, &TKXZKUSRgsIf::lstid_pd},
    {"CT_LEV_WZQ", 12, "LVWZQ_", &TKXZKUSRgsIf::rs_lv_wzq, &TKXZKUSRgsIf::lstss_wzq, &TKXZKUSRgsIf::lstid_wzq},
}};
