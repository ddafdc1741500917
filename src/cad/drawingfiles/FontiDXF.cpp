/*
 * Matches a font name from a DXF file to a font of the program, given as one signed number.
 * Positive numbers are positions in the list of vector fonts, negative ones positions in the list
 * of named fonts, both counted from 1, and 0 belongs to neither. The extension of the name chooses
 * the search, and a name without one goes through all of them. FileDellaFonte takes the same
 * numbers back to file names.
 */
#include "cad/drawingfiles/FontiDXF.h"

#include "cad/core/Librerie.h"
#include "cad/core/Tabelle.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QFontInfo>

#include <functional>

namespace korvine {
namespace {

QString FileVettoriale(const QString& nome)
{
    return NomeSenzaEstensione(nome) + ".FNT";
}

std::optional<int> FonteVettoriale(const QString& nome)
{
    const QString file = FileVettoriale(nome);
    const QString percorso = PercorsoLibreria(file);
    // The file is loaded only when the list lacks it, so a font named by many styles is not loaded
    // again. The list is then searched afresh, and a load that added nothing ends as no font.
    if (CercaFonte(percorso) < 0 && EsisteFile(percorso))
        CaricaFileFonte(file);
    const int indice = CercaFonte(percorso);
    return indice >= 0 ? std::optional(indice + 1) : std::nullopt;
}

std::optional<int> FonteDiFamiglia(const QString& famiglia)
{
    const auto cerca = [](const QString& nome) -> std::optional<int> {
        // The first match wins. Position 0 gives -1 and position 2 gives -3, which keeps these
        // apart from the vector fonts.
        for (int i = 0; i < std::ssize(Database.ListaNomiFonti); ++i)
            if (UgualiSenzaCaso(Database.ListaNomiFonti[i].Nome, nome))
                return -1 - i;
        return std::nullopt;
    };
    if (const std::optional<int> fonte = cerca(TagliaSpazi(famiglia)))
        return fonte;
    // Named in another language, or as the host spells it.
    const std::optional<QString> installata = FamigliaInstallata(famiglia);
    return installata ? cerca(*installata) : std::nullopt;
}

/// A file of one face or a collection, by its name. A usual Windows font that is not installed gives its substitute.
std::optional<int> FonteTrueType(const QString& file)
{
    const std::optional<QString> famiglia = FamigliaDaFileFonte(file);
    if (!famiglia)
        return std::nullopt;
    const std::optional<int> installata = FonteDiFamiglia(*famiglia);
    // QFontInfo tells the family that Qt really picks for the request; that family must be in the
    // list too, or there is no font.
    return installata ? installata : FonteDiFamiglia(QFontInfo(FonteDaNome(*famiglia)).family());
}

Errore NonCaricabile(const QString& file, const QString& motivo)
{
    return Errore(TraduciFormato("Impossibile caricare la fonte %s", file) + '\n' + motivo);
}

} // namespace

Risultato<int> RisolviFonteDXF(const QString& nome)
{
    const QString estensione = EstensioneDelFile(nome);
    if (estensione == ".SHX" || estensione == ".FNT") {
        if (const std::optional<int> fonte = FonteVettoriale(nome))
            return *fonte;
        return NonCaricabile(FileVettoriale(nome), TraduciStringa("Fonte SHX/SHP/FNT non supportata"));
    }
    if (estensione == ".TTF" || estensione == ".OTF" || estensione == ".TTC") {
        if (const std::optional<int> fonte = FonteTrueType(nome))
            return *fonte;
        return NonCaricabile(NomeDelFile(nome), TraduciStringa("Fonte TTF non supportata"));
    }
    if (!estensione.isEmpty())
        return NonCaricabile(nome, TraduciStringa("Formato non riconosciuto"));
    const auto fileTrueType = [](const QString& famiglia) { return FonteTrueType(famiglia + ".TTF"); };
    // The order matters, as the first hit is taken: "arial" is sought as a vector font, then as
    // arial.TTF, then as a family name.
    for (const auto& cerca : std::initializer_list<std::function<std::optional<int>(const QString&)>>{
             FonteVettoriale, fileTrueType, FonteDiFamiglia})
        if (const std::optional<int> fonte = cerca(nome))
            return *fonte;
    return Errore(TraduciFormato("Fonte non trovata: %s", nome));
}

QString FileDellaFonte(int fonte)
{
    if (Database.ListaFonti.Valido(fonte - 1))
        return CambiaEstensione(NomeDelFile(Database.ListaFonti[fonte - 1].Nome), ".SHX");
    // Undoes the numbering of the named fonts: -3 is position 2 and needs a list of at least
    // three.
    if (fonte < 0 && -fonte <= std::ssize(Database.ListaNomiFonti))
        return NomeDelFile(Database.ListaNomiFonti[-1 - fonte].File);
    return {};
}

} // namespace korvine
