"""What moves on the generated scenes: the frame-rate meter of every gameplay
scene, the slides, fades and pops of the panels, the countdown's popping
numbers, the blinking texts, the slow-motion finish, and the scenery that
animates itself (water, the sky, spinning pick-ups, scrolling banners).

The scene generators build their scenes first and then hand them here; every
addition finds its object by path and fails loudly when the object is gone,
so a renamed panel is noticed at once.
"""

# A quick start that settles softly.
SLIDE_CURVE = [[0, 0.08], [0.35, 0.3], [0.7, 0.65], [1, 1]]
POP_CURVE = [[0, 0.15], [0.4, 0.45], [1, 1]]
FADE_CURVE = [[0, 0.1], [1, 1]]
DIM_ALPHA = 0x99 / 255  # the dimmed backdrop behind a modal panel

# Each number of the countdown pops when the one above it leaves: 3 at once,
# 2 after a second, 1 after two, GO! after three.
COUNTDOWN_REVEALS = {"Count 3": 0.0, "Count 2": 1.0, "Count 1": 2.0, "Count GO": 3.0}
POP_SECONDS = 0.5


def find(objects, path):
    names = path.split("/")
    level = objects
    found = None
    for name in names:
        found = next((o for o in level if o["name"] == name), None)
        if found is None:
            raise KeyError(f"scene_motion: no object {path!r} (stopped at {name!r})")
        level = found.get("children", [])
    return found


def add(objects, path, component):
    o = find(objects, path)
    o.setdefault("components", []).append(component)
    return o


def slide_in(objects, path, distance=(0, 560, 0), speed=1.6):
    add(objects, path, {"curveMove": {"curve": SLIDE_CURVE, "speed": speed, "quickSlideDistance": list(distance)}})


def fade_in(objects, path, alpha, start=0.0, speed=2.5):
    add(objects, path, {"curve_fadeout_image": {"curve": FADE_CURVE, "speed": speed, "initial_offset": start,
                                                "final_offset": alpha}})


def pop_in(objects, path, initial=0.6, speed=2.5, curve=POP_CURVE):
    add(objects, path, {"popup_scaling": {"curve": curve, "speed": speed, "initial_scale_factor": initial,
                                          "final_scale_factor": 1.0}})


def dim_alpha(objects, path):
    """How dark the modal panel at `path` dims what lies beneath, where its fade ends."""
    for component in find(objects, path).get("components", []):
        dim = component.get("ModalPanel", {}).get("dim")
        if isinstance(dim, str) and len(dim) == 9:
            return int(dim[7:9], 16) / 255
    return DIM_ALPHA


def modal(objects, path, card="Card"):
    """A dimmed modal panel: the dim fades in (in about 0.2 s) and its card pops."""
    fade_in(objects, path, dim_alpha(objects, path))
    pop_in(objects, f"{path}/{card}")


def blink(objects, holder, targets):
    add(objects, holder, {"recursive_call": {"Object": list(targets)}})


def frame_rate_meter(name="FPS Meter"):
    """The meter on its own small label (shown only in development builds)."""
    meter = {"name": name, "components": [
        {"UiRect": {"anchor": [0, 0], "size": [160, 28], "pivot": [0, 0], "position": [8, 8]}},
        {"TextLabel": {"text": "", "font_size": 18, "color": "#00ff00", "alignment": "Left"}},
        {"HUDFPS": {}},
    ]}
    return meter


def frame_rate_meter_on(objects, canvas="Canvas"):
    find(objects, canvas).setdefault("children", []).append(frame_rate_meter())


def countdown_pops(objects, countdown):
    """Every badge pops from small when it comes into view; until then its
    weight stays 0 and it waits, small, under the badge above it."""
    for badge, reveal in COUNTDOWN_REVEALS.items():
        length = reveal + POP_SECONDS
        if reveal == 0:
            curve = [[0, 0.12], [0.5, 0.5], [1, 1]]
        else:
            start = reveal / length
            curve = [[0, 0], [start, 0], [start + 0.25 * POP_SECONDS / length, 0.3], [1, 1]]
        add(objects, f"{countdown}/{badge}", {"popup_scaling": {
            "curve": curve, "speed": 1.0 / length, "initial_scale_factor": 0.25, "final_scale_factor": 1.0}})


def gameplay_interface(objects, canvas="Canvas"):
    """The race interface's motions (scene "1" and the city scenes share its panels)."""
    frame_rate_meter_on(objects, canvas)
    slide_in(objects, f"{canvas}/Pause Panel/Card")
    fade_in(objects, f"{canvas}/Pause Panel", dim_alpha(objects, f"{canvas}/Pause Panel"))
    pop_in(objects, f"{canvas}/Success Panel", initial=0.7, speed=3.0)
    pop_in(objects, f"{canvas}/Fail Panel", initial=0.7, speed=3.0)
    for dialog in ("Doubled Panel", "Share Added Coins", "Rate Us Check", "Rate Us Panel", "Item Store",
                   "No Coins Panel", "Video Coins Panel"):
        modal(objects, f"{canvas}/{dialog}")
    results_backdrop(objects, canvas)
    blink(objects, f"{canvas}/Success Panel/Coins Caption", [f"{canvas}/Success Panel/Coins Caption/Coins Glow"])
    caption = find(objects, f"{canvas}/Success Panel/Coins Caption")
    caption.setdefault("children", []).append(coins_glow(caption))


BACKDROP_CAMERA = "Vehicle Camera/Backdrop Camera"


def results_backdrop(objects, canvas):
    """Behind the results the race goes soft: once a results panel has popped, a
    camera beside the main one draws the same view through the depth-of-field
    effect, focused on what it looks at (the player's car). Driving on puts it away."""
    main = find(objects, "Vehicle Camera/Main Camera")
    seen = next(c["Camera"] for c in main["components"] if "Camera" in c)
    find(objects, "Vehicle Camera").setdefault("children", []).append({
        "name": "Backdrop Camera", "active": False, "components": [
            {"Camera": {**seen, "depth": 0.5}},
            {"DepthOfField": {"focalLength": 8, "focalSize": 4, "aperture": 0.08, "maxBlur": 1}},
            {"AutoDOF": {"delay": 3}},
        ]})
    for panel in ("Success Panel", "Fail Panel"):
        pop = next(c["popup_scaling"] for c in find(objects, f"{canvas}/{panel}")["components"]
                   if "popup_scaling" in c)
        pop["next_obj"] = [BACKDROP_CAMERA]
        drive_on = find(objects, f"{canvas}/{panel}/Continue Button")
        wiring = next(c["Button"] for c in drive_on["components"] if "Button" in c)["on_click"]
        wiring.append({"target": BACKDROP_CAMERA, "call": "SetActive", "arg": False})


def coins_glow(caption):
    """The coin caption's bright copy, switched on and off by the blinker."""
    rect = next(c["UiRect"] for c in caption["components"] if "UiRect" in c)
    text = next(c["TextLabel"] for c in caption["components"] if "TextLabel" in c)
    return {"name": "Coins Glow", "layer": caption.get("layer", 0), "components": [
        {"UiRect": {"anchor": [0.5, 0.5], "size": list(rect["size"])}},
        {"TextLabel": {"text": text["text"], "font_size": text.get("font_size", 24), "color": "#ffd23f",
                       "alignment": "Center"}},
        # Named by the blinker, so the scene tools would leave it untranslated.
        {"Langauge_Changer_UI_Text": {}},
    ]}


def slow_motion_finish(fireworks):
    """The win lights the fireworks; their first moment runs in slow motion."""
    fireworks.setdefault("components", []).extend([
        {"SlowMotion": {}},
        {"Animator": {"controller": "photo_finish"}},
    ])


def animations():
    return {"photo_finish": {
        "clips": [{"name": "finish", "length": 1, "loop": False,
                   "events": [{"time": 0, "call": "SlowMotion.StartSlowMo", "arg": 5.0}]}],
        "states": [{"name": "finish", "clip": "finish"}],
    }}


def moving_water(pond):
    pond.setdefault("components", []).append({"UVScroller_water": {"scrollSpeed": 0.04}})


def turning_sky(objects, holder_name="Sky Turner"):
    objects.append({"name": holder_name, "components": [{"sky_box_rotation": {}}]})


def spinning(o, axis="y", speed=2.0):
    o.setdefault("components", []).append({"rotate": {"rotate_along": axis, "speed": speed}})


def scrolling_banner(o, speed=0.25):
    o.setdefault("components", []).append({"scroll_texture": {"scrollSpeed": speed}})


def menu_panels(objects, canvas, panels):
    """Every main-menu panel slides its card in over a fading backdrop."""
    for name in panels:
        fade_in(objects, f"{canvas}/{name}", dim_alpha(objects, f"{canvas}/{name}"))
        slide_in(objects, f"{canvas}/{name}/Card", distance=(0, -560, 0), speed=2.0)


def walk(o):
    yield o
    for child in o.get("children", []):
        yield from walk(child)


def circuit_scenery(env_root):
    """A circuit's water drifts, its start banner scrolls, and its win runs in slow motion."""
    for o in walk(env_root):
        if o["name"] == "Pond":
            moving_water(o)
        elif o["name"] == "Fireworks":
            slow_motion_finish(o)
    scrolling_banner(find([env_root], f"{env_root['name']}/Start Line/Banner"))


def scenery_materials(materials):
    """Moving surfaces need something to move: water gets its ripples, the nitro orbs their bands,
    the skies their clouds."""
    materials["water"].update({"texture": "water", "texture_scales": {"_MainTex": [3, 4]}})
    materials["nitro_orb"].update({"texture": "energy"})
    # Cloud banks on the gradient skies, so their slow turn is seen.
    for name, material in materials.items():
        if name.startswith("sky_"):
            material.setdefault("floats", {})["_Clouds"] = 0.45


def nitro_orb(template_root):
    spinning(template_root, "y", 3.0)


def showroom_focus(objects, camera="Showroom Camera"):
    """The showroom keeps the car in focus and lets the hall behind it go soft."""
    add(objects, camera, {"DepthOfField": {"focalLength": 8.5, "focalSize": 5, "aperture": 0.12, "maxBlur": 1}})
    add(objects, camera, {"AutoDOF": {"delay": 3}})
