#pragma once

#include <QtGlobal>

// Message numbers of the mail boxes and of short messages between users on
// the wire, for the client and the test peer alike.
namespace mailops {

// A short message [target id, text], and as the target online gets it
// [sender id, text].
inline constexpr qint32 kOpShortMessage = 151;
inline constexpr qint32 kOpShortMessageIn = 152;

// The system mails: the list, deletions and a new one.
inline constexpr qint32 kOpSysMailList = 1500;
inline constexpr qint32 kOpSysMailDel = 1502;
inline constexpr qint32 kOpSysMailNew = 1504;

// The user's boxes: the first page of each, more of one, a mail's content.
inline constexpr qint32 kOpFirstLists = 1510;
inline constexpr qint32 kOpFirstListsAnswer = 1511;
inline constexpr qint32 kOpMoreList = 1512;
inline constexpr qint32 kOpMoreListAnswer = 1513;
inline constexpr qint32 kOpContent = 1514;
inline constexpr qint32 kOpContentAnswer = 1515;
// A mail written: the writer's answer, and the new mail in the addressee's box.
inline constexpr qint32 kOpWrite = 1516;
inline constexpr qint32 kOpWritten = 1517;
inline constexpr qint32 kOpNewMail = 1519;
// A mail kept among the favourites or reported; the answers are the numbers
// one higher.
inline constexpr qint32 kOpToFav = 1520;
inline constexpr qint32 kOpToRpt = 1522;
// The chosen mails or a whole box deleted.
inline constexpr qint32 kOpDelSel = 1524;
inline constexpr qint32 kOpDelSelAnswer = 1525;
inline constexpr qint32 kOpDelAll = 1526;
inline constexpr qint32 kOpDelAllAnswer = 1527;
// A mail to every member of the own group, paid from its fund.
inline constexpr qint32 kOpGroupMail = 1528;
inline constexpr qint32 kOpGroupMailAnswer = 1529;
// A sent mail read by its addressee.
inline constexpr qint32 kOpBeRead = 1530;

}  // namespace mailops
