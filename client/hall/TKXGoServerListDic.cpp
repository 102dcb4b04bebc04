/*
 * Builds the server list of one game type from "key=value" lines, then serves lookups and
 * user-count updates on it. The constructor indexes the lines by key, keeps the servers whose id
 * lies in the range of the game type and gives each its numbered routes. Entries without a usable
 * id or route count are skipped silently. Lookups return pointers into Server_List, so such a
 * pointer must not be kept across a change to that list.
 */
#include "TKXGoServerListDic.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// The values of a "key=value" text list by key: keys match regardless of
// letter case and the first line of a key wins.
class KeyValueList {
public:
    explicit KeyValueList(const QStringList& lines) {
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            // Drops lines without "=" and lines that begin with it. Only the first "=" separates,
            // so a value may contain more of them.
            if (eq <= 0) continue;
            const QString key = line.left(eq).trimmed().toUpper();
            if (!values_.contains(key)) values_.insert(key, line.mid(eq + 1));
        }
    }

    QString value(const QString& key) const { return values_.value(key.toUpper()); }

    // Keeps a missing or non-numeric value apart from a real 0; each caller picks its own
    // fallback.
    std::optional<int> number(const QString& key) const {
        bool ok = false;
        const int number = value(key).trimmed().toInt(&ok, 10);
        return ok ? std::optional<int>(number) : std::nullopt;
    }

    // A port number; 0 when missing or not a port.
    qint32 port(const QString& key) const {
        const int port = number(key).value_or(0);
        return port >= 0 && port <= 65535 ? port : 0;
    }

    int size() const { return static_cast<int>(values_.size()); }

private:
    QHash<QString, QString> values_;
};

// Turns "a-b-c" into "a.b.c".
QString dotted(QString text) { return text.replace(u'-', u'.'); }

// The first server of list with that id, or nullptr.
template <typename List>
auto findServerIn(List& list, const QString& servid) -> decltype(&*list.begin()) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const TKXGoServerInfo& server) { return server.Server_ID == servid; });
    // The pointer is const for a const list and writable otherwise, which lets doUpd_SvUsCount
    // change the entry in place.
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

TKXGoServerListDic::TKXGoServerListDic(QStringList& servDicList, int ptGmType) : ptGmType_(ptGmType) {
    // Needs ptGmType_, already set by the initializer list, for the id range.
    ini_SrvLstFrmDic(servDicList);
    Server_Index = -1;
    servDicList.clear();
}

void TKXGoServerListDic::do_GetServIdWithGmtp(int& minval, int& maxval) const {
    // Game type 2, for example, owns the ids 3000 to 3999.
    minval = ptGmType_ * 1000 + 1000;
    maxval = minval + 999;
}

void TKXGoServerListDic::ini_SrvLstFrmDic(const QStringList& servDicList) {
    const KeyValueList list(servDicList);
    const int count = list.number(QStringLiteral("SERVERCOUNT")).value_or(0);
    // A missing or unreadable count ends here too, leaving the list and the URL empty.
    if (count < 1) return;
    SrvIpNt_CltUrl = dotted(list.value(QStringLiteral("SERVERIPURL")));
    int minid = 0;
    int maxid = 0;
    do_GetServIdWithGmtp(minid, maxid);

    // Every server needs its own id line, so a count beyond the list's size
    // names nothing more; routes are capped the same way.
    const int servers = std::min(count, list.size());
    for (int n = 1; n <= servers; ++n) {
        const QString id = list.value(QStringLiteral("SERVERID%1").arg(n)).trimmed();
        const auto idNumber = list.number(QStringLiteral("SERVERID%1").arg(n));
        // A gap or a foreign id skips just this server; the numbers after it are still tried.
        if (!idNumber || *idNumber < minid || *idNumber > maxid) continue;
        const int routes = std::min(list.number(QStringLiteral("SEVRTCT%1").arg(n)).value_or(0), list.size());
        if (routes < 1) continue;
        TKXGoServerInfo server;
        server.Server_ID = id;
        server.Server_Name = list.value(QStringLiteral("SEVNAME%1").arg(n));
        for (int m = 1; m <= routes; ++m) {
            // Route 2 of server 1 reads keys ending in "1_2". A route with missing keys is still
            // appended, so route m stays at index m - 1.
            const QString suffix = QStringLiteral("%1_%2").arg(n).arg(m);
            SrvRount_Info route;
            route.SRount_Name = list.value(QStringLiteral("SEVRTNAME") + suffix);
            route.SRount_IP = dotted(list.value(QStringLiteral("SEVADDRESS") + suffix));
            route.SRount_PORT_QY = list.port(QStringLiteral("SEVPORT") + suffix);
            route.SRount_UdpPt = list.port(QStringLiteral("SEVUDPPORT") + suffix);
            server.Server_Rount.append(route);
        }
        Server_List.append(server);
    }
}

const TKXGoServerInfo* TKXGoServerListDic::get_OneServerInfo(int servid) const {
    // Ids are compared as text, so the number must match the list's spelling exactly.
    return get_OneServerInfo(QString::number(servid));
}

const TKXGoServerInfo* TKXGoServerListDic::get_OneServerInfo(const QString& servid) const {
    return findServerIn(Server_List, servid);
}

void TKXGoServerListDic::doUpd_SvUsCount(int servid, qint32 uscount) {
    doUpd_SvUsCount(QString::number(servid), uscount);
}

void TKXGoServerListDic::doUpd_SvUsCount(const QString& servid, qint32 uscount) {
    // An id that is not in the list is ignored.
    if (TKXGoServerInfo* server = findServerIn(Server_List, servid)) server->Server_NUsCount = uscount;
}

void TKXGoServerListDic::doUpd_SvUsCount(const QList<TKXGoServerInfo>& suslst) {
    for (const TKXGoServerInfo& entry : suslst) doUpd_SvUsCount(entry.Server_ID, entry.Server_NUsCount);
}
