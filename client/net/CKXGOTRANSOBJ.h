#pragma once

// Converters of records inside message bodies into model objects, and of
// string lists to and from Sequences. No converter lets an error escape: a
// short or malformed record gives a partly filled object or null, as each
// routine says.

#include "RecordLayout.h"

#include <QStringList>

// Clears the list and appends the String value of each item in order,
// stopping at the first item that is not a String. Nothing when there is no
// Sequence.
void trs_SERToStrList(const TKXGONETSERObject* sequence, QStringList& list);

// A new Sequence of one String per text.
std::unique_ptr<TKXGONETSERSequenceObject> trs_StrListToSER(const QStringList& list);
