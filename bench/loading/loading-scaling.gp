# How loading a picture grows with its size: milliseconds (left axis) and
# peak memory (right axis) of load_once and of djpeg -scale 1/8, medians
# over the rounds. Called by bench/loading/loading-table with data and out
# set.
set terminal pngcairo size 900,600 font ",11"
set output out
set title "Loading a JPEG, whole process (medians)"
set xlabel "picture size (megapixels)"
set ylabel "milliseconds"
set y2label "peak resident memory (MiB)"
set xtics ("0.1" 0.11, 6, 12, 24, 48)
set ytics nomirror
set y2tics
set xrange [0:52]
set yrange [0:*]
set y2range [0:*]
set key below width -2
set grid ytics
plot data using 1:2 with linespoints lw 2 pt 7 title "load\\_once: load, cut and scale (ms)", \
     data using 1:3 with linespoints lw 2 pt 5 title "djpeg -scale 1/8 (ms)", \
     data using 1:5 axes x1y2 with linespoints dt 2 pt 7 title "load\\_once peak memory (MiB)", \
     data using 1:6 axes x1y2 with linespoints dt 2 pt 5 title "djpeg peak memory (MiB)"
