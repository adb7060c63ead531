#!/usr/bin/env python3
"""Prints a workbook's sheets as JSON, read with the standard library only (zipfile and
ElementTree), so the export is checked by a reader that is not ours."""
import json
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"
PKG = {"p": "http://schemas.openxmlformats.org/package/2006/relationships"}


def text_of(si):
    # Runs and plain text, leaving out phonetic guides.
    out = []
    for node in si.iter():
        if node.tag.endswith("}rPh"):
            for t in node.iter():
                t.attrib["__skip"] = "1"
    for node in si.iter():
        if node.tag.endswith("}t") and "__skip" not in node.attrib:
            out.append(node.text or "")
    return "".join(out)


def main(path):
    z = zipfile.ZipFile(path)
    if z.testzip() is not None:
        raise SystemExit("bad crc")
    wb = ET.fromstring(z.read("xl/workbook.xml"))
    rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
    target = {r.get("Id"): r.get("Target") for r in rels.findall("p:Relationship", PKG)}
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        sst = ET.fromstring(z.read("xl/sharedStrings.xml"))
        shared = [text_of(si) for si in sst.findall("m:si", NS)]
    styles = ET.fromstring(z.read("xl/styles.xml"))
    text_ids = {49} | {int(f.get("numFmtId")) for f in styles.findall("m:numFmts/m:numFmt", NS) if f.get("formatCode") == "@"}
    xfs = [49 if int(xf.get("numFmtId", "0")) in text_ids else 0 for xf in styles.findall("m:cellXfs/m:xf", NS)]
    sheets = []
    for s in wb.findall("m:sheets/m:sheet", NS):
        t = target[s.get(REL)]
        part = t[1:] if t.startswith("/") else posixpath.normpath("xl/" + t)
        ws = ET.fromstring(z.read(part))
        cells, text_format = {}, []
        for c in ws.findall("m:sheetData/m:row/m:c", NS):
            kind = c.get("t")
            v = c.find("m:v", NS)
            if kind == "s":
                val = shared[int(v.text)]
            elif kind == "inlineStr":
                val = text_of(c.find("m:is", NS))
            else:
                val = v.text if v is not None else ""
            cells[c.get("r")] = val
            if xfs[int(c.get("s", "0"))] == 49:
                text_format.append(c.get("r"))
        cols = {}
        for col in ws.findall("m:cols/m:col", NS):
            for i in range(int(col.get("min")), int(col.get("max")) + 1):
                cols[str(i)] = float(col.get("width"))
                if xfs[int(col.get("style", "0"))] == 49:
                    cols.setdefault("text", []).append(i)
        rows = {r.get("r"): float(r.get("ht")) for r in ws.findall("m:sheetData/m:row", NS) if r.get("ht")}
        pm = ws.find("m:pageMargins", NS)
        ps = ws.find("m:pageSetup", NS)
        sheets.append({
            "name": s.get("name"),
            "cells": cells,
            "textFormat": text_format,
            "cols": cols,
            "rows": rows,
            "margins": [float(pm.get(k)) for k in ("left", "right", "top", "bottom")] if pm is not None else [],
            "paper": int(ps.get("paperSize", "0")) if ps is not None else 0,
            "orientation": ps.get("orientation", "") if ps is not None else "",
        })
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
