#pragma once

// The web broadcast room: a room tab that shows a broadcast hosted on the
// web, with the room's message in its title. The pane shows a local page
// (the server's texts escaped) from which the user opens the broadcast's
// address in the system's browser; only http and https addresses of
// reasonable length are offered. Managers edit the room's message and
// delete the room; both take effect when the hall reports them.

#include "TKXNetBocRoomHost.h"

#include "client/room/TKXNoSchoolRoomFrame.h"

class QAction;
class QMenu;
class TKXImgGdiBitBtn;
class WebPane;

class TFmNetBoc final : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    // The longest address the room offers to open.
    static constexpr int kMaxUrlLength = 2048;

    TFmNetBoc(TKXGoFrameHost& host, TKXNetBocRoomHost& bocHost, QWidget* parent = nullptr);

    void ini_NtBocRmInfo(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg);
    // Loads the room's page into the pane; errors leave the pane as it was.
    void ini_WebPage_Boc();
    void reRefsh_WebPage_Boc();
    QString get_NetBocUrl() const { return rm_nturl; }
    QString get_RoomMsg() const { return rm_msg; }
    // The hall reported a new message: the title and the page follow it.
    void upd_RoomMsg(const QString& nwmsg);
    // Whether the room offers to open an address: http or https with a
    // host, at most kMaxUrlLength characters.
    static bool is_OpenableUrl(const QString& url);

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX&) override {}
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmWebBroadcast; }
    void add_user(const TKXGoUserInfo*, bool) override {}
    void del_user(const QString&) override {}
    void update_user(const TKXGoUserInfo&) override {}
    qint32 get_ChessType() const override { return rm_chstp; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString&) override {}
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override;
    // The title without the room message: the caption of a new tab.
    QString get_RoomTitle() const;

    // ---- controls
    void Btn_RefreshClick() { reRefsh_WebPage_Boc(); }
    void Btn_RExtRoom2Click() { exit_Room(); }
    void Btn_MngOpeClick();
    void Mnu_UpdMsgClick();
    void Mnu_DelRmClick();
    // The user asks for the broadcast page from the pane.
    void open_NetBocPage();

    QWidget* Pnl_LftBase;
    WebPane* Wbw_NetBoc;
    QWidget* Pnl_BtnUs;
    TKXImgGdiBitBtn* Btn_Refresh;
    TKXImgGdiBitBtn* Btn_RExtRoom2;
    QWidget* Pnl_BtnMng;
    TKXImgGdiBitBtn* Btn_MngOpe;
    QMenu* PMnu_MngOpe;
    QAction* Mnu_UpdMsg;
    QAction* Mnu_DelRm;

private:
    void ini_AllCtrls();
    void Pnl_LftBaseResize();
    QString pageHtml() const;

    TKXNetBocRoomHost& bocHost_;
    qint32 rm_chstp = 0;
    QString rm_nturl;
    QString rm_msg;
};
