#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Clock;
class LanguageTexts;
}  // namespace platform

using TKXGoDArray = QStringList;
using TKXGoDInteger = QList<qint32>;

// A variation's id and text as the rooms exchange them.
struct KXGO_VARYINFO {
    QString vary_id;
    QString vary_text;
};

// One posted diagram as the broadcast page shows it.
struct TKXBocDgmLine {
    QString sdgm_id;
    QString sdgm_qpinfo;  // the diagram's record text; empty: a note line only
    QString sdgm_note;
};

// A stone or mark as the list texts carry them: x, y and a colour or label.
struct TKXGoPointCode {
    qint32 pos_x = 0;
    qint32 pos_y = 0;
    qint32 code = 0;  // stone colour, or the mark's label character
};

// The lines of a memo or rich edit, as the text transfers need them.
class TKXLinesControl {
public:
    virtual ~TKXLinesControl() = default;
    virtual QStringList lines() const = 0;
    virtual void clearLines() = 0;
    virtual void addLine(const QString& line) = 0;
    virtual void scrollToBottom() = 0;
};

// An amount edit that regroups its text while the user types.
class TKXAmountEdit {
public:
    virtual ~TKXAmountEdit() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void moveCaretToEnd() = 0;
};

// What the money-purchase page needs of the web-address dictionary and the main window.
class TKXWebJump {
public:
    virtual ~TKXWebJump() = default;
    virtual QString urlOf(const QString& key) const = 0;
    virtual void doNet_LogAndJump(const QString& url) = 0;
};

// A list view's content as the exports read it.
struct TKXListViewData {
    struct Column {
        QString caption;
        int width = 0;  // pixels
    };
    bool showColumnHeaders = true;
    QList<Column> columns;
    QList<QStringList> items;  // per item: its caption, then its sub-items
};

// Properties written into an exported workbook.
struct TKXExportInfo {
    QString author;
    QString company;
};

// True in the Chinese build: the language text of "APP_LV" is "1" or "2".
bool isChineseBuild(const platform::LanguageTexts& lang);

// General utilities: text, list and time helpers, HTML chat fragments, input
// checks, list export, desktop shortcut, updater swap and money texts. Every
// operation is a class operation without state; texts come from the language
// dictionary passed in.
class TKXGoUtils {
public:
    // ---- splitting, joining, line controls ----
    static void to_getStrBySplit(const QString& orgstr, const QString& splitchar, int& arsize, TKXGoDArray& res);
    static QStringList to_getStrLstBySplit(const QString& orgstr, const QString& splitchar);
    static QStringList to_getStrLstBySplit(const QString& orgstr);
    static void put_StringsToMemo(const QString& str, TKXLinesControl& memoctrl);
    static void add_StringsToMemo(const QString& str, TKXLinesControl& memoctrl);
    static void put_StringsToRchEdit(const QString& str, TKXLinesControl& rchedtctrl);
    static QString get_MemoLinesString(const TKXLinesControl* memoctrl, bool& isnostr);
    static QString get_MemoLinesString2(const TKXLinesControl* memoctrl, bool& isnostr);
    static QString get_RchEditLinesString(const TKXLinesControl* rchedtctrl, bool& isnostr);
    static QString get_RchEditLinesString2(const TKXLinesControl* rchedtctrl, bool& isnostr);
    static void DoScroll_RchEdt_Btm(TKXLinesControl& rhedtctrl);
    static QString trimDtStr(const QString& dtstr);
    static QString cvtStringToUTF8String(const QString& srcstr);
    static QString get_FileNewLineStr();
    static void get_HtmlSvAddAndPort(const QString& orgstr, QString& urlstr, int& urlport);

    // ---- byte order ----
    // Four big-endian bytes as an Integer: the first four of bytes (0 when
    // fewer), or the four given.
    static qint32 TrsBytes_ToInt32(const QByteArray& bytes);
    static qint32 TrsBytes_ToInt32(quint8 b0, quint8 b1, quint8 b2, quint8 b3);
    // An Integer as four big-endian bytes.
    static QByteArray TrsInt32_ToBytes(qint32 value);

    // ---- chat commands ----
    static int parse_ChatMsgIsCmd(const QString& msgstr);
    static int parse_ChatMsgIsCmd(const QString& msgstr, QString& chatmsg);
    static int parse_ChatMsgIsToRoom(const QString& msgstr);

    // ---- board codings ----
    static qint32 get_GoStoneMsgLongInt(int posx, int posy, int stcol);
    static qint32 get_GoMarkMsgLongInt(int posx, int posy, QChar mark);
    static std::array<quint8, 3> get_GoStoneMsgInfo(qint32 msg);
    static std::array<quint8, 3> get_GoMarkMsgInfo(qint32 msg);
    static QString to_getStringByStoneList(const QList<TKXGoPointCode>& strecd);
    // nullopt for an empty text, for a text without parts, or when a field of
    // a three-field part is not an integer.
    static std::optional<QList<TKXGoPointCode>> to_getStoneListByString(const QString& liststr);
    static QString to_getStringByMarkList(const QList<TKXGoPointCode>& mkrecd);
    static std::optional<QList<TKXGoPointCode>> to_getMarkListByString(const QString& liststr);
    static void to_getScrIDFromNetStr(const QString& netstr, int& arsize, TKXGoDInteger& res);

    // ---- dates, times and the system ----
    static QString get_SysNowDate(const platform::Clock& clock);
    static QString get_SysYearAndMonthStr(const platform::Clock& clock);
    static QString get_NowDatetimeString(const platform::Clock& clock);
    static QString get_NowDatetimeString2(const platform::Clock& clock);
    static QString get_NowTimeString(const platform::Clock& clock);
    static int get_NowSec(const platform::Clock& clock);
    static int get_RandomInt(const platform::Clock& clock);
    static int get_BoolRandomInt(const platform::Clock& clock);
    static QString get_TimeStringShow(qint64 sectime);
    static QString get_TimeMidSecStringShow(qint64 sectime);
    static QString get_TimeShowStr(const platform::LanguageTexts& lang, qint64 tmct);
    static int get_TimeStringToIntVal(const QString& tmshowstr);
    static double get_NowOsVersion();
    static bool get_NowOsIsSuperXP();
    // The version code of a Windows platform id (0 Win32s, 1 9x, 2 NT, 3 CE) and version.
    static double osVersionCode(int platformId, int major, int minor);
    static QString get_FileVersion(const QString& AFileName);

    // Owning collections are emptied; the owned objects go with them.
    template <typename List>
    static void clr_ListObj(List* listobj) {
        if (listobj) listobj->clear();
    }
    template <typename Map>
    static void clr_MapIntObj(Map* mapobj) {
        if (mapobj) mapobj->clear();
    }
    template <typename Map>
    static void clr_MapStrObj(Map* mapobj) {
        if (mapobj) mapobj->clear();
    }

    // ---- chat HTML fragments ----
    // Values from users and the server (ids, nicks, levels, notes, texts) are
    // escaped here; imgscr must come from get_HtmlOnlyIMGString, msg, tipshead
    // and tipscont of the system lines are HTML made by the client, and a
    // chat text with need_trs false must already be safe HTML.
    static QString get_HtmlPageString();
    static QString get_HtmlPageString_Boc(const platform::LanguageTexts& lang, int chesstype, int stidx,
                                          const QList<std::optional<TKXBocDgmLine>>* dgmlist, bool isregt);
    static QString get_HtmlPageBocRMHeadString();
    static QString get_HtmlPageBocRMBottomString();
    static QString get_HtmlTextFromGMVaryInfo(const QString& varyhintstr, const QList<KXGO_VARYINFO>* varypmts);
    static QString get_HtmlPageFacesHeadString();
    static QString get_HtmlPageFacesBottomString();
    static QString get_HtmlPageFacesString(const QString& imgdir, int facecount, int namebg, int tbrownm, int tbcolnm);
    static QString get_HtmlTextFromMsgString(const QString& msgtext);
    static QString get_HtmlTextFromMsgString_New(const QString& msgtext);
    static QString get_HtmlUsTextMsgString(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                           const QString& ustext, bool need_trs);
    static QString get_HtmlUsTextMsgString_InGroup(const QString& usid, const QString& usnick, const QString& ustext,
                                                   bool need_trs);
    static QString get_HtmlUsTextMsgString_New(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                               const QString& ustext, bool ismng, const QString& imgscr, bool need_trs);
    static QString get_HtmlTextMsgString(const QString& msgtext, bool need_trs);
    static QString get_HtmlUsScmDgmMsgString(const platform::LanguageTexts& lang, const QString& scmid,
                                             const QString& usid, const QString& usnick, const QString& uslevelstr,
                                             const QString& scmnote, bool issclRmOwner);
    static QString get_HtmlUsScmDgmMsgString_New(const platform::LanguageTexts& lang, const QString& scmid,
                                                 const QString& usid, const QString& usnick, const QString& uslevelstr,
                                                 const QString& scmnote, const QString& imgscr, bool issclRmOwner);
    // chstypeCaption: the long caption of the diagram's game type.
    static QString get_HtmlUsScmDgmMsgString_InHaGp(const platform::LanguageTexts& lang, const QString& scmid,
                                                    const QString& usid, const QString& usnick, const QString& scmnote,
                                                    const QString& chstypeCaption);
    static QString get_HtmlUsScmDgmMsgString_InHall(const platform::LanguageTexts& lang, const QString& scmid,
                                                    const QString& usid, const QString& usnick, const QString& scmnote,
                                                    const QString& chstypeCaption, const QString& uslevelstr,
                                                    const QString& imgscr);
    static QString get_HtmlBocVYDgmShow(const platform::LanguageTexts& lang, int dgmidx, const QString& scmid,
                                        const QString& scmnote);
    static QString get_HtmlBocVYDgmNoteCap(const platform::LanguageTexts& lang, int stidx, int chesstype);
    static QString get_HtmlBocVYDgmOnlyText(const QString& stxt);
    static QString get_HtmlSystemInfoString(const QString& msg, const QString& msgcolor);
    static QString get_HtmlSystemInfoClipStr(const QString& msg, const QString& msgcolor, bool isbold);
    static QString get_HtmlSystemTipsString(const QString& tipshead, const QString& tipscont);
    static QString get_HtmlSplitLineStr();
    static QString get_HtmlOnlyIMGString(const QString& imgurl, bool noborder);
    // The argument of a click handler: a script string that stays one token
    // inside an unquoted attribute (everything but letters, digits and
    // "@._-" is written as \uXXXX).
    static QString htmlScriptArg(const QString& value);

    // ---- input checks ----
    static bool chkEdtIptData_IsEmpty(const platform::LanguageTexts& lang, const QString& edittext,
                                      const QString& labelcaption, QString& showmsg);
    static bool chkUsID_IsVid(const platform::LanguageTexts& lang, const QString& usmail, QString& showmsg);
    static bool chkUsNick_IsVid(const platform::LanguageTexts& lang, const QString& usnick, QString& showmsg);
    static bool chkUsPwd_IsVid(const platform::LanguageTexts& lang, const QString& uspwd, int pmt_uspwd_minsz,
                               QString& showmsg);

    // ---- list export ----
    static bool Is_XLSFileExist(const QString& filename);
    static bool Is_XLSOXFileExist(const QString& filename, QString& fn1, QString& fn2);
    // Writes an .xlsx workbook with one worksheet "Sheet1"; every cell is a
    // plain string. False when refused or when the file cannot be written.
    static bool LstData_ToXLSFile(const QString& filename, const TKXListViewData* lstctrl, const TKXExportInfo& info);
    // Tab-separated UTF-8 text with a byte-order mark and CR LF line ends.
    static bool LstData_ToTxt(const QString& filename, const TKXListViewData* lstctrl);
    // The text LstData_ToTxt writes (without the byte-order mark).
    static QString LstData_TxtString(const TKXListViewData& lstctrl);

    // ---- desktop shortcut and updater swap ----
    // A "<titlename>.desktop" launcher in the user's desktop folder (or in
    // desktopFolder when given) that starts filename; false when not written.
    static bool create_DesktopShotCut(const QString& titlename, const QString& filename,
                                      const QString& desktopFolder = QString());
    // Puts "KXGoUpGrade.bak" in place of "KXGoUpGrade.exe" by one rename;
    // true when there was nothing to do or the swap succeeded.
    static bool doUpFile_Replace_Start(const QString& tpfpath);
    static bool doUpFile_Replace();
    static bool doUpFile_Replace(const QString& folder);

    // ---- money texts, odds and result captions ----
    static QString to_splitMoneyStr(const QString& orgstr);
    static QString to_splitMoneyStr(qint32 intval);
    static QString to_splitMoneyStr(qint64 intval);
    static bool to_GetIntValBySplitMny(const QString& spmystr, qint32& outval);
    static bool to_GetIntValBySplitMny(const QString& spmystr, qint64& outval);
    static QString get_MnyShowDctStr(const platform::LanguageTexts& lang, qint64 intval);
    static QString get_MnyShowDctStr(const platform::LanguageTexts& lang, qint32 intval);
    static QString get_MnyShowDctStr(const platform::LanguageTexts& lang, const QString& orgstr);
    static QString get_MnyShowDctStr_All(const platform::LanguageTexts& lang, qint64 intval);
    static void LbEdt_ValChange(TKXAmountEdit* Sender);
    static void doCalc_RateL(qint64 fstit, qint64 sctit, QString& fstrts, QString& sctrts);
    static void doGet_BetCtRate_OutP(qint64 btfstct, qint64 btsctct, int& btfst, int& btsct);
    static void doPageUrl_BuyGold(TKXWebJump& web);
    static QString get_ChineseResultCaption(const platform::LanguageTexts& lang, float res);
};
