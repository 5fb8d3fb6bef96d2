/*
 * Caches the single-copy claim, since a second try would meet the first.
 */
#include "windowing/native_p.h"

namespace Native {

SingleCopyClaim ClaimSingleCopy()
{
    static const SingleCopyClaim claim = System::claimSingleCopy();
    return claim;
}

} // namespace Native
