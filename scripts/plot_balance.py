#!/usr/bin/env python3
"""Draws the balance plots from the report of a balance run (snakelocks --levels N --report FILE).

Usage: scripts/plot_balance.py REPORT.json OUTPUT_FOLDER

Writes four PNGs into the folder, each over the levels in the order played: the furthest finish
wall with the upgrades bought so far, the money earned and the balance, the strongest strand's hit,
and the game seconds of each level. Levels that were not won are marked in red on every plot.
"""

import json
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt  # noqa: E402  (the backend is chosen first)

LOST = "#d62728"


def read_levels(report_file):
    with open(report_file, encoding="utf-8") as report:
        levels = json.load(report).get("levels")
    if not levels:
        sys.exit(f"plot_balance: {report_file} has no \"levels\" list; run with --levels N")
    return levels


def mark_lost(axes, played, values, levels):
    lost = [(x, y) for x, y, level in zip(played, values, levels) if not level["won"]]
    if lost:
        xs, ys = zip(*lost)
        axes.scatter(xs, ys, color=LOST, zorder=3, label="not won")


def new_figure(title, ylabel):
    figure, axes = plt.subplots(figsize=(11, 4.5), dpi=100)
    axes.set_title(title)
    axes.set_xlabel("level played")
    axes.set_ylabel(ylabel)
    axes.grid(True, alpha=0.3)
    return figure, axes


def save(figure, axes, folder, name):
    axes.legend(loc="upper left")
    figure.tight_layout()
    figure.savefig(folder / name)
    plt.close(figure)


def plot_walls(levels, played, folder):
    walls = [level["furthestWall"] for level in levels]
    figure, axes = new_figure("Furthest finish wall and upgrades", "finish walls broken")
    axes.step(played, walls, where="mid", label="finish walls broken")
    mark_lost(axes, played, walls, levels)
    bought = axes.twinx()
    total = 0
    upgrades = []
    for level in levels:
        total += level["upgradesBought"]
        upgrades.append(total)
    bought.plot(played, upgrades, color="#2ca02c", alpha=0.7, label="upgrades bought so far")
    bought.set_ylabel("upgrades bought so far")
    bought.legend(loc="lower right")
    save(figure, axes, folder, "furthest-wall.png")


def plot_money(levels, played, folder):
    earned = [level["moneyEarned"] for level in levels]
    balance = [level["balance"] for level in levels]
    figure, axes = new_figure("Money earned and balance", "money")
    axes.bar(played, earned, color="#ffbf00", label="money earned in the level")
    axes.plot(played, balance, color="#1f77b4", label="balance after the level")
    mark_lost(axes, played, earned, levels)
    save(figure, axes, folder, "money.png")


def plot_damage(levels, played, folder):
    damage = [level["damage"] for level in levels]
    figure, axes = new_figure("Strongest strand's hit at the level's end", "damage per bullet")
    axes.plot(played, damage, marker=".", label="damage per bullet")
    mark_lost(axes, played, damage, levels)
    save(figure, axes, folder, "damage.png")


def plot_seconds(levels, played, folder):
    seconds = [level["seconds"] for level in levels]
    figure, axes = new_figure("Game seconds per level", "seconds")
    axes.bar(played, seconds, color="#9467bd", label="seconds to the level's end")
    mark_lost(axes, played, seconds, levels)
    save(figure, axes, folder, "seconds.png")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    levels = read_levels(sys.argv[1])
    folder = pathlib.Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    played = list(range(1, len(levels) + 1))
    for plot in (plot_walls, plot_money, plot_damage, plot_seconds):
        plot(levels, played, folder)
    print(f"plot_balance: {len(levels)} levels drawn into {folder}")


if __name__ == "__main__":
    main()
