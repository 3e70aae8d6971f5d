#!/usr/bin/env python3
"""Writes assets/GameParams.json, the built-in content: the item database, the creature kinds and the
forest locations ({"Items": [...], "Creatures": [...], "Locations": [...]}).

Equipment numbers follow the equipment balance curves, evaluated at the item level L (0..4):
  curve(L) = min + (L / (levels - 1)) ** pow * (max - min)
  Weapon   Damage range = d * (1 -/+ DamageDelta[class]), d = Damage(L) * DamageFactor[class] (* DamageFactor2H);
           magic for the classes of MAGIC_CLASSES (wands), physical otherwise
           Speed = Speed(L) * SpeedFactor[class]
           Fatigue = StaminaConsumption(L) * StaminaClassFactor[class] (* StaminaFactor2H)
           Blocking = WeaponBlocking(L) * BlockingClassFactor[class] (* BlockingFactor2H), left out when 0
           CriticalChance = CriticalChanceUp[class], left out when 0
           two-handed melee: ChargeTimings CHARGE_TIMINGS; bow: Range BOW_RANGE, ChargeSpeed 100 + 10 L
  Shield   Blocking = ShieldBlocking(L) * ResistanceClassFactor[class]
  Armour, helmet  Resistance = Resistance(L) * ResistanceTypeFactor[type] * ResistanceClassFactor[class]
  Weight (tenths of a unit) = Weight(L) * WeightTypeFactor[type] * WeightClassFactor[class] (* WeightFactor2H)
  Price = Price(L) * PriceTypeFactor[type] * PriceClassFactor[class]
  ShopChance = SHOP_CHANCE unless the row sets one (the start heroes' own gear: 0, never stocked)
A factor missing for a class counts as 1; (* X2H) applies to items tagged TwoHanded; every result is
rounded half to even. A row's hand-set values are appended to the derived properties ("Weight" and
"Price" replace the derived ones). The *WeightFactor balance fields are not used by these formulas.
The shop range holds every weapon class (one- and two-handed swords, axes and blunt weapons), both
armour, helmet and shield classes at every grade A to E.
Creature rows are base records at reference strength; the enemy level curves scale them in battle
(at level 0 health is doubled and damage cut to 40 %). Location levels are tuned so that
thornvale-tool balance-test logs no error and its difficulty rises along Forest.Main.1 to .10 for
the hero it builds at each location (the trader's grade there, every skill at that grade).
Forest.Main.1 to .3 are also won by simulate's Fight bot with a start hero's own kit: the test reads only an
enemy's top level, so their enemies start at level 0, and their bosses stay as strong as a level-0 hero survives.
Rebalance by editing the curves, factors or rows below and running: python3 tools/make_items.py
(--print writes the same text to standard output; --tables prints the enumerations and balance
tables the rows are built from, which a unit test holds to the game's own).
"""
import json
import os
import sys

ITEM_TYPE = {n: i for i, n in enumerate(
    "Undefined Currency Loot Material Supply Receipt Weapon Armor Helmet Shield Jewelry".split())}
ITEM_CLASS = {n: i for i, n in enumerate(
    "Unknown Dagger Sword Axe Blunt Lance Wand Bow Light Heavy Ring Necklace Food Potion Scroll Bomb Booster".split())}
ITEM_TAG = {"Undefined": 0, "NotForSale": 1, "TwoHanded": 2}
RARITY = {"Legacy": -2, "Basic": -1, "Common": 0, "Rare": 1, "Epic": 2, "Legendary": 3}
MATERIAL = {n: i for i, n in enumerate("Unknown Wood Leather Metal Fruit Meat Liquid Soup Gold".split())}
PROPERTY = {n: i for i, n in enumerate((
    "Blocking ChargeSpeed ChargeTimings Craft CriticalBonus CriticalChance Damage Duration HealthMax "
    "HealthRecovery HealthRestore Materials Range Resistance ShopChance SkillUp Speed StaminaMax "
    "StaminaRecovery StaminaRestore StaminaRecoveryInBlock Fatigue").split())}
ELEMENTS = "Physic Magic Fire Ice Lightning Light Darkness Poison Bleeding Vampiric".split()

# The equipment balance defaults: curves (min, max, levels, pow) and factors.
CURVES = {
    "Damage": (40, 120, 5, 1), "Resistance": (30, 100, 5, 1), "Speed": (140, 150, 5, 1),
    "StaminaConsumption": (25, 50, 5, 1), "ShieldBlocking": (20, 50, 5, 1), "WeaponBlocking": (12, 30, 5, 1),
    "Weight": (20, 25, 5, 1), "Price": (20, 1000, 5, 2),
}
DAMAGE_2H, BLOCKING_2H, WEIGHT_2H, STAMINA_2H = 1.5, 1.2, 1.5, 1.5
DAMAGE_FACTOR = {"Dagger": 0.8, "Sword": 1, "Axe": 1.1, "Blunt": 1.2, "Lance": 1, "Wand": 0.9, "Bow": 1}
DAMAGE_DELTA = {"Dagger": 0.05, "Sword": 0.1, "Axe": 0.15, "Blunt": 0.2, "Lance": 0.1, "Wand": 0.1, "Bow": 0.1}
STAMINA_CLASS = {"Bow": 1.4}
SPEED_FACTOR = {"Dagger": 1.1, "Sword": 1, "Axe": 0.9, "Blunt": 0.9, "Lance": 1, "Wand": 1, "Bow": 0.7}
WEIGHT_CLASS = {"Dagger": 0.7, "Sword": 1, "Axe": 1.1, "Blunt": 1.3, "Lance": 1, "Wand": 0.7, "Bow": 0.7,
                "Heavy": 1, "Light": 0.7}
WEIGHT_TYPE = {"Armor": 2, "Helmet": 0.8, "Shield": 1.5, "Weapon": 1}
PRICE_CLASS = {"Dagger": 0.9, "Sword": 1.2, "Axe": 1, "Blunt": 1.1, "Lance": 1, "Wand": 1, "Bow": 1.1,
               "Heavy": 1, "Light": 0.7}
PRICE_TYPE = {"Armor": 1.5, "Helmet": 0.8, "Shield": 1, "Weapon": 1}
BLOCKING_CLASS = {"Dagger": 0.8, "Sword": 1.15, "Bow": 0}
CRITICAL_CHANCE_UP = {"Dagger": 5}
RESISTANCE_TYPE = {"Armor": 0.65, "Helmet": 0.35}
RESISTANCE_CLASS = {"Light": 0.8, "Heavy": 1}
CHARGE_TIMINGS = "10,20,30"  # tenths of a second to each charge stage
BOW_RANGE = 30  # enemies run in for Range / 10 seconds against a bow
SHOP_CHANCE = 50  # percent chance that the trader stocks a piece of equipment of its level or below
MAGIC_CLASSES = {"Wand"}  # classes whose damage is magic rather than physical

PATHS = {"Weapon": "Weapons", "Armor": "Armors", "Helmet": "Helmets", "Shield": "Shields",
         "Supply": "Supplies", "Loot": "Loot", "Currency": "Currency", "Receipt": "Receipts"}

# id, type, class, level, rarity, material, tags, English, Russian, hand-set values. Equipment that
# sets no ShopChance of its own gets SHOP_CHANCE, so the trader's stock stays a pick rather than the
# whole range; the start heroes' own gear is never stocked (ShopChance 0) but can be sold.
NEVER_STOCKED = {"ShopChance": 0}
ITEMS = [
    # The start heroes' gear.
    ("WorkerClothes", "Armor", "Light", 0, "Common", "Leather", "",
     "Worker's Clothes", "Рабочая одежда", NEVER_STOCKED),
    ("WoodcutterClothes", "Armor", "Light", 0, "Common", "Leather", "", "Woodcutter's Clothes", "Одежда дровосека",
     NEVER_STOCKED),
    ("HunterClothes", "Armor", "Light", 0, "Common", "Leather", "",
     "Hunter's Clothes", "Одежда охотника", NEVER_STOCKED),
    ("ThiefClothes", "Armor", "Light", 0, "Common", "Leather", "", "Thief's Clothes", "Одежда вора", NEVER_STOCKED),
    ("NunClothes", "Armor", "Light", 0, "Common", "Leather", "", "Nun's Habit", "Облачение монахини", NEVER_STOCKED),
    ("AlchemistClothes", "Armor", "Light", 0, "Common", "Leather", "", "Alchemist's Robe", "Мантия алхимика",
     NEVER_STOCKED),
    ("GraveyardClothes", "Armor", "Light", 0, "Common", "Leather", "", "Gravedigger's Clothes", "Одежда могильщика",
     NEVER_STOCKED),
    ("Rags", "Armor", "Light", 0, "Basic", "Leather", "", "Rags", "Лохмотья", {}),
    ("FathersSword", "Weapon", "Sword", 0, "Common", "Metal", "", "Father's Sword", "Отцовский меч", NEVER_STOCKED),
    ("FathersShield", "Shield", "Light", 0, "Common", "Wood", "", "Father's Shield", "Отцовский щит", NEVER_STOCKED),
    ("RustyWoodcutterPoleaxe", "Weapon", "Axe", 0, "Common", "Metal", "TwoHanded",
     "Rusty Woodcutter's Poleaxe", "Ржавая секира дровосека", NEVER_STOCKED),
    ("FathersBow", "Weapon", "Bow", 0, "Common", "Wood", "", "Father's Bow", "Отцовский лук", NEVER_STOCKED),
    ("StolenDagger", "Weapon", "Dagger", 0, "Common", "Metal", "", "Stolen Dagger", "Краденый кинжал", NEVER_STOCKED),
    ("NunScepter", "Weapon", "Blunt", 0, "Common", "Metal", "", "Nun's Scepter", "Скипетр монахини", NEVER_STOCKED),
    ("WoodenBuckler", "Shield", "Light", 0, "Common", "Wood", "", "Wooden Buckler", "Деревянный баклер", NEVER_STOCKED),
    ("WoodenWand", "Weapon", "Wand", 0, "Common", "Wood", "", "Wooden Wand", "Деревянный жезл", NEVER_STOCKED),
    ("BoneClub", "Weapon", "Blunt", 0, "Common", "Wood", "", "Bone Club", "Костяная дубина", NEVER_STOCKED),
    ("WoodenStick", "Weapon", "Blunt", 0, "Basic", "Wood", "", "Wooden Stick", "Деревянная палка", {}),
    # Grade A: the training's knife, the quest givers' hats and the first shop range.
    ("HunterKnife", "Weapon", "Dagger", 0, "Common", "Metal", "", "Hunter's Knife", "Охотничий нож", {}),
    ("StrawHat", "Helmet", "Light", 0, "Common", "Unknown", "", "Straw Hat", "Соломенная шляпа", {}),
    ("HunterHat", "Helmet", "Light", 0, "Common", "Leather", "", "Hunter's Hat", "Охотничья шапка", {}),
    ("RustyMail", "Armor", "Heavy", 0, "Common", "Metal", "", "Rusty Mail", "Ржавая кольчуга", {}),
    ("RustyHelmet", "Helmet", "Heavy", 0, "Common", "Metal", "", "Rusty Helmet", "Ржавый шлем", {}),
    ("RustyGreatsword", "Weapon", "Sword", 0, "Common", "Metal", "TwoHanded",
     "Rusty Greatsword", "Ржавый двуручный меч", {}),
    ("RustySword", "Weapon", "Sword", 0, "Common", "Metal", "", "Rusty Sword", "Ржавый меч", {}),
    ("RustyAxe", "Weapon", "Axe", 0, "Common", "Metal", "", "Rusty Axe", "Ржавый топор", {}),
    ("RustyGreataxe", "Weapon", "Axe", 0, "Common", "Metal", "TwoHanded", "Rusty Greataxe", "Ржавая секира", {}),
    ("WoodenClub", "Weapon", "Blunt", 0, "Common", "Wood", "", "Wooden Club", "Деревянная дубинка", {}),
    ("OakCudgel", "Weapon", "Blunt", 0, "Common", "Wood", "TwoHanded", "Oak Cudgel", "Дубовая палица", {}),
    ("WoodenSpear", "Weapon", "Lance", 0, "Common", "Wood", "", "Wooden Spear", "Деревянное копьё", {}),
    ("WillowWand", "Weapon", "Wand", 0, "Common", "Wood", "", "Willow Wand", "Ивовый жезл", {}),
    ("ShortBow", "Weapon", "Bow", 0, "Common", "Wood", "", "Short Bow", "Короткий лук", {}),
    ("PaddedJacket", "Armor", "Light", 0, "Common", "Leather", "", "Padded Jacket", "Стёганая куртка", {}),
    ("RustyShield", "Shield", "Heavy", 0, "Common", "Metal", "", "Rusty Shield", "Ржавый щит", {}),
    ("RoundShield", "Shield", "Light", 0, "Common", "Wood", "", "Round Shield", "Круглый щит", {}),
    # Grades B to E: the trader's stock as the forest is cleared.
    ("IronArmor", "Armor", "Heavy", 1, "Common", "Metal", "", "Iron Armour", "Железные доспехи", {}),
    ("LeatherArmor", "Armor", "Light", 1, "Common", "Leather", "", "Leather Armour", "Кожаная броня", {}),
    ("IronHelmet", "Helmet", "Heavy", 1, "Common", "Metal", "", "Iron Helmet", "Железный шлем", {}),
    ("LeatherCap", "Helmet", "Light", 1, "Common", "Leather", "", "Leather Cap", "Кожаная шапка", {}),
    ("IronSword", "Weapon", "Sword", 1, "Common", "Metal", "", "Iron Sword", "Железный меч", {}),
    ("IronGreatsword", "Weapon", "Sword", 1, "Common", "Metal", "TwoHanded",
     "Iron Greatsword", "Железный двуручный меч", {}),
    ("IronDagger", "Weapon", "Dagger", 1, "Common", "Metal", "", "Iron Dagger", "Железный кинжал", {}),
    ("HuntingBow", "Weapon", "Bow", 1, "Common", "Wood", "", "Hunting Bow", "Охотничий лук", {}),
    ("IronShield", "Shield", "Heavy", 1, "Common", "Metal", "", "Iron Shield", "Железный щит", {}),
    ("IronAxe", "Weapon", "Axe", 1, "Common", "Metal", "", "Iron Axe", "Железный топор", {}),
    ("IronGreataxe", "Weapon", "Axe", 1, "Common", "Metal", "TwoHanded", "Iron Greataxe", "Железная секира", {}),
    ("IronMace", "Weapon", "Blunt", 1, "Common", "Metal", "", "Iron Mace", "Железная булава", {}),
    ("IronWarhammer", "Weapon", "Blunt", 1, "Common", "Metal", "TwoHanded",
     "Iron Warhammer", "Железный боевой молот", {}),
    ("IronSpear", "Weapon", "Lance", 1, "Common", "Metal", "", "Iron Spear", "Железное копьё", {}),
    ("OakWand", "Weapon", "Wand", 1, "Common", "Wood", "", "Oak Wand", "Дубовый жезл", {}),
    ("OakBuckler", "Shield", "Light", 1, "Common", "Wood", "", "Oak Buckler", "Дубовый баклер", {}),
    ("SteelArmor", "Armor", "Heavy", 2, "Common", "Metal", "", "Steel Armour", "Стальные доспехи", {}),
    ("StuddedArmor", "Armor", "Light", 2, "Common", "Leather", "", "Studded Armour", "Клёпаная броня", {}),
    ("SteelHelmet", "Helmet", "Heavy", 2, "Common", "Metal", "", "Steel Helmet", "Стальной шлем", {}),
    ("StuddedHood", "Helmet", "Light", 2, "Common", "Leather", "", "Studded Hood", "Клёпаный капюшон", {}),
    ("SteelSword", "Weapon", "Sword", 2, "Common", "Metal", "", "Steel Sword", "Стальной меч", {}),
    ("SteelGreatsword", "Weapon", "Sword", 2, "Common", "Metal", "TwoHanded",
     "Steel Greatsword", "Стальной двуручный меч", {}),
    ("SteelDagger", "Weapon", "Dagger", 2, "Common", "Metal", "", "Steel Dagger", "Стальной кинжал", {}),
    ("Longbow", "Weapon", "Bow", 2, "Common", "Wood", "", "Longbow", "Длинный лук", {}),
    ("SteelShield", "Shield", "Heavy", 2, "Common", "Metal", "", "Steel Shield", "Стальной щит", {}),
    ("SteelAxe", "Weapon", "Axe", 2, "Common", "Metal", "", "Steel Axe", "Стальной топор", {}),
    ("SteelGreataxe", "Weapon", "Axe", 2, "Common", "Metal", "TwoHanded", "Steel Greataxe", "Стальная секира", {}),
    ("SteelMace", "Weapon", "Blunt", 2, "Common", "Metal", "", "Steel Mace", "Стальная булава", {}),
    ("SteelWarhammer", "Weapon", "Blunt", 2, "Common", "Metal", "TwoHanded",
     "Steel Warhammer", "Стальной боевой молот", {}),
    ("SteelSpear", "Weapon", "Lance", 2, "Common", "Metal", "", "Steel Spear", "Стальное копьё", {}),
    ("AdeptWand", "Weapon", "Wand", 2, "Common", "Wood", "", "Adept's Wand", "Жезл адепта", {}),
    ("StuddedBuckler", "Shield", "Light", 2, "Common", "Leather", "", "Studded Buckler", "Клёпаный баклер", {}),
    ("KnightArmor", "Armor", "Heavy", 3, "Rare", "Metal", "", "Knight's Armour", "Рыцарские доспехи", {}),
    ("RangerArmor", "Armor", "Light", 3, "Rare", "Leather", "", "Ranger's Armour", "Броня следопыта", {}),
    ("KnightHelmet", "Helmet", "Heavy", 3, "Rare", "Metal", "", "Knight's Helmet", "Рыцарский шлем", {}),
    ("RangerHood", "Helmet", "Light", 3, "Rare", "Leather", "", "Ranger's Hood", "Капюшон следопыта", {}),
    ("KnightSword", "Weapon", "Sword", 3, "Rare", "Metal", "",
     "Knight's Sword", "Рыцарский меч", {"SkillUp": "SwordMastery"}),
    ("KnightGreatsword", "Weapon", "Sword", 3, "Rare", "Metal", "TwoHanded",
     "Knight's Greatsword", "Рыцарский двуручный меч", {}),
    ("AssassinDagger", "Weapon", "Dagger", 3, "Rare", "Metal", "",
     "Assassin's Dagger", "Кинжал убийцы", {"SkillUp": "DaggerMastery"}),
    ("RangerBow", "Weapon", "Bow", 3, "Rare", "Wood", "", "Ranger's Bow", "Лук следопыта", {"SkillUp": "BowMastery"}),
    ("KnightShield", "Shield", "Heavy", 3, "Rare", "Metal", "", "Knight's Shield", "Рыцарский щит", {}),
    ("KnightAxe", "Weapon", "Axe", 3, "Rare", "Metal", "",
     "Knight's Axe", "Рыцарский топор", {"SkillUp": "AxeMastery"}),
    ("KnightGreataxe", "Weapon", "Axe", 3, "Rare", "Metal", "TwoHanded", "Knight's Greataxe", "Рыцарская секира", {}),
    ("KnightMace", "Weapon", "Blunt", 3, "Rare", "Metal", "",
     "Knight's Mace", "Рыцарская булава", {"SkillUp": "BluntMastery"}),
    ("KnightWarhammer", "Weapon", "Blunt", 3, "Rare", "Metal", "TwoHanded",
     "Knight's Warhammer", "Рыцарский боевой молот", {}),
    ("KnightLance", "Weapon", "Lance", 3, "Rare", "Metal", "", "Knight's Lance", "Рыцарское копьё", {}),
    ("MagisterWand", "Weapon", "Wand", 3, "Rare", "Wood", "",
     "Magister's Wand", "Жезл магистра", {"SkillUp": "WandMastery"}),
    ("RangerBuckler", "Shield", "Light", 3, "Rare", "Leather", "", "Ranger's Buckler", "Баклер следопыта", {}),
    ("RoyalArmor", "Armor", "Heavy", 4, "Epic", "Metal", "",
     "Royal Armour", "Королевские доспехи", {"SkillUp": "HeavyArmorMastery"}),
    ("ShadowArmor", "Armor", "Light", 4, "Epic", "Leather", "",
     "Shadow Armour", "Теневая броня", {"SkillUp": "LightArmorMastery"}),
    ("RoyalHelmet", "Helmet", "Heavy", 4, "Epic", "Metal", "", "Royal Helmet", "Королевский шлем", {}),
    ("ShadowHood", "Helmet", "Light", 4, "Epic", "Leather", "", "Shadow Hood", "Теневой капюшон", {}),
    ("RoyalSword", "Weapon", "Sword", 4, "Epic", "Metal", "", "Royal Sword", "Королевский меч", {}),
    ("RoyalGreatsword", "Weapon", "Sword", 4, "Epic", "Metal", "TwoHanded",
     "Royal Greatsword", "Королевский двуручный меч", {}),
    ("ShadowDagger", "Weapon", "Dagger", 4, "Epic", "Metal", "", "Shadow Dagger", "Теневой кинжал", {}),
    ("ElvenBow", "Weapon", "Bow", 4, "Epic", "Wood", "", "Elven Bow", "Эльфийский лук", {}),
    ("RoyalShield", "Shield", "Heavy", 4, "Epic", "Metal", "", "Royal Shield", "Королевский щит", {}),
    ("RoyalAxe", "Weapon", "Axe", 4, "Epic", "Metal", "", "Royal Axe", "Королевский топор", {}),
    ("RoyalGreataxe", "Weapon", "Axe", 4, "Epic", "Metal", "TwoHanded", "Royal Greataxe", "Королевская секира", {}),
    ("RoyalMace", "Weapon", "Blunt", 4, "Epic", "Metal", "", "Royal Mace", "Королевская булава", {}),
    ("RoyalWarhammer", "Weapon", "Blunt", 4, "Epic", "Metal", "TwoHanded",
     "Royal Warhammer", "Королевский боевой молот", {}),
    ("RoyalLance", "Weapon", "Lance", 4, "Epic", "Metal", "", "Royal Lance", "Королевское копьё", {}),
    ("ArchmageWand", "Weapon", "Wand", 4, "Epic", "Wood", "", "Archmage's Wand", "Жезл архимага", {}),
    ("ShadowBuckler", "Shield", "Light", 4, "Epic", "Leather", "", "Shadow Buckler", "Теневой баклер", {}),
    # The story characters' gear: worn in dialogs, never sold.
    ("ArielDress", "Armor", "Light", 2, "Epic", "Leather", "NotForSale", "Ariel's Dress", "Платье Ариэль", {}),
    ("ArielCrown", "Helmet", "Light", 2, "Epic", "Metal", "NotForSale", "Ariel's Crown", "Корона Ариэль", {}),
    ("GuardianArmor", "Armor", "Heavy", 2, "Rare", "Metal", "NotForSale", "Guardian's Armour", "Доспехи стража", {}),
    ("GuardianHelm", "Helmet", "Heavy", 2, "Rare", "Metal", "NotForSale", "Guardian's Helm", "Шлем стража", {}),
    ("GuardianSword", "Weapon", "Sword", 2, "Rare", "Metal", "NotForSale", "Guardian's Sword", "Меч стража", {}),
    ("GuardianShield", "Shield", "Heavy", 2, "Rare", "Metal", "NotForSale", "Guardian's Shield", "Щит стража", {}),
    ("BardOutfit", "Armor", "Light", 0, "Rare", "Leather", "NotForSale", "Bard's Outfit", "Наряд барда", {}),
    ("BardHat", "Helmet", "Light", 0, "Rare", "Leather", "NotForSale", "Bard's Hat", "Шляпа барда", {}),
    ("DrumShield", "Shield", "Light", 0, "Rare", "Wood", "NotForSale", "Drum Shield", "Щит-барабан", {}),
    ("PiperOutfit", "Armor", "Light", 0, "Rare", "Leather", "NotForSale", "Piper's Outfit", "Наряд волынщика", {}),
    ("PiperHat", "Helmet", "Light", 0, "Rare", "Leather", "NotForSale", "Piper's Hat", "Шляпа волынщика", {}),
    ("Bagpipes", "Weapon", "Blunt", 0, "Rare", "Leather", "NotForSale TwoHanded", "Bagpipes", "Волынка", {}),
    # Food and potions (Duration in seconds makes the restore act over that time).
    ("RedApple", "Supply", "Food", 0, "Common", "Fruit", "", "Red Apple", "Красное яблоко",
     {"HealthRestore": 30, "Price": 2, "Weight": 1}),
    ("GreenApple", "Supply", "Food", 0, "Common", "Fruit", "", "Green Apple", "Зелёное яблоко",
     {"StaminaRestore": 50, "Price": 2, "Weight": 1}),
    ("Carrot", "Supply", "Food", 0, "Common", "Fruit", "", "Carrot", "Морковь",
     {"StaminaRestore": 100, "Duration": 10, "Price": 3, "Weight": 1}),
    ("Cabbage", "Supply", "Food", 0, "Common", "Fruit", "", "Cabbage", "Капуста",
     {"HealthRestore": 60, "Duration": 15, "Price": 4, "Weight": 3}),
    ("Beet", "Supply", "Food", 0, "Common", "Fruit", "", "Beet", "Свёкла",
     {"HealthRestore": 40, "StaminaRestore": 40, "Duration": 10, "Price": 4, "Weight": 2}),
    ("Potato", "Supply", "Food", 0, "Common", "Fruit", "", "Potato", "Картофель",
     {"HealthRestore": 80, "Duration": 20, "Price": 4, "Weight": 2}),
    ("BoarMeat", "Supply", "Food", 0, "Common", "Meat", "", "Boar Meat", "Кабанье мясо",
     {"HealthRestore": 120, "Duration": 20, "ShopChance": 30, "Price": 6, "Weight": 4}),
    ("GoblinStew", "Supply", "Food", 0, "Rare", "Soup", "", "Goblin Stew", "Гоблинская похлёбка",
     {"HealthRestore": 60, "StaminaRestore": 60, "Duration": 10, "ShopChance": 0, "Price": 8, "Weight": 3}),
    ("SmallHealthPotion", "Supply", "Potion", 0, "Common", "Liquid", "", "Small Health Potion", "Малое зелье здоровья",
     {"HealthRestore": 100, "Duration": 10, "ShopChance": 50, "Price": 15, "Weight": 2}),
    ("Cider", "Supply", "Potion", 0, "Rare", "Liquid", "NotForSale", "Cider", "Сидр",
     {"StaminaRestore": 150, "HealthRestore": 30, "Duration": 15, "Price": 10, "Weight": 3}),
    # Recipes, loot and currencies.
    ("CiderReceipt", "Receipt", "Scroll", 0, "Rare", "Unknown", "NotForSale", "Cider Recipe", "Рецепт сидра",
     {"Craft": "Cider", "Materials": "GreenApple:5", "Price": 50, "Weight": 0}),
    ("WolfSkin", "Loot", "Unknown", 0, "Common", "Leather", "NotForSale", "Wolf Skin", "Волчья шкура",
     {"Price": 5, "Weight": 5}),
    ("BlackBoarSkin", "Loot", "Unknown", 0, "Common", "Leather", "NotForSale",
     "Black Boar Skin", "Шкура чёрного кабана",
     {"Price": 10, "Weight": 8}),
    ("Gold", "Currency", "Unknown", 0, "Common", "Gold", "", "Gold", "Золото", {"Price": 1, "Weight": 0}),
    ("Gemstone", "Currency", "Unknown", 0, "Rare", "Unknown", "NotForSale", "Gemstone", "Самоцвет",
     {"Price": 100, "Weight": 0}),
]

# Creature kinds: id, humanoid, health, damage, extra damage (property text: amount/element/duration)
# or "", range, blocking, boss, resistance, exp, drops ("Id min-max chance" ...), attack trigger and
# effect, moveset (delay, then a list of "Attack" / "Block" steps with their pauses).
A, B = "Attack", "Block"
CREATURES = [
    ("Scarecrow", False, 100, 20, "", 0, 0, False, 0, 5, [], "Attack", "Slash", (2.0, [(A, 0)])),
    ("Wolf", False, 110, 85, "", 0, 0, False, 50, 20, [("WolfSkin", 1, 1, 30)], "Attack", "Bite",
     (1.5, [(A, 0), (A, 0.5)])),
    ("WolfLeader", False, 140, 80, "", 0, 0, True, 45, 60, [("WolfSkin", 1, 2, 100)], "Attack", "Bite",
     (1.2, [(A, 0), (A, 0), (A, 1)])),
    ("Wasp", False, 100, 80, "3/Poison/50", 0, 0, False, 50, 15, [("Gold", 1, 3, 50)], "Attack", "Sting",
     (1.0, [(A, 0)])),
    ("Beetle", False, 150, 110, "", 0, 20, False, 80, 25, [("Gold", 1, 3, 50)], "Attack", "Bite",
     (2.0, [(A, 0), (B, 1)])),
    ("Boar", False, 120, 90, "", 0, 0, False, 65, 30, [("Gold", 1, 5, 50), ("BoarMeat", 1, 1, 25)], "Attack", "Tusk",
     (2.0, [(A, 0)])),
    ("BlackBoar", False, 130, 90, "", 0, 0, False, 80, 45, [("BlackBoarSkin", 1, 1, 30), ("BoarMeat", 1, 1, 25)],
     "Attack", "Tusk", (1.8, [(A, 0), (A, 0.5)])),
    ("PirateBoar", False, 170, 78, "", 0, 20, True, 50, 100, [("Gold", 10, 20, 100), ("BoarMeat", 1, 2, 100)],
     "Attack", "Tusk", (1.5, [(A, 0), (A, 0), (B, 1)])),
    ("Rat", False, 90, 85, "", 0, 0, False, 70, 30, [("Gold", 1, 3, 50)], "Attack", "Bite", (1.0, [(A, 0)])),
    ("GiantRat", False, 190, 90, "", 0, 0, True, 65, 120, [("SmallHealthPotion", 1, 1, 50)], "Attack", "Bite",
     (1.2, [(A, 0), (A, 0.5)])),
    ("ShadowWolf", False, 120, 95, "10/Darkness", 0, 0, False, 80, 60, [("Gold", 5, 10, 50)], "Attack", "Bite",
     (1.2, [(A, 0), (A, 0.5)])),
    ("ShadowBeast", False, 230, 98, "15/Darkness", 0, 30, True, 75, 300, [("Gemstone", 1, 1, 20)], "Attack", "Claw",
     (1.5, [(A, 0), (A, 0), (B, 1)])),
    ("Chest", False, 10, 0, "", 0, 0, False, 0, 0, [("Gold", 5, 15, 100), ("RedApple", 1, 2, 50)], "", "", (0, [])),
    ("GoblinScout", True, 90, 75, "", 0, 0, False, 60, 35, [("Gold", 2, 5, 50)], "Attack", "Slash",
     (1.5, [(A, 0), (A, 0.5)])),
    ("GoblinBandit", True, 110, 88, "", 0, 10, False, 70, 45, [("Gold", 3, 8, 60)], "Attack", "Slash",
     (1.8, [(A, 0), (B, 1)])),
    ("GoblinShooter", True, 90, 80, "", 30, 0, False, 65, 50, [("Gold", 3, 8, 60)], "Shot", "Arrow", (2.0, [(A, 0)])),
    ("GoblinWarrior", True, 140, 95, "", 0, 30, False, 85, 70, [("Gold", 5, 10, 60), ("GoblinStew", 1, 1, 20)],
     "Attack", "Slash", (1.5, [(A, 0), (A, 0), (B, 1.5)])),
    ("GoblinShaman", True, 120, 90, "10/Fire", 0, 0, False, 85, 70, [("GreenApple", 1, 2, 50)], "Cast", "Fireball",
     (2.5, [(A, 0)])),
]

# Locations: id, unlocked by, regular stages, enemies ((kind, level min, level max, chance) ...), boss
# (kind, level, modifier) or None, loot-box level, groups ((stage, [(kind, level, position) ...]) ...),
# regular reward and one-time reward ((item, min, max, chance) ...). The zone and background are "Forest".
LOCATIONS = [
    ("Forest.Main.1", "", 3, [("Wolf", 0, 1, 50), ("Wasp", 0, 1, 50)], ("WolfLeader", 2, ""), 0, [],
     [("Gold", 10, 20, 100), ("RedApple", 1, 1, 30)], [("Gold", 50, 50, 100)]),
    ("Forest.Main.2", "Forest.Main.1", 4, [("Wolf", 0, 1, 40), ("Wasp", 0, 1, 30), ("Boar", 0, 1, 30)],
     ("WolfLeader", 2, ""), 1, [],
     [("Gold", 15, 25, 100), ("GreenApple", 1, 1, 30)], [("Gold", 80, 80, 100), ("HunterHat", 1, 1, 100)]),
    ("Forest.Main.3", "Forest.Main.2", 4, [("Boar", 0, 3, 50), ("GoblinScout", 0, 3, 50)], ("PirateBoar", 1, ""), 2,
     [(2, [("GoblinScout", 0, 3), ("GoblinScout", 0, 4)])],
     [("Gold", 20, 30, 100), ("RedApple", 1, 2, 30)], [("Gold", 100, 100, 100)]),
    ("Forest.Main.4", "Forest.Main.3", 5, [("Boar", 3, 3, 40), ("GoblinScout", 3, 4, 40), ("Beetle", 2, 2, 20)],
     ("PirateBoar", 5, ""), 3, [], [("Gold", 25, 35, 100), ("Carrot", 1, 2, 30)], [("Gold", 120, 120, 100)]),
    ("Forest.Main.5", "Forest.Main.4", 5, [("GoblinBandit", 4, 5, 50), ("Rat", 5, 6, 50)], ("GiantRat", 6, ""), 4, [],
     [("Gold", 30, 45, 100), ("Cabbage", 1, 1, 30)], [("Gold", 150, 150, 100), ("SmallHealthPotion", 2, 2, 100)]),
    ("Forest.Main.6", "Forest.Main.5", 5, [("GoblinBandit", 5, 6, 50), ("GoblinShooter", 5, 6, 50)],
     ("GiantRat", 7, "Health+50"), 5, [(5, [("GoblinBandit", 6, 3), ("GoblinShooter", 6, 4)])],
     [("Gold", 35, 50, 100), ("Beet", 1, 1, 30)], [("Gold", 180, 180, 100)]),
    ("Forest.Main.7", "Forest.Main.6", 5, [("BlackBoar", 7, 8, 60), ("GoblinShooter", 8, 9, 40)],
     ("BlackBoar", 9, "Health+50"), 6, [], [("Gold", 40, 60, 100), ("Potato", 1, 1, 30)], [("Gold", 220, 220, 100)]),
    ("Forest.Main.8", "Forest.Main.7", 6, [("GoblinWarrior", 8, 10, 50), ("GoblinShaman", 8, 9, 50)],
     ("ShadowBeast", 8, "Health+50"), 7, [], [("Gold", 50, 70, 100), ("SmallHealthPotion", 1, 1, 30)],
     [("Gold", 300, 300, 100), ("Gemstone", 1, 1, 100)]),
    ("Forest.Main.9", "Forest.Main.8", 6,
     [("GoblinWarrior", 9, 10, 40), ("GoblinShooter", 10, 11, 30), ("ShadowWolf", 9, 10, 30)],
     ("GoblinWarrior", 11, "Health+100"), 8, [(3, [("GoblinWarrior", 9, 3), ("GoblinShaman", 9, 5)])],
     [("Gold", 60, 80, 100), ("GoblinStew", 1, 1, 30)], [("Gold", 350, 350, 100)]),
    ("Forest.Main.10", "Forest.Main.9", 6,
     [("ShadowWolf", 9, 10, 40), ("GoblinShaman", 9, 10, 30), ("GoblinWarrior", 10, 11, 30)],
     ("ShadowBeast", 9, "Health+100"), 9, [(4, [("ShadowWolf", 10, 3), ("ShadowWolf", 10, 5)])],
     [("Gold", 70, 100, 100), ("SmallHealthPotion", 1, 1, 30)], [("Gold", 500, 500, 100), ("Gemstone", 3, 3, 100)]),
    ("Forest.Insects.10", "Forest.Main.1", 3, [("Wasp", 0, 1, 100)], None, 0, [],
     [("Gold", 10, 15, 100)], [("Gold", 30, 30, 100)]),
    ("Forest.Insects.1", "Forest.Main.2", 3, [("Wasp", 3, 3, 50), ("Beetle", 1, 2, 50)], None, 1, [],
     [("Gold", 15, 25, 100), ("GreenApple", 1, 2, 50)], [("Gold", 60, 60, 100)]),
    ("Forest.Insects.2", "Forest.Insects.1", 4, [("Beetle", 2, 2, 50), ("Wasp", 3, 4, 50)],
     ("Beetle", 3, "Health+50"), 2, [], [("Gold", 20, 30, 100)], [("Gold", 80, 80, 100)]),
    ("Forest.Rats.1", "Forest.Main.5", 4, [("Rat", 4, 5, 100)], None, 4, [],
     [("Gold", 30, 40, 100)], [("Gold", 120, 120, 100)]),
    ("Forest.Rats.2", "Forest.Rats.1", 4, [("Rat", 5, 5, 100)], ("GiantRat", 6, ""), 5, [],
     [("Gold", 35, 45, 100), ("SmallHealthPotion", 1, 1, 30)], [("Gold", 150, 150, 100)]),
    ("Forest.Shadow.1", "Forest.Main.8", 4, [("ShadowWolf", 8, 9, 100)], None, 8, [],
     [("Gold", 60, 80, 100)], [("Gold", 300, 300, 100)]),
    ("Forest.Shadow.2", "Forest.Shadow.1", 5, [("ShadowWolf", 9, 9, 100)], ("ShadowBeast", 9, "Health+50"), 9, [],
     [("Gold", 70, 90, 100), ("Gemstone", 1, 1, 10)], [("Gold", 400, 400, 100), ("Gemstone", 2, 2, 100)]),
]
MOVESET_ACTION = {"Attack": 0, "Block": 1}


# Where the game names items; each id must exist. Start heroes: gear and whether HeavyLoadUp is learned.
START_HEROES = {
    "StoneHead": (["WorkerClothes", "FathersSword", "FathersShield"], True),
    "OakStump": (["WoodcutterClothes", "RustyWoodcutterPoleaxe"], True),
    "HawkEye": (["HunterClothes", "FathersBow"], False),
    "Thief": (["ThiefClothes", "StolenDagger"], False),
    "Nun": (["NunClothes", "NunScepter", "WoodenBuckler"], False),
    "BookWorm": (["AlchemistClothes", "WoodenWand"], False),
    "Gravedigger": (["GraveyardClothes", "BoneClub"], False),
    "Beggar": (["Rags", "WoodenStick"], False),
}
NAMED = {
    "training": ["FathersSword", "FathersShield", "RustyWoodcutterPoleaxe", "HunterKnife", "RedApple", "GreenApple",
                 "Gold"],
    "quests": ["Gold", "GreenApple", "CiderReceipt", "Cider", "Carrot", "Cabbage", "Beet", "Potato", "WolfSkin",
               "SmallHealthPotion", "BlackBoarSkin", "RedApple", "ArielCrown", "StrawHat", "HunterHat"],
    "story": ["ArielDress", "ArielCrown", "GuardianArmor", "GuardianHelm", "GuardianSword", "GuardianShield",
              "BardOutfit", "BardHat", "DrumShield", "BoneClub", "PiperOutfit", "PiperHat", "Bagpipes"],
    "trader and ads": ["Gold", "Gemstone"],
}
# Where the game names locations; each must exist.
NAMED_LOCATIONS = {
    "quests": ["Forest.Insects.10", "Forest.Main.2", "Forest.Insects.1", "Forest.Insects.2", "Forest.Main.4",
               "Forest.Main.5", "Forest.Rats.1", "Forest.Rats.2", "Forest.Main.6", "Forest.Main.8",
               "Forest.Shadow.1", "Forest.Shadow.2"],
    "trader levels": ["Forest.Main.2", "Forest.Main.4", "Forest.Main.6", "Forest.Main.7"],
    "story dialog": ["Forest.Main.1"],
    "main line": [f"Forest.Main.{n}" for n in range(1, 11)],
}
HEAVY_LOAD_UP = 5  # WeightMax bonus of HeavyLoadUp at level index 0
WEIGHT_MAX = 120


def curve(name, level):
    lo, hi, levels, power = CURVES[name]
    return lo + (level / (levels - 1)) ** power * (hi - lo)


def equipment(kind, cls, level, two_handed):
    """The derived properties, weight and price of one piece of equipment."""
    props = []
    if kind == "Weapon":
        d = curve("Damage", level) * DAMAGE_FACTOR[cls] * (DAMAGE_2H if two_handed else 1)
        delta = DAMAGE_DELTA[cls]
        element = "/Magic" if cls in MAGIC_CLASSES else ""
        props.append(("Damage", f"{round(d * (1 - delta))}-{round(d * (1 + delta))}{element}"))
        props.append(("Speed", round(curve("Speed", level) * SPEED_FACTOR[cls])))
        props.append(("Fatigue", round(curve("StaminaConsumption", level) * STAMINA_CLASS.get(cls, 1)
                                       * (STAMINA_2H if two_handed else 1))))
        blocking = round(curve("WeaponBlocking", level) * BLOCKING_CLASS.get(cls, 1)
                         * (BLOCKING_2H if two_handed else 1))
        if blocking > 0:
            props.append(("Blocking", blocking))
        if CRITICAL_CHANCE_UP.get(cls, 0) > 0:
            props.append(("CriticalChance", CRITICAL_CHANCE_UP[cls]))
        if cls == "Bow":
            props += [("Range", BOW_RANGE), ("ChargeSpeed", 100 + 10 * level)]
        elif two_handed:
            props.append(("ChargeTimings", CHARGE_TIMINGS))
    elif kind == "Shield":
        props.append(("Blocking", round(curve("ShieldBlocking", level) * RESISTANCE_CLASS[cls])))
    else:
        props.append(("Resistance", round(curve("Resistance", level) * RESISTANCE_TYPE[kind] * RESISTANCE_CLASS[cls])))
    weight = round(curve("Weight", level) * WEIGHT_TYPE[kind] * WEIGHT_CLASS.get(cls, 1)
                   * (WEIGHT_2H if two_handed else 1))
    price = round(curve("Price", level) * PRICE_TYPE[kind] * PRICE_CLASS.get(cls, 1))
    return props, weight, price


def check_value(text):
    """The parts of a property text that the game parses must be valid (element names, integers)."""
    parts = str(text).split("/")
    if len(parts) in (2, 3):
        assert parts[1] in ELEMENTS, text
    if len(parts) == 3:
        int(parts[2])
    head = parts[0]
    if "-" in head and not head.startswith("-"):
        lo, hi = head.split("-")
        int(lo), int(hi)
    elif head.endswith("%"):
        int(head.replace("%", ""))


def build(row):
    item_id, kind, cls, level, rarity, material, tags, english, russian, hand_set = row
    tags = tags.split()
    props, weight, price = [], 0, 0
    if kind in WEIGHT_TYPE:
        props, weight, price = equipment(kind, cls, level, "TwoHanded" in tags)
        if "ShopChance" not in hand_set and "NotForSale" not in tags:
            props.append(("ShopChance", SHOP_CHANCE))
    for name, value in hand_set.items():
        if name == "Weight":
            weight = value
        elif name == "Price":
            price = value
        else:
            props.append((name, value))
    for _, value in props:
        check_value(value)
    return {
        "Id": item_id, "Level": level, "Rarity": RARITY[rarity], "Type": ITEM_TYPE[kind], "Class": ITEM_CLASS[cls],
        "Tags": [ITEM_TAG[t] for t in tags],
        "Properties": [{"Id": PROPERTY[name], "Value": str(value)} for name, value in props],
        "Price": price, "Weight": weight, "Material": MATERIAL[material], "Meta": "",
        "Path": f"{PATHS[kind]}/{item_id}",
        "Localization": [{"Language": "English", "Value": english}, {"Language": "Russian", "Value": russian}],
    }


def parse_extra(text):
    """The (amount, element, duration) of an extra damage text, as the game's property text reads it."""
    parts = text.split("/")
    return int(parts[0]), ELEMENTS.index(parts[1]), int(parts[2]) if len(parts) == 3 else 0


def reward(entry):
    item_id, low, high, chance = entry
    return {"Id": item_id, "Min": low, "Max": high, "Chance": chance}


def build_creature(row):
    (cid, humanoid, health, damage, extra, reach, blocking, boss, resistance, exp, drops, trigger, fx,
     (delay, steps)) = row
    damages = [{"Min": damage, "Max": damage, "Element": 0, "Duration": 0}]
    if extra:
        amount, element, duration = parse_extra(extra)
        damages.append({"Min": amount, "Max": amount, "Element": element, "Duration": duration})
    return {
        "Id": cid, "Humanoid": humanoid, "HealthMax": health, "Damage": damages,
        "Moveset": {"Actions": [{"Type": MOVESET_ACTION[kind], "Delay": pause, "Modifier": 1} for kind, pause in steps],
                    "Delay": delay},
        "Range": reach, "Boss": boss, "Resistance": [{"Value": resistance, "Element": 0}], "Blocking": blocking,
        "Accuracy": 100, "Speed": 100, "Exp": exp, "DropItems": [reward(d) for d in drops],
        "AttackTrigger": trigger, "AttackFxName": fx,
    }


# Each family of the forest's locations fights in a place of its own.
BACKGROUNDS = {"Main": "Forest", "Insects": "Glade", "Rats": "Burrows", "Shadow": "Gloom"}


def build_location(row):
    lid, unlocked_by, count, enemies, boss, lootbox, groups, regular, one_time = row
    enemy = lambda kind, low, high, chance, meta="": {"Id": kind, "LevelMin": low, "LevelMax": high, "Chance": chance,
                                                       "Meta": meta}
    return {
        "Id": lid, "ZoneId": "Forest", "UnlockedBy": unlocked_by, "Background": BACKGROUNDS[lid.split(".")[1]],
        "EnemyCount": count,
        "Enemies": [enemy(*e) for e in enemies],
        # A location without a boss has an empty boss record: the battle skips that stage.
        "Boss": enemy(boss[0], boss[1], boss[1], 1, boss[2]) if boss else enemy("", 0, 0, 0),
        "Lootbox": enemy("Chest", lootbox, lootbox, 1),
        "Reward": {"RegularItems": [reward(r) for r in regular], "OneTimeItems": [reward(r) for r in one_time]},
        "EnemyGroups": [{"Index": stage, "Enemies": [m[0] for m in members], "Levels": [m[1] for m in members],
                         "Positions": [m[2] for m in members]} for stage, members in groups],
    }


def check_world(items, creatures, locations, root):
    item_ids = {item["Id"] for item in items}
    kinds = {c["Id"]: c for c in creatures}
    assert len(kinds) == len(creatures), "duplicate creature id"
    for c in creatures:
        for drop in c["DropItems"]:
            assert drop["Id"] in item_ids, f"{c['Id']}: {drop['Id']}"
    with open(os.path.join(root, "assets", "Humanoids.json"), encoding="utf-8") as f:
        humanoids = {h["Id"] for h in json.load(f)["Humanoids"]}
    assert humanoids == {c["Id"] for c in creatures if c["Humanoid"]}, "humanoid kinds and appearances differ"
    by_id = {loc["Id"]: loc for loc in locations}
    assert len(by_id) == len(locations), "duplicate location id"
    for loc in locations:
        named = [e["Id"] for e in loc["Enemies"]] + [loc["Lootbox"]["Id"]] + (
            [loc["Boss"]["Id"]] if loc["Boss"]["Id"] else []) + [k for g in loc["EnemyGroups"] for k in g["Enemies"]]
        for kind in named:
            assert kind in kinds, f"{loc['Id']}: {kind}"
        for r in loc["Reward"]["RegularItems"] + loc["Reward"]["OneTimeItems"]:
            assert r["Id"] in item_ids, f"{loc['Id']}: {r['Id']}"
        assert loc["Boss"] is not None and loc["Lootbox"]["Id"], loc["Id"]
        # Every side location walks back to the main line.
        seen, at = set(), loc["Id"]
        while "Forest.Main" not in at:
            assert at not in seen and by_id[at]["UnlockedBy"], f"{loc['Id']}: no way back to the main line"
            seen.add(at)
            at = by_id[at]["UnlockedBy"]
    for source, ids in NAMED_LOCATIONS.items():
        for location_id in ids:
            assert location_id in by_id, f"{location_id} ({source})"


def check(items, root):
    by_id = {item["Id"]: item for item in items}
    assert len(by_id) == len(items), "duplicate item id"
    counts = lambda item, name: sum(p["Id"] == PROPERTY[name] for p in item["Properties"])
    for item in items:
        kind = item["Type"]
        if kind in (ITEM_TYPE["Armor"], ITEM_TYPE["Helmet"]):
            assert counts(item, "Resistance") == 1, item["Id"]
        if kind == ITEM_TYPE["Weapon"]:
            assert counts(item, "Damage") == 1 and counts(item, "Speed") == 1, item["Id"]
        if kind == ITEM_TYPE["Shield"]:
            assert counts(item, "Blocking") == 1, item["Id"]
    for source, ids in NAMED.items():
        for item_id in ids:
            assert item_id in by_id, f"{item_id} ({source})"
    for nickname, (gear, heavy_load) in START_HEROES.items():
        assert [by_id[i]["Type"] for i in gear].count(ITEM_TYPE["Armor"]) == 1, nickname
        capacity = WEIGHT_MAX + (HEAVY_LOAD_UP if heavy_load else 0)
        weight = sum(by_id[i]["Weight"] for i in gear)
        print(f"{nickname}: weight {weight}/{capacity} = {weight / capacity:.2f}", file=sys.stderr)
    slots = {"Armors": "Armor", "Helmets": "Helmet", "Weapons": "Weapon", "Shields": "Shield"}
    with open(os.path.join(root, "assets", "Humanoids.json"), encoding="utf-8") as f:
        for humanoid in json.load(f)["Humanoids"]:
            for member, kind in slots.items():
                for item_id in humanoid[member]:
                    assert item_id == "" or by_id[item_id]["Type"] == ITEM_TYPE[kind], f"{humanoid['Id']}: {item_id}"


def tables():
    """The generator's own copies of the game's enumerations and equipment balance, for the test that
    holds them to the C++ ones."""
    return {
        "Enums": {"ItemType": ITEM_TYPE, "ItemClass": ITEM_CLASS, "ItemTag": ITEM_TAG, "ItemRarity": RARITY,
                  "ItemMaterial": MATERIAL, "PropertyId": PROPERTY,
                  "ElementId": {name: i for i, name in enumerate(ELEMENTS)}, "MovesetActionType": MOVESET_ACTION},
        "Curves": {name: {"_min": lo, "_max": hi, "_levels": levels, "_pow": power}
                   for name, (lo, hi, levels, power) in CURVES.items()},
        "Factors": {"DamageFactor2H": DAMAGE_2H, "BlockingFactor2H": BLOCKING_2H, "WeightFactor2H": WEIGHT_2H,
                    "StaminaFactor2H": STAMINA_2H},
        # Maps whose missing entries count as 1.
        "Maps": {"DamageFactor": DAMAGE_FACTOR, "DamageDelta": DAMAGE_DELTA, "StaminaClassFactor": STAMINA_CLASS,
                 "SpeedFactor": SPEED_FACTOR, "WeightClassFactor": WEIGHT_CLASS, "WeightTypeFactor": WEIGHT_TYPE,
                 "PriceClassFactor": PRICE_CLASS, "PriceTypeFactor": PRICE_TYPE, "BlockingClassFactor": BLOCKING_CLASS,
                 "ResistanceTypeFactor": RESISTANCE_TYPE, "ResistanceClassFactor": RESISTANCE_CLASS},
        # Missing entries count as 0.
        "CriticalChanceUp": CRITICAL_CHANCE_UP,
        "HeavyLoadUp": HEAVY_LOAD_UP, "WeightMax": WEIGHT_MAX,
    }


def content(root):
    items = [build(row) for row in ITEMS]
    check(items, root)
    creatures = [build_creature(row) for row in CREATURES]
    locations = [build_location(row) for row in LOCATIONS]
    check_world(items, creatures, locations, root)
    text = json.dumps({"Items": items, "Creatures": creatures, "Locations": locations}, ensure_ascii=False, indent=2)
    return text + "\n", f"{len(items)} items, {len(creatures)} creatures, {len(locations)} locations"


def main():
    """No argument: write assets/GameParams.json. --print: the same text on standard output.
    --tables: the generator's enumerations and balance tables as JSON."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    mode = sys.argv[1] if len(sys.argv) > 1 else ""
    if mode == "--tables":
        print(json.dumps(tables(), indent=2))
        return
    text, summary = content(root)
    if mode == "--print":
        sys.stdout.write(text)
        return
    with open(os.path.join(root, "assets", "GameParams.json"), "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{summary} written")


if __name__ == "__main__":
    main()
