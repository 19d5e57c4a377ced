#!/bin/sh
# Makes UTF-8 locales the Debian way: enables each in /etc/locale.gen (the
# line Debian ships commented out there, or a new one), then runs locale-gen.
# locale-gen rebuilds the locale archive from that file alone (and the
# locales package runs it on every upgrade), so a locale made with localedef
# only would be gone after it; one enabled there stays.
#   make-locales.sh LOCALE...      e.g. en_US.UTF-8 hi_IN.UTF-8 (as LANG names them)
# Locales made already are kept as they are (locale-gen --keep-existing).
# Exit status: 0 when every locale is there afterwards; 1 otherwise, naming it.
#   CORVANE_LOCALE_GEN   the file to enable them in (default /etc/locale.gen;
#                        the tests point it at a copy)
set -eu
fail() {
  echo "make-locales.sh: $*" >&2
  exit 1
}
[ $# -gt 0 ] || fail "no locale given (usage: make-locales.sh LOCALE...)"
config=${CORVANE_LOCALE_GEN:-/etc/locale.gen}
command -v locale-gen >/dev/null || fail "locale-gen is missing (Debian package locales)"
[ -f "$config" ] || fail "$config is missing (Debian package locales)"

# "hi_IN.UTF-8": /etc/locale.gen lists it as "hi_IN.UTF-8 UTF-8", or as
# "hi_IN UTF-8" where UTF-8 is the language's only character set.
for name in "$@"; do
  case $name in
    *.UTF-8) base=${name%.UTF-8} ;;
    *) fail "$name: give a UTF-8 locale as LANG names it, such as en_US.UTF-8" ;;
  esac
  [ -f "/usr/share/i18n/locales/$base" ] ||
    fail "$name: no such locale (no /usr/share/i18n/locales/$base)"
  enabled=
  for entry in "$name UTF-8" "$base UTF-8"; do
    if grep -qxF "$entry" "$config"; then
      enabled=yes
      break
    fi
    pattern="#[[:space:]]*$(printf '%s' "$entry" | sed 's/[.]/\\./g')"
    if grep -qx "$pattern" "$config"; then
      sed -i "s/^$pattern\$/$entry/" "$config"
      enabled=yes
      break
    fi
  done
  [ -n "$enabled" ] || echo "$name UTF-8" >>"$config"
done

locale-gen --keep-existing
# locale-gen goes on past a locale it cannot make: look for each.
available=$(locale -a)
for name in "$@"; do
  printf '%s\n' "$available" | grep -qxF "${name%.UTF-8}.utf8" ||
    fail "locale $name is missing after locale-gen"
done
