/*
 * Holds the default curves and factors for equipment as plain data and hands each of them, by
 * reference and under a fixed name, to a visitor. GameParams owns one instance and visits it as
 * "EquipmentBalance", so these numbers travel in the balance file with the rest of the container.
 * The initialisers are the values a newly built container has before a text is read over it.
 * Nothing is computed here.
 */
#pragma once
// Equipment curves and factors. The running game reads only WeaponMastery (the mastery one weapon
// use adds, at the weapon's item level); the rest shapes the authored item database.

#include "engine/core/OrderedMap.h"
#include "game/data/Dependency.h"
#include "game/enums/ItemClass.h"
#include "game/enums/ItemType.h"

namespace thornvale {

class EquipmentBalance {
public:
    using ClassFactors = engine::OrderedMap<ItemClass, float>;
    using TypeFactors = engine::OrderedMap<ItemType, float>;

    Dependency Damage{40, 120, 5, 1};
    Dependency Resistance{30, 100, 5, 1};
    Dependency Speed{140, 150, 5, 1};
    Dependency StaminaConsumption{25, 50, 5, 1};
    Dependency ShieldBlocking{20, 50, 5, 1};
    Dependency WeaponBlocking{12, 30, 5, 1};
    Dependency Weight{20, 25, 5, 1};
    // The one curve whose last number is 2; the other Dependency members pass 1, so take care when
    // copying a neighbouring line.
    Dependency Price{20, 1000, 5, 2};
    float DamageFactor2H = 1.5f;
    float BlockingFactor2H = 1.2f;
    float WeightFactor2H = 1.5f;
    float StaminaFactor2H = 1.5f;
    float SpeedWeightFactor = 1.5f;
    float StaminaWeightFactor = 0.5f;
    float WeaponBlockingWeightFactor = 0.3f;
    float ShieldBlockingWeightFactor = 0.5f;
    // Has an entry for each of the seven weapon classes but none for Heavy or Light. The same
    // holds for DamageDelta, StaminaClassFactor, SpeedFactor, BlockingClassFactor and
    // CriticalChanceUp, so a lookup of Heavy or Light in these maps finds no entry.
    ClassFactors DamageFactor{{ItemClass::Dagger, 0.8f}, {ItemClass::Sword, 1}, {ItemClass::Axe, 1.1f},
                              {ItemClass::Blunt, 1.2f},  {ItemClass::Lance, 1}, {ItemClass::Wand, 0.9f},
                              {ItemClass::Bow, 1}};
    ClassFactors DamageDelta{{ItemClass::Dagger, 0.05f}, {ItemClass::Sword, 0.1f}, {ItemClass::Axe, 0.15f},
                             {ItemClass::Blunt, 0.2f},   {ItemClass::Lance, 0.1f}, {ItemClass::Wand, 0.1f},
                             {ItemClass::Bow, 0.1f}};
    ClassFactors StaminaClassFactor{{ItemClass::Dagger, 1}, {ItemClass::Sword, 1}, {ItemClass::Axe, 1},
                                    {ItemClass::Blunt, 1},  {ItemClass::Lance, 1}, {ItemClass::Wand, 1},
                                    {ItemClass::Bow, 1.4f}};
    ClassFactors SpeedFactor{{ItemClass::Dagger, 1.1f}, {ItemClass::Sword, 1}, {ItemClass::Axe, 0.9f},
                             {ItemClass::Blunt, 0.9f},  {ItemClass::Lance, 1}, {ItemClass::Wand, 1},
                             {ItemClass::Bow, 0.7f}};
    // Lists Heavy and Light beside the weapon classes, as PriceClassFactor does, so one map covers
    // weapons and armour alike.
    ClassFactors WeightClassFactor{{ItemClass::Dagger, 0.7f}, {ItemClass::Sword, 1}, {ItemClass::Axe, 1.1f},
                                   {ItemClass::Blunt, 1.3f},  {ItemClass::Lance, 1}, {ItemClass::Wand, 0.7f},
                                   {ItemClass::Bow, 0.7f},    {ItemClass::Heavy, 1}, {ItemClass::Light, 0.7f}};
    TypeFactors WeightTypeFactor{
        {ItemType::Armor, 2}, {ItemType::Helmet, 0.8f}, {ItemType::Shield, 1.5f}, {ItemType::Weapon, 1}};
    ClassFactors PriceClassFactor{{ItemClass::Dagger, 0.9f}, {ItemClass::Sword, 1.2f}, {ItemClass::Axe, 1},
                                  {ItemClass::Blunt, 1.1f},  {ItemClass::Lance, 1},    {ItemClass::Wand, 1},
                                  {ItemClass::Bow, 1.1f},    {ItemClass::Heavy, 1},    {ItemClass::Light, 0.7f}};
    TypeFactors PriceTypeFactor{
        {ItemType::Armor, 1.5f}, {ItemType::Helmet, 0.8f}, {ItemType::Shield, 1}, {ItemType::Weapon, 1}};
    // Bow is listed with 0 instead of being left out: a lookup still finds an entry, and as a
    // multiplier it cancels whatever it is applied to.
    ClassFactors BlockingClassFactor{{ItemClass::Dagger, 0.8f}, {ItemClass::Sword, 1.15f}, {ItemClass::Axe, 1},
                                     {ItemClass::Blunt, 1},     {ItemClass::Lance, 1},     {ItemClass::Wand, 1},
                                     {ItemClass::Bow, 0}};
    engine::OrderedMap<ItemClass, int> CriticalChanceUp{
        {ItemClass::Dagger, 5}, {ItemClass::Sword, 0}, {ItemClass::Axe, 0}, {ItemClass::Blunt, 0},
        {ItemClass::Lance, 0},  {ItemClass::Wand, 0},  {ItemClass::Bow, 0}};
    // The two shares add up to 1 (0.65 + 0.35). Raising one without lowering the other changes the
    // total of an armour and helmet worn together.
    TypeFactors ResistanceTypeFactor{{ItemType::Armor, 0.65f}, {ItemType::Helmet, 0.35f}};
    ClassFactors ResistanceClassFactor{{ItemClass::Light, 0.8f}, {ItemClass::Heavy, 1}};
    // The only curve here whose second number is below its first (0.0005 against 0.001).
    Dependency WeaponMastery{0.001f, 0.0005f, 5, 1};

    // Passes every member under its own name, in the order of declaration. A member added above
    // but not listed here never reaches a visitor, so it would neither be saved nor loaded. The
    // strings are the names used in the file: changing one breaks the match with balance files
    // already written.
    template <class V>
    void Visit(V& v) {
        v("Damage", Damage);
        v("Resistance", Resistance);
        v("Speed", Speed);
        v("StaminaConsumption", StaminaConsumption);
        v("ShieldBlocking", ShieldBlocking);
        v("WeaponBlocking", WeaponBlocking);
        v("Weight", Weight);
        v("Price", Price);
        v("DamageFactor2H", DamageFactor2H);
        v("BlockingFactor2H", BlockingFactor2H);
        v("WeightFactor2H", WeightFactor2H);
        v("StaminaFactor2H", StaminaFactor2H);
        v("SpeedWeightFactor", SpeedWeightFactor);
        v("StaminaWeightFactor", StaminaWeightFactor);
        v("WeaponBlockingWeightFactor", WeaponBlockingWeightFactor);
        v("ShieldBlockingWeightFactor", ShieldBlockingWeightFactor);
        v("DamageFactor", DamageFactor);
        v("DamageDelta", DamageDelta);
        v("StaminaClassFactor", StaminaClassFactor);
        v("SpeedFactor", SpeedFactor);
        v("WeightClassFactor", WeightClassFactor);
        v("WeightTypeFactor", WeightTypeFactor);
        v("PriceClassFactor", PriceClassFactor);
        v("PriceTypeFactor", PriceTypeFactor);
        v("BlockingClassFactor", BlockingClassFactor);
        v("CriticalChanceUp", CriticalChanceUp);
        v("ResistanceTypeFactor", ResistanceTypeFactor);
        v("ResistanceClassFactor", ResistanceClassFactor);
        v("WeaponMastery", WeaponMastery);
    }
};

}  // namespace thornvale
