/*
 * Holds one draughts record and converts it between PDN text, separate fields and the moves of a
 * game. Loading parses the text, fills the fields and replays the moves on a scratch board before
 * the record is accepted. Saving builds tag lines, a FEN line and the move text from the fields.
 * The text built right after loading is kept for comparison, so an unchanged record is written
 * back as it was read. Static helpers translate game-end codes and map move indexes to grid cells.
 */
#include "CKXPDQiPu.h"

#include "client/draughts/core/CKXPDBoard.h"
#include "client/draughts/core/CKXPDHistory.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/PlayerLevelText.h"
#include "platform/BoundedFile.h"
#include "platform/LanguageTexts.h"
#include "platform/LegacyText.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace draughts {

namespace {

const QString kCrLf = QString::fromLatin1(PD_PDN_LINE_END);

// Gives a value only when the whole trimmed text is a number that fits: " 12 " gives 12, while
// "12a" and an empty text give nothing.
std::optional<qint32> wholeNumber(const QString& text) {
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// A tag value inside double quotes: quotes and backslashes escaped, line
// breaks turned into blanks.
QString quotedTagValue(QString value) {
    // Backslashes are doubled before quotes are escaped; in the other order the backslash put
    // before a quote would itself be doubled and the quote would end the value early.
    value.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    return u'"' + value + u'"';
}

QString tagLine(const QString& name, const QString& value) {
    return u'[' + name + u' ' + quotedTagValue(value) + u']' + kCrLf;
}

// One game-end code with the result it means for the record and the key of the text shown for it.
struct GameOverEntry {
    const char* code;
    qint32 result;
    const char* key;
};

// The codes are in capitals because findGameOver converts its input to capitals before comparing.
// A trailing plus gives white the game and a trailing minus gives it to black.
constexpr GameOverEntry kGameOver[] = {
    {"NOUSE", PD_RST_NONE, "MSG_GAMINGNOTVLD"},     {"REVOKE", PD_RST_NONE, "MSG_GAMINGNOTVLD"},
    {"ST", PD_RST_DRAW, "MSG_GAMESTANDOFF"},        {"SJT", PD_RST_DRAW, "MSG_NTMNGSTANDOFF"},
    {"SEQ", PD_RST_DRAW, "MSG_CGMRULESEQ"},         {"WL+", PD_RST_WHITE, "MSG_GMOVWTW_L"},
    {"WM+", PD_RST_WHITE, "MSG_BLACKLOSS"},         {"WT+", PD_RST_WHITE, "MSG_GMOVWTW_T"},
    {"WE+", PD_RST_WHITE, "MSG_GMOVESC_WW"},        {"WR+", PD_RST_WHITE, "MSG_GMOVWTW_R"},
    {"WJ+", PD_RST_WHITE, "MSG_NTMNGBLACKMIDLOSS"}, {"WL-", PD_RST_BLACK, "MSG_GMOVWTF_L"},
    {"WM-", PD_RST_BLACK, "MSG_BLACKWIN"},          {"WT-", PD_RST_BLACK, "MSG_GMOVWTF_T"},
    {"WE-", PD_RST_BLACK, "MSG_GMOVESC_BW"},        {"WR-", PD_RST_BLACK, "MSG_GMOVWTF_R"},
    {"WJ-", PD_RST_BLACK, "MSG_NTMNGBLACKMIDWIN"},
};

PdStoneList piecesOnBoard(const PdStoneList& stones) {
    PdStoneList onBoard;
    for (const TPDStone& s : stones)
        if (is_PdPtValid(s.st_pt)) onBoard.append(s);
    return onBoard;
}

// Ignores case and returns null for an unknown code; both callers have their own fallback for
// that.
const GameOverEntry* findGameOver(const QString& overstr) {
    const QString code = overstr.toUpper();
    for (const GameOverEntry& e : kGameOver)
        if (code == QLatin1String(e.code)) return &e;
    return nullptr;
}

}  // namespace

// Both objects are kept by address and not owned, so they must outlive the record and its copies.
// Pointers instead of references keep the class assignable, which ini_alldata needs.
TKXPDQiPu::TKXPDQiPu(const platform::LanguageTexts& texts, const PDRecordNames& names)
    : texts_(&texts), names_(&names) {}

// Assigning a fresh record resets the parser, the built texts and the remembered loaded text as
// well, so a field added later is covered without a change here.
void TKXPDQiPu::ini_alldata() { *this = TKXPDQiPu(*texts_, *names_); }

// The copy takes over qp_note and the remembered loaded text too, so a copied record is still
// saved as it was read.
void TKXPDQiPu::ini_alldata(const TKXPDQiPu& qpobj) { *this = qpobj; }

// Empties the lists alone; header values, the result and the side that moves first stay.
void TKXPDQiPu::clr_AllList() {
    add_stones.clear();
    add_marks.clear();
    stone_id.clear();
}

void TKXPDQiPu::del_LastMvDsc() {
    if (!stone_id.isEmpty()) stone_id.removeLast();
}

// Can only shorten the list: with 40 moves a count of 25 keeps the first 25, while 40, 50 or -1
// change nothing.
void TKXPDQiPu::doSet_MvList_Count(qsizetype remct) {
    if (remct >= 0 && remct < stone_id.size()) stone_id.resize(remct);
}

// Loading

qint32 TKXPDQiPu::Load_QPPdn(const QString& pdnstr) {
    ini_alldata();
    if (!pdn_parser.parse_PdnString(pdnstr)) return pdn_parser.parse_result;
    isfst_wt = pdn_parser.is_wfst;
    // The tags go through doSetQP_PrpVal so that kind numbers and levels inside player names are
    // resolved just as for values set by hand.
    for (qsizetype i = 0; i < pdn_parser.pdn_key_list.size(); ++i)
        doSetQP_PrpVal(pdn_parser.pdn_key_list[i], pdn_parser.pdn_val_list[i]);
    stone_id = pdn_parser.pdn_stmv_list;
    add_stones = pdn_parser.pdn_addstn_list;
    // The fields are filled by now, so a game that fails the replay needs a second clearing.
    if (!movesReplay()) {
        ini_alldata();
        return PDN_ERR_ILLEGAL;
    }
    qp_note = pdnstr;
    // Must come last, once the fields are final. Saving builds its text the same way, so the two
    // agree until something that enters the text changes.
    loaded_fields_text_ = buildRecordText();
    return PDN_OK;
}

qint32 TKXPDQiPu::Load_QPPdn(const TKXPDQiPu* pdnqpobj) {
    // A null source gives a non-zero code and leaves this record untouched. A real one is copied
    // without replaying its moves.
    if (!pdnqpobj) return 1;
    ini_alldata(*pdnqpobj);
    return PDN_OK;
}

qint32 TKXPDQiPu::Load_QPPdnFile(const QString& filename, QString& errmsg) {
    // A PDN character is at most four bytes in the legacy code page.
    const platform::BoundedRead read = platform::readBoundedFile(filename, PDN_MAX_CHARS * 4);
    if (read.status == platform::BoundedRead::Status::TooLarge) {
        ini_alldata();
        return PDN_ERR_TOO_LARGE;
    }
    if (!read.ok()) {
        errmsg = read.error;
        ini_alldata();
        return PDN_ERR_EMPTY;
    }
    return Load_QPPdn(platform::decodeLegacyText(read.bytes));
}

// Plays the moves in order on a board of its own, starting from the set-up pieces and the first
// side, and stops at the first one the board refuses with 0. A record without moves passes.
bool TKXPDQiPu::movesReplay() const {
    TKXPDBoard board;
    board.ini_StoneToBoard(add_stones, isfst_wt);
    for (const TPDPdnDsc& move : stone_id)
        if (board.doMvStn_Dt(&move, false) == 0) return false;
    return true;
}

// Moves from a game

void TKXPDQiPu::appendHistory(const TKXPDHistory& hisobj, qsizetype from, qsizetype to) {
    const QList<TPdMvMkClrIf>& entries = hisobj.entries();
    // The range is clamped at both ends, so a negative start begins at 0, an end past the history
    // stops at its size, and a negative end copies nothing.
    for (qsizetype i = std::max<qsizetype>(from, 0); i < std::min(to, entries.size()); ++i) {
        TPDPdnDsc dsc;
        // An entry that dset_Value cannot turn into a description is left out. The second argument
        // tells it whether the move captured something.
        if (dsc.dset_Value(&entries[i].mvmk_obj, !entries[i].etst_lst.isEmpty())) stone_id.append(dsc);
    }
}

void TKXPDQiPu::set_StnList(const TKXPDHistory& hisobj, bool isctgming) {
    stone_id.clear();
    // With isctgming set the last eight entries are held back: 30 entries give 22 moves, and eight
    // or fewer give none.
    appendHistory(hisobj, 0, isctgming ? hisobj.count() - 8 : hisobj.count());
}

void TKXPDQiPu::set_StnList(const PdStoneList& addstlist, const TKXPDHistory& hisobj, bool iswtfst) {
    isfst_wt = iswtfst;
    stone_id.clear();
    appendHistory(hisobj, 0, hisobj.count());
    add_stones = piecesOnBoard(addstlist);
}

void TKXPDQiPu::set_StnList(const QList<TPDPdnDsc>& stidlst, bool isctgm) {
    // The same cut of eight moves on a ready list. The lower bound of 0 matters: with seven moves
    // the length would be -1, which tells mid to return the whole list.
    stone_id = isctgm ? stidlst.mid(0, std::max<qsizetype>(stidlst.size() - 8, 0)) : stidlst;
}

void TKXPDQiPu::set_StnList(const PdStoneList& addstlist, const TKXPDHistory& hisobj, qint32 hisstcts) {
    add_stones = piecesOnBoard(addstlist);
    // Takes just the newest hisstcts entries: with 30 entries and a count of 4, copying starts at
    // index 26. A count larger than the history starts at 0.
    const qsizetype from = std::max<qsizetype>(hisobj.count() - hisstcts, 0);
    // addstlist is the position before the first copied move, so the colour of the piece that made
    // that move decides who starts.
    isfst_wt = from < hisobj.count() && hisobj.entries()[from].mvmk_obj.srcst_col == PD_COL_WHITE;
    stone_id.clear();
    appendHistory(hisobj, from, hisobj.count());
}

void TKXPDQiPu::set_StnList(const QStringList& mvstrlst) {
    isfst_wt = true;
    stone_id.clear();
    // Texts that cannot be read as a move are skipped, so the list may end up shorter than the
    // input.
    for (const QString& text : mvstrlst)
        if (const std::optional<TPDPdnDsc> dsc = TKXPdPdnParser::doGet_PdnStUnit(text)) stone_id.append(*dsc);
}

// Header values

void TKXPDQiPu::set_QPProp_WithGm(const QString& pname, const QString& pdate, const QString& pwtuser,
                                  const QString& pwtlev, const QString& pbkuser, const QString& pbklev, qint32 palltm,
                                  qint32 pstptm, qint32 pgmrst) {
    game_name = pname;
    game_datetime = pdate;
    game_location = texts_->text(QStringLiteral("APP_TITLE"));
    game_white = pwtuser;
    game_whitelevel = pwtlev;
    game_black = pbkuser;
    game_blacklevel = pbklev;
    game_alltime = platform::baseTimeCaption(*texts_, palltm);
    game_steptime =
        texts_->text(QStringLiteral("GAME_ONESTEPADSEC")) + u':' +
        platform::fillPlaceholders(texts_->text(QStringLiteral("GAME_TMSNDCAP")), {QString::number(pstptm)});
    game_rst_qp = pgmrst;
}

// Keys are matched in small letters and unknown ones are not stored. The follow-up steps run after
// each tag, so the order of the tags does not matter.
void TKXPDQiPu::doSetQP_PrpVal(const QString& keystr, const QString& valstr) {
    if (keystr.trimmed().isEmpty()) return;
    if (keystr == QLatin1String("event"))
        game_name = valstr;
    else if (keystr == QLatin1String("date"))
        game_datetime = valstr;
    else if (keystr == QLatin1String("site"))
        game_location = valstr;
    else if (keystr == QLatin1String("white"))
        game_white = valstr;
    else if (keystr == QLatin1String("black"))
        game_black = valstr;
    else if (keystr == QLatin1String("result"))
        game_result = valstr;
    if (!game_result.isEmpty()) set_QPRst_ItVal(game_result);
    // Repeating these two steps does no harm: a level already cut out of a name is gone, and a
    // kind number without a text simply stays.
    doSetQP_Prop_GnNm();
    doSetQP_Prop_UsLev();
}

void TKXPDQiPu::doSetQP_PrpVal(const QStringList& keylst, const QStringList& vallst) {
    // Keys and values belong together by position, so lists of different length are refused as a
    // whole.
    if (keylst.isEmpty() || keylst.size() != vallst.size()) return;
    for (qsizetype i = 0; i < keylst.size(); ++i) doSetQP_PrpVal(keylst[i], vallst[i]);
}

// A game name that is a whole number is taken as a game kind and replaced by its text.
void TKXPDQiPu::doSetQP_Prop_GnNm() {
    if (const std::optional<qint32> kind = wholeNumber(game_name)) {
        const QString text = names_->gameKindText(*kind);
        if (!text.isEmpty()) game_name = text;
    }
}

// Splits a level off a player name: "abc <12>" becomes the name "abc" and the level "12". Brackets
// around something that is not a whole number, as in "abc <x>", stay part of the name.
void TKXPDQiPu::doSetQP_Prop_UsLev() {
    const auto takeLevel = [](QString& name, QString& level) {
        // Only the first opening bracket and the first closing one after it are looked at.
        const qsizetype open = name.indexOf(u'<');
        const qsizetype close = open < 0 ? -1 : name.indexOf(u'>', open);
        if (close < 0) return;
        const QString inside = name.mid(open + 1, close - open - 1);
        if (!wholeNumber(inside)) return;
        level = inside.trimmed();
        name.remove(open, close - open + 1);
        name = name.trimmed();
    };
    takeLevel(game_white, game_whitelevel);
    takeLevel(game_black, game_blacklevel);
}

// Texts

QString TKXPDQiPu::get_QPDate_Pdn() const {
    // Works on a copy: PDN dates use dots, while game_datetime keeps its hyphens for display.
    QString date = game_datetime;
    return date.replace(u'-', u'.');
}

QString TKXPDQiPu::get_QPSvStr_GmName() {
    // A number without a kind text (an event named "2024") is kept: writing
    // it empty would lose the name read from the file.
    doSetQP_Prop_GnNm();
    return game_name;
}

QString TKXPDQiPu::get_QPSvStr_UsLev(const QString& uslev) const { return levelShown(uslev, false); }

QString TKXPDQiPu::levelShown(const QString& level, bool asName) const {
    const std::optional<qint32> n = wholeNumber(level);
    // A level that is not a number is taken as ready text and shown unchanged.
    if (!n) return level;
    return asName ? names_->levelName(*n) : names_->levelListText(*n);
}

QString TKXPDQiPu::get_QPSvStr_RstStr() const {
    // A result text read from a tag or set directly takes precedence over the numeric result.
    if (!game_result.isEmpty()) return game_result;
    switch (game_rst_qp) {
    case PD_RST_WHITE: return QString::fromLatin1(PD_RESULT_WHITE);
    case PD_RST_BLACK: return QString::fromLatin1(PD_RESULT_BLACK);
    case PD_RST_DRAW: return QString::fromLatin1(PD_RESULT_DRAW);
    default: return QString::fromLatin1(PD_RESULT_NONE);
    }
}

// Any text other than the three known results, including an empty one, counts as no result.
void TKXPDQiPu::set_QPRst_ItVal(const QString& gmrst) {
    if (gmrst == QLatin1String(PD_RESULT_WHITE))
        game_rst_qp = PD_RST_WHITE;
    else if (gmrst == QLatin1String(PD_RESULT_BLACK))
        game_rst_qp = PD_RST_BLACK;
    else if (gmrst == QLatin1String(PD_RESULT_DRAW))
        game_rst_qp = PD_RST_DRAW;
    else
        game_rst_qp = PD_RST_NONE;
}

// Writes the header tags in a fixed order. Date and site are left out when empty; the event, both
// players and the result are written regardless.
QString TKXPDQiPu::doCrt_QPStr_Dsc() {
    const auto player = [this](const QString& name, const QString& level) {
        const QString shown = get_QPSvStr_UsLev(level);
        return shown.isEmpty() ? name : name + QStringLiteral(" (") + shown + u')';
    };
    // get_QPSvStr_GmName may replace a kind number in game_name by its text, which is why this
    // method cannot be const.
    QString text = tagLine(QString::fromLatin1(PD_TAG_EVENT), get_QPSvStr_GmName());
    if (!get_QPDate_Pdn().isEmpty()) text += tagLine(QString::fromLatin1(PD_TAG_DATE), get_QPDate_Pdn());
    if (!game_location.isEmpty()) text += tagLine(QString::fromLatin1(PD_TAG_SITE), game_location);
    text += tagLine(QString::fromLatin1(PD_TAG_WHITE), player(game_white, game_whitelevel));
    text += tagLine(QString::fromLatin1(PD_TAG_BLACK), player(game_black, game_blacklevel));
    text += tagLine(QString::fromLatin1(PD_TAG_RESULT), get_QPSvStr_RstStr());
    qpstr_dsc = text;
    return text;
}

// Builds the set-up line from add_stones. White to start with a man on 31, a king on 32 and a
// black man on 5 gives the value W:W31,K32:B5.
QString TKXPDQiPu::doCrt_QPStr_Fen() {
    QStringList white;
    QStringList black;
    for (const TPDStone& s : add_stones) {
        qint32 square = s.st_sps;
        // A piece without a usable square number gets it from its point on the board.
        if (square < 1 || square > PD_SQUARE_COUNT) get_PdPtSps(s.st_pt, square);
        const QString item = (s.st_tp == PD_KIND_KING ? QStringLiteral("K") : QString()) + QString::number(square);
        (s.st_col == PD_COL_WHITE ? white : black).append(item);
    }
    qpstr_fen.clear();
    // Without set-up pieces the text stays empty and the record carries no FEN line.
    if (white.isEmpty() && black.isEmpty()) return qpstr_fen;
    QString value = isfst_wt ? QStringLiteral("W:") : QStringLiteral("B:");
    if (!white.isEmpty()) value += u'W' + white.join(u',');
    if (!white.isEmpty() && !black.isEmpty()) value += u':';
    if (!black.isEmpty()) value += u'B' + black.join(u',');
    qpstr_fen = tagLine(QString::fromLatin1(PD_TAG_FEN), value);
    return qpstr_fen;
}

// Numbers the moves in pairs, one pair to a line. Three moves a, b, c give "1. a b" and "2. c"
// when white starts, and "1... a" and "2. b c" when black does.
QString TKXPDQiPu::doCrtQPStr_StMv() {
    QString text;
    // Black's first move stands after "1..." so that every reader numbers
    // the moves alike.
    const qsizetype offset = isfst_wt ? 0 : 1;
    for (qsizetype i = 0; i < stone_id.size(); ++i) {
        // A ply is a half move counted from white's first; the offset makes black's opening move
        // ply 1, so the move after it is ply 2 and gets the number 2 / 2 + 1 = 2.
        const qsizetype ply = i + offset;
        const QString& move = stone_id[i].pdn_dsc_all;
        if (i == 0 && !isfst_wt) {
            text += QStringLiteral("1... ") + move;
            // The line break after a lone black move is left out because nothing follows it.
            if (stone_id.size() > 1) text += u' ' + kCrLf;
        } else if (ply % 2 == 0) {
            text += QString::number(ply / 2 + 1) + QStringLiteral(". ") + move;
        } else {
            text += u' ' + move + u' ' + kCrLf;
        }
    }
    qpstr_stmv = text;
    return text;
}

QString TKXPDQiPu::buildRecordText() { return doCrt_QPStr_Dsc() + doCrt_QPStr_Fen() + doCrtQPStr_StMv(); }

bool TKXPDQiPu::do_SaveQP_ToStriFnc(QString& qpstr, QString& errmsg) {
    const QString built = buildRecordText();
    // A loaded record is saved as it was read until its contents change.
    if (qp_note.size() >= 2 && built == loaded_fields_text_) {
        qpstr = qp_note;
        return true;
    }
    // Checked after the loaded text, so a record that was read without pieces or moves can still
    // be saved unchanged, while a new one is refused with a message.
    if (add_stones.isEmpty() && stone_id.isEmpty()) {
        errmsg = texts_->text(QStringLiteral("ERR_NOSGFINFOTOSAVE"));
        return false;
    }
    qpstr = built;
    return true;
}

namespace {

// QSaveFile writes to a temporary file and replaces the target on commit, so a failure on the way
// leaves an existing file as it was.
bool writeLegacyFile(const QString& filename, const QString& text, QString& errmsg) {
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly) || file.write(platform::encodeLegacyText(text)) < 0 || !file.commit()) {
        errmsg = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool TKXPDQiPu::do_SaveQP_ToFileFnc(const QString& filename, QString& errmsg) {
    QString text;
    // The file is not touched when no text could be built; errmsg then holds the reason from that
    // step.
    return do_SaveQP_ToStriFnc(text, errmsg) && writeLegacyFile(filename, text, errmsg);
}

QString TKXPDQiPu::do_SaveQP_SelfGm(const QString& recordFolder, const QDateTime& nowUtc, QString& errmsg) {
    // The folder follows the UTC date, and the month has no leading zero, as in 2031-4.
    const QDate day = nowUtc.toUTC().date();
    const QString folder =
        QDir(recordFolder).filePath(QString::number(day.year()) + u'-' + QString::number(day.month()));
    if (!QDir().mkpath(folder)) {
        errmsg = folder;
        return {};
    }
    // Blanks, hyphens and colons are removed so that the date and time become one run of digits in
    // the file name; Windows does not allow a colon there.
    QString digits = game_datetime;
    digits.remove(u' ').remove(u'-').remove(u':');
    using platform::model::nickWithLevelInFileName;
    const QString name = nickWithLevelInFileName(game_white, levelShown(game_whitelevel, true)) + QStringLiteral("vs") +
                         nickWithLevelInFileName(game_black, levelShown(game_blacklevel, true)) + digits + u'.' +
                         QString::fromLatin1(PD_PDN_EXT);
    const QString path = QDir(folder).filePath(platform::sanitizeFileName(name, QStringLiteral("game.pdn")));
    // Written straight from the fields without a FEN line; the loaded text and the check for an
    // empty record play no part here.
    if (!writeLegacyFile(path, doCrt_QPStr_Dsc() + doCrtQPStr_StMv(), errmsg)) return {};
    return path;
}

// Lines for display, not for saving. The name and the date appear when they are set, both players
// and the result in every case.
QStringList TKXPDQiPu::get_QPInfo_List() const {
    QStringList lines;
    if (!game_name.isEmpty()) lines.append(u' ' + game_name + u' ');
    const auto player = [&](const char* key, const QString& name, const QString& level) {
        QString line = u' ' + texts_->text(QLatin1String(key)) + QStringLiteral(" : ") + name;
        const QString shown = get_QPSvStr_UsLev(level);
        if (!shown.isEmpty()) line += QStringLiteral(" < ") + shown + QStringLiteral(" >");
        lines.append(line);
    };
    player("GAME_WHITE", game_white, game_whitelevel);
    player("GAME_BLACK", game_black, game_blacklevel);
    if (!game_datetime.isEmpty())
        lines.append(u' ' + texts_->text(QStringLiteral("CAP_SGFDATE")) + QStringLiteral(" : ") + game_datetime);
    // The line follows game_rst_qp rather than the result text; without a winner or a draw it
    // shows an asterisk.
    QString result = QStringLiteral("*");
    if (game_rst_qp == PD_RST_WHITE) result = texts_->text(QStringLiteral("VRGM_RESTWTWIN"));
    if (game_rst_qp == PD_RST_BLACK) result = texts_->text(QStringLiteral("VRGM_RESTBKWIN"));
    if (game_rst_qp == PD_RST_DRAW) result = texts_->text(QStringLiteral("VRGM_RESTSTDOFF"));
    lines.append(u' ' + texts_->text(QStringLiteral("CAP_SGFRESULT")) + QStringLiteral(" : ") + result);
    return lines;
}

// Class operations

qint32 TKXPDQiPu::get_GameOverItval(const QString& overstr) {
    const GameOverEntry* e = findGameOver(overstr);
    // An unknown code counts as no result.
    return e ? e->result : PD_RST_NONE;
}

QString TKXPDQiPu::get_GameOverString(const QString& overstr, const platform::LanguageTexts& texts) {
    const GameOverEntry* e = findGameOver(overstr);
    // An unknown code is shown as it came.
    return e ? texts.text(QLatin1String(e->key)) : overstr;
}

// gmwn names the winner, 1 or 2 for the first or second user and 3 for a draw; us1isfst says that
// the first user has white. So gmwn 2 with us1isfst set is a win for black.
qint32 TKXPDQiPu::get_GameOverItval(qint32 gmwn, bool us1isfst) {
    if (gmwn == 1) return us1isfst ? PD_RST_WHITE : PD_RST_BLACK;
    if (gmwn == 2) return us1isfst ? PD_RST_BLACK : PD_RST_WHITE;
    return gmwn == 3 ? PD_RST_DRAW : PD_RST_NONE;
}

// Turns a grid cell into a move index counted from 1. With white first, column 1 of row 1 gives 1
// + 2 = 3. With black first, white's cell in row 0 holds no move and the index is one lower, so
// column 2 of row 0 gives 1.
qint32 TKXPDQiPu::get_GridSelIdx(qint32 col, qint32 row, const TKXPDQiPu* qpobj) {
    if (!qpobj) return -1;
    return col + 2 * row - (qpobj->isfst_wt ? 0 : 1);
}

// The reverse of get_GridSelIdx for indexes from 1. With white first, index 4 gives row 1, column
// 2; with black first, index 2 gives row 1, column 1. Index 0, the position before the first move,
// goes to cell 0, 0, and a null record gives -1 for both.
void TKXPDQiPu::get_GridColRow(qint32 stidx, const TKXPDQiPu* qpobj, qint32& col, qint32& row) {
    if (!qpobj) {
        col = row = -1;
    } else if (stidx == 0) {
        col = row = 0;
    } else if (qpobj->isfst_wt) {
        row = (stidx - 1) / 2;
        col = stidx % 2 != 0 ? 1 : 2;
    } else {
        row = stidx / 2;
        col = stidx % 2 != 0 ? 2 : 1;
    }
}

}  // namespace draughts
