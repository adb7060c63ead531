#!/usr/bin/env python3
"""Writes template.xls, the BIFF template of the tests, with xlwt (python3-xlwt), a writer that
is not ours. Run once; the output is kept beside this script."""
import os
import xlwt

book = xlwt.Workbook(encoding="utf-8")
s = book.add_sheet("申請書")
s.write(0, 0, "申請者: {{氏名}} 様")
s.write(2, 1, "{{住所}}")
s.write(3, 1, "{{明細:2}}")
s.write(4, 0, 42)
s.write(4, 1, 2.5)
book.add_sheet("控え").write(0, 0, "{{氏名}}")
book.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "template.xls"))
