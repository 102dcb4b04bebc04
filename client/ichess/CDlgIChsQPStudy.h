#pragma once

// The modeless, stay-on-top window in which the user studies an
// international chess record: navigation, free study, set-up, letter marks,
// saving (own format and PGN) and posting the free study as a diagram.

#include "CKXICQPStudyMng.h"

#include "client/controls/QPStudyPane.h"
#include "client/controls/QPStudyTools.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <QPointer>

#include <memory>

class ImageControl;
class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class TKXImgGdiBitBtn;

namespace ichess {

// Where the window posts diagrams and what it asks of the main window.
class TDlgIChsQPStudyHost {
public:
    virtual ~TDlgIChsQPStudyHost() = default;
    // TZKMForm.dts_SdSmcDgm: a diagram to a room.
    virtual void dts_SdSmcDgm(qint32 roomid, const TKXOrvanSmcDgm& dgm) = 0;
    // TKXGnrlTrsBean.dSnd_HGpSmcDgm: to the hall (-1) or a group.
    virtual void dSnd_HGpSmcDgm(qint32 todest, const TKXOrvanSmcDgm& dgm) = 0;
    virtual qint32 user_orgid() const = 0;
    virtual QString localUserId() const = 0;
    // The international chess records folder, where saving starts.
    virtual QString recordFolder() const = 0;
};

class TDlgIChsQPStudy final : public TKXDlgRpSkinIntface, public qpstudy::TKXQPStudyTools {
    Q_OBJECT
public:
    TDlgIChsQPStudy(const TKXUiContext& ctx, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                    TDlgIChsQPStudyHost& host, QWidget* parent = nullptr);
    ~TDlgIChsQPStudy() override;

    void to_PaintInnerBkImg(bool) override {}

    bool ini_QUInfo(const TKXICQiPu* qpobj, bool jumpEnd);
    bool ini_QUInfo(const QString& text, bool jumpEnd);
    bool ini_QUInfo(const TKXOrvanSmcDgm* sminfo);
    void doGoJump_DxShow(qint32 step) { Mng_QPStudy->doqp_QP_goJump(step); }
    void doRfsh_GoStep(const QPoint& src, const QPoint& dst, qint32 pwchg);
    void toShow_QPStdStpNote(const QString& text);
    void add_GameInfo(const QString& text);
    void add_GameInfo(const QStringList& lines);
    void reset_GoImg() { Mng_QPStudy->to_ResizeBdSize(); }
    void load_LocalQPFile();

    // Handlers.
    void btns_Update() { upd_ToolBtnsByMode(); }
    void Btn_ClrInfoClick();
    void Btn_SaveSGFClick();
    void Btn_ShowCodClick() { Mng_QPStudy->to_PaintBoardCod(); }
    void Btn_TrsBoardClick();
    void CkBox_StSoundClick();
    void Btn_AddWhiteStoneClick() { Btn_AddPieceClick(qpstudy::kFirstColour); }
    void Btn_AddBlackStoneClick() { Btn_AddPieceClick(qpstudy::kSecondColour); }
    void Btn_SdScmDgmClick();
    void PMenu_ToRoomClick() { postDiagram(Room_Num); }
    void PMenu_ToHallClick() { postDiagram(-1); }
    void PMenu_ToGroupClick();
    // A piece of the set-up menus: colour 1 or 2, kind 1..6.
    void MN_PieceClick(qint32 col, qint32 kind);
    // The diagram menu's entries as they would be shown now.
    void prepare_DgmMenu();

    TKXICQPStudyMng& board() const { return *Mng_QPStudy; }

    bool Is_CanDgmToRm = true;
    // The window that opened this record, given back when this one closes.
    QPointer<QWidget> ownerdlg;

    QWidget* Panel_RtInfoBase = nullptr;
    QLabel* Label_InfoCap = nullptr;
    TKXImgGdiBitBtn* Btn_ClrInfo = nullptr;
    QPlainTextEdit* Memo_QPInfo = nullptr;
    QLabel* Label_ScmDgm = nullptr;
    TKXImgGdiBitBtn* Btn_SdScmDgm = nullptr;
    QPlainTextEdit* Memo_ScmDgm = nullptr;
    QWidget* Panel_LeftAllBase = nullptr;
    QWidget* Panel_TopBase = nullptr;
    TKXImgGdiBitBtn* Btn_ShowCod = nullptr;
    TKXImgGdiBitBtn* Btn_TrsBoard = nullptr;
    QWidget* Panel_BotBase = nullptr;
    QWidget* Panel_ToolBase = nullptr;
    ImageControl* Image_ToolBag = nullptr;
    ImageControl* Image_MnTlsBk = nullptr;
    ImageControl* Image_AddSt = nullptr;
    TKXImgGdiBitBtn* Btn_goStart = nullptr;
    TKXImgGdiBitBtn* Btn_goPres5 = nullptr;
    TKXImgGdiBitBtn* Btn_goPres = nullptr;
    TKXImgGdiBitBtn* Btn_goNext = nullptr;
    TKXImgGdiBitBtn* Btn_goNext5 = nullptr;
    TKXImgGdiBitBtn* Btn_goEnd = nullptr;
    TKXImgGdiBitBtn* Btn_Study = nullptr;
    TKXImgGdiBitBtn* Btn_Restore = nullptr;
    TKXImgGdiBitBtn* Btn_SaveSGF = nullptr;
    TKXImgGdiBitBtn* Btn_AddWhiteStone = nullptr;
    TKXImgGdiBitBtn* Btn_AddBlackStone = nullptr;
    TKXImgGdiBitBtn* Btn_AddCht = nullptr;
    TKXImgGdiBitBtn* Btn_ClearMark = nullptr;
    TKXImgGdiBitBtn* Btn_ClearSGF = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QMenu* PPMenu_AddWtSt = nullptr;
    QMenu* PPMenu_AddBkSt = nullptr;
    QMenu* PopMnu_SdDgm = nullptr;
    QAction* PMenu_ToRoom = nullptr;
    QAction* PMenu_ToHall = nullptr;
    QAction* PMenu_ToGroup = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool setUpIsComplete() override;

private:
    void ini_AllCtrls();
    TKXImgGdiBitBtn* makeButton(QWidget* parent, const char* name, const QString& caption, int width);
    void postDiagram(qint32 dest);
    qpstudy::DiagramMenu dgmMenu() const;
    void afterLoad();
    void Panel_TopBaseResize();
    void Panel_BotBaseResize();

    const TKXUiContext& ctx_;
    const TKXGoResourceMIX& resmix_;
    TDlgIChsQPStudyHost& host_;
    std::unique_ptr<TKXICQPStudyMng> Mng_QPStudy;
};

}  // namespace ichess
