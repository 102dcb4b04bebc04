#include "TZKPropsInfo.h"

TZKPropsCtInfo::TZKPropsCtInfo(qint32 id, qint32 count) : prp_id(id), prp_count(count) {}
