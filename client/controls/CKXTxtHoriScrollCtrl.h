#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "TKXUiContext.h"

class QLabel;
class QTimer;
class QWidget;

// The hall's strip with the numbers of users ready to play and registered
// for contests, for the client's own game type, written into a host panel.
class TKXTxtHoriScrollCtrl : public QObject {
    Q_OBJECT
public:
    TKXTxtHoriScrollCtrl(QWidget* mnpnl, QTimer* tmall, const TKXUiContext& ctx);
    ~TKXTxtHoriScrollCtrl() override;

    void reSet_LblPos();
    void setUsrCount(int chstype, int uscut, bool isgmrdy);
    void set_AllScroll(bool) {}
    void upd_AllUsCount() {}
    void Tm_Scroll_AllTimer();
    void reAdjust_LblPos();

    // The caption and count labels of a game: ready caption, ready count,
    // contest caption, contest count.
    QList<QLabel*> labelsOf(int game) const;
    int wid_usct = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> Scroll_MnPanel;
    QPointer<QTimer> Tm_Scroll_All;
    int gameType_;
    // Per game (Go, Chinese chess, international chess, draughts, gomoku).
    QList<QLabel*> readyCaption_, readyCount_, contestCaption_, contestCount_;
};
