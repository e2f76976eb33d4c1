#!/usr/bin/env bash
# Writes the clips the video tests play: as the stand-in's company video is made (MPEG-4 video in
# MP4, the moov box first) but with frames at and beyond the player's bound, and raw video. Needs
# gst-launch-1.0 (gstreamer1.0-tools) and the libav and good plugins; run it in this folder.
set -euo pipefail

# One black frame of 4096x4096: 16.8 million pixels, beyond the 8.3 million of 3840x2160.
gst-launch-1.0 -q videotestsrc pattern=black num-buffers=1 \
    ! video/x-raw,format=I420,width=4096,height=4096,framerate=10/1 \
    ! avenc_mpeg4 bitrate=100000 ! mp4mux faststart=true ! filesink location=frames-4096x4096.mp4

# One black frame of 3840x2160, the largest the player takes.
gst-launch-1.0 -q videotestsrc pattern=black num-buffers=1 \
    ! video/x-raw,format=I420,width=3840,height=2160,framerate=10/1 \
    ! avenc_mpeg4 bitrate=100000 ! mp4mux faststart=true ! filesink location=frames-3840x2160.mp4

# Raw video in Matroska, with no decoder between the container and the screen: one black frame of
# 4096x8, a side beyond the bound, and one blue frame of 64x36.
gst-launch-1.0 -q videotestsrc pattern=black num-buffers=1 \
    ! video/x-raw,format=I420,width=4096,height=8,framerate=10/1 \
    ! matroskamux ! filesink location=raw-4096x8.mkv
gst-launch-1.0 -q videotestsrc pattern=blue num-buffers=1 \
    ! video/x-raw,format=I420,width=64,height=36,framerate=10/1 \
    ! matroskamux ! filesink location=raw-64x36.mkv
