"""The item store and its not-enough-coins panel, one build for the main menu
and for play: a page per item (medic kits, air strikes, grenades), each pack
a tile with the item's picture, the amount and the price with a coin sign,
and the stock the player holds along the bottom. The first page shows the
three items; the item buttons of play open the others by number.

The scene generators pass their interface helpers (`L`, the module of
tools/make-level-scene) and where their store stands."""

# Page number: the page's name, its title, its colour, its icon, the store's buying
# operation, the count display's type, and the packs (items, price in coins).
ITEMS = {
    1: ("Medic", "MEDIC KIT", "#1fbf5a", "medic", "buy_medic_pack", "medic", [(1, 100), (3, 250)]),
    2: ("Air", "AIR STRIKE", "#e8402a", "air_strike", "buy_air_strike_pack", "airstrike", [(1, 150), (3, 400)]),
    3: ("Grenade", "GRENADE", "#ff8a1a", "grenade", "buy_grenade_pack", "grenade", [(1, 120), (3, 300)]),
}
WHAT_THEY_DO = {
    1: "Mends your car",
    2: "Hits the car ahead",
    3: "Drops behind you",
}
CARD_SIZE = (860, 620)
TAB_ROW = 0.79
TAB_X = {1: 0.22, 2: 0.5, 3: 0.78}
TILE_FACE = "#24365a"
TILE_RIM = "#ffffff26"  # lit in full under the pointer
COIN_WELL = "#0b1220"


def count_display(L, name, path, kind, anchor, size, font, colour="#ffffff", align="Center", position=(0, 0)):
    shown = L.label(name, "0", anchor, size, font, colour, align=align, face="Display", position=position)
    shown["components"].append({"show_values": {"type": kind, "text": path}})
    return shown


def badge(L, name, page, anchor, diameter, position=(0, 0)):
    """The item's picture: its icon, white, on a round plate of its colour."""
    _, _, colour, glyph, *_ = ITEMS[page]
    return L.ui(name, anchor, (diameter, diameter), [L.image(colour), L.style(diameter // 2, 6, 0.7, "#ffffff55", 3)],
                position=position, children=[
                    L.icon("Picture", glyph, size=(diameter, diameter), font=round(diameter * 0.62)),
                ])


def coin_price(L, name, text, anchor, size, font, position=(0, 0)):
    """A price: the coin sign, then the number, in a dark well."""
    w, h = size
    return L.ui(name, anchor, size, [L.image(COIN_WELL), L.style(h // 2, 0, 0, "#ffc21a88", 2)],
                position=position, children=[
                    L.icon("Coin", "coin", (0, 0.5), (h, h), round(h * 0.72), L.ACCENT, position=(8, 0),
                           pivot=(0, 0.5)),
                    L.label("Price", text, (1, 0.5), (w - h - 16, h), font, L.ACCENT, face="Display",
                            pivot=(1, 0.5), position=(-10, 0)),
                ])


def tile(L, store, page_path, name, page, count, price, best):
    """One pack on sale: a raised tile that buys it when pressed."""
    path = f"{page_path}/{name}"
    operation = ITEMS[page][4]
    kids = [
        badge(L, "Badge", page, (0.5, 0.62), 104),
        L.ui("Amount", (0.5, 0.62), (64, 40), [L.image(COIN_WELL), L.style(20, 3, 0, L.ACCENT, 2)],
             position=(50, -40), children=[L.label("Pack", f"+{count}", size=(64, 40), font=30, colour=L.ACCENT,
                                                   face="Display")]),
        coin_price(L, "Price Well", str(price), (0.5, 0.14), (150, 46), 32),
    ]
    if best:
        kids.append(L.ui("Best Value", (0.5, 1), (150, 30), [L.image(L.BRAND_RED), L.style(15, 3, 0.4)],
                         position=(0, -2), children=[L.label("Best Value Text", "BEST VALUE", size=(140, 30),
                                                             font=20, face="Display")]))
    button = {"Button": {"on_click": [{"target": store, "call": f"store_selection.{operation}",
                                       "arg": {"object": path}}]}}
    meta = {"purchase_meta": {"number_of_items": count, "price": price,
                              "text_label": f"{path}/Price Well/Price"}}
    return L.ui(name, (0.5, 0.5), (240, 240), [L.image(TILE_FACE), L.style(16, 8, 0.35, TILE_RIM, 3), meta,
                                                button], position=(0, -30), children=kids)


def tab_marker(L, page):
    """Under the chosen tab: a gold bar, so the page shown says where it is."""
    return L.ui("Tab Marker", (TAB_X[page], TAB_ROW), (200, 6), [L.image(L.ACCENT), L.style(3, 0, 0)],
                position=(0, -37))


def page_of(L, store, card, page):
    name, title, *_ = ITEMS[page]
    page_path = f"{card}/{name} Tab"
    first, second = ITEMS[page][6]
    one = tile(L, store, page_path, f"{name} One", page, *first, best=False)
    three = tile(L, store, page_path, f"{name} Three", page, *second, best=True)
    one["components"][0]["UiRect"]["anchor"] = [0.34, 0.5]
    three["components"][0]["UiRect"]["anchor"] = [0.66, 0.5]
    return L.ui(f"{name} Tab", (0.5, 0.5), CARD_SIZE, active=False, children=[
        tab_marker(L, page), one, three,
        L.label("Use Text", WHAT_THEY_DO[page], (0.5, 0.5), (700, 28), 22, L.SOFT_TEXT, position=(0, 124)),
    ])


def welcome_page(L, store):
    """The first page: the three items side by side, each opening its own page."""
    kids = []
    for page, (name, title, *_rest) in ITEMS.items():
        kids.append(L.ui(f"{name} Item", (TAB_X[page], 0.5), (210, 240),
                         [L.image(TILE_FACE), L.style(16, 8, 0.35, TILE_RIM, 3),
                          {"Button": {"on_click": [{"target": store, "call": "store_selection.button_item_clicked",
                                                    "arg": page}]}}],
                         position=(0, -30), children=[
                             badge(L, "Badge", page, (0.5, 0.62), 104),
                             L.label("Item Use", WHAT_THEY_DO[page], (0.5, 0.16), (190, 44), 20, L.SOFT_TEXT),
                         ]))
    return L.ui("Welcome Tab", (0.5, 0.5), CARD_SIZE, children=[
        *kids,
        L.label("Welcome Text", "Pick an item to see its packs.", (0.5, 0.5), (700, 28), 22, L.SOFT_TEXT,
                position=(0, 124)),
    ])


def stock_row(L, card):
    """What the player holds: each item's picture and count."""
    row = f"{card}/Stock"
    kids = [L.label("Stock Caption", "YOU HAVE", (0.02, 0.5), (170, 40), 22, L.SOFT_TEXT, align="Left",
                    pivot=(0, 0.5))]
    for i, (page, kind, child) in enumerate(((1, "medic", "Medic"), (2, "airstrike", "Air"),
                                             (3, "grenade", "Grenade"))):
        x = 0.34 + 0.2 * i
        kids.append(badge(L, f"{child} Badge", page, (x, 0.5), 40, position=(-24, 0)))
        kids.append(count_display(L, child, f"{row}/{child}", kind, (x, 0.5), (60, 40), 30, align="Left",
                                  position=(30, 0)))
    return L.ui("Stock", (0.5, 0), (740, 52), [L.image("#0b122099"), L.style(26, 0, 0)], position=(0, 118),
                children=kids)


def coins_pill(L, card):
    return L.ui("Coins Pill", (1, 1), (190, 52), [L.image(COIN_WELL), L.style(26, 4, 0, "#ffc21a66", 2)],
                position=(-120, -46), children=[
                    L.icon("Coins Icon", "coin", (0, 0.5), (40, 40), 34, L.ACCENT, position=(10, 0), pivot=(0, 0.5)),
                    count_display(L, "Coins", f"{card}/Coins Pill/Coins", "coins", (0.6, 0.5), (120, 44), 34,
                                  L.ACCENT),
                ])


def store_panel(L, canvas, close):
    """The store over the dimmed screen. `close` is the wiring of its bottom
    button: back to the menu's panel, or on with the race."""
    store = f"{canvas}/Item Store"
    card = f"{store}/Card"
    tabs = [L.button(f"{ITEMS[p][0]} Tab Button", (TAB_X[p], TAB_ROW), (220, 56), ITEMS[p][2], ITEMS[p][1],
                     [{"target": store, "call": "store_selection.button_item_clicked", "arg": p}], font=22,
                     glyph=ITEMS[p][3]) for p in ITEMS]
    w, h = CARD_SIZE
    face = L.ui("Card", (0.5, 0.5), CARD_SIZE, L.card(), children=[
        L.icon("Title Icon", "store", (0, 1), (56, 56), 44, L.ACCENT, position=(36, -46), pivot=(0, 0.5)),
        L.label("Title", "ITEM STORE", (0.5, 1), (w - 440, 60), 44, L.ACCENT, position=(0, -46)),
        coins_pill(L, card),
        *tabs,
        welcome_page(L, store), *(page_of(L, store, card, p) for p in ITEMS),
        stock_row(L, card),
        close,
    ])
    panel = L.ui("Item Store", (0.5, 0.5), (1280, 720), [L.modal()], active=False, children=[face], tag="store")
    panel["components"].append({"store_selection": {
        "nec_panel": f"{canvas}/No Coins Panel",
        "store_item_active": [f"{card}/Welcome Tab"] + [f"{card}/{ITEMS[p][0]} Tab" for p in ITEMS]}})
    return panel


# What a rewarded video pays from the not-enough-coins panel: a small pack's price.
VIDEO_COINS = 100


def no_coins_panel(L, canvas, click, video_offer, race=None):
    """Too few coins, or the coins' "+": the ways to earn, a rewarded video
    (`video_offer` keeps it where ads may show) and, in the menu, a race
    (`race`, its wiring). OK goes back to the panel it came over."""
    p = f"{canvas}/No Coins Panel"
    gift = f"{canvas}/Video Coins Panel"
    video = video_offer(L.button("Watch Video", (0.28 if race else 0.5, 0.36), (250, 60), "#8a3ff0",
                                 f"WATCH A VIDEO +{VIDEO_COINS}",
                                 [{"target": f"{p}/Card/Watch Video", "call": "reward_video_interface.double_coins_pressed"},
                                  click], font=22, glyph="play"))
    video["components"].append({"reward_video_interface": {
        "is_any_panel_to_enable": True, "how_much_coins_to_give": VIDEO_COINS, "panel_to_enable_for_reward": gift,
        "coins_text": f"{gift}/Card/Video Coins Text"}})
    earn = [video]
    if race:
        earn.append(L.button("Race For Coins", (0.72, 0.36), (250, 60), L.GO_GREEN, "RACE FOR COINS", race + [click],
                             font=22, glyph="play"))
    face = L.ui("Card", (0.5, 0.5), (620, 400), L.card(), children=[
        L.label("Title", "NOT ENOUGH COINS", (0.5, 1), (580, 60), 44, L.ACCENT, position=(0, -45)),
        L.ui("Earn Title", (0.5, 1), (580, 60), active=False, position=(0, -45), children=[
            L.label("Earn Title Text", "GET MORE COINS", size=(580, 60), font=44, colour=L.ACCENT)]),
        L.icon("Coin", "coin", (0.5, 0.7), (70, 70), 56, L.ACCENT),
        L.label("No Coins Text", "Win races to earn more coins.", (0.5, 0.56), (560, 36), 24),
        *earn,
        L.button("OK", (0.5, 0), (200, 56), L.GO_GREEN, "OK", [{"target": p, "call": "nec_selection.ok_pressed"}, click],
                 font=24, position=(0, 44)),
    ])
    panel = L.ui("No Coins Panel", (0.5, 0.5), (1280, 720), [L.modal(), {"nec_selection": {
        "short_title": f"{p}/Card/Title", "earn_title": f"{p}/Card/Earn Title", "video_offer": f"{p}/Card/Watch Video"}}],
        active=False, children=[face],
        tag="nec")
    return [panel, video_coins_panel(L, gift, click)]


def video_coins_panel(L, path, click):
    """Over the not-enough-coins panel once a video has played out: what it paid."""
    name = path.rsplit("/", 1)[-1]
    nec = path.rsplit("/", 1)[0] + "/No Coins Panel"
    face = L.ui("Card", (0.5, 0.5), (460, 250), L.card(), children=[
        L.label("Video Coins Title", "COINS ADDED!", (0.5, 1), (420, 50), 34, L.ACCENT, position=(0, -40)),
        L.icon("Coin", "coin", (0.5, 0.55), (48, 48), 40, L.ACCENT, position=(-70, 0)),
        L.label("Video Coins Text", "0", (0.5, 0.55), (160, 60), 52, L.ACCENT, align="Left", position=(30, 0)),
        L.button("OK", (0.5, 0.2), (160, 56), L.GO_GREEN, "OK", [
            {"target": path, "call": "SetActive", "arg": False},
            {"target": nec, "call": "nec_selection.show_val"}, click], font=24),
    ])
    return L.ui(name, (0.5, 0.5), (1280, 720), [L.modal()], active=False, children=[face])
