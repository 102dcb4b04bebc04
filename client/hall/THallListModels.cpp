/*
 * Supplies the hall's user and room lists to Qt views, computing each cell from the row's object
 * when the view asks for it. The base model keeps captions and alignments and decides which change
 * signals are sent; the user and room models turn a column and role into text, icon or colour.
 * Icons, the current game type and online users come from the shared row services, so cells can
 * change without the row object changing.
 */
#include "THallListModels.h"

#include "HallGameRows.h"

#include "client/controls/KXColor.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"

#include <QColor>

namespace {

// A Windows colour of the models as a text colour; nothing for the
// control's own colour.
QVariant textColour(qint32 colour) {
    // An invalid QVariant lets the view use its own text colour.
    if (colour == platform::model::kColorDefault) return {};
    return kxcolor::toQColor(TColor(colour));
}

const QColor kProfessionalColour(0x88, 0x40, 0x04);
const QColor kOfflineColour(Qt::gray);

}  // namespace

THallListModel::THallListModel(const QStringList& captions, QObject* parent)
    : QAbstractTableModel(parent), captions_(captions) {}

int THallListModel::columnCount(const QModelIndex& parent) const {
    // A flat table has no children, so a valid parent gets 0 columns.
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant THallListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= captions_.size()) return {};
    if (role == Qt::DisplayRole) return captions_[section];
    // The header follows the same alignment as the cells below it.
    if (role == Qt::TextAlignmentRole) return alignmentOf(section);
    return {};
}

void THallListModel::setCaption(int column, const QString& caption) {
    // An unchanged caption returns early, so the header is not redrawn for nothing.
    if (column < 0 || column >= captions_.size() || captions_[column] == caption) return;
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void THallListModel::setColumnAlignment(int column, Qt::Alignment alignment) { alignments_.insert(column, alignment); }

QVariant THallListModel::alignmentOf(int column) const {
    // Columns without a stored alignment are centred.
    return QVariant::fromValue(alignments_.value(column, Qt::AlignCenter));
}

void THallListModel::beginFill() {
    // Fills may nest: only the outermost call, taking the counter from 0 to 1, starts the reset.
    // Each beginFill needs its endFill, or the views stay in the reset.
    if (filling_++ == 0) beginResetModel();
}

void THallListModel::endFill() {
    // The reset ends when the counter returns to 0. A surplus call is ignored rather than driving
    // the counter negative.
    if (filling_ > 0 && --filling_ == 0) endResetModel();
}

void THallListModel::rowAppended(int) {
    // Closes a row insertion that must have been opened with beginInsertRows. During a fill the
    // enclosing reset already covers new rows, and Qt does not allow the two to be mixed.
    if (!filling_) endInsertRows();
}

void THallListModel::rowChanged(int row) {
    // Reports the whole row, since one change in the object can affect several columns.
    if (!filling_) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// ---- users ----

THallUserListModel::THallUserListModel(Kind kind, const THallRowServices& services, const QStringList& captions,
                                       QObject* parent)
    : THallKeyedModel(captions, parent), kind_(kind), services_(services) {}

QVariant THallUserListModel::data(const QModelIndex& index, int role) const {
    const TKXGoUserInfo* user = index.isValid() ? objectAt(index.row()) : nullptr;
    // A row without an object still answers the offline grey for its text colour and nothing for
    // other roles.
    if (!user) return role == Qt::ForegroundRole ? QVariant(kOfflineColour) : QVariant();
    if (role == Qt::TextAlignmentRole) return alignmentOf(index.column());
    return kind_ == Online ? onlineData(*user, index.column(), role) : personalData(*user, index.column(), role);
}

QVariant THallUserListModel::onlineData(const TKXGoUserInfo& user, int column, int role) const {
    // Level, wins, losses and the professional mark are those of the current game, read at each
    // call, so the view must be refreshed when the game type changes.
    const qint32 game = services_.gameType();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 1: return user.user_nickname;
        case 2: return user.get_UsLevelStr_InLstVw(game);
        case 3:
        case 4: {
            QString wins, losses;
            // One call yields both texts, and the column picks one of them.
            user.dget_WinLossStr_InLstVw(game, wins, losses);
            return column == 3 ? wins : losses;
        }
        case 5: return user.get_UsShowString_Act();
        default: return QString();
        }
    case Qt::DecorationRole:
        if (column == 1) return services_.listIcon(user.usicon_GetListVWIconIdx());
        return {};
    case Qt::ForegroundRole:
        if (column == 1) {
            // Tested first, so the professional colour takes precedence over the level colour.
            if (user.user_IsProfessioner(game)) return kProfessionalColour;
            return textColour(user.get_UsLevelColor_InLstVw(game));
        }
        if (column == 5 && user.user_act == 3) return kxcolor::toQColor(TColor(platform::model::kColorBlue));
        return {};
    default: return {};
    }
}

QVariant THallUserListModel::personalData(const TKXGoUserInfo& user, int column, int role) const {
    // The row's own object gives name and state, while this lookup by id gives the online object,
    // null when the user is not online. That decides the icon and greys every column of an offline
    // user.
    const TKXGoUserInfo* online = services_.onlineUser(user.user_id);
    switch (role) {
    case Qt::DisplayRole:
        if (column == 1) return user.user_nickname;
        if (column == 2) return user.get_UsShowString_Act();
        return QString();
    case Qt::DecorationRole:
        // State 4 shows no icon even when the online object is found.
        if (column == 1 && online && user.user_act != 4) return services_.listIcon(online->usicon_GetListVWIconIdx());
        return {};
    case Qt::ForegroundRole: return online ? QVariant() : QVariant(kOfflineColour);
    default: return {};
    }
}

// ---- rooms ----

THallRoomListModel::THallRoomListModel(bool coloured, const THallRowServices& services, const QStringList& captions,
                                       QObject* parent)
    : THallKeyedModel(captions, parent), coloured_(coloured), services_(services) {}

bool THallRoomListModel::firstPlayerIsBlackColumn(const TKXGoRoomInfo& room) {
    const HallGameRow* game = hallGameRowOf(room.chess_type);
    // An unknown game type has no row and counts as false, which puts the first player in columns
    // 4 and 5.
    return game && game->firstPlayerBlack;
}

QVariant THallRoomListModel::data(const QModelIndex& index, int role) const {
    const TKXGoRoomInfo* room = index.isValid() ? objectAt(index.row()) : nullptr;
    if (!room) return {};
    switch (role) {
    case Qt::DisplayRole: return text(*room, index.column());
    case Qt::DecorationRole: return icon(*room, index.column());
    case Qt::ForegroundRole: return coloured_ ? colour(*room, index.column()) : QVariant();
    case Qt::TextAlignmentRole:
        // The description column is left-aligned whatever setColumnAlignment stored for it.
        return index.column() == 9 ? QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter)
                                   : alignmentOf(index.column());
    default: return {};
    }
}

QVariant THallRoomListModel::text(const TKXGoRoomInfo& room, int column) const {
    // Columns 4/5 are the white (red) side, 6/7 the black side.
    const bool firstBlack = firstPlayerIsBlackColumn(room);
    switch (column) {
    case 0: return QString::number(room.room_num);
    case 1: return room.get_RMShowString_Type();
    case 3: return QString::number(room.room_users);
    case 4: return firstBlack ? room.rm_suser_nknm : room.rm_fuser_nknm;
    case 5: return firstBlack ? room.rm_suser_levelshow : room.rm_fuser_levelshow;
    case 6: return firstBlack ? room.rm_fuser_nknm : room.rm_suser_nknm;
    case 7: return firstBlack ? room.rm_fuser_levelshow : room.rm_suser_levelshow;
    case 8: return room.room_status_showstr;
    // A description stored under the room number replaces the room's own message.
    case 9: return descriptions_.value(room.room_num, room.room_msg);
    default: return QString();
    }
}

QVariant THallRoomListModel::icon(const TKXGoRoomInfo& room, int column) const {
    const bool firstBlack = firstPlayerIsBlackColumn(room);
    switch (column) {
    case 0: return services_.listIcon(room.get_RmShowIcon());
    case 2: return services_.listIcon(room.get_RmShowIcon_ChessType());
    // The argument is true exactly when text() shows rm_fuser in that column, here and in column
    // 6.
    case 4: return services_.listIcon(room.get_UsLvOrgIcon(!firstBlack));
    case 6: return services_.listIcon(room.get_UsLvOrgIcon(firstBlack));
    case 8: return services_.listIcon(room.get_RmShowIcon_Status());
    default: return {};
    }
}

QVariant THallRoomListModel::colour(const TKXGoRoomInfo& room, int column) const {
    using namespace platform::model;
    switch (column) {
    case 1:
        switch (room.room_type) {
        case 21:
        case 22: return QColor(0xe9, 0x9b, 0x18);
        case 1: return QColor(0x00, 0x80, 0x00);
        case 5: return QColor(0x80, 0x00, 0x80);
        case 3:
        case 4: return QColor(0x00, 0x00, 0xff);
        case 11: return QColor(0x80, 0x00, 0x00);
        default: return {};
        }
    case 5:
    case 7: {
        // True when the column shows rm_fuser. For Go, column 5 gives true != true, so rm_suser's
        // level is used, and column 7 gives false != true, so rm_fuser's is, matching text().
        const bool firstShown = (column == 5) != firstPlayerIsBlackColumn(room);
        // The level as received, not the level name shown: a name never reads
        // as a number, so every named level would take level 0's colour.
        const qint32 level = decimalInt32OrZero(firstShown ? room.rm_fuser_level : room.rm_suser_level);
        return textColour(TKXGoUserInfo::getUsLevelColor_ByChess(level, room.chess_type));
    }
    case 8: return textColour(room.get_RmShowColor_Status());
    default: return {};
    }
}
