// LOMPAT_ASSERT(condition, "message"): an invariant of the engine's own machinery (pool
// slots, handles, list entries), never a check of outside input, which gets a console
// line and a safe default instead. With LOMPAT_ASSERTS on (Debug and sanitizer builds)
// a false condition prints file:line, the condition and the message to stderr and aborts,
// so a broken pool is caught where it breaks rather than far off. Off, the condition is
// compiled but never evaluated: it costs nothing and its names still count as used.
#pragma once

#ifndef LOMPAT_ASSERTS
#define LOMPAT_ASSERTS 0
#endif

namespace lompat::detail {
[[noreturn]] void assertFailed(const char* file, int line, const char* condition, const char* message) noexcept;
}  // namespace lompat::detail

#if LOMPAT_ASSERTS
#define LOMPAT_ASSERT(condition, message) \
    (static_cast<bool>(condition) ? static_cast<void>(0) : ::lompat::detail::assertFailed(__FILE__, __LINE__, #condition, message))
#else
#define LOMPAT_ASSERT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition) && static_cast<const char*>(message)))
#endif
