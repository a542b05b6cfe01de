"""Reads and writes the game's data tables, addressing cells by the names in the "#<tab>Id" line."""

from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "Assets" / "GameMain" / "DataTables"
COLUMN_LINE = "#\tId\t"


class TableFile:
    """`notes` are the comment lines above the column names; `rows` maps an id to {column: text}."""

    def __init__(self, name):
        self.path = TABLES / f"{name}.txt"
        lines = self.path.read_text(encoding="utf-8").splitlines()
        start = next(n for n, line in enumerate(lines) if line.startswith(COLUMN_LINE))
        self.notes = lines[:start]
        self.columns = lines[start].split("\t")[1:]
        body = [line for line in lines[start + 1 :] if line and not line.startswith("#")]
        rows = [dict(zip(self.columns, line.split("\t")[1:])) for line in body]
        self.rows = {int(row["Id"]): row for row in rows}

    def text(self):
        lines = self.notes + ["\t".join(["#"] + self.columns)]
        lines += ["\t".join([""] + [row[column] for column in self.columns]) for row in self.rows.values()]
        return "\n".join(lines) + "\n"


def to_cell(value):
    """A list gets its trailing comma; a number is cut to four significant digits unless it is an int."""
    if isinstance(value, list):
        return "".join(f"{to_cell(item)}," for item in value)
    if isinstance(value, int):
        return str(value)
    rounded = float(f"{value:.4g}")
    return f"{rounded:.10g}" if rounded < 1e9 else f"{rounded:.4g}".replace("e+0", "e").replace("e+", "e")


def from_cell(text):
    """The number, or list of numbers, in a cell."""
    return [float(item) for item in text.split(",")[:-1]] if "," in text else float(text)
