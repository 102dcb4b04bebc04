#include "CFmCCVRBocRm.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXResizeWatch.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cchess::TKXCCVRGmBocMng;

namespace {

constexpr int kMenuRise = 52;

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

TFmCCVRBocRm::TFmCCVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                           TKXCChsBocRoomHost& bocHost, QWidget* parent)
    : TKXCCBocRoomFrame(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFmCCVRBocRm"));
    Boc_BdMng_ = std::make_unique<TKXCCVRGmBocMng>(Panel_LeftBase, bocHost.resourceMix(), host.langTexts(),
                                                   bocHost.soundOutput(), bocHost.levelName(), static_cast<cchess::TKXCCBocMngSender&>(*this));
    new TKXResizeWatch(Panel_LeftBase, [this] { Boc_BdMng_->to_ResizeBdSize(); });
    ini_Tools();
    if (const TKXGoUserInfo* self = host.selfUser()) add_user(self, true);
    set_CanChat(playHost.can_ChatAll());
    show_SmallBoard(true);
    upd_BocCtrlState();
}

TFmCCVRBocRm::~TFmCCVRBocRm() = default;

cchess::TKXCCShowManagerInterface& TFmCCVRBocRm::bigBoard() const { return *Boc_BdMng_; }

qint32 TFmCCVRBocRm::shown_StIdx() const { return Boc_BdMng_ ? Boc_BdMng_->get_IndexQPStep() : 0; }

qint32 TFmCCVRBocRm::do_Step(Step step) {
    qint32 reached = -1;
    switch (step) {
    case kStart: reached = Boc_BdMng_->doqp_goStart(); break;
    case kPres5: reached = Boc_BdMng_->doqp_goPres5(); break;
    case kPres: reached = Boc_BdMng_->doqp_goPres(); break;
    case kNext: reached = Boc_BdMng_->doqp_goNext(); break;
    case kNext5: reached = Boc_BdMng_->doqp_goNext5(); break;
    case kEnd: reached = Boc_BdMng_->doqp_goEnd(); break;
    case kStepCount: break;
    }
    upd_BocCtrlState();
    return reached;
}

// The study row, the diagram row and the leaving menu.
void TFmCCVRBocRm::ini_Tools() {
    Btn_Study = named<QPushButton>(Panel_LBTlsBase, "Btn_Study");
    Btn_Study->setText(text("CAP_STUDYPAUSE"));
    Btn_Restore = named<QPushButton>(Panel_LBTlsBase, "Btn_Restore");
    Btn_Restore->setText(text("CAP_STUDYRESTORE"));
    ChkBox_Add = named<QCheckBox>(Panel_LBTlsBase, "ChkBox_Add");
    ChkBox_Add->setText(text("BOC_ADDCHART"));
    Btn_ClrMark = named<QPushButton>(Panel_LBTlsBase, "Btn_ClrMark");
    Btn_ClrMark->setText(text("CAP_CLEARMARK"));
    auto* studyRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, ChkBox_Add, Btn_ClrMark})
        studyRow->addWidget(w);
    studyRow->addStretch(1);
    toolRows().addLayout(studyRow);

    auto* caption = named<QLabel>(Panel_LBTlsBase, "Label_VryDgmNoteCap");
    caption->setText(text("BOC_VRYDGMNTCAP"));
    Memo_GmVaryText = named<QPlainTextEdit>(Panel_LBTlsBase, "Memo_GmVaryText");
    Memo_GmVaryText->setFixedHeight(44);
    connect(Memo_GmVaryText, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_GmVaryText->toPlainText();
        if (t.size() > kMaxNote) Memo_GmVaryText->setPlainText(t.left(kMaxNote));
    });
    Btn_UpChange = named<QPushButton>(Panel_LBTlsBase, "Btn_UpChange");
    Btn_UpChange->setText(text("BOC_UPBOCSTDY"));
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(caption);
    noteRow->addWidget(Memo_GmVaryText, 1);
    noteRow->addWidget(Btn_UpChange);
    toolRows().addLayout(noteRow);

    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) {
        Boc_BdMng_->set_MoadToAdd(on);
        ChkBox_Add->setChecked(Boc_BdMng_->Is_AddMark);
    });
    connect(Btn_ClrMark, &QPushButton::clicked, this, [this] { Btn_ClrMarkClick(); });
    connect(Btn_UpChange, &QPushButton::clicked, this, [this] { Btn_UpChangeClick(); });

    PMU_ExtRm = named<QMenu>(this, "PMU_ExtRm");
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(text("BOC_EXTMTRM"));
    Mnu_ExtMtnRm->setObjectName(QStringLiteral("Mnu_ExtMtnRm"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(text("BOC_EXTDSRM"));
    Mnu_ExtDelRm->setObjectName(QStringLiteral("Mnu_ExtDelRm"));
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { extRm_BocPause(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { extRm_BocOver(); });
    // A game still running may only be paused; a finished one only ended.
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        Mnu_ExtMtnRm->setEnabled(gm_now_mode() != gobroadcast::kGameOver);
        Mnu_ExtDelRm->setEnabled(gm_now_mode() == gobroadcast::kGameOver);
        PMU_ExtRm->popup(Btn_RExtRoom->mapToGlobal(QPoint(0, -kMenuRise)));
    });
}

void TFmCCVRBocRm::upd_BocCtrlState() {
    const qint32 mode = Boc_BdMng_ ? Boc_BdMng_->Mng_Mode : TKXCCVRGmBocMng::kModNone;
    const bool game = mode != TKXCCVRGmBocMng::kModNone;
    const bool study = mode == TKXCCVRGmBocMng::kModStudy;
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres}) b->setEnabled(game);
    for (QPushButton* b : {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study}) b->setEnabled(game && !study);
    for (QPushButton* b : {Btn_Restore, Btn_UpChange, Btn_ClrMark}) b->setEnabled(study);
    Btn_RStudy->setEnabled(game);
    ChkBox_Add->setEnabled(study);
    ChkBox_Add->setChecked(Boc_BdMng_ && Boc_BdMng_->Is_AddMark);
    Memo_GmVaryText->setReadOnly(!study);
}

// ---- the relayed game

void TFmCCVRBocRm::ini_FstSetInfo(const cchess::TKXCCBocOpening& opening) {
    ini_Opening(opening);
    Boc_BdMng_->set_MngIniInfo(gm_now_mode(), opening.strec);
    add_userList(opening.uslist);
    bocHost().update_FormCaption();
    upd_BocCtrlState();
    if (!Is_FirstShow) chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocRm::ntRc_GmStart() {
    set_GameMode(gobroadcast::kGameRunning);
    live_Start();
    Boc_BdMng_->net_RmGoStart();
    upd_BocCtrlState();
    add_GameStartLine();
}

void TFmCCVRBocRm::ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32, qint32, qint32, qint32) {
    live_Move(srcx, srcy, dstx, dsty);
    Boc_BdMng_->net_RmGoStone(srcx, srcy, dstx, dsty);
    if (Boc_BdMng_->Mng_Mode == TKXCCVRGmBocMng::kModFollow) follow_Index(shown_StIdx());
}

void TFmCCVRBocRm::ntRc_GmRegretOne() {
    live_Regret();
    Boc_BdMng_->net_RmRegret();
    if (Boc_BdMng_->Mng_Mode == TKXCCVRGmBocMng::kModFollow) chg_NowStIdx(shown_StIdx(), true);
}

// ---- the commentator's tools

void TFmCCVRBocRm::Btn_StudyClick() {
    Boc_BdMng_->set_ToStudy(true);
    upd_BocCtrlState();
}

void TFmCCVRBocRm::Btn_RestoreClick() {
    Boc_BdMng_->set_ToStudy(false);
    upd_BocCtrlState();
    chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocRm::Btn_ClrMarkClick() { Boc_BdMng_->rmw_clrAllMark(); }

// The study goes out as a diagram with its note; the note waits for the
// diagram to come back before it takes the next one.
void TFmCCVRBocRm::Btn_UpChangeClick() {
    TKXOrvanSmcDgm dgm = Boc_BdMng_->get_NowScmDgm(selfId());
    dgm.sdgm_note = Memo_GmVaryText->toPlainText();
    Btn_UpChange->setEnabled(false);
    Memo_GmVaryText->setReadOnly(true);
    bocHost().cchsTrsBean().dts_CCAppBOCMngScmDgm(get_RoomNum(), &dgm);
}

void TFmCCVRBocRm::on_BocDgmAdded() {
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocMng::kModStudy) return;
    Btn_UpChange->setEnabled(true);
    Memo_GmVaryText->clear();
    Memo_GmVaryText->setReadOnly(false);
}

void TFmCCVRBocRm::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) {
    Label_BocMngUserInfo->setText(usinfo ? text("CAP_SCLUSER") + QStringLiteral(" :  ") + usinfo->user_nickname
                                         : QString());
}

void TFmCCVRBocRm::extRm_BocPause() {
    if (closing_) return;
    bocHost().cchsTrsBean().dts_CCAppBOCMngMtExtRm(Relat_RMId, get_RoomNum());
    close_Tab();
}

void TFmCCVRBocRm::extRm_BocOver() {
    if (closing_) return;
    bocHost().cchsTrsBean().dts_CCAppBOCMngDelExtRm(Relat_RMId, get_RoomNum());
    close_Tab();
}

void TFmCCVRBocRm::close_Tab() {
    closing_ = true;
    bocHost().leave_FullScreen();
    post_CloseRoom(false);
}

// ---- the board's steps to the watchers

void TFmCCVRBocRm::snd_ChgSts(qint32 nowsts, qint32 stidx) {
    bocHost().cchsTrsBean().dts_CCAppBOCMngChgSts(get_RoomNum(), nowsts, stidx);
}
void TFmCCVRBocRm::snd_GoStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    bocHost().cchsTrsBean().dts_CCAppBOCMngGoStep(get_RoomNum(), srcx, srcy, dstx, dsty);
}
void TFmCCVRBocRm::snd_AddMark(qint32 posx, qint32 posy, const QString& admk) {
    bocHost().cchsTrsBean().dts_CCAppBOCMngAddMark(get_RoomNum(), posx, posy, admk);
}
void TFmCCVRBocRm::snd_ClrMark() { bocHost().cchsTrsBean().dts_CCAppBOCMngClrMark(get_RoomNum()); }
void TFmCCVRBocRm::snd_BkOne(qint32 stidx) { bocHost().cchsTrsBean().dts_CCAppBOCMngBkOne(get_RoomNum(), stidx); }
void TFmCCVRBocRm::snd_Bk5(qint32 stidx) { bocHost().cchsTrsBean().dts_CCAppBOCMngBk5(get_RoomNum(), stidx); }
void TFmCCVRBocRm::snd_BkSt() { bocHost().cchsTrsBean().dts_CCAppBOCMngBkSt(get_RoomNum()); }
void TFmCCVRBocRm::snd_GNOne(qint32 stidx) { bocHost().cchsTrsBean().dts_CCAppBOCMngGNOne(get_RoomNum(), stidx); }
void TFmCCVRBocRm::snd_GN5(qint32 stidx) { bocHost().cchsTrsBean().dts_CCAppBOCMngGN5(get_RoomNum(), stidx); }
void TFmCCVRBocRm::show_Notice(const char* key) { host().Show_KXFMsgDlg(text(key)); }
