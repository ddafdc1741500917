/*
 * Keeps the drawing's block definitions in order: it loads them from DXF files, renames them,
 * deletes them and lists records as text. Definitions sit in `Database.ListaBlocchi` and
 * references in `Database.ListaEntita`, tied together by the name in `Contenuto`, so a change of
 * name has to reach both lists and the copies kept for undo. The checks come before the changes,
 * and a change sets `Database.DisegnoModificato`.
 */
#include "cad/drawingfiles/blocks/GestioneBlocchi.h"

#include "cad/core/Agganci.h"
#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

// True for a definition's head in `ListaBlocchi` as for a reference's in `ListaEntita`, so one
// lambda can serve both lists.
bool TestaDiBlocco(const InfoEntita& record)
{
    return record.Testa() && record.TipoEntita == Genere::Blocco;
}

Esito VerificaNomeLibero(const QString& nome)
{
    if (TagliaSpazi(nome).isEmpty())
        return Errore("Attenzione! Il blocco deve avere un nome");
    if (CercaBlocco(nome) >= 0)
        return Errore(TraduciFormato("Attenzione! Il blocco e' gia' stato definito: %s", nome));
    return {};
}

// How many numbers a line gets depends on the kind: two for a text, four for an arc, seven for an
// ellipse, none for a kind not named here.
std::vector<double> ValoriInElenco(const InfoEntita& r)
{
    switch (r.TipoEntita) {
    case Genere::Arco: return {r.P1.X, r.P1.Y, r.Angolo1, r.Angolo2};
    case Genere::Cerchio:
    case Genere::Faccia3D:
    case Genere::Linea:
    case Genere::Area: return {r.P1.X, r.P1.Y, r.P2.X, r.P2.Y};
    case Genere::Ellisse: return {r.P1.X, r.P1.Y, r.P2.X, r.P2.Y, r.RaggioAltezza, r.Angolo1, r.Angolo2};
    case Genere::Blocco:
    case Genere::Testo:
    case Genere::Polilinea:
    case Genere::Punto: return {r.P1.X, r.P1.Y};
    default: return {};
    }
}

QString RigaInElenco(const InfoEntita& record)
{
    QStringList campi{QChar(static_cast<char>(record.TipoRecord)), QChar(static_cast<char>(record.TipoEntita)),
                      Format("%7d", record.IndiceLayer)};
    for (const double valore : ValoriInElenco(record))
        campi.append(Format("%15.3f", valore));
    if (record.TipoEntita == Genere::Blocco || record.TipoEntita == Genere::Testo)
        campi.append(NomeDiBlocco(record.Contenuto));
    return campi.join(' ');
}

} // namespace

// Names are compared in this form, so " Porta" and "PORTA" are the same block.
QString NomeDiBlocco(const QString& nome)
{
    return ConvertiMaiuscolo(TagliaSpazi(nome));
}

// Both refusals come before the file is read. `|=` keeps the mark of earlier changes when the
// reading fails.
Esito CaricaBlocco(const QString& file, const QString& nome)
{
    if (Esito libero = VerificaNomeLibero(nome); !libero)
        return libero;
    if (!EsisteFile(file))
        return Errore(TraduciFormato("Attenzione! File non trovato : %s", file));
    const Esito letto = LeggiDXF(file, {.Modo = ModoLettura::Blocco, .NomeBlocco = nome});
    Database.DisegnoModificato |= static_cast<bool>(letto);
    return letto;
}

Esito RinominaBlocco(const QString& vecchio, const QString& nuovo, const QString& descrizione)
{
    const QString da = NomeDiBlocco(vecchio);
    const QString a = NomeDiBlocco(nuovo);
    // With the name unchanged but for case or outer blanks, the check would find the block itself
    // and refuse; skipping it lets the description alone be changed.
    if (a != da) {
        if (Esito libero = VerificaNomeLibero(a); !libero)
            return libero;
        const auto rinomina = [&](InfoEntita& record) {
            if (TestaDiBlocco(record) && NomeDiBlocco(record.Contenuto) == da)
                record.Contenuto = a;
        };
        for (ElencoEntita* elenco : {&Database.ListaBlocchi, &Database.ListaEntita})
            std::ranges::for_each(elenco->ModificaTutto(), rinomina);
        // A reference that an undo brings back would otherwise name a block that no longer exists.
        PerOgniCopiaAnnulla(rinomina);
    }
    // Searched by the new name, so this has to follow the renaming.
    if (const int definizione = CercaBlocco(a); definizione >= 0)
        Database.ListaBlocchi.Modifica(definizione).ImpostaCommento(descrizione);
    Database.DisegnoModificato = true;
    return {};
}

Esito EliminaBlocco(const QString& nome)
{
    if (BloccoUsato(nome))
        return Errore("Il blocco e' usato nel disegno corrente. \nImpossibile eliminarlo finche' e' utilizzato. ");
    EliminaDefinizioneBlocco(nome);
    Database.DisegnoModificato = true;
    return {};
}

void EliminaBlocchiInutilizzati()
{
    QSet<QString> usati;
    const auto annota = [&](const InfoEntita& record) {
        if (TestaDiBlocco(record))
            usati.insert(NomeDiBlocco(record.Contenuto));
    };
    std::ranges::for_each(Database.ListaEntita, annota);
    PerOgniCopiaAnnulla(annota); // a deleted reference that an undo brings back needs its definition

    // A head decides for itself and for the records after it, up to the next head: with A used and
    // B not, A and its members are kept, B and its members dropped. Records before the first head
    // would be kept, as `usato` starts true.
    std::vector<InfoEntita> tenuti;
    bool usato = true;
    for (const InfoEntita& record : Database.ListaBlocchi) {
        if (TestaDiBlocco(record))
            usato = usati.contains(NomeDiBlocco(record.Contenuto));
        if (usato)
            tenuti.push_back(record);
    }
    // Fewer records kept than listed means that something was deleted; otherwise the mark stays as
    // it was.
    Database.DisegnoModificato |= std::ssize(tenuti) < Database.ListaBlocchi.Conta();
    Database.ListaBlocchi.Sostituisci(std::move(tenuti));
}

Esito ScriviElencoRecord(std::span<const InfoEntita> lista, const QString& nomeFile)
{
    QStringList righe;
    std::ranges::transform(lista, std::back_inserter(righe), RigaInElenco);
    const Risultato<QString> file = FileProvvisorio(nomeFile);
    if (!file)
        return file;
    // The editor opens only on a file written in full, and only if the program has set the hook;
    // without it the listing is still written and the result is still success.
    const Esito scritto = ScriviRigheFedeli(*file, righe);
    if (scritto && Agganci.EditaFileTesto)
        Agganci.EditaFileTesto(*file);
    return scritto;
}

} // namespace korvine
