#include "CFmCCHSRecdLkOn.h"

#include "client/controls/WebPane.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/TKXGoRecordRoomParts.h"
#include "client/go/records/TKXPanelResizeWatch.h"
#include "platform/LanguageTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cchess {

namespace {

const QString kRule = QStringLiteral("=============");

TKXRecordPane::Actions paneActions(TKXCCRecdLkOnHost& host) {
    return {[&host](const TKXOrvanSmcDgm& dgm) { host.toShowStudyDlgDgm_CC(dgm, TFmCCHSRecdLkOn::kRoomNum); },
            [&host](qint32 room) { host.dotrs_AppComInRoom(room); }, [&host] { return host.webFontFamily(); }};
}

}  // namespace

TFmCCHSRecdLkOn::TFmCCHSRecdLkOn(TKXGoFrameHost& host, TKXCCRecdLkOnHost& rphost, QWidget* parent)
    : TKXLessonReplayFrame(host, rphost, kRoomNum, TKXGoRecdUtils::GameChineseChess, paneActions(rphost), parent),
      rphost_(rphost) {
    setObjectName(QStringLiteral("TFmCCHSRecdLkOn"));
    const platform::LanguageTexts& lang = host.langTexts();
    const recordroom::BoardButtons small = recordroom::makeBoardButtons(*Panel_LeftBase, lang);
    Btn_ShowCodP = small.showCod;
    Btn_FullScreenP = small.fullScreen;

    QWidget* column = recordroom::makeColumn(*this);
    Label_QPInfo = new QLabel(text("CAP_SGFINFO"), column);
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
    right->addWidget(WBS_ShTxt, 1);
    recordroom::layOutRoom(*this, *Panel_LeftBase, *Panel_Play, *column);

    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_Scl->to_PaintBoardCod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { rphost_.opt_FullScreen(); });
    reset_Board();
    Btn_RStudy->setEnabled(false);
    new TKXPanelResizeWatch(*Panel_LeftBase, [this](QSize size) {
        Btn_FullScreenP->move(size.width() - 20, 3);
        Btn_ShowCodP->move(size.width() - 20, size.height() - 20);
        if (Mng_Scl) Mng_Scl->to_ResizeBdSize();
    });
}

// A new board for a lesson played from its start; the study window may
// follow it from then on.
void TFmCCHSRecdLkOn::reset_Board() {
    Mng_Scl.reset();
    Mng_Scl = std::make_unique<TKXCCSclLkOnMng>(Panel_LeftBase, rphost_.resMix(), host().langTexts(),
                                                rphost_.soundOutput(), rphost_.levelName(),
                                                [this](const QString& msg) { host().Show_KXFMsgDlg(msg); });
    Mng_Scl->Room_ID = kRoomNum;
    Mng_Scl->to_ResizeBdSize();
    Memo_QPInfo->clear();
    Btn_RStudy->setEnabled(playback().isLoaded());
}

void TFmCCHSRecdLkOn::show_QPInfo() {
    const QStringList lines = Mng_Scl->Manul_Chs().get_QPInfoShowStrList();
    if (lines.isEmpty()) return;
    Memo_QPInfo->clear();
    Memo_QPInfo->appendPlainText(kRule);
    for (const QString& line : lines) Memo_QPInfo->appendPlainText(line);
    Memo_QPInfo->appendPlainText(kRule);
}

void TFmCCHSRecdLkOn::crt_StudyWindow() { rphost_.toShowStudyDlg_CC(Mng_Scl->get_NowStdyDlgQPString(), kRoomNum); }

}  // namespace cchess
