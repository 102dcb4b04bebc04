#pragma once

#include "client/dlgfrms/CXPanelSkinForm.h"

#include <QFont>
#include <QList>
#include <QTimer>

#include <array>
#include <functional>

class ImageControl;
class QFrame;
class QLabel;
class QProgressBar;
class QRadioButton;
class TKXImgGdiBitBtn;

// The pictures of the three choices (first, second, random) of each game.
struct TKXZKGuessPictures {
    QList<QImage> go, cc, ic, pd;
};

// The modal dialog in which a contest player guesses whether he moves first:
// three choices as pictures, captions and radio buttons, and a bar that runs
// out in about 11 seconds, when the current choice is taken.
class TDlgZKCntGuessFst : public TXPanelSkinForm {
public:
    TDlgZKCntGuessFst(const TKXUiContext& ctx, const TKXZKGuessPictures& pictures, QWidget* parent = nullptr);

    // Fills the dialog for the game (0 Go .. 4 gomoku); isfst picks the question.
    void set_GusSelSkin(qint32 chstype, bool isfst);
    // The gomoku colour re-assignment: black, white or random; white selected.
    void set_GusSelSkin_WZQReSel();
    void do_SetSkinBySelIdx(qint32 selidx);
    // Takes the choice (a random one becomes 0 or 1) and closes with OK.
    void do_SelOk();
    void Timer1Timer();

    // -1 no choice, 0 first, 1 second, 2 random; after closing 0 or 1.
    qint32 guess_idx = -1;
    // Draws the random choice: true for the first.
    std::function<bool()> randomFirst;

    ImageControl* Img_Bak;
    QFrame* Shp_Fst;
    QFrame* Shp_Sct;
    QFrame* Shp_Rdm;
    QLabel* Lbl_Msg;
    ImageControl* Img_Fst;
    ImageControl* Img_Sct;
    ImageControl* Img_Rdm;
    QLabel* Lbl_F;
    QLabel* Lbl_S;
    QLabel* Lbl_R;
    QRadioButton* RdBtn_Fst;
    QRadioButton* RdBtn_Sct;
    QRadioButton* RdBtn_Rdm;
    TKXImgGdiBitBtn* Btn_OK;
    QProgressBar* PgsBar_Ctrl;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCaptions(const char* first, const char* second, const char* random);
    void setPictures(const QList<QImage>& list);

    const TKXUiContext& ctx_;
    const TKXZKGuessPictures& pictures_;
    QFont selfnt;
    QFont nmfnt;
    std::array<QRadioButton*, 3> radios_{};
    std::array<QLabel*, 3> labels_{};
    std::array<ImageControl*, 3> images_{};
    std::array<QFrame*, 3> shapes_{};
};
