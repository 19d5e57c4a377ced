"""The conditions a timing was taken under, printed first by every timing
script so that a figure copied from its output says when and on what load it
was taken (Google Benchmark's programs print the same themselves)."""

import datetime
import os


def describe():
    one, five, fifteen = os.getloadavg()
    taken = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    return f"taken {taken} on {os.cpu_count()} cores, load average {one:.1f} {five:.1f} {fifteen:.1f} (1, 5, 15 min)"
