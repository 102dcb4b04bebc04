/*
 * Each room request is flattened into a string list whose order is the parameter order of the
 * message the caller's trsid selects, while an application first passes through checks that decide
 * whether its send callback runs at all.
 */
#include "GameTrsBeans.h"
#include "MessageParams.h"

#include "client/model/TKXGoUserInfo.h"

namespace {

// A notice of 0 or 1 characters is not shown, but the application still counts as sent.
constexpr int kShortestNotice = 2;

}  // namespace

bool do_ApplyForGame(TKXGameApplyTarget& target, const platform::LanguageTexts& texts, const QString& usid,
                     const std::function<bool()>& send) {
    if (target.user_IsInPS(usid)) {
        target.do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
        return false;
    }
    const TKXGoUserInfo* user = target.get_UserInfo_InAll(usid);
    if (!user) return false;
    if (user->ustype_IsNormMng() || user->ustype_IsZKCntMng()) {
        target.Show_KXFMsgDlg(texts.text(QStringLiteral("ERR_ZKADM_NOTAPPGM")));
        return false;
    }
    // Built before send() runs, so the pointer from the hall's list is not used afterwards.
    const QString notice = target.get_GMApplyWebStr(*user);
    if (!send()) return false;
    if (notice.size() >= kShortestNotice) target.add_HallInfo(notice, true);
    return true;
}

void TKXGameTrsBean::applyGame(qint32 trsid, const QString& usid) {
    do_ApplyForGame(target_, texts_, usid, [&] { return sendTrs(trsid, {usid}); });
}

void TKXGameTrsBean::crtGameRoom(qint32 trsid, const QString& dsc, bool islock, const QString& rmpwd) {
    sendTrs(trsid, {dsc, flag(islock), rmpwd});
}

void TKXGameTrsBean::crtClassRoom(qint32 trsid, const QString& dsc, bool issd, qint32 mnyct, qint32 mnytp, qint32 grpid,
                                  const QString& rmpwd) {
    // Not the argument order: mnyct is declared before mnytp and grpid but travels last.
    sendTrs(trsid, {dsc, flag(issd), rmpwd, num(grpid), num(mnytp), num(mnyct)});
}

void TKXGameTrsBean::crtVirtualRoom(qint32 trsid, const QString& rmdsc, bool isonlygs) {
    sendTrs(trsid, {rmdsc, flag(isonlygs)});
}
