#!/usr/bin/env python3
"""Draws the main window's pictures (the banner and the four menu pictures)
from plain shapes and writes them as PNG files next to this script.

Run it again after changing a shape: python3 src/assets/draw_assets.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # samples per pixel along each axis


class Canvas:
    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[list(background) for _ in range(w)] for _ in range(h)]

    def gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = [top[i] + (bottom[i] - top[i]) * t for i in range(3)] + [255]
            for x in range(self.w):
                self.px[y][x] = list(c)

    def shape(self, inside, color, box=None):
        """Blends `color` where inside(x, y) holds, antialiased by supersampling."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if hits:
                    a = hits / (SS * SS) * (color[3] / 255 if len(color) > 3 else 1)
                    p = self.px[y][x]
                    out_a = a + p[3] / 255 * (1 - a)
                    for i in range(3):
                        if out_a > 0:
                            p[i] = (color[i] * a + p[i] * (p[3] / 255) * (1 - a)) / out_a
                    p[3] = out_a * 255

    def circle(self, cx, cy, r, color):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color,
                   (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))

    def ring(self, cx, cy, r0, r1, color):
        self.shape(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, color,
                   (cx - r1 - 1, cy - r1 - 1, cx + r1 + 1, cy + r1 + 1))

    def rect(self, x0, y0, x1, y1, color):
        self.shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color, (x0, y0, x1, y1))

    def line(self, ax, ay, bx, by, width, color):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + t * dx, ay + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2

        pad = width + 1
        self.shape(inside, color, (min(ax, bx) - pad, min(ay, by) - pad, max(ax, bx) + pad, max(ay, by) + pad))

    def polygon(self, points, color):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def save(self, name):
        raw = b"".join(b"\0" + bytes(max(0, min(255, int(round(v)))) for p in row for v in p)
                       for row in self.px)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(png)


def snowflake(c, cx, cy, r, color, width=1.0):
    for k in range(6):
        a = k * math.pi / 3
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        c.line(cx, cy, ex, ey, width, color)
        # two small twigs on each arm
        mx, my = cx + 0.6 * r * math.cos(a), cy + 0.6 * r * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.pi / 4
            c.line(mx, my, mx + 0.3 * r * math.cos(b), my + 0.3 * r * math.sin(b), width * 0.8, color)


def star(c, cx, cy, r, color):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.42
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, color)


def banner():
    c = Canvas(417, 25)
    c.gradient((18, 52, 104), (86, 150, 206))
    # a band of snow along the bottom, with soft drifts
    c.shape(lambda x, y: y > 20 + 2.2 * math.sin(x / 23.0) + 1.3 * math.sin(x / 7.0), (236, 244, 252, 255))
    # the crescent moon
    c.shape(lambda x, y: (x - 26) ** 2 + (y - 11) ** 2 <= 64 and (x - 29.5) ** 2 + (y - 8.5) ** 2 > 49,
            (252, 236, 170, 255), (16, 1, 36, 21))
    for x, y, r in ((60, 6, 1.6), (92, 14, 1.1), (131, 5, 1.9), (170, 11, 1.2), (211, 4, 1.4),
                    (246, 13, 1.0), (283, 6, 1.7), (322, 10, 1.2), (351, 4, 1.0), (398, 8, 1.5)):
        star(c, x, y, r * 1.8, (255, 255, 240, 230))
    for x, y, r in ((77, 11, 5), (150, 10, 6), (229, 9, 5.5), (305, 11, 5), (375, 10, 6.5)):
        snowflake(c, x, y, r, (225, 240, 255, 235), 0.9)
    c.save("banner.png")


def about_icon():  # picture 0: the about item, an "i" in a blue disc
    c = Canvas(16, 16)
    c.circle(8, 8, 7.3, (31, 92, 170, 255))
    c.ring(8, 8, 6.4, 7.3, (14, 54, 112, 255))
    c.circle(8, 4.6, 1.25, (255, 255, 255, 255))
    c.rect(6.9, 6.8, 9.1, 12.2, (255, 255, 255, 255))
    c.save("menu_about.png")


def help_icon():  # picture 1: help, a life buoy
    c = Canvas(16, 16)
    c.ring(8, 8, 3.6, 7.3, (240, 240, 244, 255))
    for k in range(4):
        a0 = k * math.pi / 2 + math.pi / 4 - 0.42
        a1 = a0 + 0.84

        def inside(x, y, a0=a0, a1=a1):
            d2 = (x - 8) ** 2 + (y - 8) ** 2
            if not 3.6 ** 2 <= d2 <= 7.3 ** 2:
                return False
            a = math.atan2(y - 8, x - 8) % (2 * math.pi)
            return a0 % (2 * math.pi) <= a <= a1 % (2 * math.pi) or (a1 % (2 * math.pi) < a0 % (2 * math.pi) and (a >= a0 % (2 * math.pi) or a <= a1 % (2 * math.pi)))

        c.shape(inside, (214, 40, 40, 255))
    c.ring(8, 8, 6.8, 7.5, (90, 90, 100, 255))
    c.ring(8, 8, 3.2, 3.8, (90, 90, 100, 255))
    c.save("menu_help.png")


def licence_icon():  # picture 2: the terms, a sheet with a seal
    c = Canvas(16, 16)
    c.polygon([(2.5, 1), (10.5, 1), (13.5, 4), (13.5, 15), (2.5, 15)], (120, 120, 130, 255))
    c.polygon([(3.3, 1.8), (10.2, 1.8), (12.7, 4.3), (12.7, 14.2), (3.3, 14.2)], (255, 255, 255, 255))
    c.polygon([(10.2, 1.8), (10.2, 4.3), (12.7, 4.3)], (200, 200, 210, 255))
    for y in (5.0, 7.0, 9.0):
        c.rect(4.6, y, 10.6, y + 0.8, (70, 110, 170, 255))
    c.circle(10.2, 12.0, 2.4, (200, 30, 30, 255))
    c.save("menu_licence.png")


def socionics_icon():  # picture 3: the test, two people side by side
    c = Canvas(16, 16)
    c.circle(5, 4.5, 2.4, (40, 90, 170, 255))
    c.shape(lambda x, y: (x - 5) ** 2 / 16 + (y - 14) ** 2 / 30 <= 1 and y <= 15, (40, 90, 170, 255))
    c.circle(11, 5.2, 2.2, (200, 60, 120, 255))
    c.shape(lambda x, y: (x - 11) ** 2 / 12 + (y - 14.2) ** 2 / 24 <= 1 and y <= 15, (200, 60, 120, 255))
    c.save("menu_socionics.png")


def combo_arrow():  # the drop-down arrow of the lists
    c = Canvas(9, 6)
    c.polygon([(0.5, 0.8), (8.5, 0.8), (4.5, 5.4)], (31, 78, 140, 255))
    c.save("arrow_down.png")


if __name__ == "__main__":
    banner()
    about_icon()
    help_icon()
    licence_icon()
    socionics_icon()
    combo_arrow()
