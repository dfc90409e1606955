// The fixed texts of the machines: their lines in the trace finte.klq and
// their messages on the screen, the only place they are written. UTF-8 as
// they stand; spacing and spelling are the system's own. The texts the
// machines share with the rest of the trace ("et de contenu ", "TRUE")
// are those of interp/trace_texts.h.
#pragma once

#include <string_view>

namespace interp::machines::texts {

// Lists.
constexpr std::string_view kNewListCell = "Allocation d'un maillon d'adresse ";
constexpr std::string_view kValueField = "Adresse 'champ Valeur' : ";
constexpr std::string_view kAddressField = "Adresse 'champ Adresse' : ";

// Filling arrays (screen).
constexpr std::string_view kVectorSize = " La taille du vecteur est ";
constexpr std::string_view kOnly = "Seulement  ";
constexpr std::string_view kElementsStored = "  éléments sont introduits ";

// Files.
constexpr std::string_view kFileDescriptor = "Allocation de l'espace pour le descriptif du fichier";
constexpr std::string_view kAt = "à l'adresse ";
constexpr std::string_view kAssociation = " . Numéro d'association : ";
constexpr std::string_view kOpenFlag = " . Ouvert : ";
constexpr std::string_view kArticleLength = " . Longueur d'un article : ";
constexpr std::string_view kHeaderLength = " . Longueur de l'en-tête : ";
constexpr std::string_view kHeaderTypes = " . Types des caractéristiques : ";
constexpr std::string_view kNoHeaderZone = " . Adresse vers les caractéristiques : NIL";
constexpr std::string_view kOpening = "Ouverture du fichier";
constexpr std::string_view kHeaderZone = "Allocation d'une zone contenant les adresses vers les caractéristiques";
constexpr std::string_view kHeaderZoneAddress = "Adresse de cette zone : ";
constexpr std::string_view kLoadingHeader = "Chargement des caractéristiques";
constexpr std::string_view kHeaderString = "Génération d'une chaine à l'adresse ";

// The causes of a failed disk operation (the others are the system's).
constexpr std::string_view kPastEnd = "lecture au-delà de la fin du fichier";

// Character and number machines.
constexpr std::string_view kMachineDescriptor = "Allocation de l'espace pour le descriptif de la";
constexpr std::string_view kCharMachineAt = "machine-caractères à l'adresse ";
constexpr std::string_view kNumberMachineAt = "machine-nombres à l'adresse ";
constexpr std::string_view kContentAddress = " . Adresse vers le contenu : ";
constexpr std::string_view kCharacterCount = " . Nombre de caractères : ";
constexpr std::string_view kNumberCount = " . Nombre de nombres : ";
constexpr std::string_view kCurrentIndex = " . Indice courant : ";

}  // namespace interp::machines::texts
