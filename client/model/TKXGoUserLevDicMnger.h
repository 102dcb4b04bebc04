#pragma once

#include "GameTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace platform::model {
class KeyValueTextList;
}

// The level dictionary of one game: names, lowest scores, the boundary
// between ordinary and professional levels and the score-contest groups.
class TKXGoUserLevDicIf {
public:
    qint32 chs_tp = 0;
    qint32 lev_ct_all = 0;
    qint32 lev_ct_nm = 0;
    QList<qint32> lev_val;    // entry i-1: lowest score of level i
    QStringList lev_nms;      // entry i-1: name of level i
    QList<qint32> psscr_fee;  // entry i-1: score-contest fee of level i
    qint32 lev_scrct_gpc = 0;
    QList<qint32> lev_scrct_min;  // entry g-1: lowest level of group g
    qint32 lev_min_pfs = 0;

    // Fills the dictionary of game type chstp from a level list; a null list
    // changes nothing, a value that is no game type only sets chs_tp.
    void ini_levif(qint32 chstp, const QStringList* strdclst);
    void ini_levif(qint32 chstp, const platform::model::KeyValueTextList& values);

    QString get_UsLevNm(qint32 uslev) const;
    qint32 get_UsLev_WithNm(const QString& levnm) const;
    qint32 get_UsLev_WithScr(qint32 usscr) const;
    QString get_UsLevNm_WithScr(qint32 usscr) const;
    qint32 get_ScrCt_Fee(qint32 uslev) const;
    void doSet_ScrRange(qint32 scrlev, qint32& minlv, qint32& maxlv) const;
    // Lowest level of score-contest group 1 (1 when the list names no group).
    qint32 scoreContestMinLevel() const;
};

// The level dictionaries of the games, answering by game type (Go for a
// value that is no game type).
class TKXGoUserLevDicMnger {
public:
    // One dictionary per game, indexed by the game type; the named fields
    // below are its entries.
    std::array<TKXGoUserLevDicIf, kChessTypeCount> dicobjs;
    TKXGoUserLevDicIf& dicobj_go = dicobjs[kChessTypeGo];
    TKXGoUserLevDicIf& dicobj_cc = dicobjs[kChessTypeCChess];
    TKXGoUserLevDicIf& dicobj_ic = dicobjs[kChessTypeIChess];
    TKXGoUserLevDicIf& dicobj_pd = dicobjs[kChessTypeDraughts];
    TKXGoUserLevDicIf& dicobj_wzq = dicobjs[kChessTypeGomoku];

    // A copy takes the dictionaries; its named fields refer into its own array.
    TKXGoUserLevDicMnger() = default;
    TKXGoUserLevDicMnger(const TKXGoUserLevDicMnger& other) : dicobjs(other.dicobjs) {}
    TKXGoUserLevDicMnger& operator=(const TKXGoUserLevDicMnger& other) {
        dicobjs = other.dicobjs;
        return *this;
    }

    void ini_WithResDic(const QStringList* strdclst);

    // The dictionary of a game type; null for a value that is no game type.
    const TKXGoUserLevDicIf* get_UsLevDic_WithChess(qint32 chstp) const;

    QString get_UsLevNm(qint32 chstp, qint32 uslev) const;
    qint32 get_UsLev_WithNm(qint32 chstp, const QString& levnm) const;
    qint32 get_UsLev_WithScr(qint32 chstp, qint32 usscr) const;
    QString get_UsLevNm_WithScr(qint32 chstp, qint32 usscr) const;
    qint32 get_ScrCt_Fee(qint32 chstp, qint32 uslev) const;
    void doSet_ScrRange(qint32 chstp, qint32 scrlev, qint32& minlv, qint32& maxlv) const;
    QString get_ScrCtMinLev(qint32 chstp, qint32& minlev) const;
    bool is_MaxNmLev(qint32 chstp, qint32 uslev) const;

    // The dictionary of a game type, Go for any value other than 1..4.
    const TKXGoUserLevDicIf& dictionaryOf(qint32 chstp) const;
};
