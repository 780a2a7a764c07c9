#!/usr/bin/env python3
"""The window's include graph, layer by layer: every quoted include of src/app, checked to point
at its own layer or one below it, a header of another layer named with its folder
("placement/WindowPlacement.h"), and the graph checked to have no loop. The layers and their
order are those of src/app/layers.txt.

    include_graph.py SOURCE_DIR [--dot]

Prints the edges between layers (with --dot, the file graph as Graphviz); exits 1 on an upward
edge, a loop or an include it cannot place."""
import re
import sys
from pathlib import Path

# The number core, the recipe steps, the recipe links, the form without a face and the platform
# glue are below them all. The form's pure library (src/form) shares its folder's name with the
# window's form layer: a "form/" include is the layer's when the layer holds that header.
BASE = ("numbers/", "recipe/", "link/", "form/", "platform/")
GENERATED = {"ui_TForm1.h": "form", "SiteSettings.h": "form"}  # the form's build output

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layers(app):
    """The layers from the bottom up, as layers.txt lists them."""
    lines = (app / "layers.txt").read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def main() -> int:
    app = Path(sys.argv[1]) / "src" / "app"
    global LAYERS
    LAYERS = layers(app)
    files = {}  # name -> layer
    for layer in LAYERS:
        for path in sorted((app / layer).glob("*")):
            if path.suffix in (".h", ".cpp"):
                files[path.name] = layer
    faults = []
    edges = {}  # file -> included files of the window
    layer_edges = set()
    for name, layer in files.items():
        text = (app / layer / name).read_text(encoding="utf-8")
        edges[name] = []
        for target in INCLUDE.findall(text):
            folder, _, header = target.rpartition("/")
            in_layer = folder in LAYERS and files.get(header) == folder
            if target.startswith(BASE) and not in_layer:
                continue
            if folder:
                to = folder if in_layer else None
            else:
                to = GENERATED.get(header) or files.get(header)
                if to not in (None, layer):
                    faults.append(f"{layer}/{name}: includes {target} without its layer, {to}/")
                    continue
            if to is None:
                faults.append(f"{layer}/{name}: includes {target}, which no layer holds")
                continue
            if LAYERS.index(to) > LAYERS.index(layer):
                faults.append(f"{layer}/{name}: includes {to}/{header}, a layer above its own")
            if to != layer:
                layer_edges.add((layer, to))
            if header in files:
                edges[name].append(header)

    # A loop among the files: a depth-first walk that meets a file still on its path.
    state = {}
    def walk(name, path):
        state[name] = "open"
        for target in edges[name]:
            if state.get(target) == "open":
                faults.append("loop: " + " -> ".join(path[path.index(target):] + [target]))
            elif target not in state:
                walk(target, path + [target])
        state[name] = "done"
    for name in edges:
        if name not in state:
            walk(name, [name])

    if "--dot" in sys.argv:
        print("digraph includes {")
        for name, targets in edges.items():
            for target in targets:
                print(f'  "{files[name]}/{name}" -> "{files[target]}/{target}";')
        print("}")
    else:
        for source, target in sorted(layer_edges, key=lambda e: (-LAYERS.index(e[0]), e[1])):
            print(f"{source} -> {target}")
    for fault in faults:
        print("FAULT", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
