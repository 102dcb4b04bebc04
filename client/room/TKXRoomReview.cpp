#include "TKXRoomReview.h"

#include "TKXTwoColourRoomFrame.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

using Step = TKXReviewBoard::Step;

TKXRoomReview::TKXRoomReview(TKXTwoColourRoomFrame& room, TKXReviewBoard& board, qint32 firstTrs)
    : room_(room), board_(board), firstTrs_(firstTrs) {
    ini_Tools();
}

void TKXRoomReview::ini_Tools() {
    Panel_GmStudyTools = new QWidget(room_.Panel_LeftBotmBase);
    Panel_GmStudyTools->setObjectName(QStringLiteral("Panel_GmStudyTools"));
    Panel_GmStudyTools->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 6px; }"));
    // The leader and the owner's buttons above, the steps and the study below.
    auto* rows = new QVBoxLayout(Panel_GmStudyTools);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* top = new QHBoxLayout;
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    rows->addLayout(top);
    rows->addLayout(row);
    auto* caption = new TKXPlainLabel(room_.text("CAP_FUPANCHGNOWUS") + QStringLiteral(" : "), Panel_GmStudyTools);
    caption->setObjectName(QStringLiteral("Label_ChgCap"));
    top->addWidget(caption);
    Label_ChgUsNick = new TKXPlainLabel(Panel_GmStudyTools);
    Label_ChgUsNick->setObjectName(QStringLiteral("Label_ChgUsNick"));
    Label_ChgUsNick->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    top->addWidget(Label_ChgUsNick, 1);
    const auto button = [this](QHBoxLayout* into, const char* name, const QString& caption) {
        QPushButton* b = TKXTwoColourRoomFrame::makeButton(Panel_GmStudyTools, name, caption, false);
        into->addWidget(b);
        return b;
    };
    const auto nav = [this, row, &button](const char* name, const QString& caption, const char* hint) {
        QPushButton* b = button(row, name, caption);
        b->setToolTip(room_.text(hint));
        b->setFixedWidth(28);
        return b;
    };
    Btn_goStart = nav("Btn_goStart", QStringLiteral("|◀"), "HINT_GOSTART");
    Btn_goPres5 = nav("Btn_goPres5", QStringLiteral("◀◀"), "HINT_GOPRES5");
    Btn_goPres = nav("Btn_goPres", QStringLiteral("◀"), "HINT_GOPRES");
    Btn_goNext = nav("Btn_goNext", QStringLiteral("▶"), "HINT_GONEXT");
    Btn_goNext5 = nav("Btn_goNext5", QStringLiteral("▶▶"), "HINT_GONEXT5");
    Btn_goEnd = nav("Btn_goEnd", QStringLiteral("▶|"), "HINT_GOEND");
    Btn_Study = button(row, "Btn_Study", room_.text("CAP_STUDYPAUSE"));
    Btn_Restore = button(row, "Btn_Restore", room_.text("CAP_STUDYRESTORE"));
    ChkBox_AddMark = new QCheckBox(room_.text("CAP_ADDMARK"), Panel_GmStudyTools);
    ChkBox_AddMark->setObjectName(QStringLiteral("ChkBox_AddMark"));
    ChkBox_AddMark->setEnabled(false);
    row->addWidget(ChkBox_AddMark);
    Btn_ClearMark = button(row, "Btn_ClearMark", room_.text("CAP_CLEARMARK"));
    Btn_RecPower = button(top, "Btn_RecPower", room_.text("CAP_RECPOWER"));
    Btn_DiscussOver = button(top, "Btn_DiscussOver", room_.text("CAP_OVDISCUSS"));
    QObject::connect(Btn_goStart, &QPushButton::clicked, &room_, [this] { fp_goStart(); });
    QObject::connect(Btn_goPres5, &QPushButton::clicked, &room_, [this] { fp_goPres5(); });
    QObject::connect(Btn_goPres, &QPushButton::clicked, &room_, [this] { fp_goPres(); });
    QObject::connect(Btn_goNext, &QPushButton::clicked, &room_, [this] { fp_goNext(); });
    QObject::connect(Btn_goNext5, &QPushButton::clicked, &room_, [this] { fp_goNext5(); });
    QObject::connect(Btn_goEnd, &QPushButton::clicked, &room_, [this] { fp_goEnd(); });
    QObject::connect(Btn_Study, &QPushButton::clicked, &room_, [this] { fp_BgStudy(); });
    QObject::connect(Btn_Restore, &QPushButton::clicked, &room_, [this] { fp_EdStudy(); });
    QObject::connect(Btn_ClearMark, &QPushButton::clicked, &room_, [this] { Btn_ClearMarkClick(); });
    QObject::connect(Btn_RecPower, &QPushButton::clicked, &room_, [this] { fp_OwnRecDsPower(); });
    QObject::connect(Btn_DiscussOver, &QPushButton::clicked, &room_, [this] { fp_End(true); });
    QObject::connect(ChkBox_AddMark, &QCheckBox::toggled, &room_, [this](bool on) { board_.review_SetMarking(on); });
    QObject::connect(room_.Btn_BgDiscuss, &QPushButton::clicked, &room_, [this] { fp_Begin(); });
    room_.toolsRow()->insertWidget(2, Panel_GmStudyTools);
    Panel_GmStudyTools->hide();
}

// The tool bar keeps its own visibility: a hidden bar shows no review tools.
void TKXRoomReview::set_Shown(bool on) {
    Is_Discuss_ = on;
    room_.Panel_LeftBtomTools->setVisible(!on);
    Panel_GmStudyTools->setVisible(on);
    room_.place_Tools();
}

void TKXRoomReview::set_Leader(const QString& usid, const QString& nick) {
    DisChg_Usid_ = usid;
    Label_ChgUsNick->setText(nick);
    board_.review_SetLeader(is_SelfChgDiscuss());
}

void TKXRoomReview::send(qint32 msg, QStringList fields) {
    fields.prepend(QString::number(room_.get_RoomNum()));
    room_.sendTrs(firstTrs_ + msg, fields);
}

bool TKXRoomReview::is_SelfChgDiscuss() const {
    return room_.USER_ROOM() && !DisChg_Usid_.isEmpty() && DisChg_Usid_ == room_.playState().selfId();
}

bool TKXRoomReview::set_Buttons(bool canBegin) {
    for (QPushButton* b : {Btn_Study, Btn_Restore, Btn_ClearMark, Btn_RecPower, Btn_DiscussOver, Btn_goStart,
                           Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->setEnabled(false);
    ChkBox_AddMark->setEnabled(false);
    const bool owner = room_.is_SelfRMOwner();
    Btn_DiscussOver->setVisible(owner);
    Btn_RecPower->setVisible(owner);
    room_.Btn_BgDiscuss->setEnabled(owner && Is_CanDiscuss_ && canBegin && !Is_Discuss_);
    if (!Is_Discuss_) return false;
    room_.Btn_RStudy->setEnabled(true);
    Btn_RecPower->setEnabled(owner);
    Btn_DiscussOver->setEnabled(owner);
    if (!is_SelfChgDiscuss()) return true;
    const bool study = board_.review_InStudy();
    ChkBox_AddMark->setEnabled(study);
    if (!study) ChkBox_AddMark->setChecked(false);
    Btn_Restore->setEnabled(study);
    Btn_ClearMark->setEnabled(study);
    Btn_Study->setEnabled(!study);
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres}) b->setEnabled(true);
    for (QPushButton* b : {Btn_goNext, Btn_goNext5, Btn_goEnd}) b->setEnabled(!study);
    return true;
}

// The owner may open the review again until the next pairing, start or result.
void TKXRoomReview::end_Review() {
    board_.review_ClearMarks();
    set_Shown(false);
    board_.review_Close();
    room_.set_ButtonOpe();
}

void TKXRoomReview::fp_RecCanDs() {
    if (!room_.is_SelfRMOwner()) return;
    Is_CanDiscuss_ = true;
    room_.set_ButtonOpe();
    room_.Panel_LeftBotmBase->show();
}

void TKXRoomReview::fp_Begin() {
    const TKXGoUserInfo* owner = room_.USER_ROOM();
    if (!owner) {
        room_.exit_Room();
        return;
    }
    const bool own = room_.is_SelfRMOwner();
    // The owner opens a review while it is allowed and not open; a relayed
    // opening is his own.
    if (own && (!Is_CanDiscuss_ || Is_Discuss_)) return;
    set_Shown(true);
    board_.review_Open();
    set_Leader(owner->user_id, owner->user_nickname);
    room_.set_ButtonOpe();
    if (own) send(kStart, {});
}

void TKXRoomReview::fp_End(bool isntsd) {
    const bool wasOn = Is_Discuss_;
    end_Review();
    if (wasOn && isntsd && room_.is_SelfRMOwner()) send(kEnd, {});
}

void TKXRoomReview::fp_Step(Step step, qint32 msg, bool withIndex) {
    if (!Is_Discuss_ || !board_.review_Step(step)) return;
    const bool back = step == Step::Start || step == Step::Back5 || step == Step::Back;
    if (back) board_.review_ClearMarks();
    room_.set_ButtonOpe();
    if (!is_SelfChgDiscuss()) return;
    const qint32 index = back && board_.review_InStudy() ? -1 : board_.review_StepIndex();
    send(msg, withIndex ? QStringList{QString::number(index)} : QStringList{});
}

void TKXRoomReview::fp_BgStudy() {
    if (!Is_Discuss_ || !board_.review_BeginStudy()) return;
    room_.set_ButtonOpe();
    if (is_SelfChgDiscuss()) send(kStudyBegins, {});
}

void TKXRoomReview::fp_EdStudy() {
    if (!Is_Discuss_ || !board_.review_EndStudy()) return;
    board_.review_ClearMarks();
    room_.set_ButtonOpe();
    if (is_SelfChgDiscuss()) send(kStudyEnds, {});
}

void TKXRoomReview::fp_SelChgUser(const QString& usid) {
    const TKXGoUserInfo* user = room_.seatUser(usid);
    if (!user) return;
    set_Leader(usid, user->user_nickname);
    room_.set_ButtonOpe();
    if (room_.is_SelfRMOwner()) {
        send(kHandOver, {usid});
        return;
    }
    room_.add_ChatMsg(
        QStringLiteral("<div width=\"100%\" align=\"left\">") +
        TKXGoUtils::get_HtmlSystemInfoClipStr(user->user_nickname, QStringLiteral("#800000"), true) +
        QStringLiteral("&nbsp;&nbsp;") +
        TKXGoUtils::get_HtmlSystemInfoClipStr(room_.text("MSG_BESELEDFUPAN"), QStringLiteral("#0000ff"), false) +
        QStringLiteral("</div>"));
}

void TKXRoomReview::fp_OwnRecDsPower() {
    const TKXGoUserInfo* owner = room_.USER_ROOM();
    if (!owner) return;
    set_Leader(owner->user_id, owner->user_nickname);
    room_.set_ButtonOpe();
    if (room_.is_SelfRMOwner()) {
        send(kTakeBack, {});
        return;
    }
    room_.add_ChatMsg(TKXGoUtils::get_HtmlSystemInfoString(room_.text("MSG_RMOWNERRCFPPW"), QStringLiteral("#0000ff")));
}

void TKXRoomReview::fp_RecClrMark() {
    if (Is_Discuss_) board_.review_ClearMarks();
}

void TKXRoomReview::Btn_ClearMarkClick() {
    if (!board_.review_HasMarks()) return;
    board_.review_ClearMarks();
    send(kMarksCleared, {});
}

void TKXRoomReview::join(const QString& dschgusid) {
    set_Shown(true);
    const TKXGoUserInfo* leader = room_.seatUser(dschgusid);
    set_Leader(dschgusid, leader ? leader->user_nickname : QString());
}
