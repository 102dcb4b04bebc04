#pragma once

// Converters of item (prop) records inside message bodies. Each gives null
// for no record or when any read fails.

#include "CKXGOSEROBJ.h"
#include "client/economy/TZKPropsInfo.h"

#include <memory>

// [Integer id, Integer count].
std::unique_ptr<TZKPropsCtInfo> trs_SERToPropsCtInfo(const TKXGONETSERObject* record);
// [id, gold, diamonds, copper, [counts with gold], [counts with diamonds]];
// counts that do not convert are left out of their list.
std::unique_ptr<TZKPropsNetPtIf> trs_SERToPropsNetPtIf(const TKXGONETSERObject* record);
