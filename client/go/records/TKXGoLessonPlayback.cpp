#include "TKXGoLessonPlayback.h"

#include "client/go/CKXGoRecdUtils.h"

#include <cmath>
#include <limits>

namespace {

using R = TKXGoRecdUtils;

constexpr qint64 kIlbcFrameBytes = 38;
// The clock counts tenths of a second in a qint32.
constexpr qint32 kMaxSeconds = std::numeric_limits<qint32>::max() / 10;

}  // namespace

bool TKXGoLessonPlayback::load(const QByteArray& compressed, int gameType) {
    *this = TKXGoLessonPlayback();
    QByteArray rec_data;
    if (!R::crt_DeCompsMsgData2(compressed, rec_data)) return false;
    int sdtype = 0;
    if (R::checkDataType(rec_data, sdtype) != gameType || !R::Is_SdType_Ok(sdtype)) return false;
    const qint32 seconds = R::get_RecTmVal(rec_data);
    if (seconds < 0 || seconds > kMaxSeconds) return false;
    Rcd_Sd_Type = sdtype;
    all_tm = seconds;
    sd_data = R::get_SoundData(rec_data, sdtype);
    msg_list = R::get_MSGData(rec_data);
    loaded_ = true;
    return true;
}

qint64 TKXGoLessonPlayback::seekGranule(int sdtype) {
    switch (sdtype) {
    case R::SoundGsm: return R::GsmBytesPerSecond;
    case R::SoundIlbc: return R::PcmFrameBytes;
    default: return kIlbcFrameBytes;
    }
}

QByteArray TKXGoLessonPlayback::playerVoice(qint64 offset, const IlbcDecoder& decodeIlbc) const {
    if (offset < 0 || offset >= sd_data.size()) return {};
    const QByteArray rest = sd_data.mid(offset);
    if (Rcd_Sd_Type != R::SoundIlbcNew) return rest;
    const qsizetype whole = rest.size() / kIlbcFrameBytes * kIlbcFrameBytes;
    if (whole == 0 || !decodeIlbc) return {};
    return decodeIlbc(rest.left(whole));
}

void TKXGoLessonPlayback::restart(const Apply& apply) {
    if (!msg_list.empty()) apply(*msg_list.front());
    ac_idx = 1;
    tm_idx = -1;
}

bool TKXGoLessonPlayback::tick(const Apply& apply) {
    ++tm_idx;
    if (ac_idx >= msg_list.size()) return stopDue();
    while (ac_idx < msg_list.size() && timeOf(ac_idx) < tm_idx) ++ac_idx;
    while (ac_idx < msg_list.size() && timeOf(ac_idx) == tm_idx) apply(*msg_list[ac_idx++]);
    return ac_idx >= msg_list.size() && stopDue();
}

bool TKXGoLessonPlayback::jumpTo(qint32 seconds, const Apply& apply) {
    const qint32 mark = seconds * 10;
    if (mark == tm_idx) return false;
    if (mark < tm_idx) restart(apply);
    return forwardTo(mark, apply);
}

bool TKXGoLessonPlayback::forwardTo(qint32 mark, const Apply& apply) {
    tm_idx = mark;
    while (ac_idx < msg_list.size() && timeOf(ac_idx) <= mark) apply(*msg_list[ac_idx++]);
    return ac_idx >= msg_list.size() && stopDue();
}

qint32 TKXGoLessonPlayback::targetSecond(int percent) const {
    // Rounded halves to even, as the other positions of the playback.
    return qint32(std::nearbyint(double(percent) / 100.0 * double(all_tm)));
}

qint64 TKXGoLessonPlayback::soundOffset(int percent) const {
    if (percent >= 100) return 0;
    const qint64 granule = seekGranule(Rcd_Sd_Type);
    qint64 a = qint64(std::nearbyint(double(percent) / 100.0 * double(sd_data.size())));
    if (a % granule) a += granule - a % granule;
    return a >= sd_data.size() ? 0 : a;
}
