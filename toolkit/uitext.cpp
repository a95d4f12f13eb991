/*
 * Keeps one list per table address for the program's life, refilled on each call, so every
 * reference handed out stays valid.
 */
#include "toolkit/uitext.h"

#include <map>

namespace toolkit {

const QStringList& translatedLines(const UiText* lines, std::size_t count)
{
    static std::map<const UiText*, QStringList> lists;
    QStringList now;
    for (std::size_t k = 0; k < count; ++k)
        now << lines[k].toString();
    QStringList& list = lists[lines];
    if (list != now)
        list = now;
    return list;
}

} // namespace toolkit
