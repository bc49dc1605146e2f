#!/usr/bin/env python3
"""Draws the four 32 x 32 tab pictures of the socionics window from plain
shapes and writes them as PNG files next to this script.

Run it again after changing a shape: python3 src/assets/draw_socionics.py
"""
import math

from draw_assets import Canvas

BLUE = (36, 92, 178, 255)
DARK_BLUE = (16, 52, 110, 255)
PINK = (210, 58, 128, 255)
DARK_PINK = (128, 24, 72, 255)
GOLD = (240, 190, 60, 255)


def arrow_head(c, tip_x, tip_y, size, color):
    c.polygon([(tip_x, tip_y), (tip_x - size, tip_y + 1.2), (tip_x - 1.2, tip_y + size)], color)


def pair():  # picture 0: the compatibility tab, two linked rings with a heart between
    c = Canvas(32, 32)
    c.ring(11.5, 16, 6.5, 9.0, BLUE)
    c.ring(20.5, 16, 6.5, 9.0, PINK)
    # the blue ring passes over the pink one at the top, so they look linked
    c.shape(lambda x, y: 6.5 ** 2 <= (x - 11.5) ** 2 + (y - 16) ** 2 <= 9.0 ** 2 and y < 12 and x > 14,
            BLUE, (14, 4, 21, 12))

    def heart(x, y):
        u, v = (x - 16) / 3.2, (18.5 - y) / 3.2
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0

    c.shape(heart, GOLD, (11, 13, 21, 23))
    c.save("socio_pair.png")


def man():  # picture 1: the men's test, the sign of Mars
    c = Canvas(32, 32)
    c.circle(13, 19, 8.2, (214, 230, 250, 255))
    c.ring(13, 19, 6.4, 9.0, BLUE)
    c.line(19.3, 12.7, 27.0, 5.0, 2.6, BLUE)
    c.polygon([(28.5, 3.5), (19.5, 4.5), (27.5, 12.5)], BLUE)
    c.ring(13, 19, 8.6, 9.3, DARK_BLUE)
    c.save("socio_man.png")


def woman():  # picture 2: the women's test, the sign of Venus
    c = Canvas(32, 32)
    c.circle(16, 11.5, 7.8, (252, 224, 238, 255))
    c.ring(16, 11.5, 6.0, 8.6, PINK)
    c.rect(14.6, 19.5, 17.4, 30.5, PINK)
    c.rect(10.5, 24.0, 21.5, 26.8, PINK)
    c.ring(16, 11.5, 8.2, 8.9, DARK_PINK)
    c.save("socio_woman.png")


def sheet():  # picture 3: a test sheet with ticked answers
    c = Canvas(32, 32)
    c.polygon([(5, 2), (21, 2), (27, 8), (27, 30), (5, 30)], (110, 116, 130, 255))
    c.polygon([(6.2, 3.2), (20.4, 3.2), (25.8, 8.6), (25.8, 28.8), (6.2, 28.8)], (255, 255, 255, 255))
    c.polygon([(20.4, 3.2), (20.4, 8.6), (25.8, 8.6)], (200, 204, 214, 255))
    for k, y in enumerate((11.0, 17.0, 23.0)):
        c.ring(10.5, y, 1.6, 2.4, DARK_BLUE)
        if k != 1:
            c.circle(10.5, y, 1.2, (0, 200, 100, 255))
        c.rect(14.5, y - 0.7, 23.0, y + 0.7, (70, 110, 170, 255))
    c.save("socio_sheet.png")


if __name__ == "__main__":
    pair()
    man()
    woman()
    sheet()
