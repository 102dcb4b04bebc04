#include "TKXRoomSeatPanels.h"
#include "client/model/PlayerLevelText.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kStoneIconSize = 22;
constexpr int kClockHeight = 30;
constexpr int kCountdownHeight = 36;

QLabel* namedLabel(QWidget* parent, const char* name) {
    auto* l = new TKXPlainLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace

void setResultMark(QLabel* mark, const QImage& picture, const QString& caption) {
    if (!picture.isNull()) {
        mark->setPixmap(QPixmap::fromImage(picture));
        return;
    }
    mark->setText(caption);
    mark->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-size: 22px; font-weight: bold; }"));
}

TKXSeatPanel makeSeatPanel(QWidget* parent, const TKXSeatNames& names, int faceSize, const QImage& face,
                           const QImage& stoneIcon, const QString& stoneText, const QImage& winMark,
                           const QString& winText) {
    TKXSeatPanel seat;
    seat.panel = new QWidget(parent);
    seat.panel->setObjectName(QLatin1String(names.panel));
    seat.face = namedLabel(seat.panel, names.face);
    seat.face->setFixedSize(faceSize, faceSize);
    seat.face->setScaledContents(true);
    if (!face.isNull()) seat.face->setPixmap(QPixmap::fromImage(face));
    seat.stone = namedLabel(seat.panel, names.stone);
    seat.stone->setFixedSize(kStoneIconSize, kStoneIconSize);
    seat.stone->setAlignment(Qt::AlignCenter);
    if (!stoneIcon.isNull()) {
        seat.stone->setScaledContents(true);
        seat.stone->setPixmap(QPixmap::fromImage(stoneIcon));
    } else {
        seat.stone->setText(stoneText);
    }
    seat.badge = namedLabel(seat.panel, names.badge);
    seat.badge->setAlignment(Qt::AlignCenter);
    setResultMark(seat.badge, winMark, winText);
    seat.name = namedLabel(seat.panel, names.name);
    seat.name->setWordWrap(true);
    seat.clock = namedLabel(seat.panel, names.clock);
    seat.clock->setAlignment(Qt::AlignCenter);
    seat.clock->setMinimumHeight(kClockHeight);

    auto* marks = new QVBoxLayout;
    marks->addWidget(seat.stone);
    marks->addWidget(seat.badge);
    auto* head = new QHBoxLayout;
    head->addWidget(seat.face);
    head->addLayout(marks);
    head->addStretch(1);
    seat.column = new QVBoxLayout(seat.panel);
    seat.column->setContentsMargins(2, 2, 2, 2);
    seat.column->addLayout(head);
    seat.column->addWidget(seat.name);
    seat.column->addWidget(seat.clock);
    return seat;
}

TKXGameInfoPanel makeGameInfoPanel(QWidget* parent, QWidget* readyPanel) {
    TKXGameInfoPanel info;
    info.panel = new QWidget(parent);
    info.panel->setObjectName(QStringLiteral("Panel_GmInfo"));
    info.baseTime = namedLabel(info.panel, "Label_LmtmInfo");
    info.moveTime = namedLabel(info.panel, "Label_SctTmInfo");
    for (QLabel* l : {info.baseTime, info.moveTime}) l->setWordWrap(true);
    info.drawMark = namedLabel(info.panel, "Img_RstF_EQ");
    info.drawMark->setAlignment(Qt::AlignCenter);
    info.countdown = namedLabel(info.panel, "SpTm_DisCnt");
    info.countdown->setFixedHeight(kCountdownHeight);
    info.countdown->setAlignment(Qt::AlignCenter);
    info.countdown->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(198,0,0); color: white; font-size: 18px; font-weight: bold; }"));
    info.countdown->hide();
    auto* col = new QVBoxLayout(info.panel);
    col->setContentsMargins(2, 2, 2, 2);
    col->addWidget(info.baseTime);
    col->addWidget(info.moveTime);
    col->addWidget(info.drawMark);
    col->addWidget(info.countdown);
    if (readyPanel) {
        readyPanel->setParent(info.panel);
        col->addWidget(readyPanel);
    }
    return info;
}

void showResultMarks(const TKXResultMarks& marks, qint32 result, const QImage& noResult, const QString& noResultText,
                     const QImage& drawn, const QString& drawnText) {
    for (QLabel* mark : {marks.firstBadge, marks.secondBadge, marks.drawMark}) mark->hide();
    marks.firstClock->show();
    marks.secondClock->show();
    switch (result) {
    case 0:
    case 3:
        setResultMark(marks.drawMark, result == 0 ? noResult : drawn, result == 0 ? noResultText : drawnText);
        marks.drawMark->show();
        marks.countdown->hide();
        break;
    case 1:
        marks.firstBadge->show();
        marks.firstClock->hide();
        break;
    case 2:
        marks.secondBadge->show();
        marks.secondClock->hide();
        break;
    default: break;
    }
}

QString seatNameLine(const QString& nick, const QString& level) { return platform::model::nickWithLevel(nick, level); }

QString seatPlayerTag(const QString& nick) { return QStringLiteral("【 ") + nick + QStringLiteral(" 】"); }

QString seatGameTitle(const QString& roomText, const QString& secondNick, const QString& secondColour,
                      const QString& firstNick, const QString& firstColour, const QString& result) {
    // Three blanks after the room, as the other games' titles have: the room
    // text ends without one and would run into the first name.
    return roomText + QStringLiteral("   ") + secondNick + QStringLiteral("【") + secondColour +
           QStringLiteral("】 VS  ") + firstNick + QStringLiteral("【") + firstColour + QStringLiteral("】   ") +
           result;
}
