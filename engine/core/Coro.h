#pragma once
// Coroutine support on both toolchains: g++ and newer libc++ ship <coroutine>; the web
// toolchain's libc++ has only <experimental/coroutine>. Engine code uses coro:: names.
#if __has_include(<coroutine>) && !defined(PILLAR_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace coro
#endif
