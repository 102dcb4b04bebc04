/*
 * Builds the playback room of a chess lesson and keeps its controls in step with the board. The
 * constructor puts the board panel beside a column of record lines, buttons and lesson text, then
 * calls reset_Board, which makes the board on its first call and reuses it afterwards. Lesson
 * actions change that board, and show_QPInfo reads the loaded record's lines back from it into the
 * memo. The study button is switched on by reset_Board when a lesson is loaded and off when
 * playback stops. What differs between games is reached through G.
 */
#pragma once

// The member definitions of the chess lesson playback room, included once
// per game by the file that instantiates it.

#include "TKXChsRecdLkOnRoom.h"
#include "client/controls/TKXPanelResizeWatch.h"

#include "client/controls/WebPane.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "platform/LanguageTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

// The callbacks capture the rphost parameter and not rphost_, because the base class is
// constructed before that member is bound. The host must outlive the room, which keeps references
// to it.
template <class G>
TKXChsRecdLkOnRoom<G>::TKXChsRecdLkOnRoom(TKXGoFrameHost& host, Host& rphost, QWidget* parent)
    : TKXLessonReplayFrame(
          host, rphost, kRoomNum, G::kGameType,
          {[&rphost](const TKXOrvanSmcDgm& dgm) { G::openStudyDgm(rphost, dgm, kRoomNum); },
           [&rphost](qint32 room) { rphost.dotrs_AppComInRoom(room); }, [&rphost] { return rphost.webFontFamily(); }},
          parent),
      rphost_(rphost) {
    const platform::LanguageTexts& lang = host.langTexts();
    const recordroom::BoardButtons small = recordroom::makeBoardButtons(*Panel_LeftBase, lang);
    Btn_ShowCodP = small.showCod;
    Btn_FullScreenP = small.fullScreen;

    QWidget* column = recordroom::makeColumn(*this);
    Label_QPInfo = new TKXPlainLabel(text("CAP_SGFINFO"), column);
    Label_QPInfo->setStyleSheet(QStringLiteral("QLabel { color: maroon; font-weight: bold; }"));
    Memo_QPInfo = new QPlainTextEdit(column);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    Memo_QPInfo->setMaximumHeight(150);
    Btn_RStudy = recordroom::makeButton(column, "Btn_RStudy", text("CAP_STUDYGO"));
    Btn_RMenu = recordroom::makeButton(column, "Btn_RMenu", text("CAP_MENU"));
    Btn_RMenu->setEnabled(false);
    Btn_RExtRoom = recordroom::makeButton(column, "Btn_RExtRoom", text("CAP_EXITROOM"));
    auto* buttons = new QGridLayout;
    buttons->addWidget(Btn_RStudy, 0, 0);
    buttons->addWidget(Btn_RMenu, 0, 1);
    buttons->addWidget(Btn_RExtRoom, 0, 2);
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(Btn_LoadRec);
    right->addWidget(Label_QPInfo);
    right->addWidget(Memo_QPInfo);
    right->addLayout(buttons);
    // WBS_ShTxt is the only entry with a stretch factor, so it takes the height the other controls
    // leave over.
    right->addWidget(WBS_ShTxt, 1);
    recordroom::layOutRoom(*this, *Panel_LeftBase, *Panel_Play, *column);

    QObject::connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    QObject::connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    QObject::connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_Scl->to_PaintBoardCod(); });
    QObject::connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { rphost_.opt_FullScreen(); });
    // Called only once the memo and the study button exist, because reset_Board uses both. During
    // construction the call reaches this class's own version.
    reset_Board();
    Btn_RStudy->setEnabled(false);
    new TKXPanelResizeWatch(*Panel_LeftBase, [this](QSize size) {
        // Both small buttons are moved by hand to stay at the right edge. In a panel of 600 by 620
        // they go to (580, 3) and (580, 600).
        Btn_FullScreenP->move(size.width() - 20, 3);
        Btn_ShowCodP->move(size.width() - 20, size.height() - 20);
        if (Mng_Scl) Mng_Scl->to_ResizeBdSize();
    });
}

template <class G>
TKXChsRecdLkOnRoom<G>::~TKXChsRecdLkOnRoom() = default;

// A lesson played from its start: one board for the room's life, which the
// lesson's first action rebuilds, so that its sound and coordinates stay as
// the user set them; the study window may follow it from then on.
template <class G>
void TKXChsRecdLkOnRoom<G>::reset_Board() {
    if (!Mng_Scl) {
        Mng_Scl = G::makeBoard(*Panel_LeftBase, rphost_, host());
        Mng_Scl->Room_ID = kRoomNum;
    }
    Mng_Scl->to_ResizeBdSize();
    Memo_QPInfo->clear();
    // This undoes the disabling in playback_Stopped once a loaded lesson is started again.
    Btn_RStudy->setEnabled(playback().isLoaded());
}

template <class G>
void TKXChsRecdLkOnRoom<G>::playback_Stopped() {
    Btn_RStudy->setEnabled(false);
}

template <class G>
void TKXChsRecdLkOnRoom<G>::set_BoardVisible(bool visible) {
    // Resizing comes before showing, so the board is already brought up to date when it appears.
    // Hiding needs no such step.
    if (visible) Mng_Scl->to_ResizeBdSize();
    Mng_Scl->set_Visible(visible);
}

template <class G>
void TKXChsRecdLkOnRoom<G>::show_QPInfo() {
    const QStringList lines = Mng_Scl->Manul_Chs().get_QPInfoShowStrList();
    // A record without information lines leaves the memo as it was. Otherwise the old text is
    // replaced, and two lines become four with the rules around them.
    if (lines.isEmpty()) return;
    const QString rule = QStringLiteral("=============");
    Memo_QPInfo->clear();
    Memo_QPInfo->appendPlainText(rule);
    for (const QString& line : lines) Memo_QPInfo->appendPlainText(line);
    Memo_QPInfo->appendPlainText(rule);
}

template <class G>
void TKXChsRecdLkOnRoom<G>::crt_StudyWindow() {
    // The study gets the current position as a string, not the board object itself.
    G::openStudy(rphost_, Mng_Scl->get_NowStdyDlgQPString(), kRoomNum);
}
