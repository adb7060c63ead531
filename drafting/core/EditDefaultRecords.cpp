/*
 * Hands out one process-wide record per accessor, built with the header's defaults on first use
 * and changed through the reference.
 */
#include "EditDefaultRecords.h"

namespace mdlCommandDefaults {

GeneralDefaultsRecord& GeneralDefaults()
{
    static GeneralDefaultsRecord r;
    return r;
}

ChamferDefaultsRecord& ChamferDefaults()
{
    static ChamferDefaultsRecord r;
    return r;
}

RoundDefaultsRecord& RoundDefaults()
{
    static RoundDefaultsRecord r;
    return r;
}

}  // namespace mdlCommandDefaults
