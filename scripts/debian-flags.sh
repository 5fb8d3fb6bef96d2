# Debian's build flags with every hardening option, for the programs that
# players get on Linux (sourced by scripts/package and scripts/package-linux
# from the checkout's root: dpkg-buildflags maps the current folder to ".").
# Sets debian_cxxflags, debian_ldflags, debian_cet_mark and
# debian_hardening_check (the checker's command line). Two additions to
# what dpkg gives:
#  - _FORTIFY_SOURCE=3 for 2: at level 2 the compiler proves the size of no
#    buffer this program copies into, and so checks none; level 3 also
#    checks buffers whose size is known only at run time.
#  - -fcf-protection and -fstack-clash-protection, where the dpkg at hand
#    does not give them yet (Debian 12's does not).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
debian_cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
debian_cxxflags=${debian_cxxflags/-D_FORTIFY_SOURCE=2/-D_FORTIFY_SOURCE=3}
for flag in -fcf-protection -fstack-clash-protection; do
  [[ " $debian_cxxflags " == *" $flag "* ]] || debian_cxxflags+=" $flag"
done
debian_ldflags=$(dpkg-buildflags --get LDFLAGS)

# The linker's mark that a program has control-flow protection (IBT and
# shadow stacks), for programs whose every object is built with it. The
# linker leaves it out when any object lacks it, and Debian 12's C library
# start files (crt1, crti, crtn) are built without it; GCC's own start files
# and runtime have it. (The loader weighs each shared library's own mark, and
# turns the protection on only where every one has it.)
debian_cet_mark="-Wl,-z,ibt -Wl,-z,shstk"

# hardening-check's options for this machine. Since Debian 13 it also asks
# for branch protection, which is arm64's (-mbranch-protection); on amd64
# the control-flow protection above is the check that applies.
debian_hardening_check=(hardening-check)
if [ "$(dpkg --print-architecture)" != arm64 ] &&
  [[ $(hardening-check --help 2>&1 || true) == *--nobranchprotection* ]]; then
  debian_hardening_check+=(--nobranchprotection)
fi
