// The fixed texts of the memory-image trace finte.klq, the only place they
// are written. They are UTF-8 as they stand here; the trace copies them as
// they are. Odd spellings and spacing are the system's own ("strcture",
// "Mise àjour", two blanks in "Modification  d'adresse"): the help texts
// and the students' habits refer to them.
#pragma once

#include <string_view>

namespace interp::text {

// Start of execution.
constexpr std::string_view kConstantCells = "Création de maillons pour les constantes";
constexpr std::string_view kMainZone = "Allocation de la zone de données du module principal";
// Trace::number writes the figure straight after the text, so the blank at the end is what keeps
// the two apart; the same holds for the other texts here that end in a blank.
constexpr std::string_view kMainZoneSize = "de taille : ";
constexpr std::string_view kMainZoneAddress = "et d'adresse : ";

// The header of each quadruple executed.
constexpr std::string_view kQuadrupleOpen = "  --> Quadruplé  (";
constexpr std::string_view kOperandOpen = "   [";
constexpr std::string_view kOperandClose = "]";
constexpr std::string_view kQuadrupleClose = " )";
constexpr std::string_view kTrue = "TRUE";
constexpr std::string_view kFalse = "FALSE";

// Words, cells and values.
constexpr std::string_view kLinkPrefix = "Zdd.@";
// Trace puts this between the two sides of a line, blanks included: pair(kLinkPrefix, 12, kNil)
// with the heap's kNil gives "Zdd.@12 : NIL".
constexpr std::string_view kSeparator = " : ";
// Written by Line::address when the reference equals the heap's kNil, a different constant of the
// same name one namespace up; values that go through number() come out as figures, even zero.
constexpr std::string_view kNil = "NIL";
constexpr std::string_view kNewInteger = "Génération d'un entier";
constexpr std::string_view kNewString = "Génération d'une chaine de caractères";
constexpr std::string_view kNewCharacter = "Génération d'un caractère";
// Same words as kNewInteger with the address announced after them; kNewInteger has no blank at its
// end and can stand alone on its line.
constexpr std::string_view kNewIntegerAt = "Génération d'un entier d'adresse ";
constexpr std::string_view kNewStringAt = "Génération d'une chaine de caractères d'adresse ";
constexpr std::string_view kNewCharacterAt = "Génération d'un caractère d'adresse ";
constexpr std::string_view kContent = "et de contenu ";
constexpr std::string_view kValueChanged = "Modification de valeur à l'adresse ";
constexpr std::string_view kAddressSet = "Modification d'adresse à l'adresse ";
// Differs from kAddressSet by one blank only. They are two distinct lines of the trace, so neither
// constant can replace the other.
constexpr std::string_view kAddressChanged = "Modification  d'adresse à l'adresse ";

// LIRE.
constexpr std::string_view kReadInteger = "Génération d'un entier à l'adresse ";
constexpr std::string_view kReadString = "Génération d'une chaine de caractères à l'adresse ";
constexpr std::string_view kReadCharacter = "Génération d'un caractère à l'adresse ";
constexpr std::string_view kReadValue = "de valeur ";
constexpr std::string_view kReadCharacterValue = "et de valeur ";

// Call and return.
constexpr std::string_view kLoadCallee = "Chargement des tables du module appelé";
constexpr std::string_view kCountChecked = "Vérification sur le nombre de paramètres";
constexpr std::string_view kTypesChecked = "Vérification sur la concordance des types";
constexpr std::string_view kCalleeZone = "Allocation de la zone de données du module appelé de taille ";
constexpr std::string_view kCalleeZoneAddress = "à l'adresse ";
constexpr std::string_view kPushed = "Il s'agit d'un empilement";
constexpr std::string_view kLinks = "Mise à jour des informations de lien";
// Begins the lines of Trace::zoneLink and is not kLinkPrefix in another case: the "@" comes first
// here. zoneLink(40, 8, kWord1) gives "@zdd.40 : 8 (Mot 1 <--- Numéro de l'Appelant )".
constexpr std::string_view kZoneLinkPrefix = "@zdd.";
// Fits the role argument of zoneLink, which is written directly after the value with no separator;
// the blank at the start is therefore needed, here and in the next two texts.
constexpr std::string_view kWord0 = " (Mot 0 <--- Adresse Zdd De L'appelant )";
constexpr std::string_view kWord1 = " (Mot 1 <--- Numéro de l'Appelant )";
constexpr std::string_view kWord2 = " (Mot 2 <--- Adresse de retour )";
constexpr std::string_view kLinkInteger = "Génération d'un entier à l'adresse ";
constexpr std::string_view kParameters = "Passage des paramètres";
constexpr std::string_view kWord = "Mot ";
// Goes between the two numbers of Trace::numbered, with kWord before the first, so it carries a
// blank on both sides.
constexpr std::string_view kParameter = " <--- paramètre ";
constexpr std::string_view kTopAfterCall = "Mise àjour du sommet de pile";
constexpr std::string_view kHandOver = "Donner la main à l'appelé";
constexpr std::string_view kPopped = "Dépilement de la zone de données";
constexpr std::string_view kZoneReleased = "Libération de l'espace occupé par la zdd";
// Continues the sentence begun by kZoneReleased, hence the small letter at its start.
constexpr std::string_view kObjectsReleased =
    "et tous les objets pointés par cette zone ayant un statut différent de 'Y'";
constexpr std::string_view kTopAfterReturn = "Mise à jour du sommet de pile";
constexpr std::string_view kLoadCaller = "Chargement de l'appelant";

// Arrays and structures.
constexpr std::string_view kArrayDescriptor = "Allocation de la caractéristique du tableau à l'adresse ";
constexpr std::string_view kDescriptorContent = "Contenu de la caractéristique : ";
constexpr std::string_view kArrayBlock = ". Adresse du tableau : ";
constexpr std::string_view kDimensions = ". Dimension : ";
// Suits Trace::aligned, which puts all the numbers on this one line, each right-aligned in a fixed
// width.
constexpr std::string_view kBounds = ". Bornes : ";
constexpr std::string_view kStructureBlock = "Allocation de l'espace pour la structure de taille ";
constexpr std::string_view kStructureAddress = ". Adresse de la strcture : ";
constexpr std::string_view kFieldNumber = "Le champ n° ";
// Follows the field's number directly, after kFieldNumber, so the blank at its start separates
// them.
constexpr std::string_view kFieldIsArray = " de la structure est un tableau";

}  // namespace interp::text
