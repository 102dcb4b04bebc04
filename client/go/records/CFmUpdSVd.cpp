/*
 * Lets the user describe a lesson or record-unit file and sends it to the server with its name,
 * category, owner and download terms. ini_UpVidPage sets the kind and game from the client, and
 * the game decides which categories are offered. A chosen file passes through take_File, and the
 * upload button leads to to_UpLoadVDFileToServer, which checks all input before it touches the
 * progress display. post_ then reports through on_Progress and on_Finished. A successful upload is
 * remembered in lst_rdnm and lst_upfnm, which hold back a repeat of the same name or path.
 */
#include "CFmUpdSVd.h"

#include "client/room/TKXGoRecordRoomParts.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/TKXUiContext.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOLangDic.h"
#include "platform/LanguageTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include "client/controls/CKXPlainLabel.h"

namespace {

using R = TKXGoRecdUtils;

// These values go out as u_type in the upload information.
constexpr qint32 kKindLesson = 2;
constexpr qint32 kKindUnit = 1;
constexpr int kNameLength = 60;
constexpr int kLanguageLength = 30;
constexpr int kPasswordLength = 8;
// Indexed by the game number, so the order must stay the same as that of the rows of keys in
// to_UpLoadVDFileToServer.
constexpr qint32 kCategoryBase[3] = {10001, 20001, 30001};

const QString kMaroonBold = QStringLiteral("QLabel { color: maroon; font-weight: bold; }");

// The fee edit as the thousands-separator formatting sees it.
class FeeEdit final : public TKXAmountEdit {
public:
    // Holds only a reference, so the adapter must not outlive the edit; it is made on the stack
    // for each formatting call.
    explicit FeeEdit(QLineEdit& edit) : edit_(edit) {}
    QString text() const override { return edit_.text(); }
    void setText(const QString& text) override { edit_.setText(text); }
    void moveCaretToEnd() override { edit_.end(false); }

private:
    QLineEdit& edit_;
};

QLabel* caption(const QString& text, QWidget* parent) {
    return new TKXPlainLabel(text + QStringLiteral(" : "), parent);
}

// Returns the widget it names with its own type, so that creating, naming and storing a widget fit
// in one expression.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

QString TFmUpdSVd::text(const char* key) const { return ctx_.text(key); }

// Connections are made last, so the initial states set here trigger no slots. Neither kind nor
// game is checked yet; ini_UpVidPage does that. The context, dictionary and host are kept by
// reference and must outlive the frame.
TFmUpdSVd::TFmUpdSVd(const TKXUiContext& ctx, const TKXGOLangDic& dic, TKXUpdSvdHost& host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), dic_(dic), host_(host), post_(host.network()) {
    setObjectName(QStringLiteral("TFmUpdSVd"));
    recordroom::setPaleGround(*this);
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Places label and field on the current row and moves on to the next. Without an extra widget
    // the field spans both right-hand columns.
    const auto addRow = [&](QWidget* label, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1, 1, extra ? 1 : 2);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };

    auto* kinds = named(new QWidget(this), "Pnl_SrdBs");
    RBtn_SrdRcd = named(new QRadioButton(text("KXREC_FILESGD"), kinds), "RBtn_SrdRcd");
    RBtn_SrdSun = named(new QRadioButton(text("KXREC_FILESGN"), kinds), "RBtn_SrdSun");
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->addWidget(RBtn_SrdRcd);
    kindRow->addWidget(RBtn_SrdSun);
    kindRow->addStretch(1);
    addRow(named(caption(text("CAP_SGFTYPE"), this), "Label_GdOrGn"), kinds);

    auto* games = named(new QWidget(this), "Pnl_ChsType");
    RdBtn_GO = named(new QRadioButton(text("CAP_CPGO"), games), "RdBtn_GO");
    RdBtn_CC = named(new QRadioButton(text("CAP_CPCCHS"), games), "RdBtn_CC");
    RdBtn_IC = named(new QRadioButton(text("CAP_CPICHS"), games), "RdBtn_IC");
    auto* gameRow = new QHBoxLayout(games);
    gameRow->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : {RdBtn_GO, RdBtn_CC, RdBtn_IC}) gameRow->addWidget(b);
    auto* gameLabel = named(caption(text("KXREC_FILECSTYPE"), this), "Label_ChsType");
    addRow(gameLabel, games);
    // The game row stays hidden, but its buttons still hold the game: chosenGame reads their
    // checked state, which does not depend on visibility.
    gameLabel->hide();
    games->hide();

    Edit_VdName = named(new QLineEdit(this), "Edit_VdName");
    Edit_VdName->setMaxLength(kNameLength);
    addRow(named(caption(text("KXREC_FILEDES"), this), "Label_VDName"), Edit_VdName);
    CBox_FileLV = named(new QComboBox(this), "CBox_FileLV");
    addRow(named(caption(text("KXREC_FILELV"), this), "Label_FileLV"), CBox_FileLV);
    CBox_FileTP = named(new QComboBox(this), "CBox_FileTP");
    addRow(named(caption(text("KXREC_FILETP"), this), "Label_FileTP"), CBox_FileTP);
    Edit_LGSD = named(new QLineEdit(text("KXREC_SDNTCAP"), this), "Edit_LGSD");
    Edit_LGSD->setMaxLength(kLanguageLength);
    addRow(named(caption(text("KXREC_FILELGSD"), this), "Label_LGSD"), Edit_LGSD);
    Label_LGSDDes = named(new TKXPlainLabel(QStringLiteral("【 ") + text("KXREC_SDDES") + QStringLiteral(" 】"), this),
                          "Label_LGSDDes");
    Label_LGSDDes->setStyleSheet(kMaroonBold);
    Label_LGSDDes->setWordWrap(true);
    Label_LGSDDes->setMaximumWidth(280);
    grid->addWidget(Label_LGSDDes, row++, 1, 1, 2);

    Edit_FileSel = named(new QLineEdit(this), "Edit_FileSel");
    Edit_FileSel->setReadOnly(true);
    Btn_FileSel = named(new QPushButton(text("KXREC_FILESEL"), this), "Btn_FileSel");
    addRow(named(caption(text("KXREC_CAPFILE"), this), "Label_FileSel"), Edit_FileSel, Btn_FileSel);

    ChkBx_Pwd = named(new QCheckBox(text("CAP_LKPRVIT"), this), "ChkBx_Pwd");
    Edit_Pwd = named(new QLineEdit(this), "Edit_Pwd");
    Edit_Pwd->setMaxLength(kPasswordLength);
    // Digits only, at most eight by the length limit. The validator accepts empty text, so the
    // upload checks for that itself.
    Edit_Pwd->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit_Pwd));
    Edit_Pwd->setEnabled(false);
    auto* pwdRow = new QHBoxLayout;
    pwdRow->addWidget(new TKXPlainLabel(text("CAP_PWD") + QStringLiteral(" : "), this));
    pwdRow->addWidget(Edit_Pwd, 1);
    // The row counter moves on only with the layout below, which keeps the box and its edit on the
    // same row.
    grid->addWidget(ChkBx_Pwd, row, 0, Qt::AlignRight);
    grid->addLayout(pwdRow, row++, 1, 1, 2);

    ChkBx_Fee = named(new QCheckBox(text("MNY_CMPFCAP"), this), "ChkBx_Fee");
    Rdb_Gold = named(new QRadioButton(get_MnyKindCaption(kMoneyGold), this), "Rdb_Gold");
    Rdb_Copp = named(new QRadioButton(get_MnyKindCaption(kMoneyCopper), this), "Rdb_Copp");
    Rdb_Gold->setChecked(true);
    Edt_Fee = named(new QLineEdit(QStringLiteral("0"), this), "Edt_Fee");
    // Commas are allowed because the edit shows the amount with thousands separators; the upload
    // strips them before reading the number.
    Edt_Fee->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edt_Fee));
    auto* feeRow = new QHBoxLayout;
    feeRow->addWidget(Rdb_Gold);
    feeRow->addWidget(Rdb_Copp);
    feeRow->addWidget(Edt_Fee, 1);
    grid->addWidget(ChkBx_Fee, row, 0, Qt::AlignRight);
    grid->addLayout(feeRow, row++, 1, 1, 2);
    // The fee box starts unticked and has emitted no signal, so the matching disabled state is set
    // by hand.
    fee_Toggled(false);
    // Each choice is a group of its own.
    for (const auto& pair : {std::pair{RBtn_SrdRcd, RBtn_SrdSun}, std::pair{Rdb_Gold, Rdb_Copp}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }

    ChkBx_LmtGrp = named(new QCheckBox(this), "ChkBx_LmtGrp");
    grid->addWidget(ChkBx_LmtGrp, row++, 1, 1, 2);

    auto* owners = named(new QWidget(this), "Pnl_SdUpBase");
    RBtn_UpTPes = named(new QRadioButton(text("MNY_UPTOUSR"), owners), "RBtn_UpTPes");
    RBtn_UpTGrp = named(new QRadioButton(owners), "RBtn_UpTGrp");
    RBtn_UpTPes->setChecked(true);
    auto* ownerGroup = new QButtonGroup(this);
    ownerGroup->addButton(RBtn_UpTPes);
    ownerGroup->addButton(RBtn_UpTGrp);
    auto* ownerRow = new QHBoxLayout(owners);
    ownerRow->setContentsMargins(0, 0, 0, 0);
    ownerRow->addWidget(RBtn_UpTPes);
    ownerRow->addWidget(RBtn_UpTGrp);
    ownerRow->addStretch(1);
    addRow(named(caption(text("MNY_UPTOCAP"), this), "Lbl_UpTCap"), owners);

    Label_UpAttention = named(new TKXPlainLabel(text("KXREC_FILEUPATEN"), this), "Label_UpAttention");
    Label_UpAttention->setStyleSheet(kMaroonBold);
    grid->addWidget(Label_UpAttention, row++, 0, 1, 3);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->hide();
    grid->addWidget(ProgressBar1, row++, 0, 1, 3);
    Label_UpDesc = named(new TKXPlainLabel(this), "Label_UpDesc");
    grid->addWidget(Label_UpDesc, row++, 0, 1, 3);
    Label_RestShow = named(new TKXPlainLabel(this), "Label_RestShow");
    Label_RestShow->setStyleSheet(QStringLiteral("QLabel { color: navy; font-weight: bold; }"));
    Label_SucNum = named(new TKXPlainLabel(this), "Label_SucNum");
    Label_SucNum->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    // The server's answer is shown here, so it is drawn literally and not examined for rich text.
    Label_SucNum->setTextFormat(Qt::PlainText);
    auto* result = new QHBoxLayout;
    result->setSpacing(3);
    result->addWidget(Label_RestShow);
    result->addWidget(Label_SucNum);
    result->addStretch(1);
    grid->addLayout(result, row++, 0, 1, 3);
    Btn_SureUpLoad = named(new QPushButton(text("CAP_OK"), this), "Btn_SureUpLoad");
    Btn_SureUpLoad->setEnabled(false);
    grid->addWidget(Btn_SureUpLoad, row++, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    // Without a group the group options stay off.
    const TKXGoUserInfo* self = host.selfUser();
    // Group 0 stands for no user or no group. A group the host cannot name is treated the same
    // way, so the group options appear only with a name to show.
    const qint32 group = self ? self->user_orgid : 0;
    const QString groupName = group > 0 ? host.groupName(group) : QString();
    if (groupName.isEmpty()) {
        ChkBx_LmtGrp->setChecked(false);
        ChkBx_LmtGrp->hide();
        RBtn_UpTGrp->setEnabled(false);
    } else {
        const QString shown = QStringLiteral("【 ") + groupName + QStringLiteral(" 】");
        ChkBx_LmtGrp->setText(platform::fillPlaceholders(text("MNY_GRPFREE"), {shown}));
        RBtn_UpTGrp->setText(groupName);
    }

    // The two kinds exclude each other, so one button's signal covers a switch in either direction
    // and kind_Changed runs once per switch.
    connect(RBtn_SrdRcd, &QRadioButton::toggled, this, [this] { kind_Changed(); });
    for (QRadioButton* b : {RdBtn_GO, RdBtn_CC, RdBtn_IC})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // A change of game signals twice, once for the button going off and once for the one
            // coming on; only the latter refills the lists.
            if (on) fill_Categories();
        });
    connect(ChkBx_Pwd, &QCheckBox::toggled, Edit_Pwd, &QWidget::setEnabled);
    connect(ChkBx_Fee, &QCheckBox::toggled, this, [this](bool on) { fee_Toggled(on); });
    // textEdited is not emitted by setText, so rewriting the edit with separators does not start
    // this handler again.
    connect(Edt_Fee, &QLineEdit::textEdited, this, [this] {
        FeeEdit fee(*Edt_Fee);
        TKXGoUtils::LbEdt_ValChange(&fee);
    });
    connect(Btn_FileSel, &QPushButton::clicked, this, [this] { Btn_FileSelClick(); });
    connect(Btn_SureUpLoad, &QPushButton::clicked, this, [this] { Btn_SureUpLoadClick(); });
    connect(&post_, &TKXGoUploadPost::progress, this, [this](qint64 s, qint64 t) { on_Progress(s, t); });
    connect(&post_, &TKXGoUploadPost::finished, this, [this](const QString& a) { on_Finished(a); });
}

TFmUpdSVd::~TFmUpdSVd() = default;

// Reads as Go when no game button is checked. The result indexes kCategoryBase and keys, so it
// must stay within 0 to 2.
qint32 TFmUpdSVd::chosenGame() const {
    return RdBtn_CC->isChecked() ? kChessTypeCChess : RdBtn_IC->isChecked() ? kChessTypeIChess : kChessTypeGo;
}

// Tests the unit button, so the kind counts as a lesson while neither button is checked.
bool TFmUpdSVd::isLessonKind() const { return !RBtn_SrdSun->isChecked(); }

// Switching the fee off also puts the amount back to 0, so an old amount does not reappear when
// the box is ticked again.
void TFmUpdSVd::fee_Toggled(bool on) {
    Rdb_Gold->setEnabled(on);
    Rdb_Copp->setEnabled(on);
    Edt_Fee->setEnabled(on);
    if (!on) Edt_Fee->setText(QStringLiteral("0"));
}

// The boxes and labels draw no ground of their own: the frame's shows
// through them.
void TFmUpdSVd::reDraw_BkImg() {
    if (!ownerbk_imgctrl) return;
    constexpr int kVeilAlpha = 208;
    TKXGoDrawUtil::copy_BakImg(ownerbk_imgctrl, this, kVeilAlpha, false);
    Label_UpDesc->update();
}

// Sets the kind back to lesson and the game to the client's, and enables each game by the user's
// upload rights. Without a user all three games are disabled, though one is still checked.
void TFmUpdSVd::ini_UpVidPage() {
    // Keeps kind_Changed from running while the kind is reset; the buttons it would have enabled
    // are set below.
    const QSignalBlocker kinds(RBtn_SrdRcd);
    RBtn_SrdRcd->setChecked(true);
    const qint32 game = host_.clientGame();
    const TKXGoUserInfo* self = host_.selfUser();
    RdBtn_GO->setEnabled(self && self->can_UpLoad_Go());
    RdBtn_CC->setEnabled(self && self->can_UpLoad_CC());
    RdBtn_IC->setEnabled(self && self->can_UpLoad_IC());
    (game == kChessTypeCChess ? RdBtn_CC : game == kChessTypeIChess ? RdBtn_IC : RdBtn_GO)->setChecked(true);
    // Record units are Go only.
    RBtn_SrdSun->setEnabled(game == kChessTypeGo);
    // Called directly because a game button that was already checked emits no signal and would
    // leave the lists unfilled.
    fill_Categories();
}

// A record unit forces the game to Go and locks the other two; going back to lessons restores them
// by the user's rights but leaves Go checked.
void TFmUpdSVd::kind_Changed() {
    if (!isLessonKind()) {
        RdBtn_GO->setChecked(true);
        RdBtn_CC->setEnabled(false);
        RdBtn_IC->setEnabled(false);
    } else {
        const TKXGoUserInfo* self = host_.selfUser();
        RdBtn_CC->setEnabled(self && self->can_UpLoad_CC());
        RdBtn_IC->setEnabled(self && self->can_UpLoad_IC());
    }
    // The button needs a chosen file whose path differs from the last one uploaded successfully.
    Btn_SureUpLoad->setEnabled(!Edit_FileSel->text().isEmpty() && Edit_FileSel->text() != lst_upfnm);
}

// The levels of the game, and the types of the first level.
void TFmUpdSVd::fill_Categories() {
    const qint32 game = chosenGame();
    const QList<QStringList>& levels = game == kChessTypeCChess   ? dic_.CCRCUN_TPTEXTLIST
                                       : game == kChessTypeIChess ? dic_.ICRCUN_TPTEXTLIST
                                                                  : dic_.GORCUN_TPTEXTLIST;
    CBox_FileLV->clear();
    CBox_FileTP->clear();
    // The first entry of each level is its name and the rest are its types: a first level of {A,
    // x, y} adds A to the levels and fills the types with x and y.
    for (const QStringList& level : levels) CBox_FileLV->addItem(level.value(0));
    if (!levels.isEmpty()) CBox_FileTP->addItems(levels.first().mid(1));
    // Index -1 means no choice; the upload counts it as 0 when it builds the category code.
    CBox_FileLV->setCurrentIndex(levels.isEmpty() ? -1 : 0);
    CBox_FileTP->setCurrentIndex(levels.isEmpty() ? -1 : 0);
}

void TFmUpdSVd::Btn_FileSelClick() {
    // The filter follows the chosen kind, and for lessons also the game, which fileFilter counts
    // from 1 while chosenGame counts from 0.
    const QString filter = isLessonKind() ? text("KXREC_FILESGD") + R::fileFilter(chosenGame() + 1)
                                          : text("CAP_SGFUNCAP") + QStringLiteral("(*.sgn)|*.sgn");
    take_File(host_.chooseUploadFile(QDir(host_.programFolder()).filePath(QStringLiteral("self")), filter));
}

// An empty path, a path that is not a file and an empty file are ignored without a note, and the
// earlier choice stays. A file over the limit for its kind, 5 MiB for lessons and 1 MiB for units,
// gets a note and also leaves the earlier choice; a file of exactly the limit is accepted.
void TFmUpdSVd::take_File(const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) return;
    if (info.size() > (isLessonKind() ? kLessonMaxBytes : kUnitMaxBytes)) {
        host_.showNote(text("KXREC_FILEUPATEN"));
        return;
    }
    Edit_FileSel->setText(path);
    Btn_SureUpLoad->setEnabled(path != lst_upfnm);
}

void TFmUpdSVd::Btn_SureUpLoadClick() {
    // take_File and kind_Changed can enable the button while an upload runs, so the running state
    // is tested here as well.
    if (!isUploading()) to_UpLoadVDFileToServer();
}

// Checks the fields, then the lesson, the fee and the password, and stops at the first failure
// with a note. Nothing on the page changes until all have passed, so a refused upload can be
// corrected and tried again.
void TFmUpdSVd::to_UpLoadVDFileToServer() {
    const QString name = Edit_VdName->text().trimmed();
    const QString language = Edit_LGSD->text().trimmed();
    const QString path = Edit_FileSel->text();
    // Only the first failing check is reported. The name is compared with that of the last
    // successful upload, so each new item in a row needs a different name.
    const char* refusal = name.isEmpty()       ? "ERR_NAMECNTEMPTY"
                          : name == lst_rdnm   ? "ERR_UPFRDEQLNM"
                          : language.isEmpty() ? "ERR_LGSDCNTEMPTY"
                          : path.isEmpty()     ? "ERR_UPFECNTEMPTY"
                                               : nullptr;
    if (refusal) {
        host_.showNote(text(refusal));
        return;
    }
    const qint32 game = chosenGame();
    TKXUpSvdInfo info;
    if (isLessonKind()) {
        // A file that does not read as a lesson of the chosen game is refused
        // with a text, never silently.
        QFile file(path);
        QByteArray lesson;
        int sdtype = 0;
        // The size is tested again before reading, as the file may have grown since it was chosen,
        // and this bounds what readAll brings into memory.
        const bool read = file.size() <= kLessonMaxBytes && file.open(QIODevice::ReadOnly) &&
                          R::crt_DeCompsMsgData2(file.readAll(), lesson);
        const qint32 seconds = read ? R::get_RecTmVal(lesson) : -1;
        // The order matters: a failed read stops before the empty lesson is examined, and
        // checkDataType is given sdtype before Is_SdType_Ok tests it. checkDataType must return
        // the game plus one, so 1 for Go.
        if (!read || R::checkDataType(lesson, sdtype) != game + 1 || !R::Is_SdType_Ok(sdtype) || seconds < 0) {
            host_.showNote(text("ERR_VDFILEERROR"));
            return;
        }
        info.u_time = seconds;
    }
    if (ChkBx_Fee->isChecked()) {
        bool ok = false;
        // "12,500" is read as 12500. Empty text and numbers too large for 64 bits clear ok and are
        // refused below.
        const qint64 amount = QString(Edt_Fee->text()).remove(u',').toLongLong(&ok);
        if (!ok) {
            host_.showNote(text("MNY_MNYINPUTERROR"));
            return;
        }
        info.d_currency_type = Rdb_Copp->isChecked() ? kMoneyCopper : kMoneyGold;
        QString note;
        // Only the result 1 accepts the amount; otherwise the note filled in by the call tells the
        // user why.
        if (get_MnyFeeNote(info.d_currency_type, amount, note) != 1) {
            host_.showNote(note);
            return;
        }
        info.d_currency = amount;
    }
    if (ChkBx_Pwd->isChecked()) {
        info.d_password = Edit_Pwd->text().trimmed();
        if (info.d_password.isEmpty()) {
            host_.showNote(text("MSG_PWDRMIPT"));
            return;
        }
    }
    const TKXGoUserInfo* self = host_.selfUser();
    const qint32 group = self ? self->user_orgid : 0;
    info.t = host_.uploadToken();
    info.u_type = isLessonKind() ? kKindLesson : kKindUnit;
    info.u_name = name;
    // Two separate uses of the same group: u_org_id makes it the owner, d_org_id limits who may
    // download. Either is 0 when its option is off.
    info.u_org_id = RBtn_UpTGrp->isChecked() ? group : 0;
    info.d_org_id = ChkBx_LmtGrp->isChecked() ? group : 0;
    // Rows follow the game number; column 0 is for lessons and column 1 for record units.
    const QString keys[3][2] = {{dic_.HDSTR_KXGOREC, dic_.HDSTR_KXGOQPUN},
                                {dic_.HDSTR_KXCCREC, dic_.HDSTR_KXCCQPUN},
                                {dic_.HDSTR_KXICREC, dic_.HDSTR_KXICQPUN}};
    // Level and type are packed into one number above the game's base. Chinese chess with level
    // index 2 and type index 3 gives 2 * 100 + 3 + 20001 = 20204. This leaves room for 100 types
    // per level before codes of two levels meet.
    const qint32 code =
        qMax(0, CBox_FileLV->currentIndex()) * 100 + qMax(0, CBox_FileTP->currentIndex()) + kCategoryBase[game];
    info.content_type = keys[game][isLessonKind() ? 0 : 1] + QString::number(code);
    info.u_user_id = self ? self->user_id : QString();
    info.u_alias = self ? self->user_nickname : QString();
    info.u_lang = language;
    info.u_g_type = game;

    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label_RestShow->clear();
    Label_SucNum->clear();
    Label_UpDesc->setText(text("KXREC_MSGWTUP"));
    Btn_SureUpLoad->setEnabled(false);
    // Name and path are kept aside because the fields can still be edited during the upload;
    // on_Finished must remember what was really sent.
    upName_ = name;
    upPath_ = path;
    // Clearing the total makes the first progress report set the bar's range, even when this
    // upload is as large as the last.
    upmaxsz = upnowsz = 0;
    // When the post does not start, the finish step is run by hand with an empty answer, which
    // hides the bar and enables the button again.
    if (!post_.post(host_.uploadUrl(), get_UpInfoFileBytes(info), path)) on_Finished(QString());
}

// The core reports running totals.
void TFmUpdSVd::on_Progress(qint64 sent, qint64 total) {
    if (total <= 0) return;
    if (total != upmaxsz) {
        upmaxsz = total;
        ProgressBar1->setRange(0, 1000);
    }
    upnowsz = qBound<qint64>(0, sent, upmaxsz);
    ProgressBar1->setValue(int(upnowsz * 1000 / upmaxsz));
    // Once all bytes are sent the text changes to a waiting message, since the server's answer is
    // still to come.
    Label_UpDesc->setText(upnowsz < upmaxsz ? text("KXREC_MSGWTUP") + QStringLiteral("  【  ") +
                                                  QString::number(upnowsz / 1024) + QStringLiteral(" K / ") +
                                                  QString::number(upmaxsz / 1024) + QStringLiteral(" K  】 ")
                                            : text("KXREC_MSGWTVDING"));
}

// Sorts the answer three ways: empty means no answer and only enables the button again, a leading
// 0 means failure, and anything else is shown as the new item's number.
void TFmUpdSVd::on_Finished(const QString& answer) {
    ProgressBar1->hide();
    Label_UpDesc->clear();
    if (answer.isEmpty()) {
        Btn_SureUpLoad->setEnabled(true);
    } else if (answer.startsWith(u'0')) {
        Label_RestShow->setText(text("KXREC_MSGUPFAIL"));
        Btn_SureUpLoad->setEnabled(true);
    } else {
        Label_RestShow->setText(text("KXREC_MSGUPOK"));
        Label_SucNum->setText(answer);
        // The button stays off after a success. It comes back when take_File or kind_Changed finds
        // a path that differs from lst_upfnm.
        lst_rdnm = upName_;
        lst_upfnm = upPath_;
    }
}
