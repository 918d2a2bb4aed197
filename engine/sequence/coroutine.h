#pragma once
// The coroutine library under one name. A standard library that has no <coroutine> yet (the libc++
// of the web build's toolchain) still has <experimental/coroutine>, whose types are the same; their
// names are brought into std so that the compiler and the code find them where C++20 puts them.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
