#include "TKXSchoolRoomFrame.h"

#include "CDialogOrbitJudgeShow.h"
#include "CKXGoLessonBoardMng.h"
#include "TKXSchoolRoomHost.h"

#include "platform/LanguageTexts.h"

#include <QPushButton>

TKXSchoolRoomFrame::TKXSchoolRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                                       QWidget* parent)
    : TKXSclRoomFrame(host, playHost, sclHost, 0, parent), goSclHost_(sclHost) {
    Btn_ROrbit = sclButton(Panel_Right, "Btn_ROrbit", text("CAP_ORBITJUDGE"));
    Btn_RShowNum = sclButton(Panel_Right, "Btn_RShowNum", text("CAP_SHOWNUM"));
    dlg_orbit = new TDialogOrbitJudgeShow(sclHost.uiContext(), *this, [this] { return &lessonBoard(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { dlg_orbit->toggle_Estimate(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { lessonBoard().to_paintNum(); });
    place_RoomButtons({Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom});
}

TKXSchoolRoomFrame::~TKXSchoolRoomFrame() = default;

void TKXSchoolRoomFrame::toggle_BoardCod() { lessonBoard().draw_boardcod(); }

void TKXSchoolRoomFrame::save_Record() { goSclHost_.save_Sgf(lessonBoard().SGF_Info()); }

void TKXSchoolRoomFrame::reset_GoImg(const TKXGoResourceMIX&) {
    lessonBoard().reset_GoImg(goSclHost_.resourceMix());
    lessonBoard().to_Repaint();
}

void TKXSchoolRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXSclRoomFrame::set_RoomNum(roomnum);
    lessonBoard().Room_ID = roomnum;
}

void TKXSchoolRoomFrame::set_StoneSoundAffect(bool issd) { lessonBoard().Is_SoundPlay = issd; }

// The study dialog on the board's position.
void TKXSchoolRoomFrame::open_StudyDlg() {
    const std::unique_ptr<TKXGoSGFInfo> record = lessonBoard().get_NowStudyDlgSgfObj();
    if (record) goSclHost_.toShowStudyDlg_Go(*record, get_RoomNum(), is_CanDgmMsg);
}

void TKXSchoolRoomFrame::show_SGFInfo() {
    using L = TKXGoSGFInfo::InfoLine;
    const TKXGoSGFInfo& sgf = lessonBoard().SGF_Info();
    const platform::LanguageTexts& lang = host().langTexts();
    QStringList lines;
    for (const L line : {L::Black, L::White, L::Rule, L::Handicap, L::Count, L::Result}) {
        const QString text = sgf.get_SGFInfoLine(line, lang);
        if (line != L::Rule || !text.isEmpty()) lines << text;
    }
    show_RecordLines(lines, framed_SGFInfo());
}

// The room, and in the record modes the record's players.
QString TKXSchoolRoomFrame::get_FrameTitleInfo() const {
    QString title = roomTitle("CAP_CPGO_AB");
    const int mode = lessonBoard().Now_Mod;
    if (mode == TKXGoLessonBoardMng::kModRecord || mode == TKXGoLessonBoardMng::kModRecordStudy) {
        const TKXGoSGFInfo& sgf = lessonBoard().SGF_Info();
        title += QStringLiteral("  ") + text("FMT_SCLQPSTD") + QStringLiteral(" >> ") + sgf.game_white +
                 QStringLiteral(" ( ") + sgf.game_whitelevel + QStringLiteral(" )【") + text("CAP_WHITE") +
                 QStringLiteral("】 VS  ") + sgf.game_black + QStringLiteral(" ( ") + sgf.game_blacklevel +
                 QStringLiteral(" )【") + text("CAP_BLACK") + QStringLiteral("】   ") +
                 TKXGoSGFInfo::get_GmYieldShowStr(sgf.game_hate, host().langTexts()) + QStringLiteral("   ") +
                 sgf.get_ResultString(host().langTexts());
    }
    return title;
}
