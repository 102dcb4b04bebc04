#include "client/model/CKXRecordListItems.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordListItems, AccessTypeCaptionsAndTimes) {
    const platform::MapLanguageTexts texts{
        {"CAP_LKFREE", "free"}, {"MNY_CONDCAP", "conditional"}, {"KXREC_TMDSC", "%1% min %2% s"}};
    TKXGoSgfUnInfo listed;
    listed.qpun_grpid = 399;
    listed.qpun_name = "unit";
    const TKXGoSgfUnInfo copy(&listed);
    EXPECT_EQ(copy.qpun_lktp, 1);
    EXPECT_EQ(copy.qpun_name, "unit");
    EXPECT_EQ(copy.get_dwTpShowStr(texts), "free");
    listed.qpun_grpid = 400;
    EXPECT_EQ(TKXGoSgfUnInfo(&listed).get_dwTpShowStr(texts), "conditional");

    TKXICVidInfo video;
    video.vid_iscsmf = true;
    EXPECT_EQ(video.vid_lktp, 1) << "items filled from the list keep access type 1";
    EXPECT_EQ(TKXICVidInfo(&video).vid_lktp, 2);
    EXPECT_EQ(TKXCCVidInfo(nullptr).vid_lktp, 1);

    std::vector<std::unique_ptr<TKXCCSgfUnInfo>> list;
    list.push_back(std::make_unique<TKXCCSgfUnInfo>());
    list.push_back(nullptr);
    TKXCCSgfUnInfo::clr_AllListIf(&list);
    EXPECT_TRUE(list.empty());
    TKXCCSgfUnInfo::clr_AllListIf(nullptr);

    EXPECT_EQ(get_RecTmShowStr(125, texts), "2 min 5 s");
    EXPECT_EQ(get_RecTmShowStr(59, texts), "0 min 59 s");
}

}  // namespace
