"""Small SVG Tiny writer and geometry helpers shared by the art generators.

Only what Qt's SVG renderer draws: paths, basic shapes, groups with transforms,
linear and radial gradients and opacity. No filters, masks, clip paths or text.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
ASSETS = ROOT / "assets"
SPRITES = ASSETS / "Sprites"
PALETTE = json.loads((ASSETS / "Art" / "palette.json").read_text())


def pal(path):
    """A palette colour by dotted path, e.g. pal('suits.merchant.main')."""
    node = PALETTE
    for key in path.split("."):
        node = node[int(key)] if isinstance(node, list) else node[key]
    return node


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def luma(c):
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b


class Svg:
    """One SVG document. Elements are appended as strings; gradients get ids local to the file."""

    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self, p):
        self.n += 1
        return f"{p}{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(_stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{units}>{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        foc = "" if fx is None else f' fx="{f(fx)}" fy="{f(fy)}"'
        s = "".join(_stop(st) for st in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{foc}{units}>{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *els):
        for e in els:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e:
                self.body.append(e)
        return self

    def text(self):
        vb = " ".join(f(v) for v in self.vb)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{f(self.w)}" height="{f(self.h)}" viewBox="{vb}">{defs}'
                + "\n".join(self.body) + "</svg>\n")

    def save(self, rel):
        p = SPRITES / rel
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(self.text())
        return "Sprites/" + rel


def _stop(st):
    off, col = st[0], st[1]
    op = f' stop-opacity="{f(st[2])}"' if len(st) > 2 else ""
    return f'<stop offset="{f(off)}" stop-color="{col}"{op}/>'


def attrs(fill=None, stroke=None, sw=None, op=None, fop=None, rule=None, join="round", cap="round", extra=""):
    a = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}" stroke-linejoin="{join}" stroke-linecap="{cap}"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    if fop is not None:
        a += f' fill-opacity="{f(fop)}"'
    if rule:
        a += f' fill-rule="{rule}"'
    return a + extra


def path(d, **kw):
    return f'<path d="{d}"{attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{attrs(**kw)}/>'


def rect(x, y, w, h, r=0, **kw):
    rr = f' rx="{f(r)}" ry="{f(r)}"' if r else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr}{attrs(**kw)}/>'


def group(els, tr=None, op=None):
    t = f' transform="{tr}"' if tr else ""
    o = f' opacity="{f(op)}"' if op is not None else ""
    inner = "".join(e for e in flat(els) if e)
    return f"<g{t}{o}>{inner}</g>"


def flat(els):
    for e in els:
        if isinstance(e, (list, tuple)):
            yield from flat(e)
        else:
            yield e


def tr(x=0, y=0, s=1, rot=0, sy=None):
    parts = []
    if x or y:
        parts.append(f"translate({f(x)} {f(y)})")
    if rot:
        parts.append(f"rotate({f(rot)})")
    if s != 1 or (sy is not None and sy != s):
        parts.append(f"scale({f(s)} {f(sy if sy is not None else s)})")
    return " ".join(parts) or None


# ---- path data -----------------------------------------------------------

def poly_d(pts, close=True):
    if not pts:
        return ""
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def polygon(pts, **kw):
    return path(poly_d(pts), **kw)


def polyline(pts, **kw):
    return path(poly_d(pts, close=False), **kw)


def smooth_d(pts, close=True, k=0.5):
    """Catmull-Rom through the points, written as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return poly_d(pts, close)
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + (" Z" if close else "")


def blob(pts, **kw):
    return path(smooth_d(pts), **kw)


def bez(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def chain(*segs):
    """Join sampled segments, dropping repeated joints."""
    out = []
    for s in segs:
        out.extend(s[1:] if out else s)
    return out


def catmull(pts, n=10):
    """Sample a Catmull-Rom curve through the points (open)."""
    out = []
    m = len(pts)
    for i in range(m - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, m - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        seg = bez(p1, c1, c2, p2, n)
        out.extend(seg if not out else seg[1:])
    return out


def arc_pts(cx, cy, rx, ry, a0, a1, n=32):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def star(cx, cy, r1, r2, n, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)), cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]


def rot_pts(pts, ang, cx=0, cy=0):
    a = math.radians(ang)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def move_pts(pts, dx, dy, s=1):
    return [(x * s + dx, y * s + dy) for x, y in pts]


def mirror_x(pts, cx):
    return [(2 * cx - x, y) for x, y in pts]


def tube(center, widths, cap=True):
    """Outline of a variable-width band along a polyline; widths is a number or a function of t in 0..1."""
    n = len(center)
    left, right = [], []
    for i, (x, y) in enumerate(center):
        a = center[max(i - 1, 0)]
        b = center[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        w = widths(i / (n - 1)) if callable(widths) else widths
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    return left + right[::-1]


def offsets(center, widths):
    """Left and right edges of a band (see tube), returned separately."""
    pts = tube(center, widths)
    n = len(center)
    return pts[:n], pts[n:][::-1]


def normal_at(center, i):
    n = len(center)
    a = center[max(i - 1, 0)]
    b = center[min(i + 1, n - 1)]
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    return -dy / L, dx / L


def nib(center, angle, width, hair=0.0):
    """Broad-nib stroke: the band swept by a flat pen held at a fixed angle (degrees)."""
    a = math.radians(angle)
    nx, ny = math.cos(a) * width / 2, math.sin(a) * width / 2
    # Thin strokes still get a hairline so that nothing vanishes.
    left, right = [], []
    for i, (x, y) in enumerate(center):
        tx, ty = normal_at(center, i)
        left.append((x + nx + tx * hair, y + ny + ty * hair))
        right.append((x - nx - tx * hair, y - ny - ty * hair))
    return left + right[::-1]


def nib_loop(center, angle, width):
    """Closed broad-nib stroke around a convex loop: the outline the nib sweeps and the counter it
    leaves, as two subpaths (even-odd). The two shifted copies of the loop cross at its thin
    points, so they are merged first; an outline drawn round the copies would show both."""
    a = math.radians(angle)
    nx, ny = math.cos(a) * width / 2, math.sin(a) * width / 2
    c1 = [(x + nx, y + ny) for x, y in center]
    c2 = [(x - nx, y - ny) for x, y in center]
    outer = convex_hull(c1 + c2)
    counter = _clip_convex(c1, c2)
    return poly_d(outer) + (" " + poly_d(counter) if len(counter) >= 3 else "")


def convex_hull(points):
    """Corners of the smallest convex polygon round the points, anticlockwise from the lowest."""
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, p, q):
        return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def _clip_convex(subject, clip):
    """The part of one convex polygon inside another (both in the same winding)."""
    def area2(poly):
        return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
                   for i in range(len(poly)))

    sign = 1 if area2(clip) > 0 else -1
    out = list(subject)
    for i in range(len(clip)):
        if not out:
            break
        a, b = clip[i], clip[(i + 1) % len(clip)]

        def inside(p):
            return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

        def meet(p, q):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ex, ey = b[0] - a[0], b[1] - a[1]
            den = dx * ey - dy * ex
            t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / den
            return (p[0] + t * dx, p[1] + t * dy)

        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q):
                if not inside(p):
                    out.append(meet(p, q))
                out.append(q)
            elif inside(p):
                out.append(meet(p, q))
    return out
