#!/bin/bash
# Starts a program, waits, and saves a screenshot of the X display as PNG (run under xvfb-run;
# needs xwd from x11-apps). Usage: screenshot.sh out.png seconds program [args...]
# Under Xvfb a dialog reads black from the root window: capture it with xwd -id <its window>.
out=$1; secs=$2; shift 2
# The capture is made new for each call, so that two calls at once never read each other's.
xwd_file=$(mktemp --suffix=.xwd)
trap 'rm -f "$xwd_file"' EXIT
"$@" & pid=$!
sleep "$secs"
xwd -root -silent > "$xwd_file"
kill $pid 2>/dev/null; wait $pid 2>/dev/null
python3 - "$out" "$xwd_file" <<'PY'
import sys,struct
d=open(sys.argv[2],'rb').read()
hs=struct.unpack('>I',d[0:4])[0]
f=struct.unpack('>25I',d[:100])
w,h=f[4],f[5]; bpl=f[12]; ncolors=f[19]
n=f[11]//8  # bytes per pixel: Xvfb packs 24-bit screens in 3 bytes
off=hs+ncolors*12
import zlib
rows=[]
for y in range(h):
    r=d[off+y*bpl:off+y*bpl+w*n]
    px=bytearray()
    for x in range(w):
        b,g,rr=r[x*n:x*n+3]
        px+=bytes((rr,g,b))
    rows.append(b'\x00'+bytes(px))
raw=b''.join(rows)
def chunk(t,c): return struct.pack('>I',len(c))+t+c+struct.pack('>I',zlib.crc32(t+c)&0xffffffff)
png=b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',w,h,8,2,0,0,0))+chunk(b'IDAT',zlib.compress(raw,6))+chunk(b'IEND',b'')
open(sys.argv[1],'wb').write(png)
PY
