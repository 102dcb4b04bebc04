#include "CZKMFormGnrl.h"

#include "CZKMForm.h"
#include "CZKMFormHall.h"

#include "client/model/TKXGoUserInfo.h"

namespace {

TKXWebMsgUtil::Context webContext(const TZKMForm& form) {
    return {form.langTexts(), form.RootPath_EXE, [](const QString& msg) { return msg; },
            [&form](int chstype) {
                static const char* const captions[] = {"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS", "CAP_CPPD", "CAP_CPWZQ"};
                return chstype >= 0 && chstype < 5 ? form.langTexts().text(QLatin1String(captions[chstype])) : QString();
            }};
}

}  // namespace

TZKMFormGnrl::TZKMFormGnrl(TZKMForm& form)
    : form_(form),
      webmsgs_(webContext(form)),
      handler_(form.trsRoot(), form.connection(), *this, *this, form.langTexts()) {}

void TZKMFormGnrl::registerMessages() { registerGnrlMessages(form_.trsRoot(), handler_); }

QString TZKMFormGnrl::get_CmInRmWebMsg(qint32 rmid, const QString& showmsg) const {
    return webmsgs_.get_CmInRmWebMsg(rmid, showmsg);
}

QString TZKMFormGnrl::get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const {
    return webmsgs_.get_NmMngSysWebMsg(showmsg, trshtml);
}

QString TZKMFormGnrl::get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const {
    return webmsgs_.get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct);
}

TFrameHallTarget* TZKMFormGnrl::frame_hall() {
    TZKMFormHall& hall = form_.hallSide();
    return hall.frame() ? &hall : nullptr;
}

// The own user exists from the start-up on; before that a blank stands in.
TKXGoUserInfo& TZKMFormGnrl::USER_INFO() { return form_.USER_INFO ? *form_.USER_INFO : noUser_; }

void TZKMFormGnrl::Show_KXFMsgDlg(const QString& showstr, qint32 showtm, bool istoapp) {
    form_.Show_KXFMsgDlg(showstr, showtm, istoapp);
}

void TZKMFormGnrl::dotrs_RspAddUserToSAct(qint32 usertype, const TKXGoUserInfo& usinfo) {
    if (TFrameHallTarget* hall = frame_hall()) hall->user_Add(usertype, usinfo, true);
}

void TZKMFormGnrl::dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) {
    if (TFrameHallTarget* hall = frame_hall()) hall->user_Delete(usertype, usid);
}

void TZKMFormGnrl::do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) {
    form_.do_ReceiveUsCmd(userid, cmdmsg);
}
