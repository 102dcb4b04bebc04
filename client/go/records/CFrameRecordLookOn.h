#pragma once

// The lesson replay room: a client-local room (number -100) that plays a
// recorded Go lesson back: the teacher's board actions, texts and diagrams
// at their recorded moments while the recorded voice plays, with pause,
// replay from the start and a seek bar.

#include "TKXGoLessonActions.h"
#include "TKXGoRecordRoomHost.h"
#include "TKXLessonReplayFrame.h"

#include "client/go/CKXGoStudyRMLookOnMng.h"

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;
class TDialogOrbitJudgeShow;

// What the replay room reaches of the main window beyond the frame host.
class TKXGoLessonReplayHost : public TKXGoRecordRoomHost, public TKXLessonReplayHost {
public:
    QString webFontFamily() const override = 0;
};

class TFrameRecordLookOn final : public TKXLessonReplayFrame, private TKXGoLessonReplayTarget {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNumber = -100;

    TFrameRecordLookOn(TKXGoFrameHost& host, TKXGoLessonReplayHost& rphost, TKXGoResourceMIX& resmix,
                       const TKXGoShowServices& services, QWidget* parent = nullptr);

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return kRmGoLessonReplay; }
    qint32 get_ChessType() const override { return 0; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool) override {}

    void Btn_ROrbitClick();
    void Btn_RStudyClick();

    TKXGoStudyRMLookOnMng& board() { return *Mng_LookOn; }
    TDialogOrbitJudgeShow* orbitDialog() const { return dlg_orbit; }

    QLabel* Label_BKNick;
    QLabel* Label_WTNick;
    QLabel* Label_GmType;
    QLabel* Label_GmCount;
    QLabel* Label_GMResult;
    QPushButton* Btn_ROrbit;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    // Opens a lesson file of the own folder; the form never shows it.
    QPushButton* Btn_LoadLocalRec = nullptr;

private:
    void ini_AllCtrls();
    QLabel* infoRow(QGridLayout& grid, int row, const char* hint);
    void reset_Board() override;
    void apply(const TKXGONETSERMessage& action) override { DoAction_ByMsg(action, *this); }
    void set_BoardVisible(bool visible) override { Mng_LookOn->set_Visible(visible); }
    void fill_RecordLabels();
    void clear_RecordLabels();

    // ---- recorded board actions
    void net_ResetBDSize(qint32 bdsz) override;
    void net_LoadSGFString(const QString& sgfstring) override;
    void net_GoJump(qint32 stnum) override { Mng_LookOn->go_ToNum(stnum); }
    void net_SetStudyPlay() override { Mng_LookOn->set_ToStudyPlay(false); }
    void net_SetStudyOnly() override { Mng_LookOn->set_ToStudyOnly(false); }
    void net_AddStone(qint32 x, qint32 y, qint32 col) override { Mng_LookOn->add_Stone(x, y, col, true); }
    void net_AddMark(qint32 x, qint32 y, QChar chr) override { Mng_LookOn->add_CNMark(x, y, chr); }
    void net_ClrMarks() override { Mng_LookOn->clear_Marks(false); }
    void net_GoPres() override { Mng_LookOn->go_Pres(false); }
    void net_GoPres5() override { Mng_LookOn->go_Pres5(); }
    void net_GoStart() override { Mng_LookOn->go_Start(false); }
    void net_GoNext() override { Mng_LookOn->go_Next(false); }
    void net_GoNext5() override { Mng_LookOn->go_Next5(); }
    void net_ClrSGF() override;
    void add_TextMsg(const QString& text) override { TKXLessonReplayFrame::add_TextMsg(text); }
    void add_SmcDgm(const TKXOrvanSmcDgm& dgm) override { TKXLessonReplayFrame::add_SmcDgm(dgm); }

    TKXGoLessonReplayHost& rphost_;
    TKXGoResourceMIX& resmix_;
    const TKXGoShowServices services_;
    std::unique_ptr<TKXGoStudyRMLookOnMng> Mng_LookOn;
    TDialogOrbitJudgeShow* dlg_orbit;
};
