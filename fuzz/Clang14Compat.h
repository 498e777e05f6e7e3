#pragma once
// Included first in every file of the fuzz build. Debian's clang 14 lacks the builtin that the
// standard library's std::source_location needs, so the library leaves the type out; this gives
// the same type from the builtins clang 14 has. Newer compilers have their own and skip this.

#include <cstdint>
#include <version>

#if defined(__clang__) && !defined(__cpp_lib_source_location)
namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
        const char* function = __builtin_FUNCTION(), uint_least32_t line = __builtin_LINE(),
        uint_least32_t column = __builtin_COLUMN()) noexcept {
        source_location here;
        here.file_ = file;
        here.function_ = function;
        here.line_ = line;
        here.column_ = column;
        return here;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr uint_least32_t line() const noexcept { return line_; }
    constexpr uint_least32_t column() const noexcept { return column_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    uint_least32_t line_ = 0;
    uint_least32_t column_ = 0;
};

}  // namespace std
#endif
