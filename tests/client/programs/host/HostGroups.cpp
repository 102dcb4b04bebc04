/*
 * Reads a user group's state as JSON and carries out group commands on behalf of a test. Both
 * start from the form's groups object, which may be null and then gives a failed answer. Commands
 * take one of two ways: "menu" and "member" trigger a menu entry of the group page as a user
 * would, while the other operations call the group sender directly. Menu entries run after the
 * answer is returned, so their effect has to be read later with groupState.
 */
#include "HostGroups.h"

#include "HostControl.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGroups.h"
#include "client/hall/CFrameHall.h"
#include "client/model/SharedModelServices.h"

#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

namespace programs {

namespace {

// A missing "users" gives an empty list, and an entry that is not a string becomes an empty
// string; neither is refused here.
QStringList users(const QJsonObject& command) {
    QStringList out;
    for (const QJsonValue& v : command.value("users").toArray()) out << v.toString();
    return out;
}

}  // namespace

QJsonObject groupState(TZKMForm& form) {
    TZKMFormGroups* groups = form.groups();
    // USER_INFO is needed for the role and group fields at the end, so its absence fails the
    // command before anything is read.
    if (!groups || !form.USER_INFO) return failed(QStringLiteral("no groups"));
    TKXUserGroup& g = groups->SelfGrp_Obj();
    QJsonObject branches, members;
    std::map<qint32, const KXUsGrp_GUnit*> units;
    // Filled once and then walked three times, so "branches", "scoreEntries" and "leagueEntries"
    // describe the same set of branches. JSON keys must be text, hence the ids turned into
    // strings: branch 12 is found under "12".
    g.get_AllBnchInfoList(units);
    for (const auto& [id, unit] : units) branches.insert(QString::number(id), unit->gunit_name);
    // Each branch's score-contest registration: status and player ids.
    QJsonObject scoreEntries;
    for (const auto& [id, unit] : units)
        scoreEntries.insert(
            QString::number(id),
            QJsonArray{unit->gunit_cnt_scr.ctgrp_cntstus, QJsonArray::fromStringList(unit->gunit_cnt_scr.ctgrp_uslst)});
    // Each branch's league registrations: contest id to the line-up's ids.
    QJsonObject leagueEntries;
    for (const auto& [id, unit] : units) {
        QJsonObject held;
        for (const TKXZKCntGroupPtPInfo* entry : unit->get_AllPntJSCntLst())
            held.insert(entry->ctgrp_ctid_clrct, QJsonArray::fromStringList(entry->ctgrp_uslst));
        // A branch without league registrations is left out, whereas "scoreEntries" has an entry
        // for each branch, even one with an empty player list.
        if (!held.isEmpty()) leagueEntries.insert(QString::number(id), held);
    }
    QJsonArray online;
    // One pass fills both results: "members" maps each user id to branch and type, and "online"
    // lists the ids whose guser_iscnt is set.
    for (const KXUsGrp_GUser* m : g.get_GroupAllUser(true)) {
        members.insert(m->guser_id, QJsonArray{m->guser_gunit, m->guser_type});
        if (m->guser_iscnt) online.append(m->guser_id);
    }
    // The page may be null. The answer is still ok then, with "page" false, an empty caption and
    // empty tree lists.
    TFrameUsGrp* page = groups->sgrp_getMainShowCtrl();
    // The members of the page's tree in the order it shows them, branch by
    // branch: their ids and the texts shown.
    QJsonArray tree, shown;
    const auto* view = page ? page->findChild<QTreeView*>(QStringLiteral("TrVw_UsGrpList")) : nullptr;
    // A missing page, view or model all end here as a null model, which skips the loops. Top-level
    // rows are the branches and their child rows the members.
    if (const QAbstractItemModel* model = view ? view->model() : nullptr)
        for (int u = 0; u < model->rowCount(); ++u) {
            const QModelIndex unit = model->index(u, 0);
            for (int r = 0; r < model->rowCount(unit); ++r) {
                // The id is held under Qt::UserRole, the visible text under the default display
                // role. Both lists grow together, so the same index in "tree" and "treeTexts"
                // means the same member.
                tree.append(model->index(r, 0, unit).data(Qt::UserRole).toString());
                shown.append(model->index(r, 0, unit).data().toString());
            }
        }
    return {{"ok", true},
            {"page", page != nullptr},
            {"caption", page ? page->caption()->text() : QString()},
            {"role", form.USER_INFO->ustp_grp},
            {"group", form.USER_INFO->user_orgid},
            {"branches", branches},
            {"members", members},
            {"online", online},
            {"tree", tree},
            {"treeTexts", shown},
            {"scoreEntries", scoreEntries},
            {"leagueEntries", leagueEntries},
            {"fund", g.group_mnycount},
            {"invitations", groups->GrpOpeLstMng_BeVte() ? groups->GrpOpeLstMng_BeVte()->get_GpOpeIf_Count() : 0}};
}

QJsonObject listedUser(TZKMForm& form, const QString& userId) {
    const TFrameHall* hall = form.hallFrame();
    const TKXGoUserInfo* user = hall ? hall->get_UserInfo_InAll(userId) : nullptr;
    // A user who is not found is a valid answer, not a failure: ok stays true and "listed" tells
    // the difference. A missing hall gives the same result.
    if (!user) return {{"ok", true}, {"listed", false}};
    return {{"ok", true},
            {"listed", true},
            {"group", user->user_orgid},
            {"groupName", platform::model::sharedModelServices().get_GroupName(user->user_orgid)},
            {"icon", user->usicon_GetListVWIconIdx()}};
}

// An operation that names a menu returns from its own block; the rest fall through to the sender
// calls and share the final answer.
QJsonObject groupCommand(TZKMForm& form, const QJsonObject& command) {
    TZKMFormGroups* groups = form.groups();
    if (!groups) return failed(QStringLiteral("no groups"));
    TKXGroupSender& send = groups->sender();
    const QString op = command.value("op").toString();
    if (op == "menu") {
        TFrameUsGrp* page = groups->sgrp_getMainShowCtrl();
        if (!page) return failed(QStringLiteral("no group page"));
        // The menu is set up before the entry is looked for, because its visibility decides below
        // whether the entry counts as offered.
        page->set_PopMenu_Gp();
        auto* entry = page->groupMenu()->findChild<QAction*>(command.value("entry").toString());
        if (!entry || !entry->isVisible()) return failed(QStringLiteral("entry not offered"));
        // Triggering at once could open a modal box and hold the answer back. The zero timer runs
        // the entry from the event loop after this function has returned, and the QPointer covers
        // an entry deleted in between.
        QTimer::singleShot(0, entry, [entry = QPointer<QAction>(entry)] {
            if (entry) entry->trigger();
        });
        return {{"ok", true}};
    }
    if (op == "member") {
        // An entry of the member menu, opened on a member in the tree.
        TFrameUsGrp* page = groups->sgrp_getMainShowCtrl();
        if (!page) return failed(QStringLiteral("no group page"));
        const QString user = command.value("user").toString();
        // An id the group does not know gives null. The menu is then still set up for that id,
        // with an empty name.
        const KXUsGrp_GUser* member = groups->SelfGrp_Obj().getUserRcd(user);
        page->set_PopMenu_GpUsOpe(user, member ? member->guser_name : QString(), true);
        auto* entry = page->memberMenu()->findChild<QAction*>(command.value("entry").toString());
        if (!entry || !entry->isVisible()) return failed(QStringLiteral("entry not offered"));
        // A hidden entry and a visible but disabled one give different errors, so a test can tell
        // which of the two the menu shows.
        if (!entry->isEnabled()) return failed(QStringLiteral("entry disabled"));
        // Queued for the same reason as in the "menu" operation. An ok answer therefore means the
        // entry was scheduled, not that its action has finished.
        QTimer::singleShot(0, entry, [entry = QPointer<QAction>(entry)] {
            if (entry) entry->trigger();
        });
        return {{"ok", true}};
    }
    // Stays false when op matches none of the names below, so an unknown operation gets the same
    // "not sent" answer as a request the sender turned down.
    bool sent = false;
    if (op == "branch")
        sent = send.dSnd_GnGrp_CrtNewBranch(command.value("name").toString(), command.value("game").toInt(),
                                            command.value("level").toInt());
    else if (op == "move")
        sent =
            send.dSnd_GnGrp_MvUserToBranch(command.value("from").toInt(), command.value("to").toInt(), users(command));
    else if (op == "manager")
        sent = send.dSnd_GnGrp_AsOrRvkBchMng(command.value("branch").toInt(), command.value("user").toString());
    else if (op == "deputy")
        sent = send.dSnd_GnGrp_AsDpMng(users(command));
    else if (op == "undeputy")
        sent = send.dSnd_GnGrp_RvkDpMng(users(command));
    else if (op == "remove")
        sent = send.dSnd_GnGrp_TickOffUser(users(command));
    else if (op == "invite")
        sent = send.dSnd_GnGrp_ToVteUsIn(1, command.value("user").toString(), command.value("note").toString());
    // Success reports the sender's own return value and nothing about the server's reply; the
    // change itself has to be looked for in groupState.
    return sent ? QJsonObject{{"ok", true}} : failed(QStringLiteral("not sent"));
}

}  // namespace programs
