#include "cad/drawingfiles/FontiDXF.h"

#include "cad/core/Librerie.h"
#include "cad/core/Tabelle.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QFontInfo>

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
    if (CercaFonte(percorso) < 0 && EsisteFile(percorso))
        CaricaFileFonte(file);
    const int indice = CercaFonte(percorso);
    return indice >= 0 ? std::optional(indice + 1) : std::nullopt;
}

std::optional<int> FonteDiFamiglia(const QString& famiglia)
{
    for (int i = 0; i < std::ssize(Database.ListaNomiFonti); ++i)
        if (UgualiSenzaCaso(Database.ListaNomiFonti[i].Nome, famiglia))
            return -1 - i;
    return std::nullopt;
}

/// A usual Windows font that is not installed gives its substitute.
std::optional<int> FonteTrueType(const QString& nome)
{
    const std::optional<QString> famiglia = FamigliaDaFileFonte(NomeSenzaEstensione(nome) + ".TTF");
    if (!famiglia)
        return std::nullopt;
    const std::optional<int> installata = FonteDiFamiglia(*famiglia);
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
    if (estensione == ".TTF") {
        if (const std::optional<int> fonte = FonteTrueType(nome))
            return *fonte;
        return NonCaricabile(NomeDelFile(nome), TraduciStringa("Fonte TTF non supportata"));
    }
    if (!estensione.isEmpty())
        return NonCaricabile(nome, TraduciStringa("Formato non riconosciuto"));
    for (const auto cerca : {FonteVettoriale, FonteTrueType, FonteDiFamiglia})
        if (const std::optional<int> fonte = cerca(nome))
            return *fonte;
    return Errore(TraduciFormato("Fonte non trovata: %s", nome));
}

} // namespace korvine
