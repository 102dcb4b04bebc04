/*
 * Converts between a Sequence of Strings and a QStringList, one loop for each direction.
 */
#include "CKXGOTRANSOBJ.h"

void trs_SERToStrList(const TKXGONETSERObject* sequence, QStringList& list) {
    BodyReader r(sequence);
    // Leaving before the clear keeps the caller's old texts when there is no Sequence.
    if (!r.isSequence()) return;
    list.clear();
    list.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        QString text = r.string(i);
        // Checked before the append, so a failed read adds no empty text.
        if (!r.ok()) break;
        list.append(std::move(text));
    }
}

std::unique_ptr<TKXGONETSERSequenceObject> trs_StrListToSER(const QStringList& list) {
    auto seq = std::make_unique<TKXGONETSERSequenceObject>();
    for (const QString& text : list) seq->append(std::make_unique<TKXGONETSERStringObject>(text));
    return seq;
}
