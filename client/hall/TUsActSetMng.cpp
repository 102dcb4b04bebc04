/*
 * Keeps the account names used at login in sets, the latest name first, and stores them in one
 * file in the program folder. The file text begins with the id of the current set, followed by the
 * sets with their accounts, divided by control characters; its bytes after the first are XORed
 * with a key. Construction loads this file and then takes over a legacy file if there is one.
 * After that, set_LstLoginAct and do_UpdNkSelf save their changes themselves, while deletions stay
 * in memory until the next save.
 */
#include "TUsActSetMng.h"

#include "client/model/CKXGoUtils.h"
#include "platform/BoundedFile.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr quint8 kScrambleKey = 0x5C;

// The three separators nest: fields within an account, accounts within a set, sets within the
// file. Changing one makes existing files unreadable.
const QChar kFieldEnd(0x0007);
const QChar kAccountEnd(0x0006);
const QChar kSetEnd(0x0001);

// Strips characters up to U+0020 (blanks and control characters) at both ends.
QString trimControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
    return text.mid(begin, end - begin);
}

// The pieces of text cut at sep, each trimmed; nullopt when sep does not occur.
std::optional<QStringList> splitTrimmed(const QString& text, QChar sep) {
    // Lets the parsers reject text of the wrong shape instead of taking it as a single piece.
    if (!text.contains(sep)) return std::nullopt;
    QStringList pieces = TKXGoUtils::to_getStrLstBySplit(text, QString(sep));
    for (QString& piece : pieces) piece = trimControls(piece);
    return pieces;
}

QString without(QString text, QChar c) { return text.remove(c); }

bool isStorableName(const QString& name) {
    if (name.isEmpty() || name.size() > TUsActSetMng::kMaxNameLength) return false;
    // The separators lie below U+0020, so a name containing one would be cut apart when the file
    // is read back.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

}  // namespace

// XOR undoes itself, so the same call scrambles and restores: with key 0x5C the byte 0x41 becomes
// 0x1D and then 0x41 again. Data of zero or one byte comes back unchanged.
QByteArray scrambleAfterFirstByte(QByteArray bytes, quint8 key) {
    for (qsizetype i = 1; i < bytes.size(); ++i) bytes[i] = static_cast<char>(static_cast<quint8>(bytes[i]) ^ key);
    return bytes;
}

// ---- TUsActInfo ----

QString TUsActInfo::get_ActObjSvString() const {
    if (usact_id.isEmpty()) return QString();
    // Writes the three fields the reader insists on: the id, an empty password field and a
    // constant "0".
    return usact_id + kFieldEnd + kFieldEnd + u'0' + kAccountEnd;
}

std::optional<TUsActInfo> TUsActInfo::crt_OneActObjWithStr(const QString& objstr, bool* heldPassword) {
    if (objstr.size() <= 3) return std::nullopt;
    const auto fields = splitTrimmed(without(objstr, kAccountEnd), kFieldEnd);
    if (!fields || fields->size() != 3 || fields->at(0).isEmpty()) return std::nullopt;
    // The flag is only ever raised, so one variable can collect the answer over all accounts of a
    // file. The password itself is not passed on.
    if (heldPassword && !fields->at(1).isEmpty()) *heldPassword = true;
    return TUsActInfo{fields->at(0)};
}

// ---- TUsActMng ----

void TUsActMng::add_OneActObj(const QString& usname) {
    // Removing the name first keeps it from appearing twice when it moves to the front.
    del_OneUsAct(usname);
    usact_lst.prepend(TUsActInfo{usname});
}

const TUsActInfo* TUsActMng::get_OneUsAct(const QString& usid, int* idx) const {
    const auto it = std::find_if(usact_lst.cbegin(), usact_lst.cend(),
                                 [&](const TUsActInfo& account) { return account.usact_id == usid; });
    // An index of -1 reports a missing name; del_OneUsAct relies on that being out of range and
    // then removes nothing.
    if (idx) *idx = it == usact_lst.cend() ? -1 : static_cast<int>(it - usact_lst.cbegin());
    return it == usact_lst.cend() ? nullptr : &*it;
}

const TUsActInfo* TUsActMng::get_OneUsAct(int idx) const {
    return idx >= 0 && idx < usact_lst.size() ? &usact_lst.at(idx) : nullptr;
}

void TUsActMng::del_OneUsAct(const QString& usid) {
    int idx = -1;
    get_OneUsAct(usid, &idx);
    del_OneUsAct(idx);
}

void TUsActMng::del_OneUsAct(int idx) {
    if (idx >= 0 && idx < usact_lst.size()) usact_lst.removeAt(idx);
}

void TUsActMng::do_PackActCtSave() {
    // Because add_OneActObj puts names in front, the cut drops those that have gone unused
    // longest.
    if (usact_lst.size() > kMaxSavedAccounts) usact_lst.resize(kMaxSavedAccounts);
}

QString TUsActMng::get_ActSvString() {
    // Saving therefore also shortens the list in memory, not just the text.
    do_PackActCtSave();
    if (usact_lst.isEmpty()) return QString();
    QString text = usact_setid + kAccountEnd;
    for (const TUsActInfo& account : std::as_const(usact_lst)) text += account.get_ActObjSvString();
    return text + kSetEnd;
}

std::optional<TUsActMng> TUsActMng::crt_OneActSetWithStr(const QString& objstr, bool* heldPassword) {
    if (objstr.size() <= 6) return std::nullopt;
    const auto pieces = splitTrimmed(without(objstr, kSetEnd), kAccountEnd);
    if (!pieces || pieces->size() < 2) return std::nullopt;
    TUsActMng set;
    set.usact_setid = pieces->at(0);
    // Piece 0 is the set id. Pieces that do not parse as an account are skipped, and a set left
    // without accounts is rejected as a whole.
    for (qsizetype i = 1; i < pieces->size(); ++i) {
        if (auto account = TUsActInfo::crt_OneActObjWithStr(pieces->at(i), heldPassword)) {
            set.usact_lst.append(*account);
        }
    }
    if (set.usact_lst.isEmpty()) return std::nullopt;
    return set;
}

// ---- TUsActSetMng ----

TUsActSetMng::TUsActSetMng(QString programFolder, bool autoUsPwd, const TUsActLegacyReader& legacyReader)
    : filePath_(QDir(programFolder).filePath(kFileName)) {
    // Loading must come before the import: the import may save, and that writes the whole map, so
    // sets not yet loaded would be lost from the file.
    ini_UsActFrmFile();
    importLegacyFile(programFolder, autoUsPwd, legacyReader);
}

void TUsActSetMng::importLegacyFile(const QString& programFolder, bool autoUsPwd,
                                    const TUsActLegacyReader& legacyReader) {
    const QString legacyPath = QDir(programFolder).filePath(kLegacyFileName);
    if (!QFileInfo::exists(legacyPath)) return;
    // Without autoUsPwd the legacy file is deleted unread.
    if (autoUsPwd) {
        const std::optional<TUsActLegacyAccount> account = legacyReader ? legacyReader(legacyPath) : std::nullopt;
        if (!account) return;  // kept for the next start
        // A failed save returns before the deletion, so the legacy file is still there for another
        // try. An account marked isid is not taken over, but its file is removed all the same.
        if (!account->isid && !account->usname.isEmpty() && !set_LstLoginAct(kAliasSetId, account->usname)) return;
    }
    QFile::remove(legacyPath);
}

// Makes setid the current set and usname its first account. The result is false only when saving
// fails; names that cannot be stored are ignored and also return true.
bool TUsActSetMng::set_LstLoginAct(const QString& setid, const QString& usname) {
    if (setid.isEmpty() || !isStorableName(usname) || !isStorableName(setid)) return true;
    bool changed = false;
    if (setid != uslg_seqid) {
        uslg_seqid = setid;
        changed = true;
    }
    auto it = UsAct_ListMap.find(uslg_seqid);
    if (it == UsAct_ListMap.end()) {
        TUsActMng set;
        set.usact_setid = uslg_seqid;
        it = UsAct_ListMap.insert(uslg_seqid, set);
        changed = true;
    }
    int idx = -1;
    it->get_OneUsAct(usname, &idx);
    // Covers both a name not in the set (-1) and one further down, such as 2; a name already in
    // front needs no change.
    if (idx != 0) {
        it->add_OneActObj(usname);
        changed = true;
    }
    // An unchanged state skips the write and counts as success.
    return !changed || save_UsActFile();
}

bool TUsActSetMng::set_LstLoginAct(const QString& usname) {
    return uslg_seqid.isEmpty() || set_LstLoginAct(uslg_seqid, usname);
}

bool TUsActSetMng::do_UpdNkSelf(const QString& orink, const QString& newnk) {
    if (!isStorableName(newnk)) return true;
    const auto set = UsAct_ListMap.find(kAliasSetId);
    if (set == UsAct_ListMap.end()) return true;
    int idx = -1;
    set->get_OneUsAct(orink, &idx);
    if (idx < 0) return true;
    // Renaming in place keeps the account's position in the list.
    set->usact_lst[idx].usact_id = newnk;
    return save_UsActFile();
}

TUsActMng* TUsActSetMng::get_OneActSet(const QString& stkey) {
    const auto it = UsAct_ListMap.find(stkey);
    return it == UsAct_ListMap.end() ? nullptr : &*it;
}

void TUsActSetMng::add_OneActSet(TUsActMng oneset) {
    // The id is copied first because oneset is moved from in the next call. A set already stored
    // under this id is replaced.
    const QString id = oneset.usact_setid;
    UsAct_ListMap.insert(id, std::move(oneset));
}

const TUsActMng* TUsActSetMng::currentSet() const {
    const auto it = UsAct_ListMap.constFind(uslg_seqid);
    return it == UsAct_ListMap.cend() ? nullptr : &*it;
}

const TUsActInfo* TUsActSetMng::get_OneActObj(int sidx) const {
    const TUsActMng* set = currentSet();
    return set ? set->get_OneUsAct(sidx) : nullptr;
}

const TUsActInfo* TUsActSetMng::get_OneActObj(const QString& usnm) const {
    const TUsActMng* set = currentSet();
    return set ? set->get_OneUsAct(usnm) : nullptr;
}

void TUsActSetMng::del_OneUsAct(int delidx) {
    if (TUsActMng* set = get_OneActSet(uslg_seqid)) set->del_OneUsAct(delidx);
}

void TUsActSetMng::del_OneUsAct(const QString& usname) {
    if (TUsActMng* set = get_OneActSet(uslg_seqid)) set->del_OneUsAct(usname);
}

void TUsActSetMng::ini_UsActFrmFile() {
    clr_AllUsAct();
    uslg_seqid = kDefaultSetId;
    const platform::BoundedRead read = platform::readBoundedFile(filePath_, kMaxFileBytes);
    // A failed read leaves the default set id and no sets.
    if (!read.ok()) return;
    // A password in an older file is dropped from it at once.
    if (ini_UsActFrmString(QString::fromUtf8(auto_desbytes(read.bytes)))) save_UsActFile();
}

// Returns whether a password was found, not whether the text could be read.
bool TUsActSetMng::ini_UsActFrmString(const QString& actallstr) {
    if (actallstr.size() <= 9) return false;
    const auto pieces = splitTrimmed(actallstr, kSetEnd);
    if (!pieces || pieces->size() < 2) return false;
    uslg_seqid = pieces->at(0);
    bool heldPassword = false;
    for (qsizetype i = 1; i < pieces->size(); ++i) {
        if (auto set = TUsActMng::crt_OneActSetWithStr(pieces->at(i), &heldPassword)) add_OneActSet(std::move(*set));
    }
    // The stored current id may name a set that was not read, for instance one left out of the
    // file for having no accounts.
    if (!UsAct_ListMap.contains(uslg_seqid) && !UsAct_ListMap.isEmpty()) fix_LstSetId();
    return heldPassword;
}

QString TUsActSetMng::crt_SvFileString() {
    QString sets;
    for (TUsActMng& set : UsAct_ListMap) {
        const QString text = set.get_ActSvString();
        if (text.size() > 1) sets += text;
    }
    // With no set to write the text is empty, and save_UsActFile then stores an empty file.
    return sets.size() > 1 ? uslg_seqid + kSetEnd + sets : QString();
}

bool TUsActSetMng::save_UsActFile() {
    return platform::saveFileAtomically(filePath_, auto_desbytes(crt_SvFileString().toUtf8()));
}

QByteArray TUsActSetMng::auto_desbytes(const QByteArray& bytes) { return scrambleAfterFirstByte(bytes, kScrambleKey); }

void TUsActSetMng::clr_AllUsAct() { UsAct_ListMap.clear(); }

void TUsActSetMng::fix_LstSetId() {
    // The map is ordered by key, so this picks the highest id, not the set used last.
    if (!UsAct_ListMap.isEmpty()) uslg_seqid = UsAct_ListMap.lastKey();
}
