#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's optional media pack (sounds, end-of-game music, clips)
# purely from synthesis: every sample and every pixel is computed here, so the
# pack carries no third-party material and can be rebuilt at any time. (The
# browser's music is the exception: browsers play no MIDI, so it is played here
# once by the soundfont's vibraphone, as the desktop plays it at run time.)
#
# Usage: make-media-pack.sh [--windows | --web] OUTDIR
#   --windows  clips in a codec every Windows decodes with nothing installed
#   --web      the music rendered to Opus and the clips in WebM, which every browser plays
# Needs: bash, ffmpeg (with lavfi; drawtext + a Cyrillic font for captions); for --web also
# fluidsynth, the TimGM6mb soundfont, and ffmpeg's libopus and libvpx-vp9.
set -euo pipefail

target=desktop
case ${1:-} in
--windows) target=windows && shift ;;
--web) target=web && shift ;;
esac
if [[ $# -ne 1 || -z $1 ]]; then
    echo "usage: $0 [--windows | --web] OUTDIR" >&2
    exit 2
fi

command -v ffmpeg >/dev/null 2>&1 || {
    echo "error: ffmpeg not found (Debian package: ffmpeg)" >&2
    exit 1
}
# The soundfont the desktop's player (GStreamer's fluidsynth) plays the music with.
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
if [[ $target == web ]]; then
    command -v fluidsynth >/dev/null 2>&1 || {
        echo "error: fluidsynth not found (Debian package: fluidsynth)" >&2
        exit 1
    }
    [[ -r $soundfont ]] || {
        echo "error: $soundfont not found (Debian package: timgm6mb-soundfont)" >&2
        exit 1
    }
fi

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

# Rain: a bed of band-limited pink noise (the hiss) with a slow swell so it
# is not a static tone, sparse ticks for drops (white noise kept only at its
# rare extreme samples) and a faint low wash. The seed doubles as the swell's
# phase so the two channels breathe apart. Fades at both ends because the
# game starts these clips one after another and a hard edge would click.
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
if [[ $target == web ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    printf '%b' "$esc" >"$work/Final.mid"
    # Played as the desktop plays it (GStreamer's fluidsynth with its default gain, reverb and
    # chorus), at Opus's own rate and in floats, so nothing is resampled or dithered; no
    # configuration file of the machine's takes part. The synthesizer goes on for seconds
    # after the last note has rung out, far below hearing: that tail is cut off.
    fluidsynth -q -n -i -f /dev/null -g 0.2 -R 1 -C 1 -r 48000 -O float -T wav \
        -F "$work/Final.wav" "$soundfont" "$work/Final.mid" >/dev/null
    "${ff[@]}" -i "$work/Final.wav" "${bitexact[@]}" \
        -af areverse,silenceremove=start_periods=1:start_threshold=-80dB,areverse \
        -c:a libopus -b:a 96k -application audio "$snd/Final.webm"
else
    printf '%b' "$esc" >"$snd/Final.mid"
fi

# ---------------------------------------------------------------- video

# Both clips fill the 270x240 board area and loop forever in the game, so
# every motion below completes a whole number of cycles in DUR seconds and
# the loop point is invisible.
W=270 H=240 FPS=15 FRAMES=36 DUR=2.4 # DUR = FRAMES / FPS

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

# Windows plays clips through its own media layer, whose decoder for MJPEG is not there on a
# fresh system. Cinepak's is, in every Windows and in Wine (iccvid), and it keeps the soft
# gradients that MS Video 1 turns into blocks. It codes blocks of 4x4 pixels, so the picture
# gets a copy of its edge columns up to the next multiple of 4; the game shows a clip centred
# at its own size over the board, which cuts them off again.
WIN_W=$(((W + 3) / 4 * 4)) WIN_H=$(((H + 3) / 4 * 4))
to_blocks="pad=$WIN_W:$WIN_H:$(((WIN_W - W) / 2)):$(((WIN_H - H) / 2)),fillborders=left=$(((WIN_W - W) / 2)):right=$(((WIN_W - W + 1) / 2)):top=$(((WIN_H - H) / 2)):bottom=$(((WIN_H - H + 1) / 2)):mode=smear"
# Browsers play VP9 in WebM. The encoder runs on one thread, the surest way to the same bytes
# on every machine (a clip takes well under a second), and the clips say which colours (BT.601)
# their RGB was turned into YUV with, so that every browser turns them back alike.
clip() { # clip NAME FILTERGRAPH -> NAME.avi, or NAME.webm for the browser
    case $target in
    windows)
        "${ff[@]}" -filter_complex "$2;[out]$to_blocks[blocks]" -map '[blocks]' \
            "${bitexact[@]}" -r "$FPS" -c:v cinepak -pix_fmt rgb24 -an "$1.avi" ;;
    web)
        "${ff[@]}" -filter_complex "$2" -map '[out]' "${bitexact[@]}" \
            -r "$FPS" -c:v libvpx-vp9 -crf 30 -b:v 0 -threads 1 -pix_fmt yuv420p \
            -colorspace smpte170m -an "$1.webm" ;;
    *)
        "${ff[@]}" -filter_complex "$2" -map '[out]' "${bitexact[@]}" \
            -r "$FPS" -c:v mjpeg -q:v 3 -pix_fmt yuvj420p -an "$1.avi" ;;
    esac
}
# Per-pixel expressions are slow, so anything that does not move is
# computed for one frame and repeated, and moving parts are drawn on small
# sprites that overlay places.
src() { echo "color=c=${2:-black}:s=$1:r=$FPS:d=$DUR"; } # src SIZE [COLOUR]
still() { # still SIZE -> one frame, to be followed by geq and hold
    echo "color=c=black:s=$1:r=$FPS,trim=end_frame=1"
}
hold="loop=loop=$((FRAMES - 1)):size=1,setpts=N/($FPS*TB)"

# GameOver: dark red backdrop, blue crosses tumbling down and fading
# as they fall. A cross is two round-ended strokes drawn as a coverage mask
# (anti-aliased by distance); it turns a quarter per fall, which an X
# survives unchanged, so re-entry at the top is seamless.
fall() { # fall LAPS PHASE TIMEVAR -> 0..1 progress of a cross's fall
    echo "mod($3*$1/$DUR+$2,1)"
}
cross() { # cross N CX HALF STROKE LAPS PHASE -> sprite graph + overlay step
    local n=$1 cx=$2 s=$3 w=$4 k=$5 ph=$6
    local p; p=$(fall "$k" "$ph" T)
    echo "$(src 72x72),format=gray,geq=lum='st(1,$p);st(4,ld(1)*PI/2);
st(5,(X-36)*cos(ld(4))+(Y-36)*sin(ld(4)));
st(6,(Y-36)*cos(ld(4))-(X-36)*sin(ld(4)));
st(7,(ld(5)+ld(6))/sqrt(2));st(8,(ld(5)-ld(6))/sqrt(2));
st(9,min(hypot(max(abs(ld(7))-$s*sqrt(2)+$w/2,0),ld(8)),
         hypot(max(abs(ld(8))-$s*sqrt(2)+$w/2,0),ld(7))));
255*(1-0.8*ld(1))*clip($w/2+0.5-ld(9),0,1)'[m$n];
$(src 72x72 0x4F86FF),format=rgba[c$n];
[c$n][m$n]alphamerge[x$n];
[v$((n - 1))][x$n]overlay=format=rgb:x=$cx-36:
y='-1.6*$s+$(fall "$k" "$ph" t)*(H+3.2*$s)-36'[v$n];"
}
clip "$vid/GameOver" "
$(still ${W}x${H}),format=gbrp,geq=
r='st(0,Y/H);st(1,hypot(X-W/2,Y-H/2)/hypot(W/2,H/2));(110-55*ld(0))*(1-0.45*ld(1))':
g='st(0,Y/H);st(1,hypot(X-W/2,Y-H/2)/hypot(W/2,H/2));(14-8*ld(0))*(1-0.45*ld(1))':
b='st(0,Y/H);st(1,hypot(X-W/2,Y-H/2)/hypot(W/2,H/2));(18-8*ld(0))*(1-0.45*ld(1))',
$hold[v0];
$(cross 1 34 16 6 1 0.10)
$(cross 2 92 22 7 1 0.55)
$(cross 3 146 14 5 2 0.30)
$(cross 4 196 20 7 1 0.80)
$(cross 5 244 15 6 2 0.05)
$(cross 6 120 11 4 2 0.70)
[v6]drawbox=x=0:y=ih/2-26:w=iw:h=52:color=black@0.35:t=fill
$(caption 'Вы проиграли!' '(h-th)/2' white 0x3A0000)[out]"

# YouWin: green backdrop with slowly turning soft rays, and a red ring
# (the player's mark) that breathes twice per loop inside a light halo.
# The rays have 12-fold symmetry, so a twelfth of a turn per loop is
# seamless. Ring and rays share the centre (135,100).
ring_r="58*(1+0.07*sin(2*PI*2*T/$DUR))"
clip "$vid/YouWin" "
$(still ${W}x${H}),format=gbrp,geq=
r='18*(1-0.5*hypot(X-135,Y-100)/hypot(W/2,H/2))':
g='120*(1-0.5*hypot(X-135,Y-100)/hypot(W/2,H/2))':
b='40*(1-0.5*hypot(X-135,Y-100)/hypot(W/2,H/2))',
$hold[bg];
$(still 400x400),format=gray,
geq=lum='46*clip((hypot(X-200,Y-200)-25)/60,0,1)*(0.5+0.5*cos(12*atan2(Y-200,X-200)))',
$hold,rotate=a='2*PI*t/(12*$DUR)':c=black,crop=$W:$H:65:100[raymask];
$(src ${W}x${H} 0x46BE5A),format=rgba[raycol];
[raycol][raymask]alphamerge[rays];
$(src 200x200),format=gray,geq=lum='90*exp(-pow((hypot(X-100,Y-100)-$ring_r)/13,2))'[halomask];
$(src 200x200 0xE8FFD8),format=rgba[halocol];
[halocol][halomask]alphamerge[halo];
$(src 200x200),format=gray,geq=lum='255*clip(7.5-abs(hypot(X-100,Y-100)-$ring_r),0,1)'[ringmask];
$(src 200x200 0xD72024),format=rgba[ringcol];
[ringcol][ringmask]alphamerge[ring];
[bg][rays]overlay=format=rgb[a];
[a][halo]overlay=format=rgb:x=35:y=0[b];
[b][ring]overlay=format=rgb:x=35:y=0,
drawbox=x=0:y=186:w=iw:h=46:color=black@0.25:t=fill
$(caption 'Вы выиграли!' '209-th/2' 0xFFE45C 0x0B3D12)[out]"

echo "media pack written to $out/Data base"
