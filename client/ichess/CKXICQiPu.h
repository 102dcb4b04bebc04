#pragma once

// One international chess game record: header texts, set-up pieces, marks
// and moves; its own XML file format (".icf") and its PGN export.

#include "client/ichess/core/CKXICLogicDef.h"
#include "client/model/TKXChsRecordHeader.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class LanguageTexts;
}

namespace ichess {

class TKXIChsGameRuleInfo;


class TKXICQiPu {
public:
    // Record files are small; anything far bigger is not a record.
    static constexpr qint64 kMaxRecordBytes = 16 * 1024 * 1024;
    // The display text of an international chess level number.
    using LevelTextFunction = std::function<QString(qint32 level)>;

    explicit TKXICQiPu(const platform::LanguageTexts* texts = nullptr, LevelTextFunction levelText = {});

    // The first side's (white's) name and level fields.
    static const TKXChsRecordFirstSide<TKXICQiPu> kFirstSide;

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
    QString qp_note;
    QList<KXIC_Stone> add_stones;
    QList<KXIC_MARK> add_marks;
    QList<KXIC_MOVPOS> stone_id;
    QList<KXIC_PGNMOV> pgn_stmove_rec;
    QString qipu_cont;
    QString pgn_filecont;

    // Content.
    void initial_sgf();
    void addLastStep(const KXIC_MOVPOS& adstp) { stone_id.append(adstp); }
    void removeLastStep();
    void set_AddStList(const QList<KXIC_Stone>* alst) { add_stones = alst ? *alst : QList<KXIC_Stone>(); }
    void set_AddMarkList(const QList<KXIC_MARK>* alst) { add_marks = alst ? *alst : QList<KXIC_MARK>(); }
    void set_StepList(const QList<KXIC_MOVPOS>* alst) { stone_id = alst ? *alst : QList<KXIC_MOVPOS>(); }
    void set_QiPuRuleInfo(const TKXIChsGameRuleInfo* rf);
    void set_QiPuAttrInfo(const TKXIChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                          const QString& gmwtnk, const QString& gmwtlv, const QString& gmbknk, const QString& gmbklv,
                          const QString& gmovrst, const QString& qptxtnote);
    void set_QiPuAttrInfo(const TKXICQiPu* qpobj);
    void set_QiPuBaseInfo(const TKXICQiPu* qpobj);

    // Reading: 1 on success; negative with an error text otherwise (-2 a
    // Chinese chess record, -3 another type, -1 anything else).
    qint32 loadFromFile(const QString& filname, QString* error = nullptr);
    qint32 loadFromString(const QString& filecont, bool fromfile, QString* error = nullptr);

    // Writing.
    QString get_SaveQiPuString() const;
    QByteArray recordFileBytes() const;
    // Saves after a game into recordsFolder/<year-month>/, replacing a file
    // of the same name; false with an error text when it cannot be written.
    bool saveToFile(const QString& recordsFolder, QString* savedPath, QString* error,
                    const QDate& today = QDateTime::currentDateTimeUtc().date()) const;
    // The checks and writing behind the save dialogs: an empty record is
    // refused with the text of "ERR_NOSGFINFOTOSAVE".
    bool hasContentToSave() const;
    QString saveDialogFileName() const;
    bool saveToFileByNODate(const QString& path, QString* error) const;
    bool saveToFile_AllFmt(const QString& path, QString* error) const;
    static bool is_FilsSvFmt_Pgn(const QString& fname);

    // Texts for windows and lists.
    QString get_QPDate() const;
    QString get_QPSvStr_GmName() const;
    QString get_QPSvStr_UsLev(const QString& uslev) const;
    QString get_GMTypeString(qint32 gmtype) const;
    QString get_GameOverString(const QString& ovstr) const;
    static qint32 get_GMBKResultInteger(const QString& gmresult);
    QStringList get_QPInfoShowStrList() const;
    QStringList get_QPInfoShowStrListSimple() const;

    // PGN export.
    void PgnFile_DoCreate(QList<KXIC_PGNMOV>& stmovslst, bool wisfst);
    void PgnFile_DoCreate(const QString& pgfenhd, const QString& pgfenfst, const QString& pgfenkcmv,
                          QList<KXIC_PGNMOV>& stmovslst, bool wisfst);
    void PgnFile_DoCreate(const QString& pgnfen, QList<KXIC_PGNMOV>& stmovslst, bool wisfst);
    void PgnFile_DoCreate_Boc(const QList<KXIC_PGNMOV>& stmovslst);
    QString PgnFile_CrtMvStr(QList<KXIC_PGNMOV>& stmovslst, const QString& newstrdsc, qint32 pgnrstval,
                             bool wisfst) const;
    QString PgnFile_CrtMvStr_Boc(const QList<KXIC_PGNMOV>& stmovslst) const;
    QString PgnFile_PgnPreMkFileStr(qint32 gmrst, qint32 gmstpct) const;
    QString PgnFile_PgnPreMkFileStr_Boc(qint32 gmstpct) const;
    qint32 get_PgnRstItVal(QString& pgnrstshow) const;
    static QString get_PgnLstMvRstStr(const QString& oripgnstr, const QString& pgnrstclr, qint32 pgnrst);
    QString get_QPDate_Pgn() const;
    void PgnFile_ChgRstClrDsc(const QString& newrstdsc);
    QByteArray pgnFileBytes() const;

private:
    QString text(const char* key) const;
    QString levelShown(const QString& level) const;
    QString playersFileStem() const;
    QString pgnTags(const QString& whiteLevel, const QString& blackLevel, const QString& result, qint32 gmstpct) const;
    static QString pgnMoveNumbers(const QList<KXIC_PGNMOV>& moves, bool wisfst);
    bool refuseEmpty(QString* error) const;
    void appendClockLines(QStringList& lines) const;

    const platform::LanguageTexts* texts_ = nullptr;
    LevelTextFunction levelText_;
};

}  // namespace ichess
