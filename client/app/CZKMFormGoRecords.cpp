#include "CZKMFormGoRecords.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormRooms.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/res/ACMWaveOut.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/cilbc.h"
#include "platform/LanguageTexts.h"

#include <QFileDialog>

namespace {

constexpr qint32 kVoiceVolume = 100;

// "Caption(*.ext)|*.ext" as a file dialog's filter.
QString dialogFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(u'|');
    return bar < 0 ? filter : filter.left(bar);
}

}  // namespace

QString TZKMFormGoRecords::text(const char* key) const { return form_.langTexts().text(QLatin1String(key)); }

TZKMFormGoRecords::TZKMFormGoRecords(TZKMForm& form)
    : QObject(&form), form_(form), requests_(std::make_unique<TKXGoRecordRequests>(form.trsRoot())) {
    setObjectName(QStringLiteral("TZKMFormGoRecords"));
}

TZKMFormGoRecords::~TZKMFormGoRecords() = default;

TZKMFormGoRecords& TZKMFormGoRecords::of(TZKMForm& form) {
    auto* records = form.findChild<TZKMFormGoRecords*>(QStringLiteral("TZKMFormGoRecords"), Qt::FindDirectChildrenOnly);
    return records ? *records : *new TZKMFormGoRecords(form);
}

const TKXGoShowServices& TZKMFormGoRecords::showServices() {
    if (!services_) {
        TZKMFormPlayRoomHost& play = form_.playRoomHost();
        services_ = std::make_unique<TKXGoShowServices>(
            TKXGoShowServices{form_.langTexts(), play.queryBoxes(), play.soundOutput(), play.mouseCursorStyle()});
    }
    return *services_;
}

std::unique_ptr<TKXGoFrameInterface> TZKMFormGoRecords::crt_QPPcRoom() {
    auto room = std::make_unique<TFMGOQPPc>(form_.roomHost(), *this, form_.playRoomHost().resourceMix(), showServices());
    router_.setViewRoom(room.get());
    return room;
}

std::unique_ptr<TKXGoFrameInterface> TZKMFormGoRecords::crt_RecordLookOnRoom() {
    return std::make_unique<TFrameRecordLookOn>(form_.roomHost(), *this, form_.playRoomHost().resourceMix(),
                                                showServices());
}

// ---- both rooms

const TKXUiContext& TZKMFormGoRecords::uiContext() const { return form_.uiContext(); }

// The study window opens on the record; it shows the record's end.
void TZKMFormGoRecords::toShowStudyDlg_Go(const QString& sgfstr, qint32 rmid, bool cansdgm, qint32) {
    form_.goWatch().toShowStudyDlg_Go(sgfstr, rmid, 0, cansdgm);
}

void TZKMFormGoRecords::toShowStudyDlg_Go(const TKXOrvanSmcDgm& sdgobj, qint32 rmid, bool cansdgm) {
    form_.goWatch().toShowStudyDlg_Go(sdgobj.sdgm_qpinfo, rmid, 0, cansdgm);
}

void TZKMFormGoRecords::toggleFullScreen() { form_.playRoomHost().opt_FullScreen(); }

void TZKMFormGoRecords::refreshCaption() { form_.update_FormCaption(); }

void TZKMFormGoRecords::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

QString TZKMFormGoRecords::webFontFamily() const { return form_.playRoomHost().chat_FontFamily(); }

// ---- the record viewing room

QString TZKMFormGoRecords::ownUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

QString TZKMFormGoRecords::ownUserNick() const {
    return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString();
}

TKXQueryBoxes& TZKMFormGoRecords::queryBoxes() { return form_.queryBoxes(); }

QString TZKMFormGoRecords::recordFolder() const { return form_.get_QiPuRtPath_Go(); }

QString TZKMFormGoRecords::chooseOpenFile(const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(&form_, text("CAP_LOADSGFFILE"), folder, dialogFilter(filter));
}

// ---- the lesson replay room

const TKXZKContestDftRuleValues& TZKMFormGoRecords::rules() const {
    return form_.CNTRULE_DIC ? static_cast<const TKXZKContestDftRuleValues&>(*form_.CNTRULE_DIC) : defaultRules_;
}

std::unique_ptr<TACMWaveOut> TZKMFormGoRecords::makeWaveOut() {
    return std::make_unique<TACMWaveOut>(rules(), [] { return kVoiceVolume; }, makeDefaultPlaybackDevice());
}

QByteArray TZKMFormGoRecords::decodeIlbc(const QByteArray& frames) {
    if (!form_.RES_MIX) return {};
    const TKXIlbcCodec codec{form_.RES_MIX->ilbc_ini, form_.RES_MIX->ilbc_encoder, form_.RES_MIX->ilbc_decoder};
    qint32 count = 0;
    return dec_IlbcFrames(codec, frames, count);
}

QString TZKMFormGoRecords::get_ShowChatMsg(const QString& text) {
    return form_.chatLines().get_ShowChatMsg(QString(), text);
}

void TZKMFormGoRecords::opendlg_VdList() {
    form_.Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_FNC_NOTBUILT"), {text("CAP_LOADREC")}));
}

void TZKMFormGoRecords::doSDlg_SdVolCtrl(TACMWaveOut*) { form_.Show_KXFMsgDlg(text("MSG_NOTOPEN_SDVOL")); }
