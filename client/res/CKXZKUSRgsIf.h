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
    TKXZKUSRgsIf(const TKXZKUSRgsIf&) = delete;
    TKXZKUSRgsIf& operator=(const TKXZKUSRgsIf&) = delete;

    // Each argument is a position in its text list; one outside the list
    // leaves that choice unchanged. levelsel: one value per game type, in game order.
    void set_arlvids(qint32 arsel, const std::array<qint32, kChessTypeCount>& levelsel);

    QString rs_usnick;
    QString rs_faceid = QStringLiteral("U10001");
    qint32 rs_sx = 1;
    qint32 rs_sx_m = 1;
    qint32 rs_sx_f = 0;
    qint32 rs_area_id = 100;
    QStringList lstss_area;
    QList<qint32> lstid_area;

    // The level chosen (1 until one is read or chosen), the level list's
    // texts and their ids of each game, indexed by the game type; the named
    // fields below are these entries.
    std::array<qint32, kChessTypeCount> rs_lv{};
    std::array<QStringList, kChessTypeCount> lstss_lv{};
    std::array<QList<qint32>, kChessTypeCount> lstid_lv{};
    qint32& rs_lv_go = rs_lv[kChessTypeGo];
    qint32& rs_lv_cc = rs_lv[kChessTypeCChess];
    qint32& rs_lv_ic = rs_lv[kChessTypeIChess];
    qint32& rs_lv_pd = rs_lv[kChessTypeDraughts];
    qint32& rs_lv_wzq = rs_lv[kChessTypeGomoku];
    QStringList& lstss_go = lstss_lv[kChessTypeGo];
    QStringList& lstss_cc = lstss_lv[kChessTypeCChess];
    QStringList& lstss_ic = lstss_lv[kChessTypeIChess];
    QStringList& lstss_pd = lstss_lv[kChessTypeDraughts];
    QStringList& lstss_wzq = lstss_lv[kChessTypeGomoku];
    QList<qint32>& lstid_go = lstid_lv[kChessTypeGo];
    QList<qint32>& lstid_cc = lstid_lv[kChessTypeCChess];
    QList<qint32>& lstid_ic = lstid_lv[kChessTypeIChess];
    QList<qint32>& lstid_pd = lstid_lv[kChessTypeDraughts];
    QList<qint32>& lstid_wzq = lstid_lv[kChessTypeGomoku];

    QString lvntstr_go, lvntstr_cc, lvntstr_ic;
};

// The level list of each game, by game type: its count key, its largest
// count and the prefix of its entries.
struct TKXZKUSRgsLevelRow {
    const char* countKey;
    qint32 defaultCount;
    const char* entryPrefix;
};
inline constexpr std::array<TKXZKUSRgsLevelRow, kChessTypeCount> kRgsLevelRows = std::to_array<TKXZKUSRgsLevelRow>({
    {"CT_LEV_GO", 20, "LVGO_"},
    {"CT_LEV_CC", 12, "LVCC_"},
    {"CT_LEV_IC", 12, "LVIC_"},
    {"CT_LEV_PD", 12, "LVPD_"},
    {"CT_LEV_WZQ", 12, "LVWZQ_"},
});
