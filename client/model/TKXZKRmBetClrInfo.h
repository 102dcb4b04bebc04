#pragma once

#include "ModelValues.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>

// The compact betting state of a room that every room frame keeps.
class TKXZKRmBetBsInfo {
public:
    qint32 rbtbs_rmid = 0;
    qint32 rbtbs_arct = 0;  // 0: the room has no betting
    qint32 rbtbs_nowa = 0;
    qint32 rbtbs_status = 0;  // 2 open, 3 and 4 closed
    QString rbtbs_allc = QStringLiteral("0");
    QString rbtbs_fstc = QStringLiteral("0");
    QString rbtbs_stfc = QStringLiteral("0");

    TKXZKRmBetBsInfo() = default;
    explicit TKXZKRmBetBsInfo(const TKXZKRmBetBsInfo* btbsif) { doSet_BsIf(btbsif); }
    TKXZKRmBetBsInfo(const TKXZKRmBetBsInfo&) = default;
    TKXZKRmBetBsInfo& operator=(const TKXZKRmBetBsInfo&) = default;

    void doSet_BsIf(const TKXZKRmBetBsInfo* btbsif);
    bool is_EsxtBetIf() const { return rbtbs_arct != 0; }
    void btbs_chg(qint32 btnarea, qint32 btwhich, const QString& btct);
    void btbs_chg(qint32 btnarea, qint32 btstus, qint32 btwhich, const QString& btct);

    // Side totals for the room's strip (0 for a text that is not a number):
    // the second side is the total less the first side, draws included.
    qint64 get_AllCount_Fst() const;
    qint64 get_AllCount_Sct() const;

private:
    void addBet(qint32 btwhich, const QString& btct);
};

// One bettor's stake in one area.
class TKXZKRmBetUsInfo {
public:
    QString rbtus_usid;
    QString rbtus_usnk;
    qint32 rbtus_chlv = 0;
    qint64 rbtus_btct = 0;
    qint32 rbtus_btlv = 0;
    qint32 rbtus_tool = 0;
    qint32 rbtus_bet_tms = 0;

    TKXZKRmBetUsInfo() = default;
    explicit TKXZKRmBetUsInfo(const TKXZKRmBetUsInfo* usif) {
        if (usif) *this = *usif;
    }
    TKXZKRmBetUsInfo(const TKXZKRmBetUsInfo&) = default;
    TKXZKRmBetUsInfo& operator=(const TKXZKRmBetUsInfo&) = default;

    QString get_UsToolStr() const;
    QString get_UsBetLevelStr() const;
};

// One betting area with its bettors per side.
class TKXZKRmBetAreaIf {
public:
    using BettorMap = platform::model::TextKeyMap<std::unique_ptr<TKXZKRmBetUsInfo>>;

    bool is_iniself = false;
    TKXZKRmBetUsInfo* self_btif = nullptr;  // into one of the three maps
    qint32 self_betdrt = 0;
    qint32 rbtar_id = 0;
    BettorMap rbtar_fst;
    BettorMap rbtar_sct;
    BettorMap rbtar_eqf;

    TKXZKRmBetAreaIf() = default;
    // Copies the area number, the own side and every bettor.
    explicit TKXZKRmBetAreaIf(const TKXZKRmBetAreaIf* arif);
    TKXZKRmBetAreaIf(const TKXZKRmBetAreaIf&) = delete;
    TKXZKRmBetAreaIf& operator=(const TKXZKRmBetAreaIf&) = delete;

    void clr_alllist();
    // Adds a copy of every bettor of srclist to dstlist, replacing same ids.
    void cpy_onelist(const BettorMap& srclist, BettorMap& dstlist);
    qint64 get_AllCount_Fst() const;
    qint64 get_AllCount_Sct() const;
    qint64 get_AllCount_Eqf() const;
    QList<TKXZKRmBetUsInfo*> get_AllBetUsIf(bool isfst) const;
    void doGet_BetCtRate(qint32& btfst, qint32& btsct) const;
    void doGet_BetWinRate(QString& fstrts, QString& sctrts) const;
    void do_RmBet_BsIfChg(const QString& betusid, const QString& betusnk, qint32 betdrt, const QString& betcount,
                          qint32 bettoolid, qint32 uscplev);
    void do_IniSelfBetInfo(bool isforce);
    qint32 get_SelfBet_Drt();
    qint64 get_SelfBet_Count();
    qint32 get_SelfBet_BtTms();
    qint32 get_SelfBet_ToolId();

private:
    BettorMap* sideMap(qint32 side);
};

// The full betting record of a room with every area and bettor.
class TKXZKRmBetClrInfo {
public:
    qint32 rbtcrf_rmid = 0;
    qint32 rbtcrf_chstp = 0;
    qint32 rbtcrf_arct = 0;
    qint32 rbtcrf_nowa = 0;
    qint32 rbtcrf_gmct = 0;
    QString rbtcrf_fstnk;
    QString rbtcrf_fstlv;
    QString rbtcrf_fstsc;
    QString rbtcrf_sctnk;
    QString rbtcrf_sctlv;
    QString rbtcrf_sctsc;
    std::map<qint32, std::unique_ptr<TKXZKRmBetAreaIf>> rbtcrf_arclif;
    qint32 rbtcrf_status = 0;
    qint64 rvtcrf_pv_btctall_fst = 0;
    qint64 rvtcrf_pv_btctall_sct = 0;
    qint64 rvtcrf_pv_btctall_eqf = 0;

    // Empty areas are filled in up to this area number at most.
    static constexpr qint32 kMaxFilledAreas = 100;

    TKXZKRmBetClrInfo() = default;
    explicit TKXZKRmBetClrInfo(const TKXZKRmBetClrInfo* allif);
    TKXZKRmBetClrInfo(const TKXZKRmBetClrInfo&) = delete;
    TKXZKRmBetClrInfo& operator=(const TKXZKRmBetClrInfo&) = delete;

    void clr_alllist() { rbtcrf_arclif.clear(); }
    qint64 get_AllCount_Fst(qint32 areaid) const;
    qint64 get_AllCount_Sct(qint32 areaid) const;
    qint64 get_AllCount_Eqf(qint32 areaid) const;
    void doGet_BetCtRate(qint32 areaid, qint32& btfst, qint32& btsct) const;
    void do_RmBet_BsIfChg(qint32 nowareaid, qint32 btstus, const QString& betusid, const QString& betusnk,
                          qint32 betdrt, const QString& betcount, qint32 bettoolid, qint32 uscplev);
    void do_RmBet_BsIfChg(qint32 nowareaid, const QString& betusid, const QString& betusnk, qint32 betdrt,
                          const QString& betcount, qint32 bettoolid, qint32 uscplev);

private:
    TKXZKRmBetAreaIf* area(qint32 areaid) const;
};
