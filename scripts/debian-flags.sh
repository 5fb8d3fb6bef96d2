# Debian's build flags with every hardening option, for the programs that
# players get on Linux (sourced by scripts/package and scripts/package-linux
# from the checkout's root: dpkg-buildflags maps the current folder to ".").
# Sets debian_cxxflags and debian_ldflags. Two additions to what dpkg gives:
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
