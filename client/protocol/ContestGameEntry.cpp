/*
 * Copies the values of a contest game out of a message body by fixed position, straight into the
 * caller's struct. No range is checked, and the fields are written even when a read fails, so the
 * struct may be used only after the reader's state or the returned result has been tested.
 */
#include "ContestGameEntry.h"

#include "client/net/BodyReader.h"

// A failure stays in r, so the caller can read both lists first and test r.ok() once.
void readCntGmEntryHead(BodyReader& r, TKXCntGmEntryHead& e) {
    e.rmid = r.integer(0);
    e.cntid = r.string(1);
    e.gmid = r.string(2);
    e.us1id = r.string(3);
    e.us1nick = r.string(4);
    e.us1lev = r.integer(5);
    e.us1score = r.integer(6);
    e.us2id = r.string(7);
    e.us2nick = r.string(8);
    e.us2lev = r.integer(9);
    e.us2score = r.integer(10);
    e.us1isfst = r.boolean(11);
    e.us1isdsnet = r.boolean(12);
    e.us2isdsnet = r.boolean(13);
    e.us1lftm = r.integer(14);
    e.us2lftm = r.integer(15);
    e.us1dsct = r.integer(16);
    e.us2dsct = r.integer(17);
    e.us1apstct = r.integer(18);
    e.us2apstct = r.integer(19);
    e.actvus = r.integer(20);
    e.gmstus = r.integer(21);
    e.gmwiner = r.integer(22);
    e.winscr = r.string(23);
    e.isaddgm = r.boolean(24);
    e.stmall = r.integer(25);
    e.stmstp = r.integer(26);
    e.stmsnd = r.integer(27);
    e.stmcut = r.integer(28);
}

bool readCntGmComeBack(BodyReader& r, TKXCntGmComeBack& c) {
    c.rmid = r.integer(0);
    c.usid = r.string(1);
    c.us1isdcnet = r.boolean(2);
    c.us2isdcnet = r.boolean(3);
    c.us1lftm = r.integer(4);
    c.us2lftm = r.integer(5);
    c.us1dsct = r.integer(6);
    c.us2dsct = r.integer(7);
    c.actvus = r.integer(8);
    return r.ok();
}
