#include "CFMGOQPPc.h"

#include "client/room/TKXGoRecordRoomParts.h"
#include "client/controls/TKXPanelResizeWatch.h"

#include "client/controls/WebPane.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/go/TKXGoOrbitText.h"
#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {}  // namespace

TFMGOQPPc::TFMGOQPPc(TKXGoFrameHost& host, TKXGoQPPcHost& qphost, TKXGoResourceMIX& resmix,
                     const TKXGoShowServices& services, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), qphost_(qphost) {
    set_RoomNum(kRoomNumber);
    ini_AllCtrls();
    Mng_QPPC = std::make_unique<TKXGoLookOnStudyMng>(Panel_Board, resmix, services, host.messageTarget());
    Mng_QPPC->Room_ID = kRoomNumber;
    Mng_QPPC->game_resetRoad(recordroom::kBoardLines);
    new TKXPanelResizeWatch(*Panel_Board, [this](QSize size) {
        Btn_FullScreenP->move(size.width() - 20, 3);
        Btn_ShowTools->move(size.width() - 20, size.height() - 20);
        Btn_ShowCodP->move(size.width() - 20, size.height() - 45);
        if (Mng_QPPC) Mng_QPPC->set_Resize();
    });

    dlg_qplist = std::make_unique<TDialogServSGF>(qphost.uiContext(), qphost.queryBoxes(), qphost);
    dlg_qplist->set_ServQPAll(true);
    dlg_qplist->set_RoomID(kRoomNumber);
    dlg_qplist->setS_Title(text("QP_QPAPPC") + QStringLiteral("  ") + dlg_qplist->windowTitle());
    pane_->showBlank();
    set_BtnStates();
}

TFMGOQPPc::~TFMGOQPPc() {
    if (dlg_qplist) dlg_qplist->close();
}

void TFMGOQPPc::ini_AllCtrls() {
    setObjectName(QStringLiteral("TFMGOQPPc"));
    Panel_Board = new QWidget(this);
    Panel_Board->setObjectName(QStringLiteral("Panel_Board"));
    Panel_Board->setMinimumSize(360, 360);
    Panel_Tools = new QWidget(this);
    Panel_Tools->setObjectName(QStringLiteral("Panel_Tools"));

    const recordroom::StepButtons steps = recordroom::makeStepButtons(*Panel_Tools, host().langTexts());
    steps.assignTo(Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump);
    Btn_Study = recordroom::makeButton(Panel_Tools, "Btn_Study", text("CAP_STUDYPAUSE"));
    Btn_Restore = recordroom::makeButton(Panel_Tools, "Btn_Restore", text("CAP_STUDYRESTORE"));
    Btn_LoadSGF = recordroom::makeButton(Panel_Tools, "Btn_LoadSGF", text("CAP_LOADSGFFILE"));
    auto* tools = new QHBoxLayout(Panel_Tools);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->addStretch(1);
    for (QWidget* w : steps.all()) tools->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_LoadSGF}) tools->addWidget(w);
    tools->addStretch(1);

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    QAction* local = PopMn_GetSGF->addAction(text("MENU_LOCALSGF"));
    local->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    QAction* server = PopMn_GetSGF->addAction(text("MENU_SERVERSGF"));
    server->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    connect(local, &QAction::triggered, this, [this] { Mnu_LocalSGFClick(); });
    connect(server, &QAction::triggered, this, [this] { Mnu_ServerSGFClick(); });

    const platform::LanguageTexts& lang = host().langTexts();
    Btn_ShowTools = recordroom::makeToolsButton(*Panel_Board, *Panel_Tools, lang);
    const recordroom::BoardButtons small = recordroom::makeBoardButtons(*Panel_Board, lang);
    Btn_ShowCodP = small.showCod;
    Btn_FullScreenP = small.fullScreen;

    QWidget* column = recordroom::makeColumn(*this);
    const recordroom::ColumnButtons buttons = recordroom::makeColumnButtons(*column, lang);
    buttons.assignTo(Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom);
    auto* info = new TKXPlainLabel(text("CAP_SGFINFO"), column);
    info->setObjectName(QStringLiteral("Label_QPBsInfo"));
    Memo_QPInfo = new QPlainTextEdit(column);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    Btn_ClrInfo = recordroom::makeButton(column, "Btn_ClrInfo", text("CAP_CLRMEMOINFO"));
    WB_GMVaryMsg = new WebPane(column);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));

    auto* infoHead = new QHBoxLayout;
    infoHead->addWidget(info, 1);
    infoHead->addWidget(Btn_ClrInfo);
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(4, 4, 4, 4);
    right->addLayout(buttons.grid);
    right->addLayout(infoHead);
    right->addWidget(Memo_QPInfo, 1);
    right->addWidget(WB_GMVaryMsg, 1);

    recordroom::layOutRoom(*this, *Panel_Board, *Panel_Tools, *column);

    const auto on = [this](QPushButton* b, void (TFMGOQPPc::*slot)()) {
        connect(b, &QPushButton::clicked, this, slot);
    };
    on(Btn_goStart, &TFMGOQPPc::Btn_goStartClick);
    on(Btn_goPres5, &TFMGOQPPc::Btn_goPres5Click);
    on(Btn_goPres, &TFMGOQPPc::Btn_goPresClick);
    on(Btn_goNext, &TFMGOQPPc::Btn_goNextClick);
    on(Btn_goNext5, &TFMGOQPPc::Btn_goNext5Click);
    on(Btn_goEnd, &TFMGOQPPc::Btn_goEndClick);
    on(Btn_goJump, &TFMGOQPPc::Btn_goJumpClick);
    on(Btn_Study, &TFMGOQPPc::Btn_StudyClick);
    on(Btn_Restore, &TFMGOQPPc::Btn_RestoreClick);
    on(Btn_ROrbit, &TFMGOQPPc::Btn_ROrbitClick);
    on(Btn_RStudy, &TFMGOQPPc::Btn_RStudyClick);
    on(Btn_RShowNum, &TFMGOQPPc::Btn_RShowNumClick);
    on(Btn_ShowCodP, &TFMGOQPPc::Btn_ShowCodPClick);
    on(Btn_ClrInfo, &TFMGOQPPc::Btn_ClrInfoClick);
    on(Btn_RExtRoom, &TFMGOQPPc::exit_Room);
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { qphost_.toggleFullScreen(); });
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, -68))); });
    pane_ = new TKXRecordPane(
        *WB_GMVaryMsg, host().langTexts(),
        [this](const QString& id) { return static_cast<const TKXOrvanSmcDgm*>(ScmDgm_BOC.get_SmcDgm(Now_StIdx, id)); },
        goPaneActions(qphost_, kRoomNumber));
}

void TFMGOQPPc::reset_GoImg(const TKXGoResourceMIX& res) { Mng_QPPC->reset_GoImg(const_cast<TKXGoResourceMIX&>(res)); }

void TFMGOQPPc::add_ChatMsg(const QString& html) {
    if (html.isEmpty() || !WB_GMVaryMsg->hasDocument()) return;
    WB_GMVaryMsg->insertAdjacentHTML_BeforeEnd(html);
}

void TFMGOQPPc::exit_Room() { post_CloseRoom(false); }

QString TFMGOQPPc::get_FrameTitleInfo() const {
    QString title = text("QP_QPAPPC");
    const int mode = Mng_QPPC->Now_Mod;
    if (mode != TKXGoGamePlayManager::kModReview && mode != TKXGoGamePlayManager::kModDiscuss) return title;
    const TKXGoSGFInfo& sgf = Mng_QPPC->SGF_Info();
    const platform::LanguageTexts& lang = host().langTexts();
    title += QStringLiteral("  ") + sgf.game_white + QStringLiteral(" ( ") + sgf.game_whitelevel +
             QStringLiteral(" )") + QStringLiteral("【") + text("CAP_WHITE") + QStringLiteral("】") +
             QStringLiteral(" VS  ") + sgf.game_black + QStringLiteral(" ( ") + sgf.game_blacklevel +
             QStringLiteral(" )") + QStringLiteral("【") + text("CAP_BLACK") + QStringLiteral("】") +
             QStringLiteral("   ") + TKXGoSGFInfo::get_GmYieldShowStr(sgf.game_hate, lang) + QStringLiteral("   ") +
             sgf.get_ResultString(lang);
    return title;
}

// ---- records

void TFMGOQPPc::rec_ZKGmQPListInfo(const QString& usid, const GoSgfList& list) {
    dlg_qplist->add_SgfListInfo(usid, list);
    show_ListDialog();
}

void TFMGOQPPc::rec_VRGmQPListInfo(const GoVRGmQPList& list) {
    dlg_qplist->add_VRGmQPListInfo(list);
    show_ListDialog();
}

void TFMGOQPPc::rec_BocQPListInfo(const GoVRGmQPList& list) {
    dlg_qplist->add_BocQPListInfo(list);
    show_ListDialog();
}

void TFMGOQPPc::rec_ZKGmQPInfo(const QString& qpinfo) {
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->hide();
    if (Mng_QPPC->ini_StonesInfo(qpinfo, true, host().langTexts())) loadedText_ = qpinfo;
    is_bocqp = false;
    pane_->showBlank();
    loaded_Record();
}

void TFMGOQPPc::rec_VRGmQPInfo(const QString& qpinfo, const GoDiagramList& dgms) {
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->hide();
    if (Mng_QPPC->ini_StonesInfo(qpinfo, true, host().langTexts())) loadedText_ = qpinfo;
    is_bocqp = true;
    ScmDgm_BOC.del_AllDgm();
    for (const TKXOrvanSmcDgm& d : dgms) ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    Now_StIdx = -1;
    loaded_Record();
    show_PaneMove(Mng_QPPC->St_Index);
}

bool TFMGOQPPc::load_LocalSGF(const QString& fname) {
    TKXGoSGFInfo parsed;
    const bool ok = parsed.loadFromFile(fname, host().langTexts()) == 1;
    if (ok) {
        Mng_QPPC->ini_StonesInfo(parsed, true);
        loadedText_ = parsed.create_SgfString();
        is_bocqp = false;
        pane_->showBlank();
        add_InfoLines(Mng_QPPC->SGF_Info().get_SGFBaseInfoList(host().langTexts()));
    }
    set_BtnStates();
    qphost_.refreshCaption();
    return ok;
}

void TFMGOQPPc::loaded_Record() {
    add_InfoLines(Mng_QPPC->SGF_Info().get_SGFBaseInfoList(host().langTexts()));
    set_BtnStates();
    qphost_.refreshCaption();
}

void TFMGOQPPc::add_InfoLines(const QStringList& lines) { recordroom::appendInfoLines(*Memo_QPInfo, lines); }

// ---- the diagram pane

void TFMGOQPPc::show_PaneMove(qint32 stidx) {
    if (!is_bocqp || stidx == Now_StIdx || stidx < 0) return;
    Now_StIdx = stidx;
    QList<std::optional<TKXBocDgmLine>> lines;
    if (const auto* list = ScmDgm_BOC.get_dgmlist(stidx)) {
        for (const auto& d : *list) lines.append(TKXBocDgmLine{d->sdgm_id, d->sdgm_qpinfo, d->sdgm_note});
    }
    WB_GMVaryMsg->loadPage(TKXGoUtils::get_HtmlPageString_Boc(host().langTexts(), 0, stidx, &lines, false));
}

// ---- controls

void TFMGOQPPc::Btn_goStartClick() {
    Mng_QPPC->go_Start(false);
    if (Mng_QPPC->Now_Mod == TKXGoGamePlayManager::kModReview) show_PaneMove(Mng_QPPC->St_Index);
}
void TFMGOQPPc::Btn_goPres5Click() {
    Mng_QPPC->go_Pres5();
    if (Mng_QPPC->Now_Mod == TKXGoGamePlayManager::kModReview) show_PaneMove(Mng_QPPC->St_Index);
}
void TFMGOQPPc::Btn_goPresClick() {
    Mng_QPPC->go_Pres(false);
    if (Mng_QPPC->Now_Mod == TKXGoGamePlayManager::kModReview) show_PaneMove(Mng_QPPC->St_Index);
}
void TFMGOQPPc::Btn_goNextClick() {
    Mng_QPPC->go_Next(false);
    show_PaneMove(Mng_QPPC->St_Index);
}
void TFMGOQPPc::Btn_goNext5Click() {
    Mng_QPPC->go_Next5();
    show_PaneMove(Mng_QPPC->St_Index);
}
void TFMGOQPPc::Btn_goEndClick() {
    Mng_QPPC->go_End();
    show_PaneMove(Mng_QPPC->St_Index);
}
void TFMGOQPPc::Btn_goJumpClick() {
    bool ok = false;
    const int num = Edit_GoJump->text().toInt(&ok);
    if (!ok) return;
    Mng_QPPC->go_ToNum(num);
    show_PaneMove(Mng_QPPC->St_Index);
}

void TFMGOQPPc::Btn_StudyClick() {
    Mng_QPPC->set_ToStudyPlay();
    set_BtnStates();
}

void TFMGOQPPc::Btn_RestoreClick() {
    Mng_QPPC->set_ToStudyOnly();
    set_BtnStates();
}

void TFMGOQPPc::Btn_ROrbitClick() {
    if (Mng_QPPC->IsOrbit_Judge()) {
        Mng_QPPC->orbit_cancel();
        return;
    }
    const std::optional<QList<int>> counts = Mng_QPPC->orbit_calc();
    const QStringList lines = counts ? get_OrbitJudgeLines(*counts, host().langTexts()) : QStringList();
    for (const QString& line : lines) Memo_QPInfo->appendPlainText(line);
    Memo_QPInfo->show();
}

void TFMGOQPPc::Btn_RStudyClick() { qphost_.toShowStudyDlg_Go(loadedText_, kRoomNumber, true, Mng_QPPC->St_Index); }

void TFMGOQPPc::Btn_ShowToolsClick() { Btn_ShowTools->click(); }

void TFMGOQPPc::Btn_ClrInfoClick() { Memo_QPInfo->clear(); }

void TFMGOQPPc::Mnu_LocalSGFClick() {
    // MSG_SGFFILE names Chinese chess records; Go records by their own name.
    const QString name =
        qphost_.chooseOpenFile(qphost_.recordFolder(), text("CAP_SGFCAP") + QStringLiteral("(*.sgf)|*.sgf"));
    if (!name.isEmpty()) load_LocalSGF(name);
}

void TFMGOQPPc::Mnu_ServerSGFClick() { show_ListDialog(); }

// Restored and brought up when shown already, else shown centred over the
// room's window.
void TFMGOQPPc::show_ListDialog() {
    if (dlg_qplist->isVisible()) {
        dlg_qplist->showNormal();
        dlg_qplist->raise();
        return;
    }
    recordroom::centreOverWindow(*dlg_qplist, this);
    dlg_qplist->show();
}

void TFMGOQPPc::set_BtnStates() {
    const int mode = Mng_QPPC ? Mng_QPPC->Now_Mod : -1;
    const bool browsing = mode == TKXGoGamePlayManager::kModReview;
    const bool trying = mode == TKXGoGamePlayManager::kModDiscuss;
    for (QPushButton* b : {Btn_goStart, Btn_goPres, Btn_goPres5}) b->setEnabled(browsing || trying);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump, Edit_GoJump, Btn_Study})
        w->setEnabled(browsing);
    Btn_Restore->setEnabled(trying);
    for (QPushButton* b : {Btn_RShowNum, Btn_ROrbit, Btn_RStudy}) b->setEnabled(browsing || trying);
}
