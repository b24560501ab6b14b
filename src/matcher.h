// Finding a byte string in memory.
#ifndef SIGFLIP_MATCHER_H_
#define SIGFLIP_MATCHER_H_

#include <cstddef>

// Returns the index of the first occurrence of needle[0, m) in hay[0, n), or
// n when there is none. An empty needle occurs at 0. Uses the fastest way
// that this CPU has.
std::size_t find_bytes(const unsigned char* hay, std::size_t n,
                       const unsigned char* needle, std::size_t m);

// The ways find_bytes can work, so that tests and the fuzzer can hold each
// one to the portable scalar way. They all give the same answers.
constexpr int MATCHER_SCALAR = 0;  // memchr and memcmp, on every CPU
constexpr int MATCHER_SSE2 = 1;    // 16 bytes a step, x86-64 only
constexpr int MATCHER_AVX2 = 2;    // 32 bytes a step, x86-64 CPUs that have it
constexpr int MATCHER_COUNT = 3;

// Whether this build and CPU can use `way`.
bool matcher_available(int way);

// find_bytes done the given way, which must be available.
std::size_t find_bytes_with(int way, const unsigned char* hay, std::size_t n,
                            const unsigned char* needle, std::size_t m);

#endif  // SIGFLIP_MATCHER_H_
