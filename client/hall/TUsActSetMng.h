#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// The accounts that logged in on this computer, kept in "ZKQp.dat" in the
// program folder and grouped in sets ("vetro": the service's own accounts,
// "alias": accounts known by their nickname). Passwords are never stored: an
// account is its name alone, and a password found in an older file is dropped
// and the file rewritten without it.

// One account.
struct TUsActInfo {
    QString usact_id;

    // "id U+0007 U+0007 0 U+0006" (the password field stays empty); empty for an empty id.
    QString get_ActObjSvString() const;
    // An account from its text, or nullopt; heldPassword tells whether the
    // text carried a password (which is not kept).
    static std::optional<TUsActInfo> crt_OneActObjWithStr(const QString& objstr, bool* heldPassword = nullptr);
};

// One set of accounts, the most recently recorded first.
class TUsActMng {
public:
    // At most this many accounts of a set are written.
    static constexpr int kMaxSavedAccounts = 9;

    void clr_AllUsAct() { usact_lst.clear(); }
    // Puts the account at the front, moving it there when present.
    void add_OneActObj(const QString& usname);
    const TUsActInfo* get_OneUsAct(const QString& usid, int* idx = nullptr) const;
    const TUsActInfo* get_OneUsAct(int idx) const;
    void del_OneUsAct(const QString& usid);
    void del_OneUsAct(int idx);
    // Drops accounts from the end until at most kMaxSavedAccounts remain.
    void do_PackActCtSave();
    // The set's text (after do_PackActCtSave); empty for a set without accounts.
    QString get_ActSvString();
    static std::optional<TUsActMng> crt_OneActSetWithStr(const QString& objstr, bool* heldPassword = nullptr);

    QString usact_setid;
    QList<TUsActInfo> usact_lst;
};

// What the legacy credentials file held, without its password.
struct TUsActLegacyAccount {
    bool isid = false;  // the name is a user id (else a nickname)
    QString usname;
};
// Reads a legacy credentials file; nullopt when it exists but cannot be read.
using TUsActLegacyReader = std::function<std::optional<TUsActLegacyAccount>(const QString& filePath)>;

// Scrambles bytes as the account files store them: the first byte stays,
// every later byte is combined with key by exclusive-or. Its own inverse.
QByteArray scrambleAfterFirstByte(QByteArray bytes, quint8 key);

class TUsActSetMng {
public:
    static inline const QString kFileName = QStringLiteral("ZKQp.dat");
    static inline const QString kLegacyFileName = QStringLiteral("atuswd.dat");
    static inline const QString kDefaultSetId = QStringLiteral("vetro");
    static inline const QString kAliasSetId = QStringLiteral("alias");
    // Larger files are refused as not ours.
    static constexpr qint64 kMaxFileBytes = 1 << 20;
    // Longest account name recorded.
    static constexpr int kMaxNameLength = 256;

    // Reads the store of programFolder, then imports the legacy file when it
    // lies there: with autoUsPwd on, its nickname account goes to "alias".
    // The legacy file is deleted once what it held is safely in the store
    // (at once when autoUsPwd is off); it stays when it cannot be read or
    // the store cannot be written.
    TUsActSetMng(QString programFolder, bool autoUsPwd, const TUsActLegacyReader& legacyReader);

    // Records the account of a login at the front of its set and writes the
    // file when anything changed. Empty or unstorable names (control
    // characters, over kMaxNameLength) record nothing. False only when a
    // change could not be written.
    bool set_LstLoginAct(const QString& setid, const QString& usname);
    // The same in the current set; nothing while its id is empty.
    bool set_LstLoginAct(const QString& usname);
    // Renames the account orink of the set "alias" and writes the file.
    bool do_UpdNkSelf(const QString& orink, const QString& newnk);

    TUsActMng* get_OneActSet(const QString& stkey);
    // Adds the set, replacing one with the same id.
    void add_OneActSet(TUsActMng oneset);
    // Accounts of the current set.
    const TUsActInfo* get_OneActObj(int sidx) const;
    const TUsActInfo* get_OneActObj(const QString& usnm) const;
    void del_OneUsAct(int delidx);
    void del_OneUsAct(const QString& usname);

    void ini_UsActFrmFile();
    // Parses the file text; true when it carried a password.
    bool ini_UsActFrmString(const QString& actallstr);
    QString crt_SvFileString();
    // Writes the whole file at once (temporary file, then rename).
    bool save_UsActFile();
    static QByteArray auto_desbytes(const QByteArray& bytes);
    void clr_AllUsAct();
    void fix_LstSetId();

    const QString& filePath() const { return filePath_; }

    QString uslg_seqid = kDefaultSetId;
    QMap<QString, TUsActMng> UsAct_ListMap;

private:
    void importLegacyFile(const QString& programFolder, bool autoUsPwd, const TUsActLegacyReader& legacyReader);
    const TUsActMng* currentSet() const;

    QString filePath_;
};
