#pragma once

// A recording stand-in for the main window's receivers of a Go game and of
// the disconnection notices.

#include "GameTrsBeans.h"
#include "GoPlayTargets.h"
#include "ProtocolFakes.h"

#include "client/model/TKXOrvanSmcDgm.h"

namespace gotest {

inline QString n(qint32 v) { return QString::number(v); }

inline QString ruleText(const TKXGOGameRuleInfo& r) {
    return QStringLiteral("%1/%2/%3 t%4 r%5 %6x y%7 g%8 o%9")
               .arg(r.time_base)
               .arg(r.time_sec)
               .arg(r.time_count)
               .arg(r.game_type)
               .arg(r.game_rule)
               .arg(r.game_road)
               .arg(r.yield_count)
               .arg(r.regt_count)
               .arg(prototest::yes(r.orbit_judge)) +
           QStringLiteral(" w%1 c%2").arg(r.white_yield).arg(r.stone_col);
}

// Records every receiver call as one line.
class RecordingTarget final : public TKXGoPlayTarget, public TKXDisconnectTarget {
public:
    explicit RecordingTarget(QString self = QStringLiteral("me")) : self_(std::move(self)) {}
    QString selfUserId() const override { return self_; }
    void dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& rule) override {
        log("ShowGmReqDlg", {n(roomid), ruleText(rule)});
    }
    void dotrs_GMPlayOK(qint32 roomid) override { log("GMPlayOK", {n(roomid)}); }
    void dotrs_GMPlayCancel(qint32 roomid) override { log("GMPlayCancel", {n(roomid)}); }
    void dotrs_GMBegin(qint32 roomid, const QString& black, bool isnet) override {
        log("GMBegin", {n(roomid), black, prototest::yes(isnet)});
    }
    void dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 x, qint32 y, qint32 col, qint32 bstime,
                           qint32 secct) override {
        log("PlayGoStone", {usid, n(roomid), n(x), n(y), n(col), n(bstime), n(secct)});
    }
    void dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) override {
        log("PlayPassOne", {usid, n(roomid), n(bstime), n(secct)});
    }
    void dotrs_GMRegRequest(qint32 roomid) override { log("GMRegRequest", {n(roomid)}); }
    void dotrs_GMRegResponse(qint32 roomid, bool agree) override {
        log("GMRegResponse", {n(roomid), prototest::yes(agree)});
    }
    void dotrs_GMSurrend(qint32 roomid) override { log("GMSurrend", {n(roomid)}); }
    void dotrs_GMStdOffRequest(qint32 roomid) override { log("GMStdOffRequest", {n(roomid)}); }
    void dotrs_GMStdOffResponse(qint32 roomid, bool agree) override {
        log("GMStdOffResponse", {n(roomid), prototest::yes(agree)});
    }
    void dotrs_GMTimeFlow(qint32 roomid) override { log("GMTimeFlow", {n(roomid)}); }
    void dotrs_GMAPPCalcReq(qint32 roomid) override { log("GMAPPCalcReq", {n(roomid)}); }
    void dotrs_GMAPPCalcRsp(qint32 roomid, bool agree) override {
        log("GMAPPCalcRsp", {n(roomid), prototest::yes(agree)});
    }
    void dotrs_GMContinue(qint32 roomid) override { log("GMContinue", {n(roomid)}); }
    void dotrs_GMCalcDeadStone(qint32 roomid, qint32 x, qint32 y, qint32 col) override {
        log("GMCalcDeadStone", {n(roomid), n(x), n(y), n(col)});
    }
    void dotrs_GMCalcDBAlive(qint32 roomid, qint32 x, qint32 y, qint32 col) override {
        log("GMCalcDBAlive", {n(roomid), n(x), n(y), n(col)});
    }
    void dotrs_GMCalOVERReq(qint32 roomid) override { log("GMCalOVERReq", {n(roomid)}); }
    void dotrs_GMCalResultReq(qint32 roomid, const QString& winner, const QString& score) override {
        log("GMCalResultReq", {n(roomid), winner, score});
    }
    void dotrs_GMCalAgreeRst(qint32 roomid) override { log("GMCalAgreeRst", {n(roomid)}); }
    void dts_RecSmcDgm(qint32 roomid, const TKXOrvanSmcDgm& d) override {
        log("RecSmcDgm", {n(roomid), d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note});
    }
    void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) override {
        log("DisConnectSomeOne", {n(rmid), usid, usnick});
    }
    void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& usid, const QString& usnick) override {
        log("DisConnectUserGmLose", {n(rmid), usid, usnick});
    }
    void dotrs_GmFailByDisconnect(qint32 rmid) override { log("GmFailByDisconnect", {n(rmid)}); }
    void dotrs_GMNotValid(qint32 rmid) override { log("GMNotValid", {n(rmid)}); }

    QStringList calls;

private:
    QString self_;
    void log(const char* name, const QStringList& args) { calls << QString::fromLatin1(name) + ' ' + args.join(' '); }
};

// A room frame whose operations beyond its number, type and game do nothing.
class NullFrame : public TKXGoFrameTarget {
public:
    void add_ChatMsg(const QString&) override {}
    void update_user(const TKXGoUserInfo&) override {}
    void doRec_UsOwnerId(const QString&) override {}
    void dRec_GmRdyCnl(const QString&, bool) override {}
    void dRec_GmRdyCnl_Err(qint32) override {}
    void dRec_GmUsPair(const QString&, const QString&, bool) override {}
    void dRec_UsRdyIf(const QStringList&) override {}
    void set_CanChat(bool) override {}
    void exit_Room() override {}
};

// A play room that does nothing; tests override what they look at.
class NullPlayRoom : public TKXGoPlayRoomTarget {
public:
    bool is_InGaming() const override { return false; }
    bool is_LkOnInGming() const override { return false; }
    void set_LkOnInGming(bool) override {}
    const TKXGoUserInfo* USER_ROOM() const override { return nullptr; }
    const TKXGoUserInfo* USER_CHALLENGER() const override { return nullptr; }
    void set_UserChallenger(const TKXGoUserInfo*) override {}
    void set_Rule(const TKXGOGameRuleInfo&) override {}
    void doGm_HeartBeat(bool) override {}
    void set_GameCancelSelf() override {}
    void set_RMType_GMLkOn() override {}
    void set_LkGMRule(const TKXGOGameRuleInfo&, bool) override {}
    void set_UserListGMOrder() override {}
    void set_GmUsRmShowInfo(const QString&, const QString&, const QString&, const QString&, qint32, qint32,
                            bool) override {}
    void set_RMType_GMPlay() override {}
    void dotm_ReContinueGameSelf(qint32, qint32, qint32, qint32, const QString&, bool, const QString&, qint32,
                                 const TKXGOGameRuleInfo&, const GoStoneList&, const QStringList&) override {}
    void dotm_ReContinueGameOther(qint32, qint32, qint32, qint32, const QString&, const QString&,
                                  const QString&) override {}
    void dotm_gmfail() override {}
    void dotm_gmtmoverflow(const QString&, const QString&) override {}
    void dotrs_SomeOneDisConnect(const QString&, const QString&) override {}
    void net_LkOnGMNTMngLoss(qint32) override {}
    void game_to_NtMngJudge(qint32) override {}
    void rec_UsScmDgm(const TKXOrvanSmcDgm&) override {}
};

}  // namespace gotest
