# shellcheck shell=sh
# Sourced by sh and bash scripts that check that two builds give the same archive. A folder's
# listing comes in an order of the file system's own (hashed on ext4, by creation on tmpfs), so
# the second build goes onto another kind of file system than the first, where an archive that
# took its order from the listing would differ.
#   other_file_system_dir FOLDER   makes an empty folder with mktemp -d on a file system of another
#                                  kind than FOLDER's (tmpfs, or a disk), prints its path and says
#                                  on stderr which two kinds; fails, saying so, when there is none
other_file_system_dir() {
  first_kind=$(stat -f -c %T "$1") || return 1
  for candidate in "${TMPDIR:-/tmp}" /dev/shm /var/tmp; do
    [ -d "$candidate" ] && [ -w "$candidate" ] || continue
    kind=$(stat -f -c %T "$candidate") || continue
    if [ "$kind" != "$first_kind" ]; then
      echo "second build on $kind in $candidate, the first on $first_kind" >&2
      mktemp -d "$candidate/tamvelo-second-build.XXXXXX"
      return
    fi
  done
  echo "no writable file system of another kind than $first_kind (where $1 is) for the second" \
    "build: none of ${TMPDIR:-/tmp}, /dev/shm and /var/tmp; two builds on $first_kind" \
    "could give the same archive by chance, so nothing is proved" >&2
  return 1
}
