#pragma once

// The school room of a chess game as its teacher sees it (room type 1),
// over a game's description G: the lesson board with its tool panel (record
// navigation, set-up pieces and letter marks, new board, clearing, study
// branches, records), every board step sent to the students, and the lesson
// recording of the steps, the chat texts, the diagrams and the teacher's
// voice.
//
// G names the game's types (Frame, Host, Mng, Target, State, Stone) and
// its differences as data or one-line functions (see CChsSclGame.h and
// IChsSclGame.h). The member definitions are in TKXChsSclTeacherRoomImpl.h,
// instantiated once per game.

#include "client/controls/LessonTeacherBoard.h"
#include "client/room/TKXSclTeacherRoom.h"

class QCheckBox;
class QTreeWidget;

// One side's set-up piece button and menu: object names, hint, the colour
// of its texts and the piece colour it places.
struct TKXChsSclSide {
    const char* button;
    const char* hint;
    const char* menu;
    const char* textColour;
    qint32 colour;
};

// One kind of set-up piece: its entries in both sides' menus.
struct TKXChsSclPiece {
    qint32 kind;
    const char* firstMenu;
    const char* blackMenu;
    const char* firstCaption;
    const char* blackCaption;
};

// The game's writers of the recorded board actions.
struct TKXChsSclUnits {
    using Plain = QByteArray (*)(qint32 tmmark);
    using Step = QByteArray (*)(qint32 tmmark, qint32 nowstepidx);
    using Text = QByteArray (*)(qint32 tmmark, const QString& text);
    Plain clrBoard;
    Plain setMdCbd;
    QByteArray (*addStone)(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    QByteArray (*addMark)(qint32 tmmark, qint32 posx, qint32 posy, const QString& admk);
    Plain setCbdPlay;
    Plain setNbdPlay;
    Text loadQp;
    Step goNext;
    Step goNext5;
    Step goEnd;
    Step goBack;
    Step goBack5;
    Step goStart;
    Plain clrMark;
    Plain bgStudy;
    Plain ovStudy;
    Text showTxt;
    QByteArray (*smcDgm)(qint32 tmmark, const QString& smid, const QString& smusid, const QString& smqpinfo,
                         const QString& smadmkinfo, const QString& smnote, const QString& smusnick,
                         const QString& smuslevstr);
};

template <class G>
class TKXChsSclTeacherRoom : public TKXSclTeacherRoom<typename G::Frame>,
                             public G::Target,
                             private lessonboard::TKXSclBoardHost {
public:
    using Base = TKXSclTeacherRoom<typename G::Frame>;
    using Mng = typename G::Mng;
    using Stone = typename G::Stone;
    using Host = typename G::Host;

    TKXChsSclTeacherRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, Host& gameHost, QWidget* parent);
    ~TKXChsSclTeacherRoom() override;

    qint32 get_RoomType() const override { return Base::get_RoomType(); }
    Mng& Mng_Scl() const { return static_cast<Mng&>(this->board()); }

    // ---- the handler's target
    void ini_NewRoom(bool issound) override;
    void ini_AllRmInfo(const typename G::State& state) override;
    void NtRc_SvSingQP(const QString& qpstr) override;

    // ---- the board's steps handed to a running recording
    void rmAct_SetMdCBDAdd();
    void rmAct_SetMdCBDPlay();
    void rmAct_AddOneStone(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    void rmAct_AddMark(qint32 posx, qint32 posy, const QString& admk);
    // A move's squares (and, in international chess, its promotion code).
    template <class... Move>
    void rmAct_PlayStep(Move... move) {
        this->rec_Action([=](qint32 tm) { return G::pyStepUnit(tm, move...); });
    }

    // A local record file on the board (false when it did not load).
    bool load_LocalQPFile(const QString& fname);
    // The buttons that mean something in the board's mode.
    void set_ButtonOpe();
    // The set-up check box changed by the user: undone when the board refuses.
    void ChkBox_AddMouseUp();
    // A piece of the set-up menus chosen: the game's kind and colour.
    void choose_SetupPiece(qint32 kind, qint32 colour);
    void Btn_AddChtClick();

    QWidget* Panel_LeftBotmBase;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QPushButton* Btn_LoadSGF;
    QPushButton* Btn_ClearSGF;
    QPushButton* Btn_NewBoard;
    QPushButton* Btn_ClearMark;
    QCheckBox* ChkBox_Add;
    // The set-up piece buttons and menus of the side that moves first (red
    // or white) and of black; their object names are the game's.
    QPushButton* Btn_AddFirstStone;
    QPushButton* Btn_AddBlackStone;
    QPushButton* Btn_AddCht;
    QLabel* Image_AddSt;
    QPushButton* Btn_ShowTools;
    QTreeWidget* ListView_SgfUn;
    QMenu* PopMn_GetSGF;
    QAction* Mnu_LocalSGF;
    QAction* Mnu_ServerSGF;
    QAction* Mnu_LocalSGFUN;
    QAction* Mnu_ServerSGFUN;
    QMenu* PPMenu_AddFirstSt;
    QMenu* PPMenu_AddBkSt;

protected:
    QByteArray lessonSnapshot() const override;
    QByteArray pack_Lesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) const override;
    QString lessonExtension() const override;
    bool can_RecLesson() const override;
    void on_ChatSent(const QString& text) override;
    void on_DiagramShown(const TKXOrvanSmcDgm& dgm) override;

private:
    // ---- the board's steps: sent, then handed to the recording
    void send_BoardStep(qint32 trsid, const QStringList& fields) override;

    void ini_ToolPanel();
    void ini_PieceMenus();
    void ini_RecordTab();
    // A record on the board: its lines, the buttons, its unit, then its end.
    void record_Loaded();
    void doStyQP_GoEnd();
    // The chosen piece or mark shown beside the set-up buttons.
    void show_Chosen(const QImage& picture, const QString& label, const QString& style);

    // Each board button: the step, then (when it changed the board) the
    // unit of a running recording.
    template <class Step, class Unit>
    void boardButton(QPushButton* button, Step step, Unit unit, bool modeChange);

    Host& gameHost_;
};
