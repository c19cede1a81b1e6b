#!/usr/bin/env python3
"""Writes overlevingstafels.cpp: the survivors l(x) at exact age x = 0..117
out of 10,000,000 births, for two periods and both sexes.

Only a handful of ages are known per table (the knots below). From age 1
on, the logarithm of the cumulative hazard, ln(-ln(l(x)/l(0))), is
interpolated with a monotone cubic (Fritsch-Carlson): in adult life that
quantity is nearly a straight line (mortality grows about exponentially
with age), so the yearly risk of dying comes out smooth across the known
ages instead of jumping at them. The curve passes exactly through every
known value and never rises; after the last age with survivors l is 0.
Rounding to whole people keeps the knots exact (they are whole already)
and can only make two neighbouring values equal, never make one rise.

Run from this folder:  python3 maakoverlevingstafels.py > overlevingstafels.cpp
"""
import math

LEEFTIJDEN = [0, 1, 20, 40, 60, 65, 80, 100]
MAXLEEFTIJD = 117

# name, then per sex (men, women): the values at LEEFTIJDEN, and the last
# age with survivors with their number.
TAFELS = [
    ("Nederland 76-80", [
        ([10000000, 9997901, 9925471, 9728299, 8496374, 7673360, 3384880, 13919], (107, 48)),
        ([10000000, 9998281, 9955505, 9838176, 9260724, 8861301, 5689663, 46383], (109, 3)),
    ]),
    ("Nederland 90-94", [
        ([10000000, 9998187, 9946704, 9762527, 8852127, 8190015, 3930374, 7406], (107, 2)),
        ([10000000, 9998779, 9967997, 9863108, 9303855, 8932990, 6177870, 137612], (113, 1)),
    ]),
]


def hellingen(xs, ys):
    """Fritsch-Carlson slopes: a cubic Hermite curve with these slopes is
    monotone wherever the data are."""
    n = len(xs)
    h = [xs[k + 1] - xs[k] for k in range(n - 1)]
    delta = [(ys[k + 1] - ys[k]) / h[k] for k in range(n - 1)]
    m = [0.0] * n
    m[0], m[-1] = delta[0], delta[-1]
    for k in range(1, n - 1):
        if delta[k - 1] * delta[k] <= 0:
            m[k] = 0.0
        else:
            # weighted harmonic mean (the PCHIP choice)
            w1 = 2 * h[k] + h[k - 1]
            w2 = h[k] + 2 * h[k - 1]
            m[k] = (w1 + w2) / (w1 / delta[k - 1] + w2 / delta[k])
    for k in range(n - 1):
        if delta[k] == 0:
            m[k] = m[k + 1] = 0.0
            continue
        a, b = m[k] / delta[k], m[k + 1] / delta[k]
        s = a * a + b * b
        if s > 9:
            t = 3 / math.sqrt(s)
            m[k], m[k + 1] = t * a * delta[k], t * b * delta[k]
    return m


def waarde(xs, ys, m, x):
    k = max(i for i in range(len(xs) - 1) if xs[i] <= x)
    h = xs[k + 1] - xs[k]
    t = (x - xs[k]) / h
    h00 = 2 * t**3 - 3 * t**2 + 1
    h10 = t**3 - 2 * t**2 + t
    h01 = -2 * t**3 + 3 * t**2
    h11 = t**3 - t**2
    return h00 * ys[k] + h10 * h * m[k] + h01 * ys[k + 1] + h11 * h * m[k + 1]


def tafel(waarden, laatste):
    # Age 0 is the only knot before 1 and is held as it is.
    xs = LEEFTIJDEN[1:] + [laatste[0]]
    bekend = waarden[1:] + [laatste[1]]
    ys = [math.log(-math.log(v / waarden[0])) for v in bekend]
    m = hellingen(xs, ys)
    l = []
    for x in range(MAXLEEFTIJD + 1):
        if x == 0:
            l.append(waarden[0])
        elif x in xs:
            l.append(bekend[xs.index(x)])
        elif x > laatste[0]:
            l.append(0)
        else:
            h = math.exp(waarde(xs, ys, m, x))
            l.append(max(1, round(waarden[0] * math.exp(-h))))
    for x in range(1, len(l)):
        l[x] = min(l[x], l[x - 1])
    return l


def main():
    print("// Written by maakoverlevingstafels.py in this folder; change that and run it")
    print("// again instead of editing the numbers.")
    print("// clang-format off")
    print('#include "modules/finance/overlevingstafels.h"')
    print()
    print("namespace lumetra {")
    print()
    print("const std::array<Overlevingstafel, AANTAL_TAFELS> OVERLEVINGSTAFELS{{")
    for naam, sexen in TAFELS:
        print(f'    {{"{naam}",')
        print("     {{")
        for waarden, laatste in sexen:
            l = tafel(waarden, laatste)
            print("         {{")
            for i in range(0, len(l), 8):
                print("             " + " ".join(f"{v}," for v in l[i:i + 8]))
            print("         }},")
        print("     }}},")
    print("}};")
    print()
    print("} // namespace lumetra")
    print("// clang-format on")


if __name__ == "__main__":
    main()
