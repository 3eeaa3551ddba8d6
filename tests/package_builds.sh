# shellcheck shell=sh
# Sourced by the package tests: release builds packed into .debs, and what the packages hold.

fail() {
  printf '%s\n' "$@"
  exit 1
}

# The release build of the sources in $1, in folder $2, packed into $2-package.
package_build() {
  (cd "$1" && cmake --preset release -B "$2" >/dev/null)
  cmake --build "$2" >/dev/null
  (cd "$2" && cpack -G DEB -B "$2-package" >/dev/null)
}

# The SHA-256 of the one package in folder $1.
package_sum() {
  sha256sum <"$(ls "$1"/*.deb)" | cut -d ' ' -f 1
}

# The package's file times, one line for each time there is.
package_file_times() {
  dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' | sort -u
}

# Builds the sources in $1 in folder $2 and, a few seconds later as any later build is, in $3, and
# fails unless both packages are the same bytes; $4 names the sources in the message. Sets
# first_sum.
package_twice_alike() {
  package_build "$1" "$2"
  sleep 2
  package_build "$1" "$3"
  first_sum=$(package_sum "$2-package")
  second_sum=$(package_sum "$3-package")
  [ "$first_sum" = "$second_sum" ] ||
    fail "two builds of $4 give different packages: $first_sum and $second_sum"
}
