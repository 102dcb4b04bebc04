#pragma once

#include "client/draughts/core/CKXPDLogicDef.h"
#include "client/draughts/core/TKXPdPdnParser.h"

#include <QDateTime>

namespace platform {
class LanguageTexts;
}

namespace draughts {

class TKXPDHistory;

// Names a record shows that come from the shared model's dictionaries.
class PDRecordNames {
public:
    virtual ~PDRecordNames() = default;
    // The text of a game kind number; empty when it has none.
    virtual QString gameKindText(qint32 kind) const = 0;
    // A draughts level as list views show it.
    virtual QString levelListText(qint32 level) const = 0;
    // The display name of a draughts level.
    virtual QString levelName(qint32 level) const = 0;
};

// One draughts game record: header values, set-up position, text marks and
// the moves as PDN descriptions; read from and written to PDN text.
class TKXPDQiPu {
public:
    TKXPDQiPu(const platform::LanguageTexts& texts, const PDRecordNames& names);

    bool isfst_wt = true;
    QString game_name;
    QString game_datetime;
    QString game_location;
    QString game_alltime;
    QString game_steptime;
    QString game_sectime;
    QString game_black;
    QString game_blacklevel;
    QString game_white;
    QString game_whitelevel;
    QString game_result;
    qint32 game_rst_qp = PD_RST_NONE;
    QString qp_note;
    PdStoneList add_stones;
    QList<TPDStrMark> add_marks;
    QList<TPDPdnDsc> stone_id;
    QString qpstr_dsc;
    QString qpstr_fen;
    QString qpstr_stmv;
    TKXPdPdnParser pdn_parser;

    // Life and contents.
    void ini_alldata();
    void ini_alldata(const TKXPDQiPu& qpobj);
    void clr_AllList();
    void clr_StnAddList() { add_stones.clear(); }
    void clr_StnList() { stone_id.clear(); }
    void del_LastMvDsc();
    void doSet_MvList_Count(qsizetype remct);
    void set_PdnPrp_Rst(qint32 rstval) { game_rst_qp = rstval; }

    // Loading: the parser's code, or PDN_ERR_ILLEGAL when a move breaks the
    // rules; a refused text leaves the record cleared.
    qint32 Load_QPPdn(const QString& pdnstr);
    qint32 Load_QPPdn(const TKXPDQiPu* pdnqpobj);
    // Reads a PDN file in the legacy code page; errmsg names a file error.
    qint32 Load_QPPdnFile(const QString& filename, QString& errmsg);

    // Moves (and set-up pieces) from the game being played.
    void set_StnList(const TKXPDHistory& hisobj, bool isctgming);
    void set_StnList(const PdStoneList& addstlist, const TKXPDHistory& hisobj, bool iswtfst);
    void set_StnList(const QList<TPDPdnDsc>& stidlst, bool isctgm);
    void set_StnList(const PdStoneList& addstlist, const TKXPDHistory& hisobj, qint32 hisstcts);
    void set_StnList(const QStringList& mvstrlst);

    void set_QPProp_WithGm(const QString& pname, const QString& pdate, const QString& pwtuser, const QString& pwtlev,
                           const QString& pbkuser, const QString& pbklev, qint32 palltm, qint32 pstptm, qint32 pgmrst);
    void doSetQP_PrpVal(const QString& keystr, const QString& valstr);
    void doSetQP_PrpVal(const QStringList& keylst, const QStringList& vallst);
    void doSetQP_Prop_GnNm();
    void doSetQP_Prop_UsLev();

    // Texts.
    QString doCrt_QPStr_Dsc();
    QString doCrt_QPStr_Fen();
    QString doCrtQPStr_StMv();
    bool do_SaveQP_ToStriFnc(QString& qpstr, QString& errmsg);
    bool do_SaveQP_ToFileFnc(const QString& filename, QString& errmsg);
    // Saves the user's own finished game in recordFolder/<year>-<month>/ under
    // a name made of the players; returns the path written, empty on failure.
    QString do_SaveQP_SelfGm(const QString& recordFolder, const QDateTime& nowUtc, QString& errmsg);

    QString get_QPDate() const { return game_datetime; }
    QString get_QPDate_Pdn() const;
    QString get_QPSvStr_GmName();
    QString get_QPSvStr_UsLev(const QString& uslev) const;
    QString get_QPSvStr_RstStr() const;
    void set_QPRst_ItVal(const QString& gmrst);
    QStringList get_QPInfo_List() const;

    // Server game-end reasons and winners.
    static qint32 get_GameOverItval(const QString& overstr);
    static QString get_GameOverString(const QString& overstr, const platform::LanguageTexts& texts);
    static qint32 get_GameOverItval(qint32 gmwn, bool us1isfst);

    // Cells of the three-column move grid (number, white, black).
    static qint32 get_GridSelIdx(qint32 col, qint32 row, const TKXPDQiPu* qpobj);
    static void get_GridColRow(qint32 stidx, const TKXPDQiPu* qpobj, qint32& col, qint32& row);

private:
    QString buildRecordText();
    QString levelShown(const QString& level, bool asName) const;
    void appendHistory(const TKXPDHistory& hisobj, qsizetype from, qsizetype to);
    bool movesReplay() const;

    const platform::LanguageTexts* texts_;
    const PDRecordNames* names_;
    // The text the fields gave right after loading: while they still give
    // it, the loaded text is saved as it was read.
    QString loaded_fields_text_;
};

}  // namespace draughts
