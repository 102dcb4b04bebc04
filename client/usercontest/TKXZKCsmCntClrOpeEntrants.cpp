// The record's registration checks and its entrant bookkeeping.

#include "TKXZKCsmCntClrOpe.h"
#include "TKXZKCsmCntRgsRstnOpe.h"

#include <cstdlib>

using namespace usercontest;

namespace {

// Decides who may register for a contest, on which side and with what refusal text, and keeps the
// record's entrant map in step with the rest of the record. The contest kind steers nearly
// everything: kinds 11 to 14 have numbered sides, 15 and 16 have none, and 13 and 16 open
// registration through their own status field instead of the registration stage. The checks read
// the record and the current user from env_, while the add, replace, move and delete methods
// change the entrant map. Sides are numbered from 1 but stored in entrants and investments as
// decimal text, so comparisons go through QString::number or sideOf. Several checks also lean on
// the investment helpers, because a user's money and registration must agree.
bool hasSides(qint32 kind) { return kind >= 11 && kind <= 14; }
bool noSides(qint32 kind) { return kind == 15 || kind == 16; }
bool ownRegistration(qint32 kind) { return kind == 13 || kind == 16; }

}  // namespace

// The empty check keeps an entrant without an id from matching a current user who has none either.
bool TKXZKCsmCntClrOpe::isSelf(const TKXZKCsmCntUserInfo& entrant) const {
    return env_.self && !env_.self->user_id.isEmpty() && entrant.csmctuser_id == env_.self->user_id;
}

bool TKXZKCsmCntClrOpe::selfIsEntrant() const {
    return env_.self && rec_.get_OneRgsUsInfo(env_.self->user_id) != nullptr;
}

// Either the id or the nickname is enough. An empty owner field is skipped, so a blank record does
// not turn a blank user into the creator.
bool TKXZKCsmCntClrOpe::Is_SelfIsCntCreater() const {
    if (!env_.self) return false;
    return (!rec_.zkcsmct_owuserid.isEmpty() && env_.self->user_id == rec_.zkcsmct_owuserid) ||
           (!rec_.zkcsmct_owusernick.isEmpty() && env_.self->user_nickname == rec_.zkcsmct_owusernick);
}

// Kinds 15 and 16 share row 0 whatever side is passed. Other kinds use row side - 1, so side 2
// reads row 1 and side 0 gives null. Callers must handle null, which also covers a list shorter
// than the side number.
const TKXZKCsmCntRgsRstnInfo* TKXZKCsmCntClrOpe::restrictionOf(qint32 side) const {
    const qint32 index = noSides(rec_.zkcsmct_cttype) ? 0 : side - 1;
    if (index < 0 || size_t(index) >= rec_.zkcsmct_rrgslist.size()) return nullptr;
    return &rec_.zkcsmct_rrgslist[size_t(index)];
}

// Side numbers start at 1 and the name list at 0. Anything outside 1 to sideCount() gives an empty
// name, so the 0 that stands for an unresolved side can be passed in directly.
QString TKXZKCsmCntClrOpe::sideName(qint32 side) const {
    return side >= 1 && side <= sideCount() ? rec_.zkcsmct_gpnmlist.at(side - 1) : QString();
}

// Answers whether registering is possible on at least one side. Kinds 15 and 16 are handed to the
// overload with side 0, which restrictionOf maps to row 0.
bool TKXZKCsmCntClrOpe::can_RgsCsmCt() const {
    if (selfManages()) return false;
    const qint32 kind = rec_.zkcsmct_cttype;
    if (noSides(kind)) return can_RgsCsmCt(0);
    // Kind 13 looks at no restriction row here; those are applied once a side is named, in the
    // overload and in chk_ToRgsCsmct.
    if (kind == 13) return rec_.zkcsmct_gdbrgsstus == 1 && !cntStg_IsOver() && !selfIsEntrant();
    if (!Is_InRgsStg() || !rec_.zkcsmct_stgisactive || selfIsEntrant()) return false;
    QString reason;
    // One accepting row is enough. The reason text is dropped because this method returns a plain
    // yes or no.
    for (const TKXZKCsmCntRgsRstnInfo& rstn : rec_.zkcsmct_rrgslist)
        if (TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs(rstn, rec_.zkcsmct_chstype, env_.self, env_, reason)) return true;
    return false;
}

bool TKXZKCsmCntClrOpe::can_RgsCsmCt(qint32 side) const {
    if (selfManages()) return false;
    const qint32 kind = rec_.zkcsmct_cttype;
    bool answer = false;
    QString reason;
    // Kind 16 is judged by its own registration status first. That answer stands as the result
    // when the general registration stage is closed, which is why the later exits return answer
    // instead of false.
    if (kind == 16) {
        if (rec_.zkcsmct_gdbrgsstus != 1 || cntStg_IsOver() || selfIsEntrant() || rec_.zkcsmct_rrgslist.empty())
            return false;
        answer =
            TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs(rec_.zkcsmct_rrgslist[0], rec_.zkcsmct_chstype, env_.self, env_, reason);
    }
    // Kind 13 opens with its status field at 1 until the contest is over; the other kinds need the
    // registration stage and its active flag together.
    const bool open =
        kind == 13 ? rec_.zkcsmct_gdbrgsstus == 1 && !cntStg_IsOver() : Is_InRgsStg() && rec_.zkcsmct_stgisactive;
    if (!open || selfIsEntrant()) return answer;
    const TKXZKCsmCntRgsRstnInfo* rstn = restrictionOf(side);
    if (!rstn) return answer;
    return TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs(*rstn, rec_.zkcsmct_chstype, env_.self, env_, reason);
}

// Gives the final verdict on one side together with the text to show. The tests run from contest
// state to the user's own state to the restriction row, so msg names the first obstacle met. A
// missing restriction row fails with msg left empty, so a caller cannot rely on having text after
// a false.
bool TKXZKCsmCntClrOpe::chk_ToRgsCsmct(qint32 side, QString& msg) const {
    msg.clear();
    const TKXZKCsmCntRgsRstnInfo* rstn = restrictionOf(side);
    if (!rstn) return false;
    const qint32 kind = rec_.zkcsmct_cttype;
    if (!ownRegistration(kind)) {
        if (!Is_InRgsStg()) {
            msg = env_.text("ZKCSMCT_RLM_NOINSG");
            return false;
        }
        if (!rec_.zkcsmct_stgisactive) {
            msg = env_.text("ZKCSMCT_RLM_NOACTV");
            return false;
        }
    } else if (cntStg_IsOver() || rec_.zkcsmct_gdbrgsstus != 1) {
        msg = env_.text("ZKCSMCT_RLM_NOACTV");
        return false;
    }
    if (selfIsEntrant()) {
        msg = env_.text("ZKCSMCT_RLM_BEINCT");
        return false;
    }
    QString backed;
    qint32 backedSide = -1;
    // Money already placed binds the user: registration must be on the side that was backed. With
    // side 2 backed, asking for side 1 is refused and side 2 goes on to the restriction check.
    if (get_SelfIjtName(backed, backedSide)) {
        // Kind 15 backs a nickname instead of a side, so the user may register only if the money
        // is on his or her own nickname.
        if (kind == 15) {
            if (env_.self && backed != env_.self->user_nickname) {
                msg = env_.fill("ZKCSMCT_MSG_RGSIJTN3", {backed});
                return false;
            }
        } else if (backedSide != side) {
            msg = env_.fill(Is_SelfIsCntCreater() ? "ZKCSMCT_MSG_RGSIJTN2" : "ZKCSMCT_MSG_RGSIJTN", {backed});
            return false;
        }
    }
    return TKXZKCsmCntRgsRstnOpe::Is_UsCanRgs(*rstn, rec_.zkcsmct_chstype, env_.self, env_, msg);
}

// Reports whether registration can be paused or resumed; both flags may end up false. For kinds 13
// and 16, status 1 allows stopping and 2 allows continuing.
void TKXZKCsmCntClrOpe::doShk_GdbEnb(bool& maystop, bool& maycontinue) {
    maystop = maycontinue = false;
    if (ownRegistration(rec_.zkcsmct_cttype)) {
        maystop = rec_.zkcsmct_gdbrgsstus == 1;
        maycontinue = rec_.zkcsmct_gdbrgsstus == 2;
        return;
    }
    // Other kinds do not use this status, so asking also resets it to 0 in the record. The call is
    // therefore not a pure query.
    rec_.zkcsmct_gdbrgsstus = 0;
    if (Is_InRgsStg()) {
        maystop = rec_.zkcsmct_stgisactive;
        maycontinue = !rec_.zkcsmct_stgisactive;
    }
}

// True means that none of the nicknames is registered yet. The first one found stops the scan and
// is named in msg; an empty list is refused with its own text.
bool TKXZKCsmCntClrOpe::chk_MUsBeRgsd(const QStringList& nicks, QString& msg) const {
    if (nicks.isEmpty()) {
        msg = env_.text("USGP_MSG_SRUSEMP");
        return false;
    }
    for (const QString& nick : nicks) {
        if (get_OneRgsUsInfo_UsNick(nick)) {
            msg = env_.fill("ZKCSMCT_MNG_MUSBR", {nick});
            return false;
        }
    }
    return true;
}

// The creator's money on another side than side s.
QString TKXZKCsmCntClrOpe::failOnOtherSide(const QString& nick, const QString& backed, qint32 side) const {
    // The backed side is compared as text, so "2" matches side 2. An empty result means no
    // conflict, and the callers test for exactly that.
    if (backed == QString::number(side)) return {};
    return env_.fill("ZKCSMCT_MNG_MUSJT", {nick, sideName(sideOf(backed, sideCount()))});
}

// Checks that no listed user has money on a side other than the given one; users without an
// investment pass. An empty list returns false with msg untouched.
bool TKXZKCsmCntClrOpe::chk_MUsBeIjtd(const QStringList& nicks, qint32 side, QString& msg) const {
    if (nicks.isEmpty()) return false;
    const QString t = QString::number(side);
    const QString& owasg = rec_.zkcsmct_owasgwin;
    // The creator's backing lives in its own fields and not in the investment map, so it needs
    // this separate test. The value "0" means no side was chosen and cannot conflict.
    if (nicks.contains(rec_.zkcsmct_owusernick) && owasg != QLatin1String("0") && owasg != t) {
        msg = env_.fill("ZKCSMCT_MNG_MUSJT", {rec_.zkcsmct_owusernick, get_OwnAssWin_ShowStr()});
        return false;
    }
    for (const auto& [id, ijt] : rec_.zkcsmct_jnvtmap) {
        if (!nicks.contains(ijt.csmctjvt_usernick)) continue;
        // In kind 15 the backed value is a nickname, so an investor being registered must have
        // backed himself or herself.
        if (rec_.zkcsmct_cttype == 15) {
            if (ijt.csmctjvt_asgnwin != ijt.csmctjvt_usernick) {
                msg = env_.fill("ZKCSMCT_MNG_MUSJT2", {ijt.csmctjvt_usernick, ijt.csmctjvt_asgnwin});
                return false;
            }
        } else if (const QString fail = failOnOtherSide(ijt.csmctjvt_usernick, ijt.csmctjvt_asgnwin, side);
                   !fail.isEmpty()) {
            msg = fail;
            return false;
        }
    }
    return true;
}

// Works like chk_MUsBeIjtd but looks users up by id, in the order of the list, so the first
// offending id decides the message.
bool TKXZKCsmCntClrOpe::chk_MUsBeIjtd_UsId(const QStringList& ids, qint32 side, QString& msg) const {
    if (ids.isEmpty()) return false;
    const QString t = QString::number(side);
    const QString& owasg = rec_.zkcsmct_owasgwin;
    for (const QString& id : ids) {
        if (!rec_.zkcsmct_owuserid.isEmpty() && id == rec_.zkcsmct_owuserid) {
            if (owasg != QLatin1String("0") && owasg != t) {
                msg = env_.fill("ZKCSMCT_MNG_MUSJT", {rec_.zkcsmct_owusernick, get_OwnAssWin_ShowStr()});
                return false;
            }
            // The creator has been judged by the owner fields, so the investment map is not
            // consulted for that id.
            continue;
        }
        const TKXZKCsmCntJnVntInfo* ijt = rec_.get_OneIjtInfo(id);
        if (!ijt) continue;
        const TKXZKCsmCntUserInfo* entrant = rec_.get_OneRgsUsInfo(id);
        // The nickname comes from the entrant map. A user who has invested but is not registered
        // has none there, so the message shows the id instead.
        const QString nick = entrant ? entrant->csmctuser_nick : QStringLiteral("usid=") + id;
        if (const QString fail = failOnOtherSide(nick, ijt->csmctjvt_asgnwin, side); !fail.isEmpty()) {
            msg = fail;
            return false;
        }
    }
    return true;
}

// The own playing status is set to 1 only when all conditions hold: the caller asks for it, the
// kind is 16, the added entrant is the current user, and the playing stage is active. The result
// is null when the record hands back no entrant.
TKXZKCsmCntUserInfo* TKXZKCsmCntClrOpe::add_OneRgsUsInfo(const TKXZKCsmCntUserInfo* entrant, bool ownstatus) {
    TKXZKCsmCntUserInfo* added = rec_.add_OneRgsUsInfo(entrant);
    if (added && ownstatus && rec_.zkcsmct_cttype == 16 && isSelf(*added) && Is_InGmingStg() &&
        rec_.zkcsmct_stgisactive)
        rec_.zkcsmct_plgstatus_self = 1;
    return added;
}

// Replaces the whole entrant map. The argument must not be the record's own map, since that is
// emptied before the copy loop reads it.
void TKXZKCsmCntClrOpe::upd_AllRgsUsInfo(const std::map<QString, TKXZKCsmCntUserInfo>& entrants) {
    rec_.zkcsmct_usermap.clear();
    for (const auto& [id, entrant] : entrants) add_OneRgsUsInfo(&entrant, rec_.zkcsmct_cttype == 16);
}

// Removing the current user also resets the own playing status, undoing what add_OneRgsUsInfo may
// have set. An unknown id erases nothing.
void TKXZKCsmCntClrOpe::del_OneRgsUsInfo(const QString& usid) {
    if (env_.self && usid == env_.self->user_id) rec_.zkcsmct_plgstatus_self = 0;
    rec_.zkcsmct_usermap.erase(usid);
}

void TKXZKCsmCntClrOpe::del_SomeRgsUsInfo(const QStringList& ids) {
    auto& rows = rec_.zkcsmct_nowvtlist;
    for (const QString& id : ids) {
        del_OneRgsUsInfo(id);
        // In kind 13 a removed user must not stay in the current pairing, so the first row naming
        // that id on either seat goes too. Earlier rounds in the history list are kept.
        if (rec_.zkcsmct_cttype != 13) continue;
        const auto row = std::find_if(rows.begin(), rows.end(), [&id](const TKXZKCntUsVsTableInfo& r) {
            return r.usvt_usid_1 == id || r.usvt_usid_2 == id;
        });
        if (row != rows.end()) rows.erase(row);
    }
}

// The old side is ignored and unknown ids are skipped. The new side is stored as decimal text, the
// form get_RgsUsLst compares against.
void TKXZKCsmCntClrOpe::dorgsus_move(qint32, qint32 newside, const QStringList& ids) {
    for (const QString& id : ids) {
        const auto found = rec_.zkcsmct_usermap.find(id);
        if (found != rec_.zkcsmct_usermap.end()) found->second.csmctuser_appwhich = QString::number(newside);
    }
}

// The map is keyed by id, so this is a linear scan, and with equal nicknames the lowest id wins.
// The pointer is good until that entrant is erased or the map is cleared.
const TKXZKCsmCntUserInfo* TKXZKCsmCntClrOpe::get_OneRgsUsInfo_UsNick(const QString& nick) const {
    for (const auto& [id, entrant] : rec_.zkcsmct_usermap)
        if (entrant.csmctuser_nick == nick) return &entrant;
    return nullptr;
}

// Returns pointers into the entrant map in id order, so the list must not outlive a deletion or
// replacement of entrants. Kinds without sides and side numbers out of range give an empty list.
std::vector<const TKXZKCsmCntUserInfo*> TKXZKCsmCntClrOpe::get_RgsUsLst(qint32 side) const {
    std::vector<const TKXZKCsmCntUserInfo*> list;
    const qint32 kind = rec_.zkcsmct_cttype;
    if (!hasSides(kind) || side < 1 || side > (kind == 14 ? 4 : 2)) return list;
    const QString t = QString::number(side);
    for (const auto& [id, entrant] : rec_.zkcsmct_usermap)
        if (entrant.csmctuser_appwhich == t) list.push_back(&entrant);
    return list;
}

// Slot side - 1 holds the count, so side 3 is counted in slot 2. Kinds 15 and 16 give four zeros,
// which is why chk_RgsUsList uses the map size for them.
std::array<qint32, 4> TKXZKCsmCntClrOpe::get_RgsUsCount() const {
    std::array<qint32, 4> counts{};
    if (!hasSides(rec_.zkcsmct_cttype)) return counts;
    const qint32 sides = rec_.zkcsmct_cttype == 14 ? 4 : 2;
    for (const auto& [id, entrant] : rec_.zkcsmct_usermap) {
        const qint32 side = sideOf(entrant.csmctuser_appwhich, sides);
        if (side > 0) ++counts[size_t(side - 1)];
    }
    return counts;
}

QString TKXZKCsmCntClrOpe::get_GpNameWithRgsAsg(const TKXZKCsmCntUserInfo& entrant) const {
    if (rec_.zkcsmct_cttype == 15) return {};
    return sideName(sideOf(entrant.csmctuser_appwhich, sideCount()));
}

// Tests whether the numbers registered allow the contest to run, with limits taken from
// env_.rules. A false from a known kind comes with a message built from those same limits.
bool TKXZKCsmCntClrOpe::chk_RgsUsList(QString& msg) const {
    const auto& r = env_.rules;
    const auto c = get_RgsUsCount();
    const qint64 all = qint64(rec_.zkcsmct_usermap.size());
    const auto within = [](qint64 n, qint32 least, qint32 most) { return n >= least && n <= most; };
    const auto kindText = [this](qint32 kind) { return env_.text(kindKey(kind)); };
    const auto gapMsg = [&](qint32 kind, qint32 least, qint32 most, qint32 gap) {
        // A permitted gap of zero or less selects the wording for equal sides.
        return env_.fill(gap <= 0 ? "ZKGM_VT_DBMSGEAQ" : "ZKGM_VT_DBMSGEGP",
                         {kindText(kind), QString::number(least), QString::number(most), QString::number(gap)});
    };
    switch (rec_.zkcsmct_cttype) {
    case 11:
        if (within(c[0], r.csmus_fq_min, r.csmus_fq_max) && within(c[1], r.csmus_fq_min, r.csmus_fq_max) &&
            std::abs(c[1] - c[0]) <= r.csmus_gap_fq)
            return true;
        msg = env_.text("ZKGM_VT_FQMSG");
        return false;
    case 12:
        // Both sides must be in range and close to each other. With limits 2 to 8 and a gap of 1,
        // counts 5 and 6 pass, while 5 and 7 fail because 2 exceeds 1.
        if (within(c[0], r.csmus_pdb_min, r.csmus_pdb_max) && within(c[1], r.csmus_pdb_min, r.csmus_pdb_max) &&
            std::abs(c[1] - c[0]) <= r.csmus_gap_pdb)
            return true;
        msg = gapMsg(12, r.csmus_pdb_min, r.csmus_pdb_max, r.csmus_gap_pdb);
        return false;
    case 13:
        // Kind 13 has a minimum per side but no upper limit or gap rule here.
        if (c[0] >= r.csmus_gdb_min && c[1] >= r.csmus_gdb_min) return true;
        msg = env_.fill("ZKGM_VT_GDBMTGM", {kindText(13), QString::number(r.csmus_gdb_min)});
        return false;
    case 14: {
        // The message is prepared up front because two exits in the loops need it, so msg is
        // filled even when the check succeeds.
        msg = gapMsg(14, r.csmus_gpg_min, r.csmus_gpg_max, r.csmus_gap_gpg);
        // A set count other than 2 or 3 is treated as 4. The loops then compare each pair of sides
        // once.
        const qint32 sides = rec_.zkcsmct_setcount == 2 ? 2 : rec_.zkcsmct_setcount == 3 ? 3 : 4;
        for (qint32 i = 0; i < sides; ++i) {
            if (!within(c[size_t(i)], r.csmus_gpg_min, r.csmus_gpg_max)) return false;
            for (qint32 j = i + 1; j < sides; ++j)
                if (std::abs(c[size_t(i)] - c[size_t(j)]) > r.csmus_gap_gpg) return false;
        }
        return true;
    }
    case 15:
        if (within(all, r.csmus_prt_min, r.csmus_prt_max)) return true;
        msg = env_.fill("ZKGM_VT_PTMSG",
                        {kindText(15), QString::number(r.csmus_prt_min), QString::number(r.csmus_prt_max)});
        return false;
    case 16:
        if (all >= r.csmus_plg_min) return true;
        msg = env_.fill("ZKGM_VT_CMUSMIN", {kindText(16), QString::number(r.csmus_plg_min)});
        return false;
    default: msg.clear(); return false;
    }
}

bool TKXZKCsmCntClrOpe::get_UsRgsLmt_ShowStr(qint32 mark, QString& text) const {
    // Marks outside 0 to 3 clear the text yet return true, while 0 yields a text and returns
    // false. Callers must not read the result as "text present".
    if (mark < 0 || mark > 3) {
        text.clear();
        return true;
    }
    text = env_.text(QStringLiteral("ZKCSMCT_APUSLMT_%1").arg(mark));
    return mark != 0;
}
