// Finding a byte string in memory.
#ifndef SIGFLIP_MATCHER_H_
#define SIGFLIP_MATCHER_H_

#include <cstddef>

// Returns the index of the first occurrence of needle[0, m) in hay[0, n), or
// n when there is none. An empty needle occurs at 0.
std::size_t find_bytes(const unsigned char* hay, std::size_t n,
                       const unsigned char* needle, std::size_t m);

#endif  // SIGFLIP_MATCHER_H_
