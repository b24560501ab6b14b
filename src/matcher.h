// SPDX-License-Identifier: MIT
// Finding a byte string, or the first of two of one length, in memory.
#ifndef SIGFLIP_MATCHER_H_
#define SIGFLIP_MATCHER_H_

#include <cstddef>

// Returns the lowest index i at which hay[i, i + m) equals a[0, m) or
// b[0, m), or n when neither occurs. `b` may be `a` itself. An empty needle
// occurs at 0. Uses the fastest way that this CPU has.
std::size_t find_either(const unsigned char* hay, std::size_t n,
                        const unsigned char* a, const unsigned char* b,
                        std::size_t m);

// find_either for one needle.
std::size_t find_bytes(const unsigned char* hay, std::size_t n,
                       const unsigned char* needle, std::size_t m);

// The ways find_either can work, so that tests and the fuzzer can hold each
// one to the portable scalar way. They all give the same answers.
constexpr int MATCHER_SCALAR = 0;  // memchr and memcmp, on every CPU
// 16 bytes a step: x86-64, and WebAssembly SIMD through emscripten's SSE2
constexpr int MATCHER_SSE2 = 1;
constexpr int MATCHER_AVX2 = 2;  // 32 bytes a step, x86-64 CPUs that have it
constexpr int MATCHER_NEON = 3;  // 16 bytes a step, 64-bit ARM
constexpr int MATCHER_COUNT = 4;

// Whether this build and CPU can use `way`.
bool matcher_available(int way);

// find_either done the given way; the scalar way when it is not available.
std::size_t find_either_with(int way, const unsigned char* hay, std::size_t n,
                             const unsigned char* a, const unsigned char* b,
                             std::size_t m);

#endif  // SIGFLIP_MATCHER_H_
