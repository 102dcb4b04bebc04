/*
 * Builds the replay room for recorded Go lessons and carries out the recorded board actions on it.
 * Recorded messages reach apply, which dispatches them back to the net_ methods of the same
 * object, and these drive the board manager Mng_LookOn. Loading or clearing a record also
 * refreshes the five info labels, so board and labels change together. reset_Board replaces the
 * manager whole, so the callbacks here fetch it from the member at the moment of use.
 */
#include "CFrameRecordLookOn.h"

#include "client/room/TKXGoRecordRoomParts.h"
#include "client/controls/TKXPanelResizeWatch.h"

#include "client/controls/WebPane.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/CKXGoSGFInfo.h"
#include "platform/LanguageTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {}  // namespace

TFrameRecordLookOn::TFrameRecordLookOn(TKXGoFrameHost& host, TKXGoLessonReplayHost& rphost, TKXGoResourceMIX& resmix,
                                       const TKXGoShowServices& services, QWidget* parent)
    : TKXLessonReplayFrame(host, rphost, kRoomNumber, TKXGoRecdUtils::GameGo, goPaneActions(rphost, kRoomNumber),
                           parent),
      rphost_(rphost),
      resmix_(resmix),
      services_(services) {
    ini_AllCtrls();
    Btn_LoadLocalRec = add_LocalRecButton("Btn_LoadLocalRec", text("CAP_LOADLOCALVID"));
    reset_Board();
    // The small buttons lie on the panel outside its layout and are placed by hand at a resize: a
    // 600 by 600 panel puts them at (580, 3) and (578, 578). The null test covers the moment in
    // reset_Board when the old board is gone and the new one is not yet stored.
    new TKXPanelResizeWatch(*Panel_LeftBase, [this](QSize size) {
        Btn_FullScreenP->move(size.width() - 20, 3);
        Btn_ShowCodP->move(size.width() - 22, size.height() - 22);
        if (Mng_LookOn) Mng_LookOn->set_Resize();
    });
    // The dialog is given a getter and not the pointer itself, because reset_Board destroys the
    // manager and a kept pointer would dangle.
    dlg_orbit = new TDialogOrbitJudgeShow(rphost.uiContext(), *this, [this] { return Mng_LookOn.get(); });
}

QLabel* TFrameRecordLookOn::infoRow(QGridLayout& grid, int row, const char* hint) {
    auto* caption = new TKXPlainLabel(text(hint) + QStringLiteral(": "));
    auto* value = new TKXPlainLabel;
    // Names and results come from the record: shown as they are.
    value->setTextFormat(Qt::PlainText);
    grid.addWidget(caption, row, 0);
    grid.addWidget(value, row, 1);
    return value;
}

void TFrameRecordLookOn::ini_AllCtrls() {
    setObjectName(QStringLiteral("TFrameRecordLookOn"));
    const platform::LanguageTexts& lang = host().langTexts();
    const recordroom::BoardButtons small = recordroom::makeBoardButtons(*Panel_LeftBase, lang);
    Btn_ShowCodP = small.showCod;
    Btn_FullScreenP = small.fullScreen;

    QWidget* column = recordroom::makeColumn(*this);
    auto* heading = new TKXPlainLabel(text("CAP_SGFINFO"), column);
    auto* grid = new QGridLayout;
    Label_BKNick = infoRow(*grid, 0, "CAP_BLACK");
    Label_WTNick = infoRow(*grid, 1, "CAP_WHITE");
    Label_GmType = infoRow(*grid, 2, "CAP_SGFTYPE");
    Label_GmCount = infoRow(*grid, 3, "CAP_SGFCOUNT");
    Label_GMResult = infoRow(*grid, 4, "CAP_SGFRESULT");
    const recordroom::ColumnButtons buttons = recordroom::makeColumnButtons(*column, lang);
    buttons.assignTo(Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom);
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(Btn_LoadRec);
    right->addWidget(heading);
    right->addLayout(grid);
    right->addLayout(buttons.grid);
    right->addWidget(WBS_ShTxt, 1);

    recordroom::layOutRoom(*this, *Panel_LeftBase, *Panel_Play, *column);

    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_LookOn->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { rphost_.toggleFullScreen(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
}

void TFrameRecordLookOn::reset_GoImg(const TKXGoResourceMIX& res) {
    Mng_LookOn->reset_GoImg(const_cast<TKXGoResourceMIX&>(res));
}

void TFrameRecordLookOn::reset_Board() {
    // The old manager is dropped first. Assigning the new one directly would construct it while
    // the old one still existed, with two boards on the same panel.
    Mng_LookOn.reset();
    Mng_LookOn = std::make_unique<TKXGoStudyRMLookOnMng>(Panel_LeftBase, resmix_, recordroom::kBoardLines, services_);
    Mng_LookOn->Room_ID = kRoomNumber;
}

// ---- other controls

void TFrameRecordLookOn::Btn_ROrbitClick() { dlg_orbit->toggle_Estimate(); }

void TFrameRecordLookOn::Btn_RStudyClick() {
    // The copy belongs to this method and is freed on return, so the study dialog receives only
    // its text and stone count. Without a copy the click does nothing.
    const std::unique_ptr<TKXGoSGFInfo> sgf = Mng_LookOn->get_NowStudyDlgSgfObj();
    if (sgf) rphost_.toShowStudyDlg_Go(sgf->create_SgfString(), kRoomNumber, true, qint32(sgf->stone_id.size()));
}

// ---- recorded board actions

void TFrameRecordLookOn::net_ResetBDSize(qint32 bdsz) {
    // Clears the old record and its labels before the board takes the new size, so no stones of
    // the old size remain.
    net_ClrSGF();
    Mng_LookOn->game_resetRoad(bdsz);
}

void TFrameRecordLookOn::net_LoadSGFString(const QString& sgfstring) {
    Mng_LookOn->load_SGFString(sgfstring);
    // The labels read the record held by the board, so they are filled only after the load.
    fill_RecordLabels();
}

void TFrameRecordLookOn::net_ClrSGF() {
    Mng_LookOn->clear_RMBoard(false);
    clear_RecordLabels();
}

void TFrameRecordLookOn::fill_RecordLabels() {
    const TKXGoSGFInfo& sgf = Mng_LookOn->SGF_Info();
    const platform::LanguageTexts& lang = host().langTexts();
    Label_BKNick->setText(sgf.game_black);
    Label_WTNick->setText(sgf.game_white);
    Label_GmType->setText(sgf.get_SGFInfoLine(TKXGoSGFInfo::InfoLine::Handicap, lang));
    // The count is the number of entries in stone_id: 120 entries show as "120".
    Label_GmCount->setText(QString::number(sgf.stone_id.size()));
    Label_GMResult->setText(sgf.get_ResultString(lang));
}

void TFrameRecordLookOn::clear_RecordLabels() {
    for (QLabel* l : {Label_BKNick, Label_WTNick, Label_GmType, Label_GmCount, Label_GMResult}) l->clear();
}
