#pragma once

// The small stay-on-top window that shows a territory estimate made in a
// room: both sides' scores, the stones each side captured and who leads by
// how much (no komi, no handicap compensation). A room creates it with
// itself as parent, places it at its right edge, fills it with
// set_OrbitInfo, and connects orbitClosed to its own close operation (which
// removes the estimate from its board).

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class TKXGoShowManager;
struct TKXUiContext;

class TDialogOrbitJudgeShow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientW = 233;
    static constexpr int kClientH = 190;
    // The picture of the main window's background list drawn behind it.
    static constexpr int kBackgroundPicture = 7;

    explicit TDialogOrbitJudgeShow(const TKXUiContext& ctx, QWidget* parent = nullptr);
    // A room's estimate window: a hidden child of the room, working on the
    // board that board() gives (a room may replace its board).
    TDialogOrbitJudgeShow(const TKXUiContext& ctx, QWidget& room, std::function<TKXGoShowManager*()> board);

    // The scores (entries 2 and 3 of the estimate), the dead stones of the
    // estimate (4 and 5, not shown) and the stones captured during play.
    void set_OrbitInfo(int bksc, int wtsc, int bkjdgdead, int wtjdgdead, int bkdead, int wtdead);
    // Makes the estimate on the manager's board and shows it; false when the
    // engine failed (the manager told the user), and the texts stay as they
    // were: a failed estimate is never shown as a result.
    bool show_OrbitOf(TKXGoShowManager& manager);
    // Moves it to the room's right edge, vertically centred.
    void place_InRoom(const QWidget& room);
    // The room's estimate button: an estimate shown on the board is taken
    // off (this window closes when it shows); else one is made and shown
    // here, at the room's right edge.
    void toggle_Estimate();

    void Btn_CloseClick() { close(); }

    QLabel* Image_FmBG;
    QLabel* Label_BKHint;
    QLabel* Label_BKSC;
    QLabel* Label_BKDead;
    QLabel* Label_SCHint;
    QLabel* Label_DeadHint;
    QLabel* Label_WTHint;
    QLabel* Label_WTSC;
    QLabel* Label_WTDead;
    QLabel* Shp_Res;
    QPushButton* Btn_Close;

signals:
    // The window was closed; the room removes the estimate from its board.
    void orbitClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    const TKXUiContext& ctx_;
    std::function<TKXGoShowManager*()> board_;
};
