# SPDX-License-Identifier: MIT
# Writes the offline cache's script (OUT) from the configured one (IN),
# with @SITE_DIGEST@ the SHA-256 of the site's files (FILES, a list), so that
# a rebuilt site has a service worker, and a cache, of its own.
set(all "")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" one)
  string(APPEND all "${one}\n")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING "${digest}" 0 16 SITE_DIGEST)
configure_file("${IN}" "${OUT}" @ONLY)
