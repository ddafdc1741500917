/*
 * Turns the text lines of line type and hatch pattern libraries into lists of definitions; it
 * opens no file itself. Each line is split at its commas and the trimmed fields are read as
 * numbers or marks. A line type is a header and the line after it, a pattern a header and all
 * lines up to the next one. A bad number, an unclosed bracket or a list over the limit throws, so
 * the caller gets no partial list.
 */
#include "cad/core/LetturaLibrerie.h"

#include "geometry/Angoli.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

double Numero(const QString& campo)
{
    if (const auto valore = LeggiReale(campo))
        return *valore;
    throw Errore(TraduciFormato("\"%s\" non e' un numero valido", campo));
}

/// The comma-separated fields of a line, trimmed.
QStringList Campi(const QString& riga)
{
    QStringList campi = riga.split(',');
    for (QString& campo : campi)
        campo = TagliaSpazi(campo);
    return campi;
}

// Drops the leading mark, cuts at the first comma and puts the name in capitals: "*Muro, parete"
// becomes "MURO" if the limit allows four letters.
QString NomeDaTestata(const QString& riga, int lunghezzaMassima)
{
    return ConvertiMaiuscolo(TagliaSpazi(Campi(riga).first().mid(1)).left(lunghezzaMassima));
}

template <class T>
void AggiungiEntroLimite(std::vector<T>& elementi, T elemento, const QString& nome)
{
    if (std::ssize(elementi) == MaxElementiLibreria)
        throw Errore(TraduciFormato("%s ha piu' di %d elementi", nome, MaxElementiLibreria));
    elementi.push_back(std::move(elemento));
}

/// The bracketed group that opens at field `i`, which is left on the field that closes it.
InfoElementoTipoLinea LeggiGruppo(const QStringList& campi, qsizetype& i)
{
    const qsizetype inizio = i;
    for (; i < campi.size(); ++i) {
        if (campi[i].contains(']'))
            return {TipoTratto::Gruppo, 0, campi.mid(inizio, i - inizio + 1).join(',') + ']'};
    }
    throw Errore(TraduciFormato("Manca la parentesi che chiude \"%s\"", campi[inizio]));
}

InfoElementoTipoLinea LeggiElemento(const QString& campo)
{
    // "x5" is a cross of length 5: the number is what follows the x.
    if (campo.startsWith('x'))
        return {TipoTratto::Croce, std::abs(Numero(campo.section('x', 1, 1)))};
    const double lunghezza = std::abs(Numero(campo));
    // The sign is looked up in the text because std::abs has removed it from the number. It comes
    // before the zero test, so "-0" is a space and "0" a dot.
    if (campo.startsWith('-'))
        return {TipoTratto::Spazio, lunghezza};
    if (QuasiZero(lunghezza))
        return {TipoTratto::Punto, 0};
    return {TipoTratto::Linea, lunghezza};
}

InfoTipoLinea LeggiTipoLinea(const QString& testata, const QString& elementi)
{
    InfoTipoLinea tipo{.Nome = NomeDaTestata(testata, MaxNomeTipoLinea),
                       .Descrizione = Campi(testata).value(1).left(MaxDescrizioneTipoLinea)};
    const QStringList campi = Campi(elementi);
    // Field 0 is not an element, and an empty field ends the list: "A,5,-2,0" gives a line of 5, a
    // space of 2 and a dot.
    for (qsizetype i = 1; i < campi.size() && !campi[i].isEmpty(); ++i) {
        auto elemento = campi[i].startsWith('[') ? LeggiGruppo(campi, i) : LeggiElemento(campi[i]);
        AggiungiEntroLimite(tipo.Elementi, std::move(elemento), tipo.Nome);
    }
    CompletaTipoLinea(tipo);
    return tipo;
}

InfoLineaTratteggio LeggiLineaTratteggio(const QString& riga, const QString& nomeModello)
{
    const QStringList campi = Campi(riga);
    // For a missing field value() gives an empty text instead of reading past the list, and Numero
    // decides on it.
    const auto numero = [&](qsizetype i) { return Numero(campi.value(i)); };

    const double angolo = NormalizzaAngolo(numero(0) * (PiGreco / 180));
    // An angle a hair short of a full turn is stored as 0, the same direction.
    InfoLineaTratteggio linea{.Origine = {numero(1), numero(2)},
                              .DeltaX = numero(3),
                              .DeltaY = numero(4),
                              .AngoloLinea = QuasiZero(angolo - AngoloGiro) ? 0 : angolo};
    for (qsizetype i = 5; i < campi.size() && !campi[i].isEmpty(); ++i) {
        const double valore = numero(i);
        const TipoTratto tipo = valore > 0 ? TipoTratto::Linea : valore < 0 ? TipoTratto::Spazio : TipoTratto::Punto;
        AggiungiEntroLimite(linea.Tratti, {tipo, std::abs(valore)}, nomeModello);
        // The length of one repeat, spaces included: 5,-2 adds up to 7.
        linea.LunghezzaTotale += std::abs(valore);
    }
    return linea;
}

} // namespace

bool RigaDaSaltare(QStringView riga)
{
    riga = VistaSenzaSpazi(riga);
    return riga.isEmpty() || riga.startsWith(';');
}

void CompletaTipoLinea(InfoTipoLinea& tipo)
{
    // True for an empty list too, and for one of only dots or groups, whose length is 0: a type
    // that would never advance becomes a continuous line.
    if (std::ranges::none_of(tipo.Elementi, [](const auto& elemento) { return elemento.Lunghezza > 0; }))
        tipo.Elementi = {{TipoTratto::Linea, LunghezzaContinua}};
}

std::vector<InfoTipoLinea> LeggiTipiLinea(const QStringList& righe)
{
    std::vector<InfoTipoLinea> tipi;
    for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
        if (RigaDaSaltare(righe[i]))
            continue;
        tipi.push_back(LeggiTipoLinea(righe[i], righe[i + 1]));
        // Passes the definition, which is taken as it stands even if blank or a comment; a header
        // on the last line has none and is left out.
        ++i;
    }
    return tipi;
}

std::vector<InfoModelloTratteggio> LeggiModelliTratteggio(const QStringList& righe)
{
    std::vector<InfoModelloTratteggio> modelli;
    for (const QString& riga : righe) {
        if (RigaDaSaltare(riga))
            continue;
        // The first line that counts opens a pattern even without a star, so back() below has an
        // element to return.
        if (modelli.empty() || VistaSenzaSpazi(riga).startsWith('*')) {
            modelli.push_back({.Nome = NomeDaTestata(riga, MaxNomeModello)});
        } else {
            InfoModelloTratteggio& modello = modelli.back();
            AggiungiEntroLimite(modello.Linee, LeggiLineaTratteggio(riga, modello.Nome), modello.Nome);
        }
    }
    return modelli;
}

} // namespace korvine
