#include "forms/font_warm_up.h"

#ifdef CORVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace corvane {

FontWarmUp::FontWarmUp()
{
#ifdef CORVANE_FONTCONFIG
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::finish()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace corvane
