#include "CDialogOrbitJudgeShow.h"

#include "CKXGoShowManager.h"
#include "client/controls/TKXUiContext.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include "client/controls/CKXPlainLabel.h"

namespace {

// Three columns of labels in three rows.
constexpr int kLabelW = 48;
constexpr int kMiddleW = 80;
constexpr int kLabelH = 24;
constexpr int kRows[] = {10, 42, 75};
constexpr int kLeftX = 14;
constexpr int kMiddleX = (TDialogOrbitJudgeShow::kClientW - kMiddleW) / 2;
constexpr int kRightX = TDialogOrbitJudgeShow::kClientW - kLeftX - kLabelW;

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w) {
    auto* label = new TKXPlainLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, kLabelH);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setLook(QLabel* label, const QFont& font, bool bold, const QColor& colour) {
    QFont f = font;
    f.setBold(bold);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

TDialogOrbitJudgeShow::TDialogOrbitJudgeShow(const TKXUiContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint), ctx_(ctx) {
    setObjectName(QStringLiteral("TDialogOrbitJudgeShow"));
    setFixedSize(kClientW, kClientH);
    Image_FmBG = makeLabel(this, "Image_FmBG", 0, 0, kClientW);
    Image_FmBG->resize(kClientW, kClientH);
    Label_BKHint = makeLabel(this, "Label_BKHint", kLeftX, kRows[0], kLabelW);
    Label_BKSC = makeLabel(this, "Label_BKSC", kLeftX, kRows[1], kLabelW);
    Label_BKDead = makeLabel(this, "Label_BKDead", kLeftX, kRows[2], kLabelW);
    Label_SCHint = makeLabel(this, "Label_SCHint", kMiddleX, kRows[1], kMiddleW);
    Label_DeadHint = makeLabel(this, "Label_DeadHint", kMiddleX, kRows[2], kMiddleW);
    Label_WTHint = makeLabel(this, "Label_WTHint", kRightX, kRows[0], kLabelW);
    Label_WTSC = makeLabel(this, "Label_WTSC", kRightX, kRows[1], kLabelW);
    Label_WTDead = makeLabel(this, "Label_WTDead", kRightX, kRows[2], kLabelW);
    Shp_Res = makeLabel(this, "Shp_Res", (kClientW - 205) / 2, 108, 205);
    Shp_Res->resize(205, 32);
    Btn_Close = new QPushButton(this);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
    Btn_Close->setGeometry((kClientW - 123) / 2, 148, 123, 34);
    connect(Btn_Close, &QPushButton::clicked, this, &TDialogOrbitJudgeShow::Btn_CloseClick);
    FormCreate();
}

TDialogOrbitJudgeShow::TDialogOrbitJudgeShow(const TKXUiContext& ctx, QWidget& room,
                                             std::function<TKXGoShowManager*()> board)
    : TDialogOrbitJudgeShow(ctx, &room) {
    board_ = std::move(board);
    hide();
}

void TDialogOrbitJudgeShow::FormCreate() {
    const QFont font = ctx_.fonts.SFT_NORM.font;
    setFont(font);
    setWindowTitle(ctx_.text("CAP_ORBITJUDGE"));
    Label_BKHint->setText(ctx_.text("CAP_BLACK"));
    Label_WTHint->setText(ctx_.text("CAP_WHITE"));
    Label_SCHint->setText(ctx_.text("HINT_ORBITSCR"));
    Label_DeadHint->setText(ctx_.text("CAP_STONEDEADS"));
    Btn_Close->setText(ctx_.text("CAP_CLOSE"));
    const QColor maroon(128, 0, 0);
    const QColor blue(0, 0, 255);
    for (QLabel* heading : {Label_BKHint, Label_WTHint}) setLook(heading, font, true, Qt::black);
    for (QLabel* hint : {Label_SCHint, Label_DeadHint}) setLook(hint, font, false, Qt::black);
    for (QLabel* score : {Label_BKSC, Label_WTSC}) setLook(score, font, true, maroon);
    for (QLabel* dead : {Label_BKDead, Label_WTDead}) setLook(dead, font, true, blue);
    for (QLabel* value : {Label_BKSC, Label_WTSC, Label_BKDead, Label_WTDead}) value->setText(QStringLiteral("0"));
    setLook(Shp_Res, font, true, Qt::white);
    Shp_Res->setStyleSheet(QStringLiteral("background-color: rgb(7, 66, 124); border-radius: 8px; color: white;"));
    Shp_Res->clear();

    // The background picture, stretched over the whole client.
    QImage background(kClientW, kClientH, QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor(236, 233, 216));
    const QList<QImage>& pictures = ctx_.pictures.bak_bmpList;
    if (kBackgroundPicture < pictures.size() && !pictures[kBackgroundPicture].isNull()) {
        QPainter painter(&background);
        painter.drawImage(background.rect(), pictures[kBackgroundPicture]);
    }
    Image_FmBG->setPixmap(QPixmap::fromImage(background));
    Image_FmBG->lower();
}

void TDialogOrbitJudgeShow::set_OrbitInfo(int bksc, int wtsc, int /*bkjdgdead*/, int /*wtjdgdead*/, int bkdead,
                                          int wtdead) {
    Label_BKSC->setText(QString::number(bksc));
    Label_WTSC->setText(QString::number(wtsc));
    Label_BKDead->setText(QString::number(wtdead));
    Label_WTDead->setText(QString::number(bkdead));
    const qint64 d = qint64(bksc) - wtsc;
    const QString lead = d > 0 ? ctx_.text("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(d)
                               : ctx_.text("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(-d);
    Shp_Res->setText(lead + QStringLiteral("  ") + ctx_.text("MSG_GAMEOVERJPN"));
}

bool TDialogOrbitJudgeShow::show_OrbitOf(TKXGoShowManager& manager) {
    const std::optional<QList<int>> counts = manager.orbit_calc();
    if (!counts || counts->size() < 6) return false;
    const QList<int>& c = *counts;
    const TKXGoBoard& board = manager.Logic_Board();
    set_OrbitInfo(c[2], c[3], c[4], c[5], board.dead_black(), board.dead_white());
    return true;
}

void TDialogOrbitJudgeShow::place_InRoom(const QWidget& room) {
    move(room.mapToGlobal(QPoint(room.width() - kClientW - 2, (room.height() - kClientH) / 2)));
}

void TDialogOrbitJudgeShow::toggle_Estimate() {
    TKXGoShowManager* board = board_ ? board_() : nullptr;
    const QWidget* room = parentWidget();
    if (!board || !room) return;
    if (board->IsOrbit_Judge()) {
        if (isVisible()) {
            close();
        } else {
            board->orbit_cancel();
            board->to_Repaint();
        }
        return;
    }
    if (!show_OrbitOf(*board)) return;
    place_InRoom(*room);
    show();
}

void TDialogOrbitJudgeShow::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (!event->isAccepted()) return;
    if (TKXGoShowManager* board = board_ ? board_() : nullptr; board && board->IsOrbit_Judge()) {
        board->orbit_cancel();
        board->to_Repaint();
    }
    emit orbitClosed();
}
