# Sourced by the screenshot scripts: a pilot's generated log books, for looking at the viewers.

# flight_log N: a flight log of N flights on stdout: one header line, 109 TAB-separated columns,
# CR LF line ends.
flight_log() {
  awk -v n="$1" 'BEGIN {
    printf "Date"; for (c = 1; c < 109; c++) printf "\tColumn%d", c; printf "\r\n";
    for (i = 1; i <= n; i++) {
      for (c = 0; c < 109; c++) col[c] = "0";
      col[0] = sprintf("%02d%02d%02d%02d%02d", 1 + i % 28, 1 + i % 12, 14 + int(i / 60), 8 + i % 12, i % 60);
      col[3] = sprintf("%d", (i * 7) % 11 - 5);
      col[9] = "0.5"; col[18] = "85";
      col[36] = (i % 4 == 0) ? "Beech Baron 58" : "Cessna 172 Skyhawk";
      col[97] = (i % 4 == 0) ? "BE58" : "C172";
      col[98] = sprintf("N%d", 1000 + i % 7);
      col[99] = "VTR"; col[100] = sprintf("%d", 100 + i);
      col[101] = (i % 2) ? "EGLL" : "EGKK"; col[102] = (i % 2) ? "EGKK" : "EGLL";
      col[39] = sprintf("%d", 1800 + 37 * i); col[43] = sprintf("%d", 72000 * (3 + i % 9) + 3600);
      col[93] = sprintf("%d", 40 + (i * 37) % 60);
      col[103] = sprintf("%d", 1500 + 29 * i); col[104] = sprintf("%d", 300 + 8 * (i % 10));
      col[105] = sprintf("%d", 120 * (i % 5)); col[106] = sprintf("%d", 2400 + 45 * i);
      line = col[0]; for (c = 1; c < 109; c++) line = line "\t" col[c];
      printf "%s\r\n", line;
    }
  }'
}

# approach_log_book N: an HTML log book of N approaches flown from the air on stdout, so that no
# flight part counts: some landing complaints, now and then, and the entry separators.
approach_log_book() {
  awk -v n="$1" 'BEGIN {
    printf "<html><body>\r\n";
    for (i = 1; i <= n; i++) {
      printf "<p>Joe Bloggs piloting Cessna 172 Skyhawk</p>\r\n";
      printf "Landing Score: %d.00<br>\r\n", 50 + (i * 13) % 45;
      printf "Flight Score:0.00 (Flight did not include take off...)<br>\r\n";
      if (i % 3 == 0) printf "* Too hard - may have damaged your landing gear<br>\r\n";
      if (i % 4 == 1) printf "* Not near the centre line - you can do better<br>\r\n";
      if (i < n / 2) printf "* Without flaps - use them for better glideslope and control at low speed<br>\r\n";
      printf "<hr>\r\n";
    }
    printf "</body></html>\r\n";
  }'
}
