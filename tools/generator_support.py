"""What the data generators share: where the repository is, loading one
generator into another (their file names have no .py ending, so a plain
import cannot find them), and how a data file or picture is written."""
import importlib.machinery
import json
import importlib.util
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def load(module_name, file_name):
    """The generator tools/FILE_NAME as a module, without running its main."""
    loader = importlib.machinery.SourceFileLoader(module_name, os.path.join(HERE, file_name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(module_name, loader))
    loader.exec_module(module)
    return module


# What an object of a scene or template file is when it does not say.
OBJECT_DEFAULTS = {"tag": "Untagged", "layer": 0, "active": True, "position": [0, 0, 0],
                   "rotation": [0, 0, 0], "scale": [1, 1, 1], "components": [], "children": []}
SHORT_LIST = 100  # characters: a list of plain values this short stays on one line


def _plain(value):
    return value is None or isinstance(value, (bool, int, float, str))


def _without_defaults(obj):
    return {key: value for key, value in obj.items() if OBJECT_DEFAULTS.get(key, object()) != value}


def _dumps(value, depth, objects):
    pad = " " * depth
    if isinstance(value, dict):
        if objects:
            value = _without_defaults(value)
        if not value:
            return "{}"
        items = []
        for key, item in value.items():
            inside = key in ("objects", "children")
            items.append(f'{pad} {json.dumps(key, ensure_ascii=False)}: {_dumps(item, depth + 1, inside)}')
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(_plain(item) for item in value):
            line = "[" + ", ".join(json.dumps(item, ensure_ascii=False) for item in value) + "]"
            if len(line) <= SHORT_LIST:
                return line
        items = [pad + " " + _dumps(item, depth + 1, objects) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write_json(path, document):
    """Writes a data file compactly: short lists of plain values on one line, and
    the objects of scenes and templates without the fields they would default to."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(_dumps(document, 0, False))
        f.write("\n")


def png(width, height, rows):
    """An RGBA PNG file's bytes from its rows (the top row first), each of width * 4 bytes."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
