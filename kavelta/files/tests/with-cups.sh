#!/bin/sh
# Runs a test program against a private CUPS server whose default printer is a PDF queue
# (cups-pdf), when this machine allows it: run as root, with cupsd and the cups-pdf backend
# installed. KV_CUPS_PDF_OUT tells the test where the queue writes its PDF files. Otherwise
# the program runs on its own and skips what needs the server.
set -u
program="$1"
shift
if [ "$(id -u)" != 0 ] || ! command -v cupsd >/dev/null 2>&1 || ! command -v lpadmin >/dev/null 2>&1 ||
    [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -f /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd ]; then
    exec "$program" "$@"
fi

dir="$(mktemp -d /tmp/kv-cups.XXXXXX)"
queue="kv$$"
conf="/etc/cups/cups-pdf-$queue.conf"
chmod 755 "$dir"
mkdir -p "$dir/conf/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out"
chmod 1777 "$dir/out"
sock="$dir/cups.sock"
cat >"$dir/conf/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing Off
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
CONF
# The queue's own settings: its PDF files go to the test's folder.
cat >"$conf" 2>/dev/null <<CONF
Out $dir/out
AnonDirName $dir/out
Label 0
TitlePref 0
UserUMask 0022
CONF

if [ ! -f "$conf" ]; then
    rm -rf "$dir"
    echo "with-cups.sh: cannot write $conf; printing is not tested" >&2
    exec "$program" "$@"
fi

cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -f "$conf"
    rm -rf "$dir"
}
trap cleanup EXIT INT TERM

export CUPS_SERVER="$sock"
ready=no
for _ in $(seq 1 100); do
    if [ -S "$sock" ] && lpstat -r >/dev/null 2>&1; then ready=yes; break; fi
    sleep 0.1
done
if [ "$ready" = yes ] &&
    lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
        >/dev/null 2>&1 && lpadmin -d "$queue" >/dev/null 2>&1; then
    export KV_CUPS_PDF_OUT="$dir/out"
else
    echo "with-cups.sh: the private CUPS server did not start; printing is not tested" >&2
    tail -n 20 "$dir/log/error_log" >&2 2>/dev/null
fi
"$program" "$@"
status=$?
[ $status -ne 0 ] && [ -f "$dir/log/error_log" ] && tail -n 20 "$dir/log/error_log" >&2
exit $status
