#!/usr/bin/python3
"""The rival of bench/zorvik_cal_astro_bench.py: astropy.time.Time, vectorised over every line of a
file of UTC instants (ISO 8601, one a line), writing one line per instant to standard output.

    astropy_times.py jd-tdb FILE    the JD in TDB with nine decimals
    astropy_times.py gmst FILE      GMST (IAU 2006) as hh:mm:ss.ssss, with UT1 = UTC

Nothing is fetched: UT1-UTC is taken as 0, as zorvik-cal takes it without --iers."""
import sys
import warnings

import numpy as np

warnings.simplefilter("ignore")  # stale tables and "dubious year" far from now
from astropy.utils import iers  # noqa: E402

iers.conf.auto_download = False
from astropy.time import Time  # noqa: E402

mode, path = sys.argv[1], sys.argv[2]
with open(path) as f:
    times = Time(f.read().split(), format="isot", scale="utc")
if mode == "jd-tdb":
    np.savetxt(sys.stdout, times.tdb.jd, fmt="%.9f")
else:
    times.delta_ut1_utc = 0.0
    hours = times.sidereal_time("mean", "greenwich", model="IAU2006").hour
    units = np.rint(hours * 36e6).astype(np.int64) % (24 * 36000000)   # 1e-4 s of time
    np.savetxt(sys.stdout, np.column_stack([units // 36000000, units // 600000 % 60, units // 10000 % 60,
                                            units % 10000]), fmt="%02d:%02d:%02d.%04d")
