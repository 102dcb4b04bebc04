#pragma once

// The game information of the two chess games' relay rooms as the shared
// relay room keeps it: the first side (red, white) and black, by the game's
// field names (first: name, face id and level of the first side).

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/model/TKXChsRecordHeader.h"
#include "TKXRelayRoomFrame.h"

#include <QLineEdit>

template <class Info>
using TKXChsFirstSide = QString Info::*const[3];

template <class Info>
TKXRelayGameInfo relayInfoOf(const Info& g, const TKXChsFirstSide<Info>& first) {
    TKXRelayGameInfo info;
    info.name = {g.*first[0], g.bk_name};
    info.face = {g.*first[1], g.bk_faceid};
    info.level = {g.*first[2], g.bk_level};
    info.gmname = g.gm_name;
    info.lmtm = g.gm_lmttm;
    info.lmstptm = g.gm_stplmtm;
    info.lmsec = g.gm_lmtsec;
    info.secct = g.gm_lmtsecct;
    info.gmotherinfo = g.gm_otherinfo;
    return info;
}

template <class Info>
Info gameInfoOf(const TKXRelayGameInfo& info, const TKXChsFirstSide<Info>& first) {
    Info g;
    g.*first[0] = info.name[0];
    g.*first[1] = info.face[0];
    g.*first[2] = info.level[0];
    g.bk_name = info.name[1];
    g.bk_faceid = info.face[1];
    g.bk_level = info.level[1];
    g.gm_name = info.gmname;
    g.gm_lmttm = info.lmtm;
    g.gm_stplmtm = info.lmstptm;
    g.gm_lmtsec = info.lmsec;
    g.gm_lmtsecct = info.secct;
    g.gm_otherinfo = info.gmotherinfo;
    return g;
}

// The restored room of an operator who comes back; firstClock is the first
// side's clock in it.
template <class Restore, class Info, class Clock>
TKXRelayRoomState relayStateOf(const Restore& room, const TKXChsFirstSide<Info>& first, Clock Restore::*firstClock) {
    TKXRelayRoomState state;
    state.info = relayInfoOf(room.gminfo, first);
    state.gmstmod = room.gmstmod;
    state.qpsvd = room.qpsvd;
    state.gmresult = room.gminfo.gm_result;
    state.aubocusid = room.aubocusid;
    state.lftm = {(room.*firstClock).lftm, room.bk.lftm};
    state.sct = {(room.*firstClock).sct, room.bk.sct};
    return state;
}

// The game's handler's senders of the relay requests.
template <class Bean, class Info>
struct TKXChsRelaySenders {
    void (Bean::*info)(qint32, const Info&);
    void (Bean::*start)(qint32);
    void (Bean::*regret)(qint32);
    void (Bean::*midInfo)(qint32, qint32, const QString&);
    void (Bean::*over)(qint32, const QString&, const QString&, qint32);
    void (Bean::*save)(qint32);
    void (Bean::*keepLeave)(qint32);
    void (Bean::*deleteLeave)(qint32);
    void (Bean::*authorise)(qint32, const QString&);
};

// The relay room of a chess game: its requests go to the game's handler
// through the senders, the game information with the game's first side.
template <class Bean, class Info>
class TKXChsRelayRoomFrame : public TKXRelayRoomFrame {
public:
    using Senders = TKXChsRelaySenders<Bean, Info>;
    TKXChsRelayRoomFrame(TKXGoFrameHost& host, TKXRelayRoomHost& relayHost, const TKXRelayRoomLook& look,
                         const TKXChsFirstSide<Info>& first, const Senders& senders, QWidget* parent)
        : TKXRelayRoomFrame(host, relayHost, look, parent), first_(first), senders_(senders) {}

protected:
    virtual Bean& relayBean() = 0;

    // The buttons' caption fonts: the operations and the commentator's
    // authorisation in the normal or the big font as the game has them; the
    // study, the record upload and leaving in the big font.
    void set_ButtonFonts(const TKXUiFonts& fonts, bool bigOperations) {
        const KXFont& operations = bigOperations ? fonts.SFT_BIG : fonts.SFT_NORM;
        for (TKXImgGdiBitBtn* b :
             {Btn_SureGmInfo, Btn_GmStart, Btn_Regret, Btn_GmOver, Btn_UpGmInfo, Btn_EditTime, Btn_AuZtn})
            b->setS_Font(operations);
        for (TKXImgGdiBitBtn* b : {Btn_UpQP, Btn_Study, Btn_ExitRoom}) b->setS_Font(fonts.SFT_BIG);
    }

    // The relayed game for the study window: both players and their levels,
    // the game's name and the moves played.
    template <class Record, class Moves>
    void fill_StudyRecord(Record& record, const Moves& played) const {
        record.initial_sgf();
        setRecordPlayers(record, Record::kFirstSide, UserNm, {Edit_Level[0]->text(), Edit_Level[1]->text()});
        record.game_name = Edit_GMName->text();
        record.stone_id = {played.begin(), played.end()};
    }

    void snd_GmInfo(const TKXRelayGameInfo& info) override {
        (relayBean().*senders_.info)(get_RoomNum(), gameInfoOf<Info>(info, first_));
    }
    void snd_GmStart() override { send(senders_.start); }
    void snd_Regret() override { send(senders_.regret); }
    void snd_MidInfo(qint32 stidx, const QString& midinfo) override {
        (relayBean().*senders_.midInfo)(get_RoomNum(), stidx, midinfo);
    }
    void snd_GmOver(const QString& overinfo, qint32 rstmark) override {
        (relayBean().*senders_.over)(get_RoomNum(), overinfo, QString(), rstmark);
    }
    void snd_SaveQP() override { send(senders_.save); }
    void snd_KeepLeave() override { send(senders_.keepLeave); }
    void snd_DeleteLeave() override { send(senders_.deleteLeave); }
    void snd_AuthBoc(const QString& usid) override { (relayBean().*senders_.authorise)(get_RoomNum(), usid); }

private:
    void send(void (Bean::*request)(qint32)) { (relayBean().*request)(get_RoomNum()); }

    const TKXChsFirstSide<Info>& first_;
    const Senders& senders_;
};
