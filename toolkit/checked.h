#pragma once
// Index and overflow checks that report through the handler guard instead of corrupting memory.
#include "toolkit/error.h"
#include "toolkit/uitext.h"

#include <array>
#include <cstdint>
#include <limits>

namespace toolkit {

namespace checkedTexts {
//: An internal fault, shown if it ever happens. %1: the index, %2..%3: the allowed range.
inline constexpr UiText indexError{
    "toolkit::checked",
    QT_TRANSLATE_NOOP("toolkit::checked", "Futási hiba: a(z) %1 index a megengedett %2..%3 tartományon kívül esik.")};
//: An internal fault, shown if it ever happens. %1 and %2: the numbers added.
inline constexpr UiText overflowError{"toolkit::checked",
                                      QT_TRANSLATE_NOOP("toolkit::checked",
                                                        "Futási hiba: egész túlcsordulás (%1 + %2).")};
} // namespace checkedTexts

[[noreturn]] inline void indexError(long long index, int low, int high)
{
    throw Error(checkedTexts::indexError.arg(QString::number(index), QString::number(low), QString::number(high)));
}

// An array indexed Low..High whose every access is checked.
template <class T, int Low, int High>
class CheckedArray {
public:
    T& operator[](long long i)
    {
        if (i < Low || i > High)
            indexError(i, Low, High);
        return items_[std::size_t(i - Low)];
    }
    const T& operator[](long long i) const
    {
        if (i < Low || i > High)
            indexError(i, Low, High);
        return items_[std::size_t(i - Low)];
    }
    void fill(const T& value) { items_.fill(value); }

private:
    std::array<T, std::size_t(High - Low + 1)> items_{};
};

[[noreturn]] inline void overflowError(long long a, long long b)
{
    throw Error(checkedTexts::overflowError.arg(QString::number(a), QString::number(b)));
}

// a + b in 32 bits, or an Error on overflow.
inline std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result))
        overflowError(a, b);
    return result;
}

// a + b in 64 bits, or an Error on overflow.
inline std::int64_t checkedAdd64(std::int64_t a, std::int64_t b)
{
    std::int64_t result;
    if (__builtin_add_overflow(a, b, &result))
        overflowError(a, b);
    return result;
}

} // namespace toolkit
