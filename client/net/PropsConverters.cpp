// Converters of item counts and prices.
#include "PropsConverters.h"

#include "RecordLayout.h"

namespace {

// A list of item counts into the field; fails the reader when the item is
// not a Sequence.
RecordLayout<TZKPropsNetPtIf>::Step countList(QList<TZKPropsCtInfo> TZKPropsNetPtIf::*field) {
    // The field pointer is captured by value because the step is kept in a static layout and runs
    // long after countList has returned.
    return [field](BodyReader& r, int i, TZKPropsNetPtIf& price) {
        // readRecordList would give an empty list for a wrong kind, hiding the damage. Failing the
        // reader makes readWhole return null instead.
        if (r.kindAt(i) != SER_TAG_SEQUENCE) {
            r.fail();
            return;
        }
        // A count that does not convert costs only itself: [[3, 10], [4], [5, 1]] appends the
        // counts of items 3 and 5.
        for (const auto& count : readRecordList<TZKPropsCtInfo>(r.value(i), trs_SERToPropsCtInfo))
            (price.*field).append(*count);
    };
}

}  // namespace

std::unique_ptr<TZKPropsCtInfo> trs_SERToPropsCtInfo(const TKXGONETSERObject* record) {
    using P = TZKPropsCtInfo;
    static const RecordLayout<P> layout = RecordLayout<P>().integer(&P::prp_id).integer(&P::prp_count);
    return layout.readWhole(record);
}

std::unique_ptr<TZKPropsNetPtIf> trs_SERToPropsNetPtIf(const TKXGONETSERObject* record) {
    using P = TZKPropsNetPtIf;
    static const RecordLayout<P> layout = RecordLayout<P>()
                                              .integer(&P::prp_id)
                                              .integer(&P::prp_pct_gold)
                                              .integer(&P::prp_pct_dmd)
                                              .integer(&P::prp_pct_copp)
                                              .custom(countList(&P::prp_adlst_gd))
                                              .custom(countList(&P::prp_adlst_dmd));
    // A price is refused when one of its six positions fails, yet both lists may be empty.
    return layout.readWhole(record);
}
