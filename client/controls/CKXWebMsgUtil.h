/*
 * Turns contest, game and notice data into HTML strings for the web panes. Callers fill the plain
 * structs and hand the language texts and caption callbacks over once, in a Context that stays the
 * builder's only member. Apart from the constructor, the methods leave the object unchanged and
 * return their text, so appending it to a pane is the caller's task. The standings builders read
 * lists of pointers they do not own, and assemble tables from private helpers for title, stage
 * heading and column row.
 */
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

namespace platform {
class LanguageTexts;
}

// The entrant fields a knockout notice reads.
struct TKXWebMsgEntrant {
    QString csmctuser_id;
    QString csmctuser_nick;
};

// What the standings and contest builders read of an official or
// user-created contest, one contest game and one pairing of two group branches.
struct TKXWebContestInfo {
    // Contest texts are held as plain text and escaped when a builder writes them; mark-up stored
    // here would show up as literal characters.
    QString zkcnt_bgdate;
    int zkcnt_Period = 0;
    QString zkcnt_chstypeshow, zkcnt_levelshow, zkcnt_info, zkcnt_allinfo, zkcnt_stginfo;
    // While this is false, get_CsmCntHtmlStr returns an empty string, so it must be set for a
    // user-created contest to be described.
    bool zkcnt_IsCsmCnt = false;
    QString zkcnt_name;
    // This kind and the game type below are numbers; get_CsmCntHtmlStr turns them into captions
    // through the callbacks in Context.
    int zkcnt_type = 0;
    int zkcnt_chstype = 0;
    QString zkcnt_csm_ownusnick;
};
struct TKXWebGameInfo {
    QString zkgm_fstusnick;
    int zkgm_fstusscore = 0;
    // Compared with gpscrct_gpid_1 of the pairing to decide which player goes on the left of a
    // group table; personal standings ignore it.
    int zkgm_fstusgroup = 0;
    QString zkgm_sctusnick;
    int zkgm_sctusscore = 0;
    QString resultWebStr;  // get_GmResult_WebStr: mark-up made by the client
};
struct TKXWebGroupPairing {
    // Identifies the group shown on the left. With 7 here, a game whose zkgm_fstusgroup is 9 is
    // printed with its second player first.
    int gpscrct_gpid_1 = 0;
    QString gpscrct_gpnm_1, gpscrct_gpnm_2, gpscrct_gpbchnm_1, gpscrct_gpbchnm_2;
    // The games are borrowed, so they must stay alive until the builder has returned.
    QList<const TKXWebGameInfo*> gpscrct_cntlist;  // null entries are skipped
    // Goes into the result cell unescaped, like resultWebStr of a game, so it must be finished
    // HTML and must not carry raw user text.
    QString resultWebStr;
};

// Builds the HTML notices appended to the web panes. Every value from users
// or the server is escaped; language texts and the builders' own mark-up are not.
class TKXWebMsgUtil {
public:
    struct Context {
        // Held by reference even after the Context is stored in the builder, so the language texts
        // must outlive every TKXWebMsgUtil made from them.
        const platform::LanguageTexts& lang;
        QString programFolder;                                   // ends with "/"
        std::function<QString(const QString&)> parseRecChatMsg;  // face codes to pictures
        // May be left unset for get_CsmCntHtmlStr, which then shows an empty caption.
        std::function<QString(int)> chessTypeCaption;            // long caption of a game type
        // The default lets a Context be brace-initialised with the four members above alone; the
        // contest kind is then left blank.
        std::function<QString(int)> csmCntTypeCaption = {};      // caption of a user-created contest kind
    };

    explicit TKXWebMsgUtil(Context ctx);

    QString getCancelDBScrCntHtmlStr(const QString& chsstr, const QString& cntpstr, const QString& mnyctstr,
                                     const QString& mnytpestr) const;
    QString getCancelScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr) const;
    QString getCntCnlRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr) const;
    QString getCntRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr) const;
    QString getPtpDBScrCntHtmlStr(const QString& chsstr, const QString& cntpstr, const QString& mnyctstr,
                                  const QString& mnytpestr) const;
    QString getPtpScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr, int rgscount,
                                int fullusct) const;
    QString getPtpScrCntHtmlStr_SDMNY(int sysusidallct, int sysusidrmct, int sysallsdct, int sysnowsdct, int rgscount,
                                      int fullusct) const;
    QString getGrpScrCntAppOkHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                  const QString& mnytp, const QStringList& uslist, int rgscount, int allndct) const;
    QString getGrpScrCntCancelHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                   const QString& mnytp) const;
    QString getGrpHtmlStr_RkMnyMnger(const QString& usid, const QString& usnick) const;
    QString getGrpHtmlStr_SdMnyToGrp(const QString& usid, const QString& usnick, const QString& mnytp,
                                     const QString& mnyct, const QString& rmark, const QString& nowct,
                                     const QString& cmsnct) const;
    QString get_GmReadySysInfo() const;
    QString get_GmReadySysInfo(const QString& ctpstr) const;
    QString get_GmCnlRdySysInfo() const;
    QString get_GmCnlRdySysInfo(const QString& ctpstr) const;
    QString get_GmRdyOrCnlSysInfo(const QString& ctpstr, bool isrdy) const;
    QString get_PSJSReadyGameOk(const QString& showstr) const;
    QString get_PSJSLastGmOverChpIf(const QString& cntshowstr, const TKXWebMsgEntrant& us1,
                                    const TKXWebMsgEntrant& us2) const;
    QString get_UsNowScrChg(int chstype, int nowscr) const;
    QString get_GmRuNtWebMsg(const QString& ntmsg, const QString& imgurl) const;
    QString get_GmRuNtWebMsg(const QString& ntmsg) const;
    QString get_RmNtWebMsg(const QString& ntmsg, const QString& imgurl) const;
    QString get_RmNtWebMsg(const QString& ntmsg) const;
    QString get_GmRstNtWebMsg(const QString& gmrst, const QString& imgurl) const;
    QString get_GmRstNtWebMsg(const QString& gmrst) const;
    QString get_CmInRmWebMsg(int rmid, const QString& showmsg) const;
    QString get_LotRmResultWebMsg(int rmid, const QString& showmsg) const;
    QString get_RwdRmOpenWebMsg(int rmid, const QString& showmsg) const;
    QString get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const;
    QString get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) const;
    QString get_CsmCntPlgInfo(const QString& cntid, const QString& cntname) const;
    QString get_CsmCntPlgInfo_Rgs(const QString& cntid, const QString& cntname) const;

    // ---- contest standings and information ----
    QString getPsScrCntHtmlStr(const TKXWebContestInfo& cntinfo, const QList<const TKXWebGameInfo*>& gmlst_1,
                               const QList<const TKXWebGameInfo*>& gmlst_2,
                               const QList<const TKXWebGameInfo*>& gmlst_3) const;
    QString getGrpScrCntHtml(const TKXWebContestInfo& cntinfo, const QList<const TKXWebGroupPairing*>& gmlst_1,
                             const QList<const TKXWebGroupPairing*>& gmlst_2) const;
    // Returns bare table rows without a surrounding table, so the result has to be placed inside a
    // five-column table such as the one getGrpScrCntHtml opens.
    QString getGrpScrCntClrGmInfoHtml(const QString& gmhdhtml, const QList<const TKXWebGroupPairing*>& gmlst) const;
    // The money amount arrives as text and the other reward as a number; each counts only when
    // greater than zero, and together they select the wording.
    QString getGrpScrCntWinHtml(const TKXWebContestInfo* cntinfo, const QString& bchname, const QString& bchseqstr,
                                const QString& mnyct, const QString& mnytp, int rwddmd) const;
    QString getGrpScrCntLoseHtml(const TKXWebContestInfo* cntinfo, const QString& bchname) const;
    // Null entries in allsub are skipped, as are those without a zkcnt_allinfo text.
    QString getJSCntHtmlStr(const TKXWebContestInfo& cntinfo, const QList<const TKXWebContestInfo*>& allsub) const;
    QString get_CsmCntHtmlStr(const TKXWebContestInfo* cntinfo) const;

    // A multi-line text as HTML: line feeds become <br>, spaces &nbsp;.
    static QString getMemoStrToHtmlStr(const QString& srcstr);

private:
    // The language text comes back as mark-up and is not escaped by the builders, so a translation
    // may contain tags but must keep them balanced.
    QString text(const char* key) const;
    QString countTail(int rgscount, int fullusct) const;
    QString iconNotice(const char* color, const QString& msg, const QString& imgurl) const;
    QString facesPath(const char* file) const;
    QString linkedNotice(const char* color, const char* arrows, const char* cls, int rmid, const QString& text) const;
    QString plgInfo(const char* key1, const char* key2, const QString& cntid, const QString& cntname) const;

    QString standingsTitle(const TKXWebContestInfo& c, bool group) const;
    // Accepts stages 1 to 3 only, since the number indexes a fixed array without a check.
    QString stageHeader(int stage, bool personal) const;
    QString columnRow() const;
    QString outcomeHeader(const TKXWebContestInfo& c) const;

    // Set at construction; the const builders only read it.
    Context ctx_;
};
