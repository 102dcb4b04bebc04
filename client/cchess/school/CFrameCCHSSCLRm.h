#pragma once

// The Chinese chess school room as its teacher sees it (room type 1): the
// lesson board with its tool panel (record navigation, set-up pieces and
// letter marks, new board, clearing, study branches, records), every board
// step sent to the students, and the lesson recording of the steps, the
// chat texts, the diagrams and the teacher's voice.

#include "CFrameCCHSSclLkOnRm.h"

#include "client/cchess/TKXCCSCLMng.h"
#include "client/room/TKXSclTeacherRoom.h"

class QCheckBox;
class QTreeWidget;

namespace cchess {

class TFrameCCHSSCLRm final : public TKXSclTeacherRoom<TKXCCSclRoomFrame>,
                              public TKXCChsSclRoomTarget,
                              private TKXCCSCLMngHost {
    Q_OBJECT
public:
    TFrameCCHSSCLRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                    QWidget* parent = nullptr);
    ~TFrameCCHSSCLRm() override;

    qint32 get_RoomType() const override { return TKXSclTeacherRoom::get_RoomType(); }
    TKXCChsSclRoomTarget* asSclRoom() override { return this; }
    TKXCCSCLMng& Mng_Scl() const { return static_cast<TKXCCSCLMng&>(board()); }

    // ---- TKXCChsSclRoomTarget
    void ini_NewRoom(bool issound) override;
    void ini_AllRmInfo(const TKXCChsSclTeacherState& state) override;
    void NtRc_SvSingQP(const QString& qpstr) override;

    // ---- the board's steps handed to a running recording
    void rmAct_SetMdCBDAdd();
    void rmAct_SetMdCBDPlay();
    void rmAct_AddOneStone(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    void rmAct_AddMark(qint32 posx, qint32 posy, const QString& admk);
    void rmAct_PlayStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);

    // A local record file on the board (false when it did not load).
    bool load_LocalQPFile(const QString& fname);
    // The buttons that mean something in the board's mode.
    void set_ButtonOpe();
    // The set-up check box changed by the user: undone when the board refuses.
    void ChkBox_AddMouseUp();
    // A piece of the set-up menus chosen: kind 1 to 7, colour 1 red or 2 black.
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
    QPushButton* Btn_AddRedStone;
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
    QMenu* PPMenu_AddRdSt;
    QMenu* PPMenu_AddBkSt;

protected:
    QByteArray lessonSnapshot() const override;
    QByteArray pack_Lesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) const override;
    QString lessonExtension() const override;
    bool can_RecLesson() const override;
    void on_ChatSent(const QString& text) override;
    void on_DiagramShown(const TKXOrvanSmcDgm& dgm) override;

private:
    // ---- TKXCCSCLMngHost: sent, then handed to the recording
    void send_BoardStep(qint32 trsid, const QStringList& fields) override;

    void ini_ToolPanel();
    void ini_PieceMenus();
    void ini_RecordTab();
    // A record on the board: its lines, the buttons, its unit, then its end.
    void record_Loaded();
    void doStyQP_GoEnd();
    void clear_RecordTab();

    // Each board button: the step, then (when it changed the board) the
    // unit of a running recording.
    template <class Step, class Unit>
    void boardButton(QPushButton* button, Step step, Unit unit, bool modeChange);
};

}  // namespace cchess
