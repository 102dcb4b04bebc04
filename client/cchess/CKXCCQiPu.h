#pragma once

// One Chinese chess game record and its ".ccf" file: header texts, an
// optional composed starting position, board marks and the moves with their
// comments; plus the display texts of a record.

#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/model/TKXChsRecordHeader.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class LanguageTexts;
}

namespace cchess {

class TKXCCQiPu {
public:
    // The name of a Chinese chess level value, from the level dictionary.
    using LevelName = std::function<QString(qint32)>;

    // Results of the readers.
    static constexpr qint32 kLoaded = 1;
    static constexpr qint32 kMalformed = -1;
    static constexpr qint32 kIChessRecord = -2;
    static constexpr qint32 kOtherRecord = -3;

    // Largest record text or file accepted.
    static constexpr qsizetype kMaxRecordSize = 16 * 1024 * 1024;

    TKXCCQiPu(const platform::LanguageTexts& texts, LevelName levelName);

    // The first side's (red's) name and level fields.
    static const TKXChsRecordFirstSide<TKXCCQiPu> kFirstSide;

    QString game_name;  // the game type number as text
    QString game_datetime;
    QString game_location;
    QString game_alltime;   // base time in seconds
    QString game_steptime;  // seconds added per move
    QString game_sectime;   // countdown seconds
    QString game_black;
    QString game_blacklevel;
    QString game_red;
    QString game_redlevel;
    QString game_result;  // a result code, or any text
    QString qp_note;
    QList<CXCCStone> add_stones;  // kind, colour and c_pos; ids are not stored
    QList<KXCC_MARK> add_marks;
    QList<CXCCMovPs> stone_id;  // squares and comments are stored
    QString qipu_cont;          // the record text last loaded

    void initial_sgf();
    void addLastStep(const CXCCMovPs& move) { stone_id.append(move); }
    void removeLastStep();
    void set_StepList(const QList<CXCCMovPs>& moves) { stone_id = moves; }
    void set_AddStList(const QList<CXCCStone>& stones) { add_stones = stones; }
    void set_AddMarkList(const QList<KXCC_MARK>& marks) { add_marks = marks; }

    void set_QiPuRuleInfo(const TKXCChsGameRuleInfo* rule);
    void set_QiPuAttrInfo(const TKXCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                          const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk, const QString& gmbklv,
                          const QString& gmovrst, const QString& qptxtnote);
    // Copies the loaded text, every header text and the three lists.
    void set_QiPuAttrInfo(const TKXCCQiPu& qpobj);
    // Copies the loaded text and every header text.
    void set_QiPuBaseInfo(const TKXCCQiPu& qpobj);

    // 1 when read; -1 for a missing, oversized or malformed file or record;
    // -2 for an international chess record; -3 for another record type. A
    // failed load leaves the record as it was before the call (cleared).
    qint32 loadFromFile(const QString& fileName);
    qint32 loadFromString(const QString& text, bool fromFile);

    QString get_SaveQiPuString() const;
    // The file's bytes: the UTF-8 byte-order mark and the record text.
    QByteArray get_SaveQiPuBytes() const;

    // Saves into the year-month folder under recordsFolder, replacing a file
    // of the same name; the path written, or empty with the reason in error.
    QString saveToFile(const QString& recordsFolder, const QDate& utcToday, QString* error) const;
    // The parts of saving under a chosen name that are not the dialog: the
    // check that there is something to save, the proposed file name, and
    // the writing.
    bool hasContentToSave() const;
    QString proposedFileName() const;
    bool writeToFile(const QString& path, QString* error) const;
    // Saves under the name a save dialog chose: the name made safe, the
    // ".ccf" extension, and a number added when a file of that name exists
    // (nothing is overwritten). The path written, or empty with the reason.
    QString saveToChosenFile(const QString& chosenPath, QString* error) const;

    static QString get_GameOverString(const QString& code, const platform::LanguageTexts& texts);
    static qint32 get_GMBKResultInteger(const QString& code);
    static QString get_GMTypeString(qint32 gameType, const platform::LanguageTexts& texts);
    QString get_QPDate() const;
    QStringList get_QPInfoShowStrList() const;
    QStringList get_QPInfoShowStrListSimple() const;

private:
    const platform::LanguageTexts* texts_;
    LevelName levelName_;

    QString levelText(const QString& level) const;
    QString playersFileStem(const QString& tail) const;
    QString timeLine() const;
    QString stepLine() const;
};

}  // namespace cchess
