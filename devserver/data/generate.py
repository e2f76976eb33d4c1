#!/usr/bin/env python3
"""Writes the sample directory of the devserver: invented people, companies and places around Oslo.

Deterministic: the same script always writes the same files. Run it from anywhere:
    python3 devserver/data/generate.py
Image and video addresses are relative to the service ("media/..."); the server makes them absolute.
"""

import json
import random
from pathlib import Path

OUT = Path(__file__).resolve().parent
rng = random.Random(5775)

FIRST_NAMES = [
    "Kari", "Ola", "Ingrid", "Lars", "Sigrid", "Nils", "Astrid", "Erik", "Marit", "Jon", "Solveig", "Per",
    "Hilde", "Knut", "Ragnhild", "Tor", "Liv", "Bjørn", "Turid", "Geir", "Åse", "Øystein", "Synnøve",
    "Eirik", "Tone", "Håkon", "Gunn", "Sindre", "Vilde", "Magnus", "Ida", "Jonas", "Nora", "Emil", "Thea",
    "Sander", "Frida", "Henrik", "Maja", "Mathias",
]
LAST_NAMES = [
    "Fjeldberg", "Lundeby", "Strandås", "Myrvold", "Kvamsdal", "Bergtun", "Løkkevik", "Solbakken",
    "Haugtvedt", "Nordhagen", "Vestbråten", "Eikeland", "Tangen", "Rudsengen", "Åsheim", "Brekkestø",
    "Dalsrud", "Grønnåsen", "Hovdenak", "Kjelsrud",
]
# Invented street names, each with a post code, post area, municipality and county, and a centre.
STREETS = [
    ("Bjørkelundveien", "0573", "Oslo", "Oslo", "Oslo", 59.9280, 10.7900),
    ("Fjordlysgata", "0150", "Oslo", "Oslo", "Oslo", 59.9090, 10.7480),
    ("Lindeløkka", "0465", "Oslo", "Oslo", "Oslo", 59.9400, 10.7620),
    ("Granåsveien", "0680", "Oslo", "Oslo", "Oslo", 59.8950, 10.8200),
    ("Tyttebærstien", "0956", "Oslo", "Oslo", "Oslo", 59.9530, 10.8800),
    ("Måkeskjærgata", "1366", "Lysaker", "Bærum", "Akershus", 59.9130, 10.6380),
    ("Kløverenga", "1337", "Sandvika", "Bærum", "Akershus", 59.8900, 10.5250),
    ("Sollyveien", "1470", "Lørenskog", "Lørenskog", "Akershus", 59.9270, 10.9600),
    ("Elvekroken", "1410", "Kolbotn", "Nordre Follo", "Akershus", 59.8100, 10.8000),
    ("Nyveien", "2000", "Lillestrøm", "Lillestrøm", "Akershus", 59.9560, 11.0500),
]
HANSEN_STREETS = [
    ("Hansens gate", "0173", "Oslo", "Oslo", "Oslo", 59.9210, 10.7410),
    ("Hansenbakken", "0589", "Oslo", "Oslo", "Oslo", 59.9330, 10.8250),
    ("Hansenløkka", "1352", "Kolsås", "Bærum", "Akershus", 59.9160, 10.5100),
]
WEEK_HOURS = ["Man–fre 08–16", "Man–fre 09–17, lør 10–14", "Alle dager 11–23", "Man–lør 07–22, søn 09–21",
              "Tir–søn 12–22", "Døgnåpent"]
MARKS = [("Godkjent våtromsbedrift", "media/marks/vatrom.png"),
         ("Sentralt godkjent foretak", "media/marks/sentral-godkjenning.png"),
         ("Miljøfyrtårn-sertifisert", "media/marks/miljo.png"),
         ("Medlem av bransjeforeningen", "media/marks/bransje.png")]
RATINGS = [("aaa", "Høyeste kredittverdighet"), ("aa", "Meget god kredittverdighet"),
           ("a", "Kredittverdig"), ("b", "Kreditt mot sikkerhet"), ("c", "Kreditt frarådes")]
# Every contact-point type of the wire, and one the client does not know.
SOCIAL = [("FACEBOOK", "https://www.facebook.com/pages/{slug}/{num}"),
          ("GOOGLE_PLUS", "https://plus.google.com/{num}"),
          ("LINKEDIN", "https://www.linkedin.com/company/{slug}"),
          ("TWITTER", "https://twitter.com/{slug}"),
          ("BIIP", "https://biip.no/{slug}"),
          ("INSTAGRAM", "https://instagram.com/{slug}"),
          ("PINTEREST", "https://pinterest.com/{slug}"),
          ("SKYPE", "skype:{slug}?call"),
          ("YOUTUBE", "https://www.youtube.com/user/{slug}")]
UNKNOWN_CONTACT_TYPE = "TELEX"


def coordinate(lat, lon, spread=0.012):
    return {"lat": round(lat + rng.uniform(-spread, spread), 6), "lon": round(lon + rng.uniform(-spread, spread), 6)}


def street_address(street, number, entrance=None, empty_coordinate=False):
    name, code, area, municipal, county, lat, lon = street
    house = str(number)
    display = f"{name} {house}{entrance or ''}, {code} {area}"
    address = {
        "coordinate": {} if empty_coordinate else coordinate(lat, lon),
        "county": county,
        "displayValue": display,
        "houseNumber": house,
        "municipal": municipal,
        "postArea": area,
        "postCode": code,
        "street": name,
    }
    if entrance:
        address["entrance"] = entrance
    return address


def post_address(street_addr, box=None):
    if box:
        code, area = street_addr["postCode"], street_addr["postArea"]
        return {"displayValue": f"Postboks {box}, {code} {area}", "text": f"Postboks {box}", "area": area,
                "box": str(box), "code": code}
    return {"displayValue": street_addr["displayValue"], "text": f"{street_addr['street']} {street_addr['houseNumber']}",
            "area": street_addr["postArea"], "code": street_addr["postCode"]}


def mobile_number():
    return f"4{rng.randint(0, 9)}{rng.randint(0, 9)} {rng.randint(10, 99)} {rng.randint(100, 999)}"


def landline_number():
    return f"2{rng.randint(1, 4)} {rng.randint(10, 99)} {rng.randint(10, 99)} {rng.randint(10, 99)}"


def contact_point(kind, value, display=None, label=None, main=False):
    point = {"type": kind, "displayValue": display if display is not None else value, "value": value,
             "mainInfo": main}
    if label:
        point["label"] = label
    return point


def slug(text):
    table = str.maketrans({"æ": "ae", "ø": "o", "å": "a", "Æ": "ae", "Ø": "o", "Å": "a", " ": "-", "&": "og"})
    return "".join(c for c in text.lower().translate(table) if c.isalnum() or c == "-")


def self_link(result_id):
    return [{"rel": "self", "href": f"kvserver/api/v1/search/details/{result_id}", "queryParameters": []}]


def photo_album(owner_id, count):
    captions = ["Fasaden", "Inne i lokalet", "Utsikten", "Teamet", "Sommerstemning", "Kveldsstemning"]
    return [{"caption": captions[i % len(captions)], "imagePath": f"media/photos/{owner_id}-{i + 1}.png",
             "thumbnail": f"media/thumbnails/{owner_id}-{i + 1}.png"} for i in range(count)]


# ---------------------------------------------------------------------------------------------------------------
# Persons

def make_person(index, last_name):
    result_id = f"31{index:05d}"
    first = rng.choice(FIRST_NAMES)
    street = rng.choice(HANSEN_STREETS if rng.random() < 0.15 else STREETS)
    has_street = index % 10 != 3           # some persons have only a postal address
    empty_coordinate = index % 20 == 7     # and some an empty coordinate
    street_addr = street_address(street, rng.randint(1, 80), rng.choice([None, None, "A", "B"]), empty_coordinate)
    phone = mobile_number()
    hit = {
        "unitId": f"U{index:06d}",
        "resultId": result_id,
        "postAddress": post_address(street_addr, box=rng.randint(100, 999) if not has_street else None),
        "contactPoints": [contact_point("MOBILE_PHONE", phone.replace(" ", ""), phone, "Mobil", main=True)],
        "phoneNumber": phone,
        "firstName": first,
        "lastName": last_name,
        "name": f"{first} {last_name}",
        "_links": self_link(result_id),
    }
    if has_street:
        hit["streetAddress"] = street_addr
        hit["coordinate"] = street_addr["coordinate"]
    if index % 3 == 0:
        email = f"{slug(first)}.{slug(last_name)}@epost.example"
        hit["email"] = email
        hit["contactPoints"].append(contact_point("EMAIL", email, main=index % 2 == 0))
    if index % 4 == 1:
        work = landline_number()
        hit["contactPoints"].append(contact_point("PHONE", work.replace(" ", ""), work, "Jobb"))
    if index % 9 == 2:
        hit["contactPoints"].append(contact_point("FAX", "22000000", "22 00 00 00", "Faks"))
    if index % 11 == 5:
        hit["contactPoints"].append(contact_point("TEXT", "Treffes best på kveldstid", label="Merknad"))
    if index % 3 == 1:
        hit["profilePictures"] = [f"media/profiles/{result_id}.png"]
    if index % 10 == 4:
        hit["photos"] = photo_album(result_id, 1 + index % 3)
    return {"group": street_addr["municipal"] if has_street else "Uten gateadresse", "hit": hit}


persons = [make_person(i, "Hansen") for i in range(1, 46)]
persons += [make_person(i, LAST_NAMES[i % len(LAST_NAMES)]) for i in range(46, 211)]

# ---------------------------------------------------------------------------------------------------------------
# Companies

CATEGORY_COMPANIES = {
    "RESTAURANT": ["Pizzeria Fjordlys", "Pizzabakeren på Løkka", "Trattoria Granåsen", "Pizza Nordlys",
                   "Restaurant Tyttebær", "Pizzakroken", "Spiseriet Kløveret", "Pizzahuset Solsiden",
                   "Grillstua Elvekroken", "Pizza & Pasta Bjørkelund"],
    "CAFE": ["Kafé Bjørkelund", "Kaffebrenneriet Måken", "Bakeriet i Lindeløkka", "Kafé Solstreif",
             "Te & Kaffe Sollyveien", "Morgenkaffen", "Kafé Kløverenga", "Brødbua"],
    "BAR": ["Bar Nordstjerna", "Ølstua Granåsen", "Kveldsbaren", "Vinbaren Fjordlys", "Puben på hjørnet",
            "Bar Måkeskjær", "Skjenkestua", "Bar Lindetre"],
    "CULTURE": ["Galleri Tyttebær", "Kulturhuset Elvekroken", "Teaterkjelleren", "Konserthuset Sollyst",
                "Bygdemuseet Kløverenga", "Kinoen Nordlys", "Litteraturhuset Bjørkelund", "Jazzklubben Måken"],
    "HOTEL": ["Hotell Fjordlys", "Pensjonat Lindeløkka", "Hotell Granåsen", "Gjestehuset Sollyveien",
              "Hotell Nordstjerna", "Vandrerhjemmet Kløveret", "Hotell Måkeskjær", "Hotell Elvekanten"],
    "GASS_STATION": ["Bensinstasjonen Nyveien", "Drivstoff Granåsen", "Energistasjonen Elvekroken",
                     "Veikroen Sollyveien", "Ladestasjonen Fjordlys", "Tanken på Kløverenga",
                     "Bensin & Service Lindeløkka", "Drivstoffsenteret Tyttebær"],
}
BUSINESS_BY_CATEGORY = {"RESTAURANT": "Restauranter", "CAFE": "Kafeer", "BAR": "Barer", "CULTURE": "Kultur",
                        "HOTEL": "Hoteller", "GASS_STATION": "Bensinstasjoner"}
HANSEN_COMPANIES = [
    ("Hansen Rør AS", "Rørleggere"), ("Hansen & Sønn Bakeri", "Bakerier"), ("Elektro Hansen AS", "Elektrikere"),
    ("Hansen Regnskap", "Regnskapsførere"), ("Hansens Blomster", "Blomsterbutikker"),
    ("Tannlege Hansen", "Tannleger"), ("Hansen Bygg & Tre AS", "Snekkere"), ("Advokat Hansen", "Advokater"),
    ("Hansen Transport", "Transport"), ("Malermester Hansen", "Malere"), ("Hansens Sykkelverksted", "Sykkelbutikker"),
    ("Hansen Eiendom AS", "Eiendomsmeglere"), ("Frisør Hansen", "Frisører"), ("Hansen Taktekking", "Taktekkere"),
    ("Hansens Kjøkken", "Kjøkkenbutikker"), ("Hansen Data", "IT-tjenester"), ("Hansen Låsservice", "Låsesmeder"),
    ("Hansen Glass", "Glassmestere"), ("Hansens Dyreklinikk", "Veterinærer"), ("Hansen Optikk", "Optikere"),
    ("Hansen Maskin AS", "Maskinutleie"), ("Hansen Trafikkskole", "Trafikkskoler"), ("Hansens Fiskebutikk", "Fiskehandlere"),
    ("Hansen Ventilasjon", "Ventilasjon"), ("Hansen Hagedesign", "Anleggsgartnere"), ("Hansen Revisjon", "Revisorer"),
    ("Hansen Flytt", "Flyttebyråer"), ("Hansens Pizza", "Restauranter"), ("Hansens Kafé", "Kafeer"),
    ("Hansen Bilverksted", "Bilverksteder"),
]
# (business, the word a company of it is named with)
OTHER_BUSINESSES = [("Rørleggere", "Rørleggerservice"), ("Elektrikere", "Elektro"), ("Tannleger", "Tannklinikk"),
                    ("Advokater", "Advokatfirma"), ("Regnskapsførere", "Regnskap"), ("Snekkere", "Snekkerverksted"),
                    ("Frisører", "Frisørsalong"), ("Malere", "Malerservice"), ("Bilverksteder", "Bilverksted"),
                    ("Blomsterbutikker", "Blomster"), ("Låsesmeder", "Låsservice"), ("Optikere", "Optikk")]
OTHER_NAME_PARTS = ["Nordlys", "Fjordlys", "Granåsen", "Kløveret", "Måken", "Sollyst", "Elvekanten", "Tyttebær",
                    "Bjørkelund", "Lindetre", "Nyvei", "Solsiden"]
INFO_TEXTS = [
    "Vi har holdt på siden 1987 og legger vekt på god service og ærlige priser.",
    "Familiebedrift med lokal forankring. Ring oss for et uforpliktende tilbud.",
    "Moderne lokaler, hyggelige folk og plass til hele familien.",
    "Vi tar imot bestillinger på telefon og e-post. Velkommen innom!",
]


def juridical(name, founded_year):
    return {
        "properties": [{"name": "Organisasjonsform", "value": "Aksjeselskap" if "AS" in name else "Enkeltpersonforetak"},
                       {"name": "Stiftet", "value": f"{rng.randint(1, 28):02d}.{rng.randint(1, 12):02d}.{founded_year}"},
                       {"name": "Aksjekapital", "value": f"{rng.choice([30, 100, 250, 1000])} 000 kr"},
                       {"name": "Antall ansatte", "value": str(rng.randint(1, 60))}],
        "shareHolders": [{"name": f"{rng.choice(FIRST_NAMES)} {rng.choice(LAST_NAMES)}",
                          "birthYear": str(rng.randint(1950, 1995)), "share": share}
                         for share in rng.choice([[100], [60, 40], [50, 30, 20]])],
        "procuration": {"description": "Prokura", "explanation": "Daglig leder hver for seg",
                        "date": f"{founded_year + 1}-03-01"},
        "signature": {"description": "Signatur", "explanation": "Styrets leder og ett styremedlem i fellesskap",
                      "date": f"{founded_year + 1}-03-01"},
    }


def financial():
    revenue = rng.randint(2000, 60000)
    years = range(2021, 2026)
    growth = [round(revenue * (1 + 0.07 * i) + rng.randint(-300, 300), 1) for i in range(len(years))]
    return [
        {"name": "Resultatregnskap", "series": [
            {"name": "Driftsinntekter", "figures": [{"year": y, "figure": g} for y, g in zip(years, growth)]},
            {"name": "Driftsresultat", "figures": [{"year": y, "figure": round(g * rng.uniform(0.02, 0.15), 1)}
                                                   for y, g in zip(years, growth)]},
            {"name": "", "figures": [{"year": 2025}]},
        ]},
        {"name": "Balanse", "series": [
            {"name": "Egenkapital", "figures": [{"year": 2025, "figure": round(revenue * 0.4, 1)}]},
        ]},
    ]


def make_company(index, name, business, categories, keywords=()):
    result_id = f"52{index:05d}"
    street = rng.choice(HANSEN_STREETS if "Hansen" in name else STREETS)
    has_street = index % 12 != 5           # some companies have only a postal address
    empty_coordinate = index % 25 == 9     # and some an empty coordinate
    street_addr = street_address(street, rng.randint(1, 120), None, empty_coordinate)
    phone = landline_number()
    site = slug(name)
    hit = {
        "resultId": result_id,
        "postAddress": post_address(street_addr, box=rng.randint(1000, 9999) if index % 4 == 0 else None),
        "contactPoints": [contact_point("PHONE", phone.replace(" ", ""), phone, "Sentralbord", main=True),
                          contact_point("WEBADDRESS", f"https://{site}.example", f"{site}.example", main=True),
                          contact_point("EMAIL", f"post@{site}.example", main=index % 2 == 0)],
        "phoneNumber": phone,
        "email": f"post@{site}.example",
        "name": name,
        "businessName": business,
        "organizationNumber": f"9{index:02d}{rng.randint(100000, 999999)}",
        "openingHours": rng.choice(WEEK_HOURS),
        "_links": self_link(result_id),
    }
    if has_street:
        hit["streetAddress"] = street_addr
        hit["coordinate"] = street_addr["coordinate"]
    kind, url = SOCIAL[index % len(SOCIAL)]
    hit["contactPoints"].append(contact_point(kind, url.format(slug=site, num=100000 + index), main=index % 3 != 0))
    if index % 5 == 0:
        mobile = mobile_number()
        hit["contactPoints"].append(contact_point("MOBILE_PHONE", mobile.replace(" ", ""), mobile, "Vakttelefon",
                                                  main=True))
    if index % 6 == 1:
        hit["contactPoints"].append(contact_point("FAX", "22999999", "22 99 99 99", "Faks"))
    if index % 7 == 2:
        hit["contactPoints"].append(contact_point("TEXT", "Parkering i bakgården", label="Parkering"))
    if index % 8 == 3:
        hit["contactPoints"].append(contact_point("UNKNOWN", "Ukjent kanal", label="Annet"))
    if index % 13 == 4:
        hit["contactPoints"].append(contact_point(UNKNOWN_CONTACT_TYPE, "21 00 11 22", label="Telex"))
    if index % 2 == 0:
        hit["infoText"] = rng.choice(INFO_TEXTS)
    if index % 3 == 0:
        hit["logo"] = {"imageUri": f"media/logos/{result_id}.png", "webAddress": f"https://{site}.example"}
    if index % 9 == 0:
        hit["video"] = {"thumnailUri": f"media/thumbnails/{result_id}.png", "videoUri": f"media/videos/{result_id}.mp4"}
    if index % 4 != 2:
        rating, description = rng.choice(RATINGS)
        hit["creditRating"] = {"date": f"2026-{rng.randint(1, 11):02d}-{rng.randint(1, 28):02d}",
                               "description": description, "rating": rating}
    if index % 5 == 1:
        hit["photos"] = photo_album(result_id, 1 + index % 4)
    if index % 6 == 0:
        hit["authorizationMarks"] = [{"caption": caption, "imagePath": path}
                                     for caption, path in rng.sample(MARKS, 1 + index % 2)]
    record = {"group": business, "categories": list(categories), "keywords": list(keywords), "hit": hit,
              "juridical": juridical(name, rng.randint(1960, 2020)), "financial": financial()}
    return record


companies = []
next_company = 1
for name, business in HANSEN_COMPANIES:
    categories = [c for c, title in BUSINESS_BY_CATEGORY.items() if title == business]
    companies.append(make_company(next_company, name, business, categories))
    next_company += 1
for category, names in CATEGORY_COMPANIES.items():
    for name in names:
        keywords = ["pizza"] if "Pizza" in name else []
        companies.append(make_company(next_company, name, BUSINESS_BY_CATEGORY[category], [category], keywords))
        next_company += 1
for i in range(110):
    business, word = OTHER_BUSINESSES[i % len(OTHER_BUSINESSES)]
    place_name = OTHER_NAME_PARTS[(i // len(OTHER_BUSINESSES)) % len(OTHER_NAME_PARTS)]
    name = f"{word} {place_name}{' AS' if i % 2 else ''}"
    keywords = ["sommerfest"] if i % 15 == 0 else []
    companies.append(make_company(next_company, name, business, [], keywords))
    next_company += 1

# Roles: persons on company boards, and the same roles seen from the companies.
for n, company in enumerate(companies[:60]):
    holders = [persons[(n * 7) % len(persons)], persons[(n * 7 + 3) % len(persons)]]
    company["roles"] = []
    for title, person in zip(["Daglig leder", "Styreleder"], holders):
        role_id = str(700000 + n * 10 + len(company["roles"]))
        company["roles"].append({"name": title, "description": person["hit"]["name"],
                                 "resultId": person["hit"]["resultId"], "id": role_id, "_links": []})
        person.setdefault("roles", []).append({"name": title, "description": company["hit"]["name"],
                                               "resultId": company["hit"]["resultId"], "id": role_id, "_links": []})

# ---------------------------------------------------------------------------------------------------------------
# Places

places = []


def add_place(street, number, entrance=None, empty_coordinate=False):
    address = street_address(street, number, entrance, empty_coordinate)
    places.append({"resultId": f"A{len(places) + 1:05d}", "hit": address})


for number in range(1, 31):
    add_place(HANSEN_STREETS[number % len(HANSEN_STREETS)], number, "B" if number % 7 == 0 else None,
              empty_coordinate=number == 13)
for n, street in enumerate(STREETS):
    for number in (2, 15, 41):
        add_place(street, number + n)

# ---------------------------------------------------------------------------------------------------------------
# Address suggestions, telemarketing numbers, campaigns

suggestions = [{"displayLabel": place["hit"]["displayValue"], "value": place["resultId"],
                "coordinate": place["hit"]["coordinate"]} for place in places if place["hit"]["coordinate"]]
suggestions.append({"displayLabel": "Hansens gate (hele gaten), 0173 Oslo", "value": "STREET-0173-HANSENS-GATE"})

telemarketing = {"numbers": [f"+47 {2 + i % 3}{i % 10} {10 + 3 * i:02d} {40 + i:02d} {90 - i:02d}" for i in range(14)],
                 "timestamp": 1765584000000}

campaigns = {"campaigns": [{"query": "sommerfest", "stunts": {
    "tabletUrl": "pages/kampanje?enhet=nettbrett",
    "touchUrl": "pages/kampanje?enhet=mobil"}}]}


def stable_by_group(entries):
    return sorted(entries, key=lambda e: e["group"])


def write(name, content):
    (OUT / name).write_text(json.dumps(content, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


write("persons.json", {"entries": stable_by_group(persons)})
write("companies.json", {"entries": stable_by_group(companies)})
write("places.json", {"entries": places})
write("addresslookup.json", {"addresses": suggestions})
write("telemarketing.json", telemarketing)
write("campaigns.json", campaigns)
