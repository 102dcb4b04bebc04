#include "CDlgEditGmTime.h"

#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/CKXGoUtils.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kClientW = 330;
constexpr int kClientH = 170;
constexpr int kLabelW = 96;
constexpr int kEditW = 96;
constexpr int kRowH = 28;
constexpr int kChessGo = 1;
constexpr int kChessCChess = 2;

template <typename W>
W* make(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A clock text hh:mm:ss, 0 or more seconds; -1 for anything else.
int clockSeconds(const QString& text) {
    if (text.size() != 8 || text.at(2) != u':' || text.at(5) != u':') return -1;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!text.at(i).isDigit()) return -1;
    return TKXGoUtils::get_TimeStringToIntVal(text);
}

// A period count within 0..kMaxPeriods; -1 for anything else.
int periodCount(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok && v >= 0 && v <= TDlgEditGmTime::kMaxPeriods ? v : -1;
}

}  // namespace

TDlgEditGmTime::TDlgEditGmTime(const TKXUiContext& ctx, TKXQueryBoxes& boxes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx),
      boxes_(boxes) {
    setObjectName(QStringLiteral("TDlgEditGmTime"));
    setFixedSize(kClientW, kClientH);
    setFont(ctx.fonts.SFT_BIG.font);
    setWindowTitle(ctx.text("VRGM_EDITTIME"));
    const int col1 = 16 + kLabelW + 8;
    const int col2 = col1 + kEditW + 8;
    Label_GMMTTM = make<TKXPlainLabel>(this, "Label_GMMTTM", 16, 44, kLabelW, kRowH);
    Label_GMMTSCT = make<TKXPlainLabel>(this, "Label_GMMTSCT", 16, 44 + kRowH + 8, kLabelW, kRowH);
    Label_FstTmInfo = make<TKXPlainLabel>(this, "Label_FstTmInfo", col1, 10, kEditW, kRowH);
    Label_SctTmInfo = make<TKXPlainLabel>(this, "Label_SctTmInfo", col2, 10, kEditW, kRowH);
    Edit_FSTTIME = make<QLineEdit>(this, "Edit_FSTTIME", col1, 44, kEditW, kRowH);
    Edit_SCTTIME = make<QLineEdit>(this, "Edit_SCTTIME", col2, 44, kEditW, kRowH);
    Edit_FSTSECCT = make<QLineEdit>(this, "Edit_FSTSECCT", col1, 44 + kRowH + 8, kEditW, kRowH);
    Edit_SCTSECCT = make<QLineEdit>(this, "Edit_SCTSECCT", col2, 44 + kRowH + 8, kEditW, kRowH);
    for (QLineEdit* e : {Edit_FSTTIME, Edit_SCTTIME}) {
        e->setText(QStringLiteral("00:00:00"));
        e->setMaxLength(8);
    }
    for (QLineEdit* e : {Edit_FSTSECCT, Edit_SCTSECCT}) {
        e->setText(QStringLiteral("0"));
        e->setValidator(new QIntValidator(0, kMaxPeriods, e));
    }
    for (QLabel* l : {Label_FstTmInfo, Label_SctTmInfo}) l->setAlignment(Qt::AlignCenter);
    Label_GMMTTM->setText(ctx.text("VRGM_GMTIME"));
    Label_GMMTSCT->setText(ctx.text("VRGM_LMTSECCT"));
    Btn_OK = make<QPushButton>(this, "Btn_OK", kClientW - 2 * 96 - 24, kClientH - 44, 96, 32);
    Btn_Cancel = make<QPushButton>(this, "Btn_Cancel", kClientW - 96 - 16, kClientH - 44, 96, 32);
    Btn_OK->setText(ctx.text("CAP_OK"));
    Btn_Cancel->setText(ctx.text("CAP_CANCEL"));
    connect(Btn_OK, &QPushButton::clicked, this, &TDlgEditGmTime::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TDlgEditGmTime::Btn_CancelClick);
}

void TDlgEditGmTime::ini_TmShowInfo(int chstype, int fsttime, int fstsecct, int scttime, int sctsecct) {
    const char* first = chstype == kChessGo       ? "VRGM_EDBKTMINFO"
                        : chstype == kChessCChess ? "VRGM_EDRDTMINFO"
                                                  : "VRGM_EDWTTMINFO";
    const char* second = chstype == kChessGo ? "VRGM_EDWTTMINFO" : "VRGM_EDBKTMINFO";
    Label_FstTmInfo->setText(ctx_.text(first));
    Label_SctTmInfo->setText(ctx_.text(second));
    Fst_Time = fsttime;
    Fst_SecCt = fstsecct;
    Sct_Time = scttime;
    Sct_SecCt = sctsecct;
    Edit_FSTTIME->setText(TKXGoUtils::get_TimeStringShow(fsttime));
    Edit_SCTTIME->setText(TKXGoUtils::get_TimeStringShow(scttime));
    Edit_FSTSECCT->setText(QString::number(fstsecct));
    Edit_SCTSECCT->setText(QString::number(sctsecct));
}

bool TDlgEditGmTime::chk_InputTime() {
    const int fst = clockSeconds(Edit_FSTTIME->text());
    if (fst < 0) return false;
    Fst_Time = fst;
    const int sct = clockSeconds(Edit_SCTTIME->text());
    if (sct < 0) return false;
    Sct_Time = sct;
    const int fstct = periodCount(Edit_FSTSECCT->text());
    if (fstct < 0) return false;
    Fst_SecCt = fstct;
    const int sctct = periodCount(Edit_SCTSECCT->text());
    if (sctct < 0) return false;
    Sct_SecCt = sctct;
    return true;
}

void TDlgEditGmTime::Btn_OKClick() {
    if (chk_InputTime()) {
        done(1);
        return;
    }
    TKXQueryRequest request;
    request.text = ctx_.text("ERR_TIMEVALERROR");
    request.onlyQuit = true;
    request.showTime = -1;
    boxes_.ask(request);
}
