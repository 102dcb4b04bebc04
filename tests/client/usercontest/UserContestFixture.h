/*
 * Builds user contests in memory for tests of the contest model. The Contest constructor fills a
 * record, the own user and the rule texts, ties them together in an environment, and ope works on
 * that record and environment. A test then adds entrants, investors and rewards and calls ope. The
 * environment's lookups read the fixture's members when they are called, so hasBase, base and
 * roomsInPlay may still be changed after construction.
 */
#pragma once

// A contest record with the own user, rule values and texts that name their
// key and show their filled placeholders.

#include "client/usercontest/TKXZKCsmCntClrOpe.h"
#include "client/usercontest/TKXZKCsmCntRwdOpe.h"

#include <map>

namespace uctest {

// "KEY a|b|c|d" for the template of KEY filled with a, b, c, d.
class KeyTexts final : public platform::LanguageTexts {
public:
    // The first blank ends the key, which is where keyOf() cuts, so a key must not hold a blank
    // itself. The bars keep neighbouring arguments apart when a test compares the filled text.
    QString text(const QString& key) const override { return key + QStringLiteral(" %1%|%2%|%3%|%4%"); }
};

// The key of a text built by KeyTexts.
inline QString keyOf(const QString& msg) { return msg.section(u' ', 0, 0); }

inline TKXZKCsmCntUserInfo entrant(const char* id, const char* nick, const char* side, qint32 score = 0,
                                   qint32 rank = 0) {
    TKXZKCsmCntUserInfo e;
    e.csmctuser_id = id;
    e.csmctuser_nick = nick;
    e.csmctuser_appwhich = side;
    e.csmctuser_score = score;
    e.csmctuser_seqnum = rank;
    return e;
}

inline TKXZKCntUsVsTableInfo row(const char* gmid, qint32 round, const char* id1, const char* id2, qint32 status = 0) {
    TKXZKCntUsVsTableInfo r;
    r.usvt_gmid = gmid;
    r.usvt_ctrnd = round;
    r.usvt_usid_1 = id1;
    r.usvt_usnick_1 = QString::fromLatin1(id1).toUpper();
    r.usvt_usid_2 = id2;
    r.usvt_usnick_2 = QString::fromLatin1(id2).toUpper();
    r.usvt_gmstus = status;
    return r;
}

// The lookups capture this, so a copied Contest would still read the members of the one it was
// copied from.
class Contest {
public:
    Contest(qint32 kind, qint32 stage, bool active = true) {
        self.user_id = "me";
        self.user_nickname = "Me";
        self.omny_copp = 50000;
        rules.csmijt_min_str = "10,000";
        rules.csmijt_max_str = "2,000,000,000";
        rules.csmijt_unt_str = "10,000";
        rec.zkcsmct_seqid = "C1";
        rec.zkcsmct_cttype = kind;
        rec.zkcsmct_rwdmng.CsmCt_Type = kind;
        rec.zkcsmct_nowstage = stage;
        rec.zkcsmct_stgisactive = active;
        rec.zkcsmct_owuserid = "own";
        rec.zkcsmct_owusernick = "Owner";
        rec.zkcsmct_owasgwin = "0";
        rec.zkcsmct_gpnmlist = {"Red", "Blue"};
        rec.zkcsmct_rrgslist = {{0, {}}, {0, {}}};
        // Null is what a test gets until it sets hasBase, and also for an id other than the
        // record's.
        env.baseInfo = [this](const QString& id) -> const TKXZKContestInfo* {
            return hasBase && id == rec.zkcsmct_seqid ? &base : nullptr;
        };
        env.roomsInPlay = [this](const QString&) { return roomsInPlay; };
        env.roomsReadyOrPlaying = [this](const QString&) { return roomsInPlay; };
    }
    void enter(const char* id, const char* nick, const char* side) {
        const TKXZKCsmCntUserInfo e = entrant(id, nick, side);
        rec.add_OneRgsUsInfo(&e);
    }
    void invest(const char* id, const char* nick, qint32 amount, const char* side) {
        const TKXZKCsmCntJnVntInfo i{id, nick, amount, side};
        rec.add_OneIjtInfo(&i);
    }
    void reward(qint32 seq, qint32 copper) {
        const TKXZKCsmCntRwdInfo r{seq, copper, 0};
        rec.zkcsmct_rwdmng.add_OneRwdInfo(&r);
    }

    KeyTexts lang;
    TKXZKContestDftRuleValues rules;
    TKXGoUserInfo self;
    TKXZKContestInfo base;
    bool hasBase = false;
    QString roomsInPlay;
    // Members are initialised in the order they are declared: lang, rules and self must stand
    // above env, and rec and env above ope.
    TKXZKCsmCntEnv env{lang, rules, &self, {}, {}, {}};
    TKXZKCsmCntClrInfo rec;
    TKXZKCsmCntClrOpe ope{rec, env};
};

}  // namespace uctest
