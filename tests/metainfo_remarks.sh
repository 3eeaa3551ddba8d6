# Sourced by the tests that validate the metainfo.
# metainfo_remarks validate|validate-tree PATH prints what appstreamcli remarks on the metainfo at
# PATH, pedantic notes included, as its "X: component:line: tag" lines, and says so when the
# validation fails; it prints nothing for metainfo without fault. Its summary line is left out,
# as its words differ between releases, and so is the one note of an appstreamcli older than 1.0
# on the <developer> element that 1.0 asks for, which it does not know yet.
metainfo_remarks() {
  remarks_status=0
  remarks=$(env -u LANGUAGE LC_ALL=C.UTF-8 appstreamcli "$1" --pedantic --no-net "$2" 2>&1) ||
    remarks_status=$?
  printf '%s\n' "$remarks" | grep -E '^[EWIP]: ' | grep -vE '^I: [^ ]+ unknown-tag developer$' || true
  [ "$remarks_status" -eq 0 ] || echo "appstreamcli $1 failed (exit code $remarks_status)"
}
