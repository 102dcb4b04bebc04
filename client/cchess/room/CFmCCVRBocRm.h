#pragma once

// The Chinese chess commentator's broadcast room: the commentator follows
// the relayed game on the big board, browses it and studies variations
// with letter marks; every step reaches the watchers. A study is posted as
// a diagram with a note. Leaving pauses the broadcast, or ends it and
// deletes the room.

#include "TKXCCBocRoomFrame.h"

#include "client/cchess/TKXCCVRGmBocMng.h"

#include <memory>

class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;

class TFmCCVRBocRm final : public TKXCCBocRoomFrame,
                           public cchess::TFmCCVRBocRmTarget,
                           private cchess::TKXCCBocMngSender {
    Q_OBJECT
public:
    static constexpr int kMaxNote = 200;

    TFmCCVRBocRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                 TKXCChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmCCVRBocRm() override;

    qint32 get_RoomType() const override { return kRmBocCommentator; }
    // Closing the tab pauses the broadcast.
    void exit_Room() override { extRm_BocPause(); }

    // ---- the relayed game (the Chinese chess handler)
    void ini_FstSetInfo(const cchess::TKXCCBocOpening& opening) override;
    void add_userList(const QStringList& uslist) override { TKXCCBocRoomFrame::add_userList(uslist); }
    void ntRc_GmStart() override;
    void ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm, qint32 rdsct, qint32 bklftm,
                     qint32 bksct) override;
    void ntRc_GmRegretOne() override;

    // ---- the commentator's tools
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClrMarkClick();
    void Btn_UpChangeClick();
    void extRm_BocPause();
    void extRm_BocOver();

    cchess::TKXCCVRGmBocMng& Boc_BdMng() const { return *Boc_BdMng_; }

    // ---- controls
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QCheckBox* ChkBox_Add;
    QPushButton* Btn_ClrMark;
    QPlainTextEdit* Memo_GmVaryText;
    QPushButton* Btn_UpChange;
    QMenu* PMU_ExtRm;
    QAction* Mnu_ExtMtnRm;
    QAction* Mnu_ExtDelRm;

protected:
    cchess::TKXCCShowManagerInterface& bigBoard() const override;
    qint32 do_Step(Step step) override;
    qint32 shown_StIdx() const override;
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override;
    void on_BocDgmAdded() override;

private:
    // ---- TKXCCBocMngSender: the board's steps to the watchers
    void snd_ChgSts(qint32 nowsts, qint32 stidx) override;
    void snd_GoStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override;
    void snd_AddMark(qint32 posx, qint32 posy, const QString& admk) override;
    void snd_ClrMark() override;
    void snd_BkOne(qint32 stidx) override;
    void snd_Bk5(qint32 stidx) override;
    void snd_BkSt() override;
    void snd_GNOne(qint32 stidx) override;
    void snd_GN5(qint32 stidx) override;
    void show_Notice(const char* key) override;

    void ini_Tools();
    void upd_BocCtrlState();
    void close_Tab();

    bool closing_ = false;
    std::unique_ptr<cchess::TKXCCVRGmBocMng> Boc_BdMng_;
};
