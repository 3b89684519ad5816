#!/usr/bin/env bash
# Builds the game's optional media pack (sounds, end-of-game music, clips)
# purely from synthesis: every sample and every pixel is computed here, so the
# pack carries no third-party material and can be rebuilt at any time.
#
# Usage: make-media-pack.sh OUTDIR
# Needs: bash, ffmpeg (with lavfi; drawtext + a Cyrillic font for captions).
set -euo pipefail

if [[ $# -ne 1 || -z $1 ]]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi

command -v ffmpeg >/dev/null 2>&1 || {
    echo "error: ffmpeg not found (Debian package: ffmpeg)" >&2
    exit 1
}

out=$1
snd="$out/Data base/Sound"
fon="$snd/Фон"
vid="$out/Data base/Video"
mkdir -p "$snd" "$fon" "$vid"

# Bit-exact flags keep the encoder version out of the files, so two runs
# give byte-identical output and the pack diffs cleanly.
ff=(ffmpeg -nostdin -hide_banner -loglevel error -y)
bitexact=(-fflags +bitexact -flags:a +bitexact -flags:v +bitexact)
rate=44100

wav() { # wav OUTFILE CHANNELS FILTERGRAPH
    "${ff[@]}" -filter_complex "$3" -map '[out]' "${bitexact[@]}" \
        -ar "$rate" -ac "$2" -c:a pcm_s16le "$1"
}

# ---------------------------------------------------------------- sounds

# Click: a soft wooden tick, two damped partials with a 1 ms attack so the
# onset does not pop; tail faded to exact silence.
wav "$snd/Click.wav" 1 "
aevalsrc='(1-exp(-t*1000))*(0.45*sin(2*PI*1250*t)*exp(-t*110)+0.30*sin(2*PI*620*t)*exp(-t*70))'
:s=$rate:d=0.06,lowpass=f=4500,afade=t=out:st=0.045:d=0.015[out]"

# Gong: inharmonic partials, each decaying at its own rate (the high ones
# die first, which is what makes it read as metal). The slightly detuned
# pair at the bottom gives the slow beating of a real plate.
wav "$snd/Gong.wav" 1 "
aevalsrc='(1-exp(-t*400))*(
 0.34*sin(2*PI*196.0*t)*exp(-t*2.2)+
 0.22*sin(2*PI*197.4*t)*exp(-t*2.4)+
 0.20*sin(2*PI*288.1*t)*exp(-t*3.5)+
 0.14*sin(2*PI*409.6*t)*exp(-t*5.0)+
 0.10*sin(2*PI*501.8*t)*exp(-t*6.5)+
 0.07*sin(2*PI*615.4*t)*exp(-t*9.0)+
 0.05*sin(2*PI*803.9*t)*exp(-t*13.0))'
:s=$rate:d=1.0,afade=t=out:st=0.8:d=0.2[out]"

# Cpu: two short rising notes (E5 then B5), a sine with a touch of 3rd
# harmonic for a soft square-ish colour; each note has its own envelope.
note() { # note FREQ START END
    echo "between(t,$2,$3)*min(1,(t-$2)/0.004)*min(1,($3-t)/0.012)*exp(-(t-$2)*9)*(sin(2*PI*$1*(t-$2))+0.18*sin(6*PI*$1*(t-$2)))"
}
wav "$snd/Cpu.wav" 1 "
aevalsrc='0.42*($(note 659.25 0 0.11)+$(note 987.77 0.125 0.25))'
:s=$rate:d=0.25[out]"

# ------------------------------------------------------- background sound

# Thunder: a short bright crack, then low brown-noise rumble that rolls in
# a few swells and dies away. Two noise seeds give the two channels, so the
# rumble is wide rather than centred.
thunder_env='(1-exp(-t*25))*(
 0.55*exp(-pow((t-0.25)/0.22,2))+
 0.85*exp(-pow((t-0.75)/0.35,2))+
 0.55*exp(-pow((t-1.45)/0.45,2))+
 0.30*exp(-pow((t-2.15)/0.50,2)))'
crack_env='(1-exp(-t*300))*exp(-t*9)'
thunder_ch() { # thunder_ch SEED LABEL
    echo "anoisesrc=c=brown:seed=$1:r=$rate:d=3:a=1,lowpass=f=260,lowpass=f=260,
aeval='val(0)*$thunder_env*2.0'[r$2];
anoisesrc=c=pink:seed=$(($1 + 100)):r=$rate:d=3:a=1,lowpass=f=2200,highpass=f=120,
aeval='val(0)*$crack_env*2.5'[c$2];
[r$2][c$2]amix=inputs=2:normalize=0,aformat=channel_layouts=mono[m$2];"
}
wav "$fon/Гром.wav" 2 "
$(thunder_ch 4101 L)
$(thunder_ch 4202 R)
[mL][mR]join=inputs=2:channel_layout=stereo,
afade=t=in:d=0.01,afade=t=out:st=2.6:d=0.4,
alimiter=limit=0.9:level=0[out]"

# Rain: a bed of band-limited pink noise (the hiss), sparse ticks for
# drops (white noise kept only at its rare extreme samples) and a faint
# low wash; slow swell so it does not sound
# like a static tone. Fades at both ends because the game chains these
# clips back to back and a hard edge would click.
rain_ch() { # rain_ch SEED LABEL
    echo "anoisesrc=c=pink:seed=$1:r=$rate:d=5:a=1,highpass=f=700,lowpass=f=6500,
aeval='val(0)*0.75*(0.85+0.15*sin(2*PI*0.4*t+$1))'[h$2];
anoisesrc=c=white:seed=$(($1 + 1)):r=$rate:d=5:a=1,
aeval='if(gt(abs(val(0)),0.9985),val(0),0)',highpass=f=1500,lowpass=f=6000,
volume=0.45[d$2];
anoisesrc=c=brown:seed=$(($1 + 2)):r=$rate:d=5:a=1,lowpass=f=400,volume=0.2[l$2];
[h$2][d$2][l$2]amix=inputs=3:normalize=0,aformat=channel_layouts=mono[m$2];"
}
wav "$fon/Дождь.wav" 2 "
$(rain_ch 5101 L)
$(rain_ch 5202 R)
[mL][mR]join=inputs=2:channel_layout=stereo,
afade=t=in:d=0.6,afade=t=out:st=4.4:d=0.6,
alimiter=limit=0.8:level=0[out]"

# ------------------------------------------------------------ end music

# Final.mid: a Standard MIDI File, format 0, one track, 480 ticks a
# quarter, written byte by byte. Neutral in mood on purpose: it plays after
# a win, a loss and a draw alike.
vlq() { # MIDI variable-length quantity, as hex
    local v=$1 s
    s=$(printf '%02X' $((v & 0x7F)))
    while ((v >>= 7)); do
        s=$(printf '%02X' $(((v & 0x7F) | 0x80)))$s
    done
    printf '%s' "$s"
}
ascii_hex() { # ascii_hex TEXT
    local i s=
    for ((i = 0; i < ${#1}; i++)); do s+=$(printf '%02X' "'${1:i:1}"); done
    printf '%s' "$s"
}
trk=
trk+="00FF03$(printf '%02X' 5)$(ascii_hex Final)" # track name
trk+="00FF510307A120"                             # 500000 us/quarter = 120 bpm
trk+="00FF580404021808"                           # 4/4
trk+="00C00B"                                     # vibraphone, channel 1
# note:ticks; the gap keeps repeated pitches and steps slightly detached.
tune=(72:240 76:240 79:240 84:480 83:240 81:240 79:480
      77:240 76:240 74:240 67:240 71:240 74:240 72:960)
gap=24
for ((i = 0; i < ${#tune[@]}; i++)); do
    key=${tune[i]%%:*} len=${tune[i]##*:}
    vel=0x5A
    ((i == 0 || i == ${#tune[@]} - 1)) && vel=0x6E # lean on first and last
    ((i == 0)) && trk+="00" || trk+="$(vlq $gap)"
    trk+="90$(printf '%02X%02X' "$key" "$vel")"
    trk+="$(vlq $((len - gap)))80$(printf '%02X' "$key")40"
done
trk+="00FF2F00" # end of track
hex="4D546864000000060000000101E0"                  # MThd, format 0, 1 track
hex+="4D54726B$(printf '%08X' $((${#trk} / 2)))$trk" # MTrk + length
esc=
for ((i = 0; i < ${#hex}; i += 2)); do esc+="\\x${hex:i:2}"; done
printf '%b' "$esc" >"$snd/Final.mid"

# ---------------------------------------------------------------- video

# Both clips fill the 270x240 board area and loop forever in the game, so
# every motion below completes a whole number of cycles in DUR seconds and
# the loop point is invisible.
W=270 H=240 FPS=15 DUR=2.4

font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
if [[ ! -r $font ]] && command -v fc-match >/dev/null 2>&1; then
    font=$(fc-match -f '%{file}' 'DejaVu Sans:bold:lang=ru' 2>/dev/null || true)
fi
# Captions are a nicety: without drawtext or the font the clips are still
# made, just without words.
have_text=0
if [[ -n $font && -r $font && $(ffmpeg -hide_banner -filters 2>/dev/null) == *" drawtext "* ]]; then
    have_text=1
fi
caption() { # caption TEXT Y COLOUR BORDER -> drawtext filter, or nothing
    if ((have_text)); then
        printf "%s" ",drawtext=fontfile='$font':text='$1':fontsize=27:fontcolor=$3:x=(w-tw)/2:y=$2:borderw=2:bordercolor=$4:shadowcolor=black@0.55:shadowx=2:shadowy=2"
    fi
}
if ((!have_text)); then
    echo "warning: no drawtext filter or Cyrillic font; clips will have no caption" >&2
fi

avi() { # avi OUTFILE FILTERGRAPH
    "${ff[@]}" -filter_complex "$2" -map '[out]' "${bitexact[@]}" \
        -r "$FPS" -c:v mjpeg -q:v 3 -pix_fmt yuvj420p -an "$1"
}
src="color=c=black:s=${W}x${H}:r=$FPS:d=$DUR"

# GameOver.avi: dark red backdrop, blue crosses tumbling down and fading
# as they fall. Each cross: column, half-size, stroke, start phase, laps
# per clip. Each cross is two round-ended strokes drawn as a coverage mask
# (anti-aliased by distance), so only one plane of per-pixel maths is
# needed; the ink colour is laid on through that mask.
cross() { # cross CX S STROKE PHASE LAPS -> updates ld(0) with max coverage
    local cx=$1 s=$2 w=$3 ph=$4 k=$5
    echo "st(1,mod(T*$k/$DUR+$ph,1));
st(2,Y-(-1.5*$s+ld(1)*(H+3*$s)));
st(3,X-$cx);
if(lt(abs(ld(2)),1.5*$s)*lt(abs(ld(3)),1.5*$s),st(4,ld(1)*PI/2);
 st(5,ld(3)*cos(ld(4))+ld(2)*sin(ld(4)));
 st(6,ld(2)*cos(ld(4))-ld(3)*sin(ld(4)));
 st(7,(ld(5)+ld(6))/sqrt(2));st(8,(ld(5)-ld(6))/sqrt(2));
 st(9,min(hypot(max(abs(ld(7))-$s*sqrt(2)+$w/2,0),ld(8)),
          hypot(max(abs(ld(8))-$s*sqrt(2)+$w/2,0),ld(7))));
 st(0,max(ld(0),(1-0.8*ld(1))*clip($w/2+0.5-ld(9),0,1))),0);"
}
mask="st(0,0);
$(cross 34 16 6 0.10 1)
$(cross 92 22 7 0.55 1)
$(cross 146 14 5 0.30 2)
$(cross 196 20 7 0.80 1)
$(cross 244 15 6 0.05 2)
$(cross 120 11 4 0.70 2)
255*ld(0)"
lossbg="st(0,Y/H);st(1,hypot(X-W/2,Y-H/2)/hypot(W/2,H/2))"
avi "$vid/GameOver.avi" "
$src,format=gbrp,geq=
r='$lossbg;(110-55*ld(0))*(1-0.45*ld(1))':
g='$lossbg;(14-8*ld(0))*(1-0.45*ld(1))':
b='$lossbg;(18-8*ld(0))*(1-0.45*ld(1))'[bg];
color=c=0x4F86FF:s=${W}x${H}:r=$FPS:d=$DUR,format=rgba[ink];
$src,format=gray,geq=lum='$mask'[mask];
[ink][mask]alphamerge[x];
[bg][x]overlay=format=rgb,
drawbox=x=0:y=ih/2-26:w=iw:h=52:color=black@0.35:t=fill
$(caption 'Вы проиграли!' '(h-th)/2' white 0x3A0000)[out]"

# YouWin.avi: green backdrop with slowly turning soft rays, and a red ring
# (the player's mark) that breathes twice per loop with a light halo.
# Rays have 12-fold symmetry, so one twelfth of a turn per loop is seamless.
ring="st(0,hypot(X-135,Y-100));
st(1,58*(1+0.07*sin(2*PI*2*T/$DUR)));
st(2,clip(7.5-abs(ld(0)-ld(1)),0,1));
st(3,exp(-pow((ld(0)-ld(1))/13,2))*(1-ld(2)));
st(4,1-0.5*hypot(X-135,Y-100)/hypot(W/2,H/2));
st(5,1+0.10*clip(ld(0)/70,0,1)*cos(12*atan2(Y-100,X-135)+2*PI*T/$DUR))"
avi "$vid/YouWin.avi" "
$src,format=gbrp,geq=
r='$ring;(18*ld(4)*ld(5))*(1-ld(2)-ld(3))+225*ld(3)*0.35+18*ld(3)*0.65*ld(4)+215*ld(2)':
g='$ring;(120*ld(4)*ld(5))*(1-ld(2)-ld(3))+255*ld(3)*0.35+120*ld(3)*0.65*ld(4)+32*ld(2)':
b='$ring;(40*ld(4)*ld(5))*(1-ld(2)-ld(3))+200*ld(3)*0.35+40*ld(3)*0.65*ld(4)+36*ld(2)',
drawbox=x=0:y=186:w=iw:h=46:color=black@0.25:t=fill
$(caption 'Вы выиграли!' '209-th/2' 0xFFE45C 0x0B3D12)[out]"

echo "media pack written to $out/Data base"
