#pragma once

// The part of the rooms' frame host that room tests do not use: no list
// icons, no diagram posters' icons and levels, no full-screen contest
// windows, no user-information requests and no room bets. A test's own host derives from it and adds the rest.

#include "client/room/TKXGoFrameHost.h"

namespace roomtest {

class FrameHostStub : public TKXGoFrameHost {
public:
    QIcon listIcon(qint32) const override { return {}; }
    TKXGmFullScrWnd* get_GmFullScrDlg(qint32) const override { return nullptr; }
    void dotrs_ReqUserInfo(const QString&, bool) override {}
    // No icons, no levels.
    void doSet_UsWebScrLvAndIcImgUrl(const QString&, qint32, QString& usscrlv, QString& usimgstr) const override {
        usscrlv.clear();
        usimgstr.clear();
    }
    void dSnd_NwBet_BsClrIf(qint32, qint32) override {}
    void showDlg_RmBetIf(qint32, const TKXZKRmBetClrInfo&) override {}
    void closeDlg_RmBetIf(qint32) override {}
    void dNet_StsUs_Bet(qint32) override {}
    QString get_PropsName(qint32) const override { return {}; }
    QString get_PropsCountStr(const QString&, qint64, bool) const override { return {}; }
    TKXRmBetOverview* crt_RmBetOvew(QWidget&) override { return nullptr; }
    QString bet_area_maxct() const override { return {}; }
};

}  // namespace roomtest
