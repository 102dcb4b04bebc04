#include "TKXSclLessonRecorder.h"

#include "CKXGoLessonBoardMng.h"
#include "CKXGoRecdUtils.h"

#include "platform/TextSafety.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr qint32 kTicksPerSecond = 10;
}  // namespace

void TKXSclLessonRecorder::start(const QByteArray& snapshot) {
    recording_ = true;
    paused_ = false;
    tm_mark_ = 1;
    sound_.clear();
    sound_.reserve(kSoundBufferBytes);
    actions_ = snapshot;
}

bool TKXSclLessonRecorder::tick() {
    if (!recording_ || paused_) return false;
    ++tm_mark_;
    return tm_mark_ >= TKXGoRecdUtils::AutoStopTenths;
}

void TKXSclLessonRecorder::append_Action(const QByteArray& frame) {
    if (recording_) actions_.append(frame);
}

bool TKXSclLessonRecorder::append_Voice(const QByteArray& coded) {
    if (!recording_ || paused_) return false;
    if (sound_.size() + coded.size() > kSoundBufferBytes) return false;
    sound_.append(coded);
    return true;
}

QByteArray TKXSclLessonRecorder::finish() {
    const QByteArray unit = TKXGoRecdUtils::crt_OrvanRecData(TKXGoRecdUtils::GameGo, sound_, actions_,
                                                             tm_mark_ / kTicksPerSecond, qint32(sound_.size()));
    drop();
    return unit;
}

void TKXSclLessonRecorder::drop() {
    recording_ = false;
    paused_ = false;
    sound_ = QByteArray();
    actions_ = QByteArray();
}

QByteArray TKXSclLessonRecorder::snapshotOf(const TKXGoLessonBoardMng& board, const QString& sgfText) {
    using M = TKXGoLessonBoardMng;
    using R = TKXGoRecdUtils;
    const TKXGoSGFInfo& sgf = board.SGF_Info();
    qint32 index = board.St_Index();
    if (index < 1) index = board.Yd_index() == 1 ? 0 : (sgf.add_stones.isEmpty() ? 0 : -1);
    switch (board.Now_Mod) {
    case M::kModFreeStudy:
        return R::crtMsgBts_IniD(board.Go_Road(), board.SingleStoneList(), board.St_AddStones(), board.SgPlay_Marks(),
                                 board.St_Marks());
    case M::kModRecord:
        return R::crtMsgBts_IniB(sgfText, index);
    case M::kModRecordStudy:
        return R::crtMsgBts_IniC(sgfText, index, board.St_AddStones(), board.St_Marks());
    default:
        return R::crtMsgBts_IniA(board.Go_Road(), board.Logic_Board().play_history().stone_id, board.SgPlay_Marks());
    }
}

QString TKXSclLessonRecorder::lessonPath(const QString& programFolder, const QString& name) {
    const QString safe = platform::sanitizeFileName(name.trimmed(), QString());
    if (safe.isEmpty()) return {};
    return QDir(programFolder).filePath(QStringLiteral("self/") + safe + u'.' +
                                        TKXGoRecdUtils::fileExtension(TKXGoRecdUtils::GameGo));
}

bool TKXSclLessonRecorder::writeLesson(const QString& path, const QByteArray& unit) {
    if (unit.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(unit) == unit.size() && file.commit();
}
