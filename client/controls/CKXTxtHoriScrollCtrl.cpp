/*
 * Fills a host panel with four labels per game type and lays out the line of the client's own
 * type, the other labels staying hidden. Counts get a fixed slot width, wid_usct, so that changing
 * numbers do not shift their neighbours. A scroll step moves the labels one pixel left and then
 * queues some of them again at the right edge. A resize of the panel, caught by the event filter,
 * stops the timer and restores the starting layout.
 */
#include "CKXTxtHoriScrollCtrl.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <array>

#include "ImageControl.h"
#include "CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace {

// The count's colour of each game type.
const std::array<TColor, kChessTypeCount> kCountColours =
    std::to_array<TColor>({0x000080, 0xFF0000, 0x008000, 0xFF0000, 0x008000});

// The game's stem in the labels' names and language keys ("GO" ... "WZQ").
QByteArray gameStem(int game) {
    // Upper case is needed because the result is appended to language keys such as "GAME_RDY_".
    const std::string_view stem = gameKeyStem(game);
    return QByteArray(stem.data(), qsizetype(stem.size())).toUpper();
}

}  // namespace

TKXTxtHoriScrollCtrl::TKXTxtHoriScrollCtrl(QWidget* mnpnl, QTimer* tmall, const TKXUiContext& ctx)
    : QObject(mnpnl), Scroll_MnPanel(mnpnl), Tm_Scroll_All(tmall), gameType_(ctx.gameType) {
    if (Tm_Scroll_All) Tm_Scroll_All->stop();
    const auto make = [&](const QString& name, const KXFont& f, TColor col, bool bold) {
        auto* l = new TKXPlainLabel(mnpnl);
        l->setObjectName(name);
        QFont font = f.font;
        font.setBold(bold);
        l->setFont(font);
        controls::setColor(*l, kxcolor::toQColor(col));
        return l;
    };
    for (int g = 0; g < kChessTypeCount; ++g) {
        const QString game = QString::fromLatin1(gameStem(g));
        readyCaption_ << make(QStringLiteral("LblNt_Rdy_") + game, ctx.fonts.SFT_NORM, ctx.fonts.SFT_NORM.color, false);
        readyCount_ << make(QStringLiteral("LblCut_Rdy_") + game, ctx.fonts.SFT_BIG, kCountColours[g], true);
        contestCaption_ << make(QStringLiteral("LblNt_Cnt_") + game, ctx.fonts.SFT_NORM, ctx.fonts.SFT_NORM.color,
                                false);
        contestCount_ << make(QStringLiteral("LblCut_Cnt_") + game, ctx.fonts.SFT_BIG, kCountColours[g], true);
    }
    // Measures a six-digit number in the count font to get the slot width; one label is enough
    // since the counts share font and weight. The loop below replaces this text with "0".
    readyCount_[0]->setText(QStringLiteral("100000"));
    wid_usct = readyCount_[0]->sizeHint().width();
    for (int g = 0; g < kChessTypeCount; ++g) {
        const QByteArray game = gameStem(g);
        readyCaption_[g]->setText(ctx.text(("GAME_RDY_" + game).constData()));
        contestCaption_[g]->setText(ctx.text(("GAME_CNT_" + game).constData()));
        for (QLabel* count : {readyCount_[g], contestCount_[g]}) {
            count->setText(QStringLiteral("0"));
            // The minimum width keeps adjustSize() from shrinking a short count below its slot.
            count->setMinimumWidth(wid_usct);
        }
    }
    const int h = mnpnl ? mnpnl->height() : 0;
    for (int g = 0; g < kChessTypeCount; ++g) {
        for (QLabel* l : {readyCaption_[g], readyCount_[g], contestCaption_[g], contestCount_[g]}) {
            l->adjustSize();
            // The vertical position is set here; later layout and scrolling change x and pass the
            // old y through.
            l->move(l->x(), (h - l->height()) / 2);
            l->hide();
        }
    }
    reSet_LblPos();
    // Installed last, so a resize cannot reach reSet_LblPos() before the labels exist.
    if (mnpnl) mnpnl->installEventFilter(this);
}

TKXTxtHoriScrollCtrl::~TKXTxtHoriScrollCtrl() {
    if (Tm_Scroll_All) Tm_Scroll_All->stop();
}

QList<QLabel*> TKXTxtHoriScrollCtrl::labelsOf(int game) const {
    return {readyCaption_[game], readyCount_[game], contestCaption_[game], contestCount_[game]};
}

void TKXTxtHoriScrollCtrl::reSet_LblPos() {
    if (Tm_Scroll_All) Tm_Scroll_All->stop();
    // Any other type shows gomoku's line.
    const int g = is_ValidChessType(gameType_) ? gameType_ : int(kChessTypeGomoku);
    QLabel* rc = readyCaption_[g];
    QLabel* rn = readyCount_[g];
    QLabel* cc = contestCaption_[g];
    QLabel* cn = contestCount_[g];
    rc->move(4, rc->y());
    // The two fours are the left margin and the gap after the caption. With a caption 60 wide and
    // wid_usct 50, the ready count starts at 68 and the contest caption at 68 + 50 + 15 = 133.
    rn->move(rc->width() + 4 + 4, rn->y());
    cc->move(rn->x() + wid_usct + 15, cc->y());
    cn->move(cc->x() + cc->width() + 4, cn->y());
    for (QLabel* l : {rc, rn, cc, cn}) l->show();
}

void TKXTxtHoriScrollCtrl::setUsrCount(int chstype, int uscut, bool isgmrdy) {
    // chstype indexes the label lists below, so an unknown type has to be dropped here.
    if (!is_ValidChessType(chstype)) return;
    QLabel* l = isgmrdy ? readyCount_[chstype] : contestCount_[chstype];
    l->setText(QString::number(uscut));
    l->adjustSize();
}

void TKXTxtHoriScrollCtrl::Tm_Scroll_AllTimer() {
    for (int g = 0; g < kChessTypeCount; ++g)
        for (QLabel* l : labelsOf(g)) l->move(l->x() - 1, l->y());
    reAdjust_LblPos();
}

// Treats the labels as a ring, ready pairs first and contest pairs after them, in which the first
// label follows the last. A label is moved when the place behind its predecessor lies just past
// the right edge, from W to W + 2. With W 400 and wid_usct 50, a count at x 335 gives 335 + 50 +
// 15 = 400, so the next caption is queued there.
void TKXTxtHoriScrollCtrl::reAdjust_LblPos() {
    if (!Scroll_MnPanel) return;
    QList<QLabel*> ring;
    for (int g = 0; g < kChessTypeCount; ++g) ring << readyCaption_[g] << readyCount_[g];
    for (int g = 0; g < kChessTypeCount; ++g) ring << contestCaption_[g] << contestCount_[g];
    const int W = Scroll_MnPanel->width();
    for (int i = 0; i < ring.size(); ++i) {
        QLabel* prev = ring[(i + ring.size() - 1) % ring.size()];
        // Even positions hold captions, whose predecessor is a count and is therefore measured by
        // its slot and not by its own width.
        const bool prevIsCount = (i % 2) == 0;
        const int place = prevIsCount ? prev->x() + wid_usct + 15 : prev->x() + prev->width() + 4;
        if (place >= W && place <= W + 2) ring[i]->move(place, ring[i]->y());
    }
    Scroll_MnPanel->update();
}

bool TKXTxtHoriScrollCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Scroll_MnPanel && event->type() == QEvent::Resize) reSet_LblPos();  // Pnl_AllResize
    return QObject::eventFilter(watched, event);
}
