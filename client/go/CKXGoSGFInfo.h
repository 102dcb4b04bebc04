#pragma once

#include "client/model/TKXGOGameRuleInfo.h"
#include "CKXGoBoard.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Clock;
class LanguageTexts;
}

// One Go game record: descriptive texts, handicap points, setup stones,
// labels and main-line moves, with its SGF writer and reader and the
// captions of results, rules, handicaps and game types.
class TKXGoSGFInfo {
public:
    static constexpr int MinRoad = 9;
    static constexpr int MaxRoad = 19;
    static constexpr qsizetype MaxFileBytes = 16 * 1024 * 1024;

    // Fills the record for a new game: size 19, no handicap, no content, empty
    // texts except the players' levels.
    void initial_sgf();

    void setStone(const TKXGoStone& sts);
    void setStones(const QList<TKXGoStone>& sts);
    void removeLastStone();
    void setAddStones(const QList<TKXGoStone>& sts);
    void setAddMarks(const QList<Stone_Mark>& stmks);
    // The handicap points, which also become the black setup stones.
    void setYieldStones(const QList<QPoint>& ydst);
    // Copies size, handicap, texts, setup stones, labels and moves.
    void setSGFObj(const TKXGoSGFInfo& sgfobj);
    // Copies size, handicap and the texts except SGF_String.
    void setSGFObjBaseInfo(const TKXGoSGFInfo& sgfobj);

    // From a game rule: size, handicap, rule and clock.
    void setBaseInfoByRule(const TKXGOGameRuleInfo* gmrule, const platform::LanguageTexts& texts) {
        if (!gmrule) return;
        setBaseInfo(gmrule->game_road, gmrule->yield_count, gmrule->game_rule, gmrule->time_base, gmrule->time_sec,
                    gmrule->time_count, texts);
    }
    void set_SGFGameInfo(const KXGO_GAMEINFO& gminfo);

    // The record as one line of SGF.
    QString create_SgfString() const;
    static QString create_AdMkSgfString(const QList<Stone_Mark>& stmks);
    static QList<Stone_Mark> get_AddMkByMkSgfString(const QString& mkstr);

    // Reads SGF text: 1 on success, -1 when the text is not a Go record this
    // model holds (load_Error() then tells why). A failed read leaves the
    // record as initial_sgf makes it.
    int loadFromString(const QString& filecont, bool fromfile, const platform::LanguageTexts& texts);
    // Reads and decodes a file (byte-order mark, UTF-8, the CA property or
    // the legacy code page), then loadFromString.
    int loadFromFile(const QString& filname, const platform::LanguageTexts& texts);
    const QString& load_Error() const { return load_error; }

    // Writes the record into "<recordRoot>/<year>-<month>/" (UTC) under a
    // name made from the players and the date; an existing file is never
    // replaced. Returns the path written, or an empty text on failure.
    QString saveToFile(const QString& recordRoot, const platform::Clock& clock) const;
    // Asks for a file (chooseFile gets the record folder, a proposed name and
    // the filter caption and returns a path, empty when cancelled) and writes
    // there; a record with nothing to save shows ERR_NOSGFINFOTOSAVE instead.
    using FileChooser =
        std::function<QString(const QString& folder, const QString& proposedName, const QString& filter)>;
    using MessageShower = std::function<void(const QString& text)>;
    bool saveToFileByNODate(const QString& recordRoot, const FileChooser& chooseFile, const MessageShower& showMessage,
                            const platform::LanguageTexts& texts) const;
    // Writes the byte-order mark and the record in UTF-8, all or nothing.
    bool writeSgfFile(const QString& path) const;

    // Captions.
    static QString get_GMResultString(const QString& gmresult, int gmrule, const platform::LanguageTexts& texts);
    QString get_ResultString(const platform::LanguageTexts& texts) const;
    static QString get_ChineseResultCaption(double res, const platform::LanguageTexts& texts);
    static QString get_GMResultSaveString(const QString& winner, const QString& winsco);
    static int get_GMBKResultInteger(const QString& gmresult);
    static QString get_CntGmRstShowStr(int gmwn, const QString& rsscr, bool User1_IsFst, bool IsChsRule,
                                       const platform::LanguageTexts& texts);
    static QString get_GMRuleString(int gmrule, const platform::LanguageTexts& texts);
    static QString get_GMRuleShowString(const QString& gmrulestr, const platform::LanguageTexts& texts);
    static QString get_GMTypeString(int gmtype, const platform::LanguageTexts& texts);
    static QString get_GMModeString(int gmmode, const platform::LanguageTexts& texts);
    static QString get_GmYieldShowStr(int ydcount, const platform::LanguageTexts& texts);
    QStringList get_SGFBaseInfoList(const platform::LanguageTexts& texts) const;
    // One line of the header, as get_SGFBaseInfoList gives it.
    enum class InfoLine { Black, White, Kind, Rule, Date, Handicap, Count, Result };
    QString get_SGFInfoLine(InfoLine line, const platform::LanguageTexts& texts) const;
    QString get_SgfDate() const;

    // Record units: several SGF texts joined by a separator.
    static QString get_SGFUNSpitString();
    static QString get_SGFToSGFUNStr(const QStringList& sgfstrs);
    static QStringList get_SGFUNListSGF(const QString& sgnstr);

    QList<QPoint> yield_stones;
    QList<TKXGoStone> stone_id;
    QList<TKXGoStone> add_stones;
    QList<Stone_Mark> add_marks;
    int game_road = -1;
    int game_hate = 0;
    QString game_name;
    QString game_datetime;
    QString game_result;
    QString game_location;
    QString game_timelimit;
    QString game_black;
    QString game_blacklevel;
    QString game_white;
    QString game_whitelevel;
    QString game_bgmode;
    QString game_rule;
    QString SGF_String;

private:
    void setBaseInfo(int road, int yieldCount, int rule, int timeBase, int timeSec, int timeCount,
                     const platform::LanguageTexts& texts);
    void copyBaseInfo(const TKXGoSGFInfo& sgfobj);
    bool nothingToSave() const;
    // Empties the record after a failed read and keeps the reason; gives -1.
    int refuse(const QString& why);

    QString load_error;
};
