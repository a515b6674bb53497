# Writes the site's service worker from sw.js.in: the list of every file of
# the site (besides the worker itself) and a hash of their contents, which
# names the worker's cache. Run by the build after everything else of the
# site is made, so that no file is left out and every change makes a new
# worker:  cmake -DSITE=... -DTEMPLATE=.../sw.js.in -P SiteFiles.cmake
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(listing "")
set(entries "\n  './'")
foreach(f ${files})
  file(SHA256 "${SITE}/${f}" hash)
  string(APPEND listing "${f} ${hash}\n")
  string(APPEND entries ",\n  '${f}'")
endforeach()
string(SHA256 WG_SITE_HASH "${listing}")
string(SUBSTRING "${WG_SITE_HASH}" 0 16 WG_SITE_HASH)
set(WG_SITE_FILES "[${entries}\n]")
# Written only when it changes: an unchanged site keeps its worker.
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
