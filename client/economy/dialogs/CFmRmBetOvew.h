#pragma once

// The room's bet strip under the user list: the share bar of the two
// sides with their payout rates, a bet button, a bet-information button
// and the cheer button (always disabled).

#include "client/room/TKXGoFrameHost.h"

#include <QColor>
#include <QWidget>

class QLabel;
class TKXImgGdiBitBtn;
struct TKXUiContext;

// The bar of the two sides' shares; with a font (the bet dialog's bars)
// it writes both percentages at its ends.
class TFmBetRate final : public QWidget {
public:
    explicit TFmBetRate(QWidget* parent, const QFont* shareFont = nullptr);
    void do_ReDrawAll(int rtfst, int rtsct);
    // Each side's share in the colour of its pieces in the game.
    void setChessType(qint32 chesstype);
    int shareFst() const { return bet_fst; }

    // The first side's percentage at the left, the second's at the right.
    QLabel* LblBt_Fst = nullptr;
    QLabel* LblBt_Sct = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void do_RelignAll();

    int bet_fst = 0;
    int bet_sct = 0;
    QColor fstColour_;
    QColor sctColour_;
};

class TFmRmBetOvew final : public QWidget, public TKXRmBetOverview {
    Q_OBJECT
public:
    TFmRmBetOvew(const TKXUiContext& ctx, QWidget* parent);

    QWidget* widget() override { return this; }
    void ini_BetIf(qint32 chesstype, const TKXZKRmBetBsInfo& bsif) override;
    void reSet_Size() override;
    void bindButtons(std::function<void()> toBet, std::function<void()> betInfo) override;
    void setToBetEnabled(bool enabled) override;
    void setBetInfoEnabled(bool enabled) override;

    QLabel* Img_Fst = nullptr;
    QLabel* Img_Sct = nullptr;
    TFmBetRate* Img_Rate = nullptr;
    QLabel* Lbl_Rate_Cap = nullptr;
    QLabel* Lbl_Rate_Fst = nullptr;
    QLabel* Lbl_Rate_Sct = nullptr;
    TKXImgGdiBitBtn* SBtn_ToBet = nullptr;
    TKXImgGdiBitBtn* SBtn_BetInfo = nullptr;
    TKXImgGdiBitBtn* SBtn_Cheer = nullptr;

private:
    const TKXUiContext& ctx_;
    std::function<void()> toBet_;
    std::function<void()> betInfo_;
};

// The caption of a side's colour for a game ("黑方" ...).
QString betSideCaption(qint32 chessType, qint32 side);
