#!/bin/sh
# Prints the address of the Debian archive this machine installs from, as its
# apt configuration names it, so that a system bootstrapped from it uses the
# same mirror or caching proxy as the machine itself:
#   debian-archive.sh RELEASE            the archive that serves RELEASE
#                                        (e.g. bookworm or bookworm-updates)
#   debian-archive.sh RELEASE-security   the archive of its security updates
# The first `deb` source that lists the suite wins: first the one-line
# sources.list, then the deb822 files of sources.list.d in name order, as apt
# reads them. DEBIAN_MIRROR (or DEBIAN_SECURITY_MIRROR for a -security suite)
# overrides the configuration; APT_ETC names another configuration folder
# than /etc/apt. Status 1, with a message, when no source lists the suite.
set -eu
[ $# -eq 1 ] || { echo "usage: debian-archive.sh SUITE" >&2; exit 2; }
suite=$1
case $suite in
  *-security) override=${DEBIAN_SECURITY_MIRROR:-} ;;
  *) override=${DEBIAN_MIRROR:-} ;;
esac
if [ -n "$override" ]; then
  echo "$override"
  exit 0
fi
etc=${APT_ETC:-/etc/apt}

# Every "URI SUITE" pair of the configuration, in apt's order.
sources() {
  if [ -f "$etc/sources.list" ]; then
    # deb [options] URI SUITE COMPONENT...
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$etc/sources.list" | awk '$1 == "deb" && NF >= 3 { print $2, $3 }'
  fi
  for file in "$etc"/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" && NF >= 3 { print $2, $3 }'
  done
  for file in "$etc"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # Stanzas of "Field: value" lines, separated by blank lines.
    awk '
      function flush(   i, u, s, nu, ns) {
        if (types ~ /(^| )deb( |$)/ && enabled != "no") {
          nu = split(uris, u, " "); ns = split(suites, s, " ")
          for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
        }
        types = uris = suites = enabled = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" { $1 = ""; types = $0 }
      tolower($1) == "uris:" { $1 = ""; uris = $0 }
      tolower($1) == "suites:" { $1 = ""; suites = $0 }
      tolower($1) == "enabled:" { enabled = tolower($2) }
      END { flush() }
    ' "$file"
  done
}

archive=$(sources | awk -v suite="$suite" '$2 == suite { print $1; exit }')
if [ -z "$archive" ]; then
  echo "debian-archive: no deb source for suite '$suite' in $etc/sources.list or $etc/sources.list.d/*.{list,sources}; set DEBIAN_MIRROR (or DEBIAN_SECURITY_MIRROR) to the archive's address" >&2
  exit 1
fi
echo "${archive%/}"
