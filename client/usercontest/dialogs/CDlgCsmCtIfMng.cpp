// The management page of the information dialog, for contest managers:
// revoking and destroying the contest shown and registering named users on
// a side on their behalf.

#include "CDlgCsmCtIf.h"
#include "CDlgCsmCtMngUpdRgsLmt.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

using halldlg::make;

// Counted in QString characters, so a line break in the box uses up one of the 50. The limit is
// applied by the textChanged handler in mngPage, which also cuts a stage note that showMngState
// puts into the same box.
constexpr int kReasonMax = 50;
// The special operation whose answer sets the special game times.
constexpr qint32 kSpcGameTimes = 4;
// Indexed by side, one colour for each of the four side buttons that mngPage creates; the loop
// there runs to 4, so the table must keep four entries.
const QColor kSideColours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(128, 0, 128)};

TKXImgGdiBitBtn* mngButton(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = halldlg::makeButton(parent, name, caption, ctx);
    b->setMinimumSize(110, 28);
    return b;
}

// Splits at line breaks, trims each piece and drops those left empty, so " a \n\n b" gives "a" and
// "b", and blank text gives an empty list. Callers use the empty result as the test for "nothing
// typed".
QStringList trimmedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString t = line.trimmed();
        if (!t.isEmpty()) lines << t;
    }
    return lines;
}

}  // namespace

// Builds the management page as a tab widget: tab 0 holds the contest operations, tab 1
// registration on behalf, and tab 2, added for kind 16, the special operations. showMngState and
// doMng_ShowMngPage address the tabs by these numbers, so the order must stay. Controls that
// belong to certain kinds are created for those alone and stay null otherwise; later methods test
// such pointers (SBtn_GmStart, SBtn_Mng_ToVd, SBtn_GdbNmOver, Edt_MngRgsUsNick) instead of asking
// for the kind again.
QWidget* TDlgCsmCtIfPages::mngPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_5");
    auto* v = new QVBoxLayout(p);
    PgCtrl_Mng = make<QTabWidget>(p, "PgCtrl_Mng");
    v->addWidget(PgCtrl_Mng);

    auto* base = make<QWidget>(nullptr, "TbSht_MngBase");
    auto* g = new QGridLayout(base);
    auto* reasonCap = halldlg::makeLabel(base, "Lbl_CntPreDelCap", text("ZKCSMCT_MNG_RVKCTRSN"));
    halldlg::setLabelStyle(reasonCap, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    g->addWidget(reasonCap, 0, 0, 1, 2);
    Memo_CntPreDel = make<QPlainTextEdit>(base, "Memo_CntPreDel");
    Memo_CntPreDel->setMaximumHeight(70);
    // The reason takes at most 50 characters.
    connect(Memo_CntPreDel, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again from inside this handler. The size test ends that
        // recursion: on the second run the text is exactly 50 long and is left alone.
        const QString t = Memo_CntPreDel->toPlainText();
        if (t.size() > kReasonMax) Memo_CntPreDel->setPlainText(t.left(kReasonMax));
    });
    g->addWidget(Memo_CntPreDel, 1, 0, 1, 2);
    SBtn_CntPreDel = mngButton(base, "SBtn_CntPreDel", text("ZKCSMCT_MNG_CTPREDEL"), ctx());
    connect(SBtn_CntPreDel, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_CntPreDelClick);
    g->addWidget(SBtn_CntPreDel, 2, 1, Qt::AlignRight);
    auto* delCap = halldlg::makeLabel(base, "Lbl_CntDestroyCap",
                                      QStringLiteral("  ") + text("ZKCSMCT_MNG_CTDEL") + QStringLiteral(" "));
    halldlg::setLabelStyle(delCap, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    g->addWidget(delCap, 3, 0, 1, 2);
    auto* delNote =
        halldlg::makeLabel(base, "SLbl_CntDestroyNote", QStringLiteral("    ") + text("ZKCSMCT_MNG_CTDELNOTE"));
    halldlg::setLabelStyle(delNote, ctx().fonts.SFT_NORM.font, false, QColor(255, 0, 0));
    delNote->setWordWrap(true);
    g->addWidget(delNote, 4, 0, 1, 2);
    SBtn_CntDestroy = mngButton(base, "SBtn_CntDestroy", text("ZKCSMCT_MNG_CTDEL"), ctx());
    connect(SBtn_CntDestroy, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_CntDestroyClick);
    g->addWidget(SBtn_CntDestroy, 5, 1, Qt::AlignRight);
    // Kind 13 gets the subsidy row: the state text at the left and the three validation buttons at
    // the right. to_SetMngVdBtns sets both from the record.
    if (kindOf().kind == 13) {
        auto* vd = new QHBoxLayout;
        Lbl_MngVd = make<TKXPlainLabel>(base, "Lbl_MngVd");
        halldlg::setLabelStyle(Lbl_MngVd, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        SBtn_Mng_ToVd = mngButton(base, "SBtn_Mng_ToVd", text("ZKCSMCT_MNG_CTTOVD"), ctx());
        connect(SBtn_Mng_ToVd, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_Mng_ToVdClick);
        SBtn_Mng_VdOk = mngButton(base, "SBtn_Mng_VdOk", text("ZKCSMCT_MNG_CTTOOK"), ctx());
        connect(SBtn_Mng_VdOk, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_Mng_VdOkClick);
        SBtn_Mng_EdRgs = mngButton(base, "SBtn_Mng_EdRgs", text("ZKCSMCT_MNG_EDRGLT"), ctx());
        connect(SBtn_Mng_EdRgs, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_Mng_EdRgsClick);
        vd->addWidget(Lbl_MngVd);
        vd->addStretch();
        vd->addWidget(SBtn_Mng_ToVd);
        vd->addWidget(SBtn_Mng_VdOk);
        vd->addWidget(SBtn_Mng_EdRgs);
        g->addLayout(vd, 7, 0, 1, 2);
    }
    if (kindOf().kind == 16) {
        auto* games = new QHBoxLayout;
        SBtn_GmStart = mngButton(base, "SBtn_GmStart", text("ZKCSMCT_CAP_STGBGN"), ctx());
        connect(SBtn_GmStart, &TKXImgGdiBitBtn::OnClick, this, [this] { dSnd_Cmc_PlgActvGm(true); });
        SBtn_GmStop = mngButton(base, "SBtn_GmStop", text("ZKCSMCT_CAP_STGSTP"), ctx());
        connect(SBtn_GmStop, &TKXImgGdiBitBtn::OnClick, this, [this] { dSnd_Cmc_PlgActvGm(false); });
        games->addWidget(SBtn_GmStart);
        games->addWidget(SBtn_GmStop);
        games->addStretch();
        // Shares grid row 2 with the revoke button, which sits in column 1; the start and stop
        // buttons take column 0.
        g->addLayout(games, 2, 0, Qt::AlignLeft);
    }
    // True for kinds 13, 15 and 16. In the others SBtn_GdbNmOver stays null, which is why its
    // later uses are guarded.
    if (kindOf().kind == 13 || kindOf().kind >= 15) {
        SBtn_GdbNmOver = mngButton(base, "SBtn_GdbNmOver", text("ZKCSMCT_NMOVCNT"), ctx());
        connect(SBtn_GdbNmOver, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_GdbNmOverClick);
        g->addWidget(SBtn_GdbNmOver, 5, 0, Qt::AlignLeft);
    }
    Edt_Cnt_SeqId = make<QLineEdit>(base, "Edt_Cnt_SeqId");
    Edt_Cnt_SeqId->setReadOnly(true);
    g->addWidget(Edt_Cnt_SeqId, 6, 0, 1, 2);
    // Row 7 is the last one used, by kind 13. Stretching row 8 sends spare height below the
    // controls instead of spreading them apart.
    g->setRowStretch(8, 1);
    PgCtrl_Mng->addTab(base, text("ZKCSMCT_MNG_BASE"));

    auto* rgs = make<QWidget>(nullptr, "TbSht_MngUsRgs");
    auto* r = new QGridLayout(rgs);
    // This choice also decides how requests and answers work later: with Edt_MngRgsUsNick set,
    // doSnd_Mng_URgsOpe reads one nickname and doRec_Mng_URgsOpe answers in a box. Otherwise
    // Memo_MUsNkLst takes one nickname a line and receives the report.
    if (kindOf().kind == 11) {
        // One user at a time.
        r->addWidget(halldlg::makeLabel(rgs, "Lbl_MngUsRgsNick", text("CAP_USNICK") + QStringLiteral(" : ")), 1, 0);
        Edt_MngRgsUsNick = make<QLineEdit>(rgs, "Edt_MngRgsUsNick");
        r->addWidget(Edt_MngRgsUsNick, 1, 1, 1, 3);
        r->setRowStretch(5, 1);
    } else {
        auto* note = halldlg::makeLabel(rgs, "Lbl_MURgNote", text("ZKCSMCT_MNG_MUNKN"));
        halldlg::setLabelStyle(note, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        r->addWidget(note, 0, 0, 1, 4);
        Memo_MUsNkLst = make<QPlainTextEdit>(rgs, "Memo_MUsNkLst");
        r->addWidget(Memo_MUsNkLst, 1, 0, 1, 4);
    }
    // The text carries a %1% placeholder for a side's name. It is taken out here because the radio
    // buttons below name the sides.
    auto* dst = halldlg::makeLabel(rgs, "Lbl_MngRgsUserDst", text("ZKCSMCT_RGSTO").remove(QStringLiteral("%1%")));
    halldlg::setLabelStyle(dst, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
    r->addWidget(dst, 2, 0, 1, 4);
    static const char* const names[] = {"RBtn_MURgs_1", "RBtn_MURgs_2", "RBtn_MURgs_3", "RBtn_MURgs_4"};
    for (size_t i = 0; i < 4; ++i) {
        RBtn_MURgs[i] = make<QRadioButton>(rgs, names[i]);
        RBtn_MURgs[i]->setStyleSheet(QStringLiteral("color: %1;").arg(kSideColours[i].name()));
        // Shows the chosen side in bold. The button that loses the choice gets toggled(false) and
        // returns to normal weight.
        connect(RBtn_MURgs[i], &QRadioButton::toggled, this, [this, i](bool on) {
            QFont f = RBtn_MURgs[i]->font();
            f.setBold(on);
            RBtn_MURgs[i]->setFont(f);
        });
        r->addWidget(RBtn_MURgs[i], 3, int(i));
    }
    // Must come after the toggled connections above, or the first button would be checked without
    // turning bold. It also gives doSnd_Mng_URgsOpe a chosen side from the start.
    RBtn_MURgs[0]->setChecked(true);
    SBtn_MngUsRgs = mngButton(rgs, "SBtn_MngUsRgs", text("ZKCSMCT_MNG_MUSRG"), ctx());
    connect(SBtn_MngUsRgs, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::doSnd_Mng_URgsOpe);
    r->addWidget(SBtn_MngUsRgs, 4, 3, Qt::AlignRight);
    PgCtrl_Mng->addTab(rgs, text("ZKCSMCT_MNG_MUSRG"));
    if (kindOf().kind == 16) PgCtrl_Mng->addTab(mngSpcPage(), text("ZKCSMCT_MNG_SPCAP"));
    return p;
}

// Builds kind 16's special operations tab: the game-time list, one time a line, with its set and
// clear buttons, and the count setting below. showSpcState fills both inputs from the record.
QWidget* TDlgCsmCtIfPages::mngSpcPage() {
    auto* spc = make<QWidget>(nullptr, "TbSht_MngCtSpcf");
    auto* g = new QGridLayout(spc);
    auto* cap =
        halldlg::makeLabel(spc, "SGrp_GTmSet", QStringLiteral("  ") + text("ZKCSMCT_MNG_SPGTM") + QStringLiteral("  "));
    halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    g->addWidget(cap, 0, 0, 1, 3);
    Memo_GTmList = make<QPlainTextEdit>(spc, "Memo_GTmList");
    g->addWidget(Memo_GTmList, 1, 0, 3, 1);
    auto* note = halldlg::makeLabel(spc, "SLbl_GTmNote", QStringLiteral("      ") + text("ZKCSMCT_MNG_SPGTMNT"));
    note->setWordWrap(true);
    g->addWidget(note, 1, 1, 1, 2);
    SBtn_GTm_Ok = mngButton(spc, "SBtn_GTm_Ok", text("ZKCSMCT_MNG_SPGTMOK"), ctx());
    connect(SBtn_GTm_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_GTm_OkClick);
    g->addWidget(SBtn_GTm_Ok, 2, 1, Qt::AlignTop);
    SBtn_GTm_No = mngButton(spc, "SBtn_GTm_No", text("ZKCSMCT_MNG_SPGTMNO"), ctx());
    connect(SBtn_GTm_No, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_GTm_NoClick);
    g->addWidget(SBtn_GTm_No, 2, 2, Qt::AlignTop);
    g->addWidget(halldlg::makeLabel(spc, "Lbl_PlgDwTns", text("ZKCSMCT_MNG_DWTNS")), 4, 0);
    auto* count = new QHBoxLayout;
    Edt_PlgDwTns = make<QLineEdit>(spc, "Edt_PlgDwTns");
    // One character is enough for 1 to 9, but a letter or 0 can still be typed, so
    // SBtn_PlgDwTnsClick checks the value itself.
    Edt_PlgDwTns->setMaxLength(1);
    Edt_PlgDwTns->setMaximumWidth(40);
    count->addWidget(Edt_PlgDwTns);
    count->addWidget(halldlg::makeLabel(spc, "Lbl_PlgDwNt", QStringLiteral("1~9")));
    SBtn_PlgDwTns = mngButton(spc, "SBtn_PlgDwTns", text("CAP_SETTING"), ctx());
    connect(SBtn_PlgDwTns, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_PlgDwTnsClick);
    count->addWidget(SBtn_PlgDwTns);
    count->addStretch();
    g->addLayout(count, 5, 0, 1, 3);
    g->setRowStretch(6, 1);
    return spc;
}

// The buttons and choices as the contest shown allows.
void TDlgCsmCtIfPages::showMngState() {
    // With no contest held there is nothing to derive the state from, and the controls keep what
    // they showed before.
    if (!csmcnt_obj) return;
    const bool over = TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).cntStg_IsOver();
    // Revoking and destroying exclude each other: a contest can be revoked until it is over and
    // destroyed from then on.
    SBtn_CntPreDel->setEnabled(!over);
    SBtn_CntDestroy->setEnabled(over);
    if (SBtn_GdbNmOver) SBtn_GdbNmOver->setEnabled(TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).Is_InGmingStg());
    // The reason box has two uses: once the contest is over it shows the record's stage note,
    // before that it is emptied for a new reason.
    if (over)
        Memo_CntPreDel->setPlainText(csmcnt_obj->zkcsmct_stgnote);
    else
        Memo_CntPreDel->clear();
    Edt_Cnt_SeqId->setText(cnt_seqid);
    const qint32 sides = sideCount();
    // With two sides, buttons 0 and 1 get the side names and 2 and 3 are blanked and hidden; with
    // no sides all four are hidden. The record's name list must hold at least sideCount() entries,
    // since it is indexed directly.
    for (qint32 s = 0; s < 4; ++s) {
        RBtn_MURgs[size_t(s)]->setText(s < sides ? csmcnt_obj->zkcsmct_gpnmlist[s] : QString());
        RBtn_MURgs[size_t(s)]->setVisible(s < sides);
    }
    // Registration on behalf while registration is paused.
    const bool paused = csmcnt_obj->zkcsmct_nowstage == usercontest::kStageRegister && !csmcnt_obj->zkcsmct_stgisactive;
    // Kind 15 also registers on behalf while its games are played; kind 16
    // at any stage until the contest is over.
    const bool playing = kindOf().kind == 15 && csmcnt_obj->zkcsmct_nowstage == usercontest::kStagePlaying;
    // Kinds 13 and 16 keep the tab and allow it until the contest is over.
    const bool always = kindOf().kind == 13 || kindOf().kind == 16;
    // Tab 1 is the registration tab. For kinds 11, 12, 14 and 15 hiding it is what withholds the
    // operation; kinds 13 and 16 keep it visible, so there the button is disabled once the contest
    // is over.
    PgCtrl_Mng->setTabVisible(1, paused || playing || always);
    if (always) SBtn_MngUsRgs->setEnabled(!over);
    // Both calls return at once in kinds that lack their controls, so no test of the kind is
    // needed here.
    showSpcState();
    to_SetMngVdBtns();
}

// Opens the management page, by position the last one in PgCtrl_All, and releases the page buttons
// so that none of them looks selected. For a user who is no manager it hides the entry button and
// leaves the current page alone.
void TDlgCsmCtIfPages::doMng_ShowMngPage(bool showrgs) {
    if (!host_.isManager()) {
        SBtn_Lft_ToMng->hide();
        return;
    }
    for (TKXImgGdiBitBtn* b : tsbtn_list) b->setDown(false);
    PgCtrl_All->setCurrentIndex(PgCtrl_All->count() - 1);
    // Asking for the registration tab while showMngState has hidden it falls back to the base tab.
    PgCtrl_Mng->setCurrentIndex(showrgs && PgCtrl_Mng->isTabVisible(1) ? 1 : 0);
}

// Common first check of the management operations. When the contest record is gone it tells the
// user and closes the dialog, so a caller must return at once on false.
bool TDlgCsmCtIfPages::mngCanSend() {
    if (csmcnt_obj) return true;
    Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
    close();
    return false;
}

void TDlgCsmCtIfPages::SBtn_CntPreDelClick() {
    if (!mngCanSend()) return;
    // The contest may have ended since the buttons were last set. In that case nothing is sent and
    // the page is brought up to date.
    if (TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).cntStg_IsOver()) {
        showMngState();
        return;
    }
    if (Show_NPSelDlg(text("CAP_SYSTIPSHEAD"), text("ZKCSMCT_MNG_SUREPRDL"), text("GAME_AGREE"), text("GAME_CANCEL")) !=
        1)
        return;
    // A reason of nothing but blanks and line breaks is sent as an empty string. Otherwise the
    // text goes out untrimmed with its line breaks changed, so "a\nb" becomes "a\r\nb".
    const QString reason = trimmedLines(Memo_CntPreDel->toPlainText()).isEmpty()
                               ? QString()
                               : Memo_CntPreDel->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
    // The pages are locked only after a request went out. The unlocking is done by the answer
    // handlers, so locking after a failed send would leave the dialog waiting for an answer that
    // is not coming.
    if (host_.sendPreDel(cnt_seqid, reason)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

// Asks for confirmation, sends the request and locks the pages. A refusal comes back through
// doRec_Mng_CtDestroyErr, which unlocks them.
void TDlgCsmCtIfPages::SBtn_CntDestroyClick() {
    if (!mngCanSend()) return;
    if (Show_NPSelDlg(text("CAP_SYSTIPSHEAD"), text("ZKCSMCT_MNG_SUREDESTORY"), text("GAME_AGREE"),
                      text("GAME_CANCEL")) != 1)
        return;
    if (host_.sendDestroy(cnt_seqid)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_GdbNmOverClick() {
    // is_doNmCtOver records that this dialog asked for the end, so that doRec_Mng_NmOverOk can
    // tell its own request from another manager's. It is cleared first and set only after a
    // successful send, so a cancelled or refused attempt leaves it false.
    is_doNmCtOver = false;
    if (!mngCanSend()) return;
    QString msg;
    if (!TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).can_GdbNmOver(msg)) {
        Show_NPMsgDlg(msg, 20);
        return;
    }
    if (Show_NPSelDlg(
            text("CAP_SYSTIPSHEAD"),
            text("ZKCSMCT_NMOVCNT") + QStringLiteral(" ! ") + text("ZKCNT_OPE_SUREOPE") + QStringLiteral(" ? "),
            text("GAME_AGREE"), text("GAME_CANCEL")) != 1)
        return;
    if (!host_.sendNmOver(cnt_seqid)) return;
    setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
    is_doNmCtOver = true;
}

// Handles the end of the contest whether this dialog or another manager caused it. A box appears
// only for the dialog's own request, and not for kind 16; the buttons are updated in each case.
void TDlgCsmCtIfPages::doRec_Mng_NmOverOk(const QString& cntid) {
    if (cntid != cnt_seqid) return;
    if (kind_.kind == 16) {
        // The league tells its end by its buttons alone.
        setCtrlSk_Enb(true, QString());
    } else if (is_doNmCtOver) {
        setCtrlSk_Enb(true, text("MSG_VRGMINFOUPOK"));
        Show_NPMsgDlg(text("MSG_VRGMINFOUPOK"), 20);
    } else if (!PgCtrl_All->isEnabled()) {
        // Another manager ended it.
        setCtrlSk_Enb(true, QString());
    }
    is_doNmCtOver = false;
    // Sets the state of an ended contest directly: no more revoking or ending, destroying allowed.
    // to_SetMngVdBtns, in contrast, works from the record.
    SBtn_CntPreDel->setEnabled(false);
    SBtn_CntDestroy->setEnabled(true);
    if (SBtn_GdbNmOver) SBtn_GdbNmOver->setEnabled(false);
    to_SetMngVdBtns();
}

void TDlgCsmCtIfPages::doRec_Mng_NmOverErr(const QString& cntid, qint32 errcode) {
    if (cntid != cnt_seqid) return;
    // Cleared on failure too; otherwise a later end by another manager would be reported as this
    // dialog's own success.
    is_doNmCtOver = false;
    setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
    Show_NPMsgDlg(host_.errorText(errcode), 20);
}

// Accepts exactly "hh:mm" on each line: "09:30" passes as 9 and 30, "9:30" fails by its length and
// "24:00" by its hour. A bad line stops the check with its number in badline and joined left
// empty. An empty list also returns false but with badline 0, which is how the caller tells the
// two apart.
bool csmGTmListOf(const QStringList& lines, QString& joined, qint32& badline) {
    joined.clear();
    badline = 0;
    QStringList times;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        bool hok = false;
        bool mok = false;
        const qint32 h = t.left(2).toInt(&hok);
        const qint32 m = t.mid(3, 2).toInt(&mok);
        // The length test must stay first, because the index accesses after it need five
        // characters. The digit tests reject signs, which toInt alone would accept: "+9:30" would
        // otherwise read as 9 and 30.
        if (t.size() != 5 || t[2] != u':' || !t[0].isDigit() || !t[3].isDigit() || !hok || !mok || h < 0 || h > 23 ||
            m < 0 || m > 59) {
            badline = qint32(i) + 1;
            return false;
        }
        times << t;
    }
    joined = times.join(u';');
    return !times.isEmpty();
}

void TDlgCsmCtIfPages::showSpcState() {
    // SBtn_GmStart exists in kind 16 alone and stands for the whole special operations tab.
    if (!SBtn_GmStart || !csmcnt_obj) return;
    const TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    const bool over = ope.cntStg_IsOver();
    for (TKXImgGdiBitBtn* b : {SBtn_GTm_Ok, SBtn_GTm_No, SBtn_PlgDwTns}) b->setEnabled(!over);
    const bool playing = ope.Is_InGmingStg();
    // While the games are being played just one of the two buttons is enabled, by whether the
    // stage is active; outside that stage both are off.
    SBtn_GmStop->setEnabled(playing && csmcnt_obj->zkcsmct_stgisactive);
    SBtn_GmStart->setEnabled(playing && !csmcnt_obj->zkcsmct_stgisactive);
    Edt_PlgDwTns->setText(QString::number(csmcnt_obj->zkcsmct_plgdwtns));
    // Turns the stored form back into lines: "09:00;12:30" becomes two lines, and skipping empty
    // parts leaves the box empty when no times are set.
    QStringList times = csmcnt_obj->zkcsmct_NdIsRTmGm.split(u';', Qt::SkipEmptyParts);
    Memo_GTmList->setPlainText(times.join(u'\n'));
}

// Unlike mngCanSend, a missing contest is passed over without a message and the dialog stays open;
// a user who is no manager is told so.
bool TDlgCsmCtIfPages::spcCanSend() {
    if (!csmcnt_obj) return false;
    if (host_.isManager()) return true;
    Show_NPMsgDlg(text("ZKCSMCT_MSG_NOTMNG"), 20);
    return false;
}

void TDlgCsmCtIfPages::dSnd_Cmc_PlgActvGm(bool doact) {
    if (!spcCanSend()) return;
    QString msg;
    if (!TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).can_CtGmActv(doact, msg)) {
        Show_NPMsgDlg(msg, 20);
        return;
    }
    if (host_.sendGmActv(cnt_seqid, doact)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

// Unlocks first, whatever the result, since success and failure both arrive here. On success the
// buttons follow the answer rather than the record: with isdordy true, start is disabled and stop
// enabled.
void TDlgCsmCtIfPages::dRec_Cmc_PlgActvGm(bool isdordy, qint32 retcode) {
    setCtrlSk_Enb(true, QString());
    if (retcode != 0) {
        Show_NPMsgDlg(host_.errorText(retcode), 20);
        return;
    }
    if (!SBtn_GmStart) return;
    SBtn_GmStart->setEnabled(!isdordy);
    SBtn_GmStop->setEnabled(isdordy);
}

void TDlgCsmCtIfPages::SBtn_GTm_OkClick() {
    if (!spcCanSend()) return;
    // Every line counts, an empty one too; a final line break starts no line.
    QStringList lines = Memo_GTmList->toPlainText().split(u'\n');
    if (lines.back().isEmpty()) lines.removeLast();
    QString joined;
    qint32 bad = 0;
    if (!csmGTmListOf(lines, joined, bad)) {
        QString msg = text("MSG_INPUT_ERROR2");
        // With bad at 0 there was no time at all, and the general message stands alone. Otherwise
        // the line's number and text are added.
        if (bad > 0) msg += QStringLiteral(" %1 ").arg(bad) + lines.value(bad - 1).trimmed();
        Show_NPMsgDlg(msg, 20);
        return;
    }
    // Compared in the joined form, so a list that differs only in blanks around the times counts
    // as unchanged and is not sent.
    if (joined == csmcnt_obj->zkcsmct_NdIsRTmGm) {
        Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
        return;
    }
    if (host_.sendSpcGtm(cnt_seqid, joined)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_GTm_NoClick() {
    if (!spcCanSend()) return;
    // One time of day takes five characters, so a stored value of four or fewer holds none and
    // there is nothing to clear.
    if (csmcnt_obj->zkcsmct_NdIsRTmGm.size() <= 4) {
        Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
        return;
    }
    if (host_.sendSpcGtm(cnt_seqid, QString())) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_PlgDwTnsClick() {
    if (!spcCanSend()) return;
    bool ok = false;
    const qint32 n = Edt_PlgDwTns->text().trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 9) {
        Show_NPMsgDlg(text("MSG_INPUT_ERROR2"), 20);
        return;
    }
    if (n == csmcnt_obj->zkcsmct_plgdwtns) {
        Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
        return;
    }
    if (host_.sendSpcDws(cnt_seqid, n)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::doRec_Mng_OpeOk(qint32 opemark, const QString& cntid, bool) {
    // Enabled pages mean that this dialog awaits no answer, so the message is ignored even when
    // the contest matches.
    if (PgCtrl_All->isEnabled() || !csmcnt_obj || cntid != cnt_seqid) return;
    setCtrlSk_Enb(true, QString());
    showSpcState();
    if (opemark == kSpcGameTimes) showGameTimesNote();
    Show_NPMsgDlg(text("USGP_MNY_OPEOK"), 20);
}

void TDlgCsmCtIfPages::doRec_Mng_OpeErr(const QString& cntid, qint32 errcode) {
    if (PgCtrl_All->isEnabled() || !csmcnt_obj || cntid != cnt_seqid) return;
    setCtrlSk_Enb(true, QString());
    // An error code of 0 unlocks the pages without a message.
    if (errcode != 0) Show_NPMsgDlg(host_.errorText(errcode), 20);
}

// Kind 13: before play only including is possible (state 0); once the
// contest is over an included one (state 1) may be granted the subsidy.
void TDlgCsmCtIfPages::to_SetMngVdBtns() {
    if (!SBtn_Mng_ToVd || !csmcnt_obj) return;
    const TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    const qint32 st = csmcnt_obj->zkcsmct_mngvdst;
    const bool late = ope.Is_InGmingStg() || ope.cntStg_IsOver();
    SBtn_Mng_VdOk->setEnabled(late && st == 1 && ope.cntStg_IsOver());
    SBtn_Mng_ToVd->setEnabled(!late && st == 0);
    SBtn_Mng_EdRgs->setEnabled(!late && st == 0);
    static const char* const states[] = {"ZKCSMCT_MNG_VDST0", "ZKCSMCT_MNG_VDST1", "ZKCSMCT_MNG_VDST2"};
    // The state is used as an index into three texts; a value outside 0 to 2 leaves the label
    // empty instead of reading past the table.
    Lbl_MngVd->setText(st >= 0 && st <= 2 ? text(states[st]) : QString());
    mngvd_setVdImg();
}

void TDlgCsmCtIfPages::SBtn_Mng_ToVdClick() {
    if (!host_.isManager()) return;
    if (!mngCanSend()) return;
    QString msg;
    if (!TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).mngvd_CanVd(msg)) {
        Show_NPMsgDlg(msg, 20);
        return;
    }
    if (host_.sendMngVd(cnt_seqid, 1, {})) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_Mng_VdOkClick() {
    if (!host_.isManager()) return;
    if (!mngCanSend()) return;
    QString msg;
    if (!TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).mngvd_CanSdRwd(msg)) {
        // The check can refuse with little or no text; a message shorter than two characters is
        // replaced by the general failure text so that the box is not empty.
        Show_NPMsgDlg(msg.size() < 2 ? text("USGP_MNY_OPEFAIL") : msg, 20);
        return;
    }
    if (host_.sendMngVd(cnt_seqid, 2, {})) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_Mng_EdRgsClick() {
    if (!host_.isManager()) return;
    if (!mngCanSend()) return;
    const TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    QString msg;
    if (!ope.mngvd_CanEdRgs(msg)) {
        Show_NPMsgDlg(msg, 20);
        return;
    }
    // The limits dialog sends through this callback, so the request goes out while that dialog is
    // still open. After it closes with result 1, this dialog locks its pages until
    // doRec_Mng_CtVdOk or doRec_Mng_CtVdErr arrives.
    TDlgCsmCtMngUpdRgsLmt dlg(ctx(), queryBoxes(), *env_,
                              [this](const QString& id, qint32 mark, const QList<qint32>& gpids) {
                                  return host_.sendMngVd(id, mark, gpids);
                              });
    const QStringList& sides = csmcnt_obj->zkcsmct_gpnmlist;
    const QString side1 = sides.value(0), side2 = sides.value(1);
    const qint32 st = csmcnt_obj->zkcsmct_mngvdst;
    qint32 g1 = 0, g2 = 0;
    // When the record yields two group ids, they are handed over with their names, and a name is
    // empty if the environment has no lookup for it. Without ids the shorter ini_Data call is
    // used.
    if (ope.mngvd_GetRgsLmt(g1, g2)) {
        const auto name = [this](qint32 id) { return env_->groupName ? env_->groupName(id) : QString(); };
        dlg.ini_Data(st, cnt_seqid, csmcnt_obj->zkcsmct_name, side1, side2, name(g1), name(g2), g1, g2);
    } else {
        dlg.ini_Data(st, cnt_seqid, csmcnt_obj->zkcsmct_name, side1, side2);
    }
    if (host_.showModal(dlg) == 1) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::doRec_Mng_CtVdOk(const QString& cntid) {
    // The null test drops the answer in kinds without the subsidy row. Including, granting and
    // changing the limits all go out through sendMngVd, and this handler does not tell them apart.
    if (cntid != cnt_seqid || !SBtn_Mng_ToVd) return;
    setCtrlSk_Enb(true, text("MSG_VRGMINFOUPOK"));
    Show_NPMsgDlg(text("MSG_VRGMINFOUPOK"), 20);
    to_SetMngVdBtns();
}

void TDlgCsmCtIfPages::doRec_Mng_CtVdErr(const QString& cntid, qint32 errcode) {
    if (cntid != cnt_seqid || !SBtn_Mng_ToVd) return;
    setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
    Show_NPMsgDlg(host_.errorText(errcode), 20);
}

// Collects the nicknames, works out the side and lets two checks against the record pass before
// sending. The pages then stay locked until doRec_Mng_URgsOpe brings the result.
void TDlgCsmCtIfPages::doSnd_Mng_URgsOpe() {
    if (!mngCanSend()) return;
    const QStringList nicks =
        Edt_MngRgsUsNick ? trimmedLines(Edt_MngRgsUsNick->text()) : trimmedLines(Memo_MUsNkLst->toPlainText());
    if (Edt_MngRgsUsNick && nicks.isEmpty()) {
        Show_NPMsgDlg(text("USGP_MSG_SRUSEMP"), 20);
        return;
    }
    const TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    QString msg;
    // The kinds without sides register on side 0.
    qint32 side = sideCount() == 0 ? 0 : 4;
    // Sides are counted from 1 in the request but from 0 in the button array, so the second button
    // gives side 2.
    for (qint32 s = 0; s < sideCount(); ++s)
        if (RBtn_MURgs[size_t(s)]->isChecked()) {
            side = s + 1;
            break;
        }
    // The second check is skipped when the first fails, so msg holds the reason of the check that
    // refused.
    if (!ope.chk_MUsBeRgsd(nicks, msg) || !ope.chk_MUsBeIjtd(nicks, side, msg)) {
        Show_NPMsgDlg(msg, 20);
        return;
    }
    if (host_.sendMngURgs(cnt_seqid, side, nicks)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::doRec_Mng_CtPreDelOk(const QString& cntid, const QString&) {
    if (cntid != cnt_seqid) return;
    setCtrlSk_Enb(true, text("MSG_VRGMINFOUPOK"));
    Show_NPMsgDlg(text("MSG_VRGMINFOUPOK"), 20);
    showMngState();
    to_SetMngVdBtns();
}

void TDlgCsmCtIfPages::doRec_Mng_CtPreDelErr(const QString& cntid, qint32 errcode) {
    if (cntid != cnt_seqid) return;
    setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
    Show_NPMsgDlg(host_.errorText(errcode), 20);
}

void TDlgCsmCtIfPages::doRec_Mng_CtDestroyErr(const QString& cntid, qint32 errcode) {
    doRec_Mng_CtPreDelErr(cntid, errcode);
}

// Goes from ticked rows to game ids and from those to room numbers, since the deletion request
// takes rooms. A list without a model counts as nothing ticked, and games for which the hall finds
// no room end with a message instead of an empty request.
void TDlgCsmCtIfPages::doSnd_Mng_RmDel(TDlgCsmCtIfList& lstctrl) {
    if (!host_.isManager()) {
        // Says why; the contest-password text (ERR_ZKCT_CTPSJSNOPW) would not.
        Show_NPMsgDlg(text("ZKCSMCT_MSG_NOTMNG"), 20);
        return;
    }
    if (!csmcnt_obj) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        return;
    }
    const QStringList games = lstctrl.model ? lstctrl.model->VtbLstVw_GetChkSelAll() : QStringList();
    if (games.isEmpty()) {
        Show_NPMsgDlg(text("ZKCSMCT_MSG_VTNOTSEL"), 20);
        return;
    }
    QList<qint32> rooms;
    if (!host_.roomsOf(games, rooms) || rooms.isEmpty()) {
        Show_NPMsgDlg(text("CAP_RMNOES"), 20);
        return;
    }
    if (host_.sendRmDel(cnt_seqid, rooms)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::doRec_Mng_RmDel(const QString& cntid, qint32 retcode) {
    if (cntid != cnt_seqid) return;
    if (retcode == 0) {
        setCtrlSk_Enb(true, text("MSG_VRGMINFOUPOK"));
        Show_NPMsgDlg(text("MSG_VRGMINFOUPOK"), 20);
        return;
    }
    setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
    Show_NPMsgDlg(host_.errorText(retcode), 20);
}

void TDlgCsmCtIfPages::doRec_Mng_URgsOpe(const QString& cntid, qint32, qint32 errcode, const QStringList& unklstok,
                                         const QStringList& unklstfa) {
    if (cntid != cnt_seqid) return;
    if (Edt_MngRgsUsNick) {
        // The one user's result in a box; the nickname stays for a retry.
        setCtrlSk_Enb(true, text(errcode == 0 ? "MSG_OPE_OK" : "USGP_MNY_OPEFAIL"));
        Show_NPMsgDlg(errcode == 0 ? text("MSG_VRGMINFOUPOK") : host_.errorText(errcode), 20);
        doRefresh_SelCnt();
        doMng_ShowMngPage(true);
        return;
    }
    // The box that held the nicknames is reused for the report, so the names sent are replaced by
    // the result text.
    Memo_MUsNkLst->clear();
    setCtrlSk_Enb(true, QString());
    QStringList report;
    if (errcode != 0) {
        report << text("USGP_MNY_OPEFAIL") << QString();
        if (const QString why = host_.errorText(errcode); !why.isEmpty()) report << why;
    }
    const qint64 ok = unklstok.size();
    const qint64 fa = unklstfa.size();
    // With three users registered and one refused, the summary line is filled with 4, 3 and 1.
    // Each list follows under its own heading, and an empty one is left out with its heading.
    if (ok + fa > 0) {
        report << env_->fill("ZKCSMCT_MNG_MURST", {QString::number(ok + fa), QString::number(ok), QString::number(fa)});
        if (ok > 0)
            report << QStringLiteral("  ") << QStringLiteral("  ======") << text("ZKCSMCT_MNG_MOKLT")
                   << QStringLiteral("  ") << unklstok;
        if (fa > 0)
            report << QStringLiteral("  ") << QStringLiteral("  ======") << QStringLiteral("  ")
                   << text("ZKCSMCT_MNG_MFALT") << unklstfa;
    }
    Memo_MUsNkLst->setPlainText(report.join(u'\n'));
    // The management page is shown after the refresh, so that the manager ends up on the
    // registration tab with the report in view.
    doRefresh_SelCnt();
    doMng_ShowMngPage(true);
}
