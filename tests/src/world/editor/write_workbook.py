"""write_workbook.py FILE ROWS: writes a table, given as a JSON list of rows, from the fifth row of a workbook on."""
import json
import sys

import openpyxl

book = openpyxl.Workbook()
book.active.title = "表一"
book.active["A1"] = "a heading"
for row, cells in enumerate(json.loads(sys.argv[2]), 5):
    for column, value in enumerate(cells, 1):
        if value is not None:
            book.active.cell(row, column, value)
book.create_sheet("Other")["A6"] = "not read"
book.save(sys.argv[1])
