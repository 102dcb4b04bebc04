/*
 * Keeps two keyed tables, groups by numeric id and pending requests by a text key that each
 * request supplies itself. An add stores a copy under a new key and updates the held record under
 * a known one. Both loaders empty the group table first and then feed it through the same add.
 * Lookups return pointers into the tables, so these last until their entry is deleted or the table
 * is cleared or reloaded.
 */
#include "TKXZKGroupListMng.h"

#include "platform/IniFile.h"

#include <QHash>

namespace {

// The entry n of a loaded list, its id defaulting to n + 405.
KXUsGrp_GrpInfo loadedEntry(qint32 n, const std::optional<int>& id, const QString& name,
                            const std::optional<int>& logo) {
    KXUsGrp_GrpInfo info;
    // Entry 3 with neither an id nor an image gets id 408 and image index 3.
    info.zkgrp_id = id ? *id : n + 405;
    info.zkgrp_name = name;
    info.zkgrp_imgidx = logo ? *logo : n;
    return info;
}

// Absent text and text that yields no number both come out empty, so the caller's default covers
// either case.
std::optional<int> integerOf(const std::optional<QString>& text) {
    return text ? platform::IniFile::parseInteger(*text) : std::nullopt;
}

}  // namespace

qint32 TKXZKGroupListMng::add_GroupInfo(const KXUsGrp_GrpInfo* info) {
    if (!info) return 0;
    const auto found = Group_ListMap.find(info->zkgrp_id);
    if (found != Group_ListMap.end()) {
        // Updating in place keeps the map node, so pointers handed out earlier stay valid and see
        // the new data.
        found->second.update_GrpInfo(info);
        return 2;
    }
    Group_ListMap.emplace(info->zkgrp_id, *info);
    return 1;
}

bool TKXZKGroupListMng::del_OneGroupInfo(qint32 gid) { return Group_ListMap.erase(gid) > 0; }

const KXUsGrp_GrpInfo* TKXZKGroupListMng::get_GroupInfo(qint32 gid) const {
    const auto found = Group_ListMap.find(gid);
    return found == Group_ListMap.end() ? nullptr : &found->second;
}

const KXUsGrp_GrpInfo* TKXZKGroupListMng::get_GroupInfoByName(const QString& name) const {
    // The scan runs in ascending id order, so among groups of the same name the lowest id wins.
    for (const auto& [id, info] : Group_ListMap)
        if (info.zkgrp_name == name) return &info;
    return nullptr;
}

std::vector<const KXUsGrp_GrpInfo*> TKXZKGroupListMng::get_GrpList_BySrName(const QString& text) const {
    std::vector<const KXUsGrp_GrpInfo*> out;
    // Every string contains the empty one, so without this exit the whole directory would match.
    if (text.isEmpty()) return out;
    for (const auto& [id, info] : Group_ListMap)
        if (info.zkgrp_name.contains(text, Qt::CaseSensitive)) out.push_back(&info);
    return out;
}

std::vector<const KXUsGrp_GrpInfo*> TKXZKGroupListMng::get_GroupList() const {
    std::vector<const KXUsGrp_GrpInfo*> out;
    out.reserve(Group_ListMap.size());
    for (const auto& [id, info] : Group_ListMap) out.push_back(&info);
    return out;
}

void TKXZKGroupListMng::iniGps_WithIniFile(const QStringList* lines) {
    if (!lines) return;
    // Clearing comes before the count is read, so a list without a positive count leaves the
    // directory empty, while a null list leaves it untouched.
    clr_GroupList();
    QHash<QString, QString> values;
    for (const QString& line : *lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=" or nothing before it. The cut is at the first "=", so
        // "GPNAM_1=a=b" gives the name "a=b".
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        // The first line of a repeated key counts; later ones are ignored.
        if (!values.contains(key)) values.insert(key, line.mid(eq + 1).trimmed());
    }
    const auto value = [&values](const QString& key) -> std::optional<QString> {
        const auto it = values.constFind(key);
        return it == values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    };
    const std::optional<int> count = integerOf(value(QStringLiteral("ZKGRPALLCNT")));
    if (!count || *count <= 0) return;
    for (qint32 n = 1; n <= std::min(*count, kMaxLoaded); ++n) {
        const QString k = QString::number(n);
        const KXUsGrp_GrpInfo info = loadedEntry(n, integerOf(value(QStringLiteral("GPIDX_") + k)),
                                                 value(QStringLiteral("GPNAM_") + k).value_or(QString()),
                                                 integerOf(value(QStringLiteral("GPIMG_") + k)));
        // Two entries with the same id end as one record, so the directory can hold fewer groups
        // than the count says.
        add_GroupInfo(&info);
    }
}

void TKXZKGroupListMng::iniGps_WithIniFile(const QString& filename) {
    clr_GroupList();
    const platform::IniFile ini(filename);
    const QString entries = QStringLiteral("GPCLR");
    const int count = ini.readInteger(QStringLiteral("GPBS"), QStringLiteral("ZKGRPALLCNT"), 0);
    // Numbering starts at 1, so a count of zero or below loads nothing.
    for (qint32 n = 1; n <= std::min(count, kMaxLoaded); ++n) {
        const QString k = QString::number(n);
        const QString nameKey = QStringLiteral("GPNAM_") + k;
        // A missing name falls back to its key here, such as "GPNAM_3", whereas the line loader
        // leaves it empty.
        const KXUsGrp_GrpInfo info = loadedEntry(n, integerOf(ini.value(entries, QStringLiteral("GPIDX_") + k)),
                                                 ini.readString(entries, nameKey, nameKey),
                                                 integerOf(ini.value(entries, QStringLiteral("GPIMG_") + k)));
        add_GroupInfo(&info);
    }
}

bool TKXZKGroupOpeInfoList::add_GroupOpeInfo(const KXUsGrp_AppOrVteInfo* info) {
    if (!info) return false;
    const QString key = info->get_InfoKey();
    const auto found = GroupOpeInfo_ListMap.find(key);
    if (found != GroupOpeInfo_ListMap.end()) {
        found->second.update_AppOrVteInfo(info);
        // False covers a null record as well as an update, so it doesn't tell the two apart.
        return false;
    }
    GroupOpeInfo_ListMap.emplace(key, *info);
    return true;
}

bool TKXZKGroupOpeInfoList::del_OneGroupOpeInfo(const QString& key) { return GroupOpeInfo_ListMap.erase(key) > 0; }

const KXUsGrp_AppOrVteInfo* TKXZKGroupOpeInfoList::get_GroupOpeInfo(const QString& key) const {
    const auto found = GroupOpeInfo_ListMap.find(key);
    return found == GroupOpeInfo_ListMap.end() ? nullptr : &found->second;
}

std::vector<const KXUsGrp_AppOrVteInfo*> TKXZKGroupOpeInfoList::get_GroupOpeInfoList() const {
    std::vector<const KXUsGrp_AppOrVteInfo*> out;
    // The result follows the order of the text keys, not the order of arrival.
    for (const auto& [key, info] : GroupOpeInfo_ListMap) out.push_back(&info);
    return out;
}
