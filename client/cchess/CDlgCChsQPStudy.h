#pragma once

// The record study window: one Chinese chess record on a board of its own,
// browsed, varied freely, set up by hand, marked with letters, saved to a
// file and sent as a diagram to a room, the hall or the own group. The
// board work is its study manager's; the window turns clicks into manager
// calls and keeps its tool buttons in step with the manager's mode.

#include "CKXCCQPStudyMng.h"

#include "client/controls/QPStudyTools.h"
#include "client/dlgfrms/CXPanelSkinForm.h"

#include <QPointer>

#include <memory>

class ImageControl;
class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class TKXImgGdiBitBtn;
class TKXOrvanSmcDgm;
struct TKXUiContext;

namespace cchess {

// What the study window needs of the main window.
class TKXCCStudyDlgHost {
public:
    virtual ~TKXCCStudyDlgHost() = default;
    virtual void Show_KXFMsgDlg(const QString& text) = 0;
    virtual QString ownUserId() const = 0;
    // The own user's group number (400 and more is a group).
    virtual qint32 ownGroupId() const = 0;
    // A diagram to a room, and to the hall (-1) or a group.
    virtual void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) = 0;
    virtual void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) = 0;
    // A step note for the record-viewing room.
    virtual void toShow_RecordViewNote(const QString& text) = 0;
    // The save dialog: the chosen path, empty when cancelled.
    virtual QString chooseSaveFile(const QString& proposedPath, const QString& filter) = 0;
    virtual QString recordsFolder() const = 0;
    // Gives the window the study window was opened from back to the user.
    virtual void giveBack_OwnerDlg(QWidget& owner) = 0;
};

class TDlgCChsQPStudy final : public TXPanelSkinForm, public qpstudy::TKXQPStudyTools, private TKXCCStudyHost {
    Q_OBJECT
public:
    TDlgCChsQPStudy(const TKXUiContext& ctx, TKXGoResourceMIX& resmix, TKXGoSoundOutput& sound, TKXCCStudyDlgHost& host,
                    TKXCCQiPu::LevelName levelName, QWidget* parent = nullptr);
    ~TDlgCChsQPStudy() override;

    // Loading.
    void ini_QUInfo(const TKXCCQiPu* record, bool toEnd);
    void ini_QUInfo(const TKXOrvanSmcDgm* diagram);
    void ini_QUInfo(const QString& recordText, bool toEnd);
    void add_GameInfo(const QString& text);
    void add_GameInfo(const QStringList& texts);
    void doGoJump_DxShow(qint32 n) { Mng_QPStudy->doqp_QP_goJump(n); }

    // Following the owning room's game.
    void doRfsh_GoStep(QPoint source, QPoint target);

    void toShow_QPStdStpNote(const QString& text);
    void reset_GoImg() { Mng_QPStudy->to_ResizeBdSize(); }

    // Event handlers.
    void Btn_goStartClick() { Mng_QPStudy->doqp_goStart(); }
    void Btn_goPres5Click() { Mng_QPStudy->doqp_goPres5(); }
    void Btn_goPresClick() { Mng_QPStudy->doqp_goPres(); }
    void Btn_goNextClick() { Mng_QPStudy->doqp_goNext(); }
    void Btn_goNext5Click() { Mng_QPStudy->doqp_goNext5(); }
    void Btn_goEndClick() { Mng_QPStudy->doqp_goEnd(); }
    void Btn_ShowCodClick() { Mng_QPStudy->to_PaintBoardCod(); }
    void Btn_TrsBoardClick();
    void CkBox_StSoundClick();
    void Btn_ClrInfoClick();
    void Btn_SaveSGFClick();
    void Btn_AddRedStoneClick() { Btn_AddPieceClick(qpstudy::kFirstColour); }
    void Btn_AddBlackStoneClick() { Btn_AddPieceClick(qpstudy::kSecondColour); }
    void Btn_SdScmDgmClick();
    void choosePiece(qint32 kind, qint32 colour);
    void toSndScmDgm_ToRoom();
    void toSndScmDgm_ToHall();
    void toSndScmDgm_ToGroup();
    void Panel_TopBaseResize();

    std::unique_ptr<TKXCCQPStudyMng> Mng_QPStudy;
    QPointer<QWidget> ownerdlg;

    QWidget* Panel_TopBase_B;
    QWidget* Panel_TopBase;
    TKXImgGdiBitBtn* Btn_ShowCod;
    TKXImgGdiBitBtn* Btn_TrsBoard;
    QWidget* Panel_BotBase;
    ImageControl* Image_ToolBag;
    QWidget* Panel_ToolBase;
    ImageControl* Image_MnTlsBk;
    ImageControl* Image_AddSt;
    TKXImgGdiBitBtn* Btn_goStart;
    TKXImgGdiBitBtn* Btn_goPres5;
    TKXImgGdiBitBtn* Btn_goPres;
    TKXImgGdiBitBtn* Btn_goNext;
    TKXImgGdiBitBtn* Btn_goNext5;
    TKXImgGdiBitBtn* Btn_goEnd;
    TKXImgGdiBitBtn* Btn_Study;
    TKXImgGdiBitBtn* Btn_Restore;
    TKXImgGdiBitBtn* Btn_ReFresh;
    TKXImgGdiBitBtn* Btn_SaveSGF;
    TKXImgGdiBitBtn* Btn_AddRedStone;
    TKXImgGdiBitBtn* Btn_AddBlackStone;
    TKXImgGdiBitBtn* Btn_AddCht;
    TKXImgGdiBitBtn* Btn_ClearMark;
    TKXImgGdiBitBtn* Btn_ClearSGF;
    QCheckBox* ChkBox_Add;
    QCheckBox* CkBox_StSound;
    QLabel* Label_InfoCap;
    TKXImgGdiBitBtn* Btn_ClrInfo;
    QPlainTextEdit* Memo_QPInfo;
    QLabel* Label_ScmDgm;
    TKXImgGdiBitBtn* Btn_SdScmDgm;
    QPlainTextEdit* Memo_ScmDgm;
    QMenu* PPMenu_AddRdSt;
    QMenu* PPMenu_AddBkSt;
    QMenu* PopMnu_SdDgm;
    QAction* PMenu_ToRoom;
    QAction* PMenu_ToHall;
    QAction* PMenu_ToGroup;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The study manager's host.
    void Show_KXFMsgDlg(const QString& text) override { host_.Show_KXFMsgDlg(text); }
    QString ownUserId() const override { return host_.ownUserId(); }
    void toShow_QPStdStpNote(qint32 roomId, const QString& text) override;

    void ini_AllCtrls();
    void ini_FormSkin();
    QMenu* makePieceMenu(const char* name, qint32 colour);
    bool setUpIsComplete() override;
    void sendDiagram(qint32 dest, bool toRoom);
    void setStayOnTop(bool on);
    QString text(const char* key) const;

    const TKXUiContext& ctx_;
    TKXGoResourceMIX& resmix_;
    TKXCCStudyDlgHost& host_;
};

}  // namespace cchess
